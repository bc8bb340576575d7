/*
 * Entry point: the whole run and its exit code come from runBrisella.
 */
#include "app/Startup.h"

int main(int argc, char **argv)
{
    return brisella::runBrisella(argc, argv);
}
