#include "icons/ProgramIcon.h"

#include "screens/art/Artwork.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace brisella::icons {

namespace {

// The small drawing is laid out on a grid of 16 units, one pixel each at 16 pixels: shapes
// a few units wide, strong outlines and no gradients but the tile's, so that each stays a
// shape at that size.
void paintSmallIcon(QPainter &painter, int size)
{
    painter.scale(size / 16.0, size / 16.0);

    // The warm tile of the launcher, with a darker edge that holds it apart from a light or a
    // dark panel.
    QPainterPath tile;
    tile.addRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
    QLinearGradient warm(QPointF(0, 0), QPointF(16, 16));
    warm.setColorAt(0.0, QColor(0xFF, 0xE3, 0xB0));
    warm.setColorAt(1.0, QColor(0xF2, 0x9E, 0x5C));
    painter.fillPath(tile, warm);
    painter.setPen(QPen(QColor(0xA8, 0x55, 0x1E), 1.0));
    painter.drawPath(tile);

    // The plate of pasta, seen from above: a white rim, the pasta, the sauce on top.
    const QPointF plate(6.4, 9.6);
    painter.setPen(QPen(QColor(0x78, 0x86, 0x8E), 0.7));
    painter.setBrush(QColor(0xFF, 0xFF, 0xFF));
    painter.drawEllipse(plate, 4.4, 4.4);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xF5, 0xC2, 0x3A));
    painter.drawEllipse(plate, 3.0, 3.0);
    painter.setBrush(QColor(0xD8, 0x35, 0x12));
    painter.drawEllipse(plate - QPointF(0, 0.3), 1.5, 1.5);

    // The glass of red wine: a full bowl on a dark stem and foot.
    QPainterPath bowl;
    bowl.moveTo(10.4, 2.6);
    bowl.lineTo(14.6, 2.6);
    bowl.cubicTo(14.8, 5.4, 14.0, 7.4, 12.5, 7.6);
    bowl.cubicTo(11.0, 7.4, 10.2, 5.4, 10.4, 2.6);
    bowl.closeSubpath();
    painter.setPen(QPen(QColor(0x5A, 0x10, 0x22), 0.6));
    painter.setBrush(QColor(0xB0, 0x12, 0x3A));
    painter.drawPath(bowl);
    painter.setPen(QPen(QColor(0x5A, 0x32, 0x20), 1.0, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(12.5, 7.6), QPointF(12.5, 12.0));
    painter.drawLine(QPointF(10.8, 12.5), QPointF(14.2, 12.5));
}

} // namespace

QImage paintMasterIcon()
{
    QImage image(kMasterSize, kMasterSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    // A narrow transparent margin, as the icons of a desktop theme keep around their shape.
    const qreal margin = kMasterSize / 32.0;
    art::paintPriceListsPhoto(painter, QRectF(margin, margin, kMasterSize - 2 * margin, kMasterSize - 2 * margin));
    return image;
}

QImage paintProgramIcon(int size)
{
    if (size > kLargestSmallSize) {
        // Scaled from one painting, so that every larger size shows the same picture instead
        // of one redrawn with pen widths and corners meant for the largest.
        const QImage master = paintMasterIcon();
        return size == kMasterSize ? master
                                   : master.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    paintSmallIcon(painter, size);
    return image;
}

} // namespace brisella::icons
