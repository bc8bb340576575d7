#include "screens/art/Artwork.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QStringList>

#include <cstdio>

namespace {

// The largest icon the theme asks for; the smaller ones are scaled down from it, so every size
// shows the same picture instead of one redrawn with pen widths and corners meant for the large one.
constexpr int kMasterSize = 256;

// The launcher's picture of the price lists, pasta and a glass of wine on the warm tile: the
// trattoria the program serves. The hand-written scalable icon in packaging/ draws the same.
QImage paintMaster()
{
    QImage image(kMasterSize, kMasterSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    // A narrow transparent margin, as the icons of a desktop theme keep around their shape.
    const qreal margin = kMasterSize / 32.0;
    brisella::art::paintPriceListsPhoto(painter,
                                        QRectF(margin, margin, kMasterSize - 2 * margin, kMasterSize - 2 * margin));
    return image;
}

} // namespace

// brisella_icons OUTPUT_FOLDER SIZE...: writes the icon as OUTPUT_FOLDER/brisella-SIZE.png for
// every size. The emoji font needs a QGuiApplication, which runs without a display on the
// offscreen platform.
int main(int argc, char *argv[])
{
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 3) {
        std::fputs("usage: brisella_icons OUTPUT_FOLDER SIZE...\n", stderr);
        return 2;
    }
    const QDir folder(arguments.at(1));
    if (!QDir().mkpath(folder.path())) {
        std::fprintf(stderr, "brisella_icons: cannot create %s\n", qPrintable(folder.path()));
        return 1;
    }
    const QImage master = paintMaster();
    for (qsizetype i = 2; i < arguments.size(); ++i) {
        bool isNumber = false;
        const int size = arguments.at(i).toInt(&isNumber);
        if (!isNumber || size < 1 || size > kMasterSize) {
            std::fprintf(stderr, "brisella_icons: %s is not a size from 1 to %d\n", qPrintable(arguments.at(i)),
                         kMasterSize);
            return 2;
        }
        const QImage icon =
            size == kMasterSize ? master : master.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QString path = folder.filePath(QStringLiteral("brisella-%1.png").arg(size));
        if (!icon.convertToFormat(QImage::Format_ARGB32).save(path, "PNG")) {
            std::fprintf(stderr, "brisella_icons: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
