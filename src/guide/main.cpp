#include "core/HelpTopics.h"
#include "report/UserGuide.h"

#include <QGuiApplication>
#include <QStringList>

#include <cstdio>

// brisella_guide OUTPUT.pdf: writes the user guide from the help topics. The fonts need a
// QGuiApplication, which runs without a display on the offscreen platform.
int main(int argc, char *argv[])
{
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2) {
        std::fputs("usage: brisella_guide OUTPUT.pdf\n", stderr);
        return 2;
    }
    const QString &path = arguments.at(1);
    const brisella::FileWriteResult written = brisella::writeUserGuide(path, brisella::allHelpTopics());
    if (!written.written()) {
        std::fprintf(stderr, "brisella_guide: %s: %s\n", qPrintable(path), qPrintable(written.reason));
        return 1;
    }
    return 0;
}
