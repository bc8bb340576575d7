/*
 * Command-line tool that paints the program icon at each size given and saves it as a PNG in the
 * given folder, creating the folder first. Usage faults and sizes outside 1 to kMasterSize exit
 * with 2, and a folder or file that cannot be written exits with 1.
 */
#include "icons/ProgramIcon.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QStringList>

#include <cstdio>

// brisella_icons OUTPUT_FOLDER SIZE...: writes the icon as OUTPUT_FOLDER/brisella-SIZE.png for
// every size. The emoji font needs a QGuiApplication, which runs without a display on the
// offscreen platform.
int main(int argc, char *argv[])
{
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    // At least the folder and one size.
    if (arguments.size() < 3) {
        std::fputs("usage: brisella_icons OUTPUT_FOLDER SIZE...\n", stderr);
        return 2;
    }
    const QDir folder(arguments.at(1));
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(folder.path())) {
        std::fprintf(stderr, "brisella_icons: cannot create %s\n", qPrintable(folder.path()));
        return 1;
    }
    // Sizes are checked one by one, so a bad size met later stops the run after the earlier icons
    // are already written.
    for (qsizetype i = 2; i < arguments.size(); ++i) {
        bool isNumber = false;
        const int size = arguments.at(i).toInt(&isNumber);
        // toInt rejects text such as "16px", which leaves isNumber false.
        if (!isNumber || size < 1 || size > brisella::icons::kMasterSize) {
            std::fprintf(stderr, "brisella_icons: %s is not a size from 1 to %d\n", qPrintable(arguments.at(i)),
                         brisella::icons::kMasterSize);
            return 2;
        }
        const QImage icon = brisella::icons::paintProgramIcon(size);
        const QString path = folder.filePath(QStringLiteral("brisella-%1.png").arg(size));
        // The painting is premultiplied; it is converted to plain ARGB32 before it is saved.
        if (!icon.convertToFormat(QImage::Format_ARGB32).save(path, "PNG")) {
            std::fprintf(stderr, "brisella_icons: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
