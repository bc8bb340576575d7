#pragma once

namespace brisella {

// The whole run of the program: command line, application object, Italian conventions and
// translations, the persistent screens, and the event loop. Returns the exit code.
int RunBrisella(int argc, char **argv);

} // namespace brisella
