/*
 * Paints the program's round badges: paintBadge fills a disc with a light spot towards its upper
 * left and returns the disc's bounds, and paintIcon and paintQuantitySign then draw a white symbol
 * on that disc. paintIcon sizes its symbols from the area's shorter side, while paintQuantitySign
 * sizes its strokes from the disc itself. The padlock icon reuses paintPadlock inside the disc
 * with a white body. Every function sets the painter's pen, brush or font and leaves them changed
 * for the caller.
 */
#include "screens/art/Badge.h"

#include "look/Look.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace brisella::art {

namespace {

// The colour an icon gets when the caller names none; any value outside the listed cases falls
// through to grey.
QColor badgeColour(Icon icon)
{
    switch (icon) {
    case Icon::Info:
        return QColor(0x1E, 0x7F, 0xD0);
    case Icon::Help:
        return look::helpGreen();
    case Icon::Copyright:
        return QColor(0x6B, 0x7B, 0x8C);
    case Icon::Exit:
        return look::exitRed();
    case Icon::Table:
        return QColor(0xB0, 0x7A, 0x3E);
    case Icon::Padlock:
        return look::padlockGold();
    case Icon::Back:
        return look::stripBlue();
    case Icon::Close:
        return QColor(0xD6, 0x32, 0x2B);
    }
    return Qt::gray;
}

} // namespace

QRectF paintBadge(QPainter &painter, const QRectF &area, QColor colour, Rim rim)
{
    const qreal side = qMin(area.width(), area.height());
    // A square disc of the shorter side, one pixel in from each edge: an area of 40 by 30 gives a
    // disc 28 across, centred.
    const QRectF circle(area.center().x() - side / 2 + 1, area.center().y() - side / 2 + 1, side - 2, side - 2);
    // The light and the rim scale with the whole area for the icons, with the disc itself
    // for the quantity signs.
    const qreal scale = rim == Rim::White ? side : circle.width();
    // The gradient's centre sits above and left of the disc's centre by 0.15 and 0.2 of the scale,
    // reaching 0.75 of it, so the disc is light there and darker at its edge.
    QRadialGradient fill(circle.center() - QPointF(scale * 0.15, scale * 0.2), scale * 0.75);
    fill.setColorAt(0.0, colour.lighter(135));
    fill.setColorAt(1.0, colour.darker(110));
    // The white ring is 5% of the side but never under 1.5 pixels: a side of 40 gives a 2-pixel
    // ring, a side of 20 gives 1.5.
    if (rim == Rim::White)
        painter.setPen(QPen(Qt::white, qMax(1.5, side * 0.05)));
    else
        painter.setPen(QPen(colour.darker(130), 1.0));
    painter.setBrush(fill);
    painter.drawEllipse(circle);
    return circle;
}

// All parts are fractions of the box's width and height; the shackle's arc is 56% of the width,
// centred.
void paintPadlock(QPainter &painter, const QRectF &box, QColor body)
{
    const qreal w = box.width();
    const qreal h = box.height();
    QPen shackle(look::quietGrey(), w * 0.12, Qt::SolidLine, Qt::RoundCap);
    painter.setPen(shackle);
    painter.setBrush(Qt::NoBrush);
    const QRectF arc(box.left() + w * 0.22, box.top(), w * 0.56, h * 0.7);
    QPainterPath shacklePath;
    shacklePath.moveTo(arc.left(), box.top() + h * 0.48);
    shacklePath.lineTo(arc.left(), arc.center().y());
    // From the arc's left point, sweeping 180 degrees over the top to its right point.
    shacklePath.arcTo(arc, 180, -180);
    shacklePath.lineTo(arc.right(), box.top() + h * 0.48);
    painter.drawPath(shacklePath);
    // The body starts at 42% of the height, above where the shackle's legs end at 48%, and is
    // painted after them, so it covers their lower ends.
    const QRectF bodyRect(box.left() + w * 0.08, box.top() + h * 0.42, w * 0.84, h * 0.58);
    QLinearGradient shine(bodyRect.topLeft(), bodyRect.bottomLeft());
    shine.setColorAt(0.0, body.lighter(130));
    shine.setColorAt(1.0, body.darker(115));
    painter.setPen(QPen(body.darker(140), qMax(1.0, w * 0.02)));
    painter.setBrush(shine);
    painter.drawRoundedRect(bodyRect, w * 0.1, w * 0.1);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x4A, 0x3A, 0x10));
    // The keyhole is a dot 42% down the body with a slot below it.
    const QPointF hole(bodyRect.center().x(), bodyRect.top() + bodyRect.height() * 0.42);
    painter.drawEllipse(hole, w * 0.07, w * 0.07);
    painter.drawRect(QRectF(hole.x() - w * 0.03, hole.y(), w * 0.06, bodyRect.height() * 0.3));
}

void paintIcon(QPainter &painter, const QRectF &area, Icon icon)
{
    paintIcon(painter, area, icon, badgeColour(icon));
}

void paintIcon(QPainter &painter, const QRectF &area, Icon icon, QColor colour)
{
    // Symbols scale with the area's shorter side, not with the disc, which is two pixels smaller.
    const qreal side = qMin(area.width(), area.height());
    const QRectF circle = paintBadge(painter, area, colour);

    // White pen and brush serve the text and filled symbols; the stroked symbols below replace the
    // pen.
    painter.setPen(Qt::white);
    painter.setBrush(Qt::white);
    const QPointF c = circle.center();
    switch (icon) {
    case Icon::Info:
        painter.setFont(look::pixelFont(side * 0.62, true, QStringLiteral("DejaVu Serif")));
        painter.drawText(circle, Qt::AlignCenter, QStringLiteral("i"));
        break;
    case Icon::Help:
        painter.setFont(look::pixelFont(side * 0.6, true));
        painter.drawText(circle, Qt::AlignCenter, QStringLiteral("?"));
        break;
    case Icon::Copyright:
        painter.setFont(look::pixelFont(side * 0.62, true));
        painter.drawText(circle, Qt::AlignCenter, QStringLiteral("\u00A9"));
        break;
    case Icon::Exit: {
        // The power symbol: an open ring and a bar.
        const qreal r = side * 0.24;
        QPen pen(Qt::white, side * 0.09, Qt::SolidLine, Qt::RoundCap);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        const QRectF ring(c.x() - r, c.y() - r + side * 0.04, 2 * r, 2 * r);
        // Angles here are in sixteenths of a degree: a 240-degree arc, leaving 120 degrees open
        // for the bar.
        painter.drawArc(ring, 120 * 16, -240 * 16);
        painter.drawLine(QPointF(c.x(), c.y() - side * 0.28), QPointF(c.x(), c.y() + side * 0.02));
        break;
    }
    case Icon::Table:
        painter.setPen(Qt::NoPen);
        painter.drawRoundedRect(QRectF(c.x() - side * 0.3, c.y() - side * 0.14, side * 0.6, side * 0.1), 2, 2);
        painter.drawRect(QRectF(c.x() - side * 0.24, c.y() - side * 0.05, side * 0.06, side * 0.3));
        painter.drawRect(QRectF(c.x() + side * 0.18, c.y() - side * 0.05, side * 0.06, side * 0.3));
        break;
    case Icon::Padlock:
        // The padlock's box is the disc less a quarter of the side at left and right, 20% at the
        // top and 22% at the bottom.
        paintPadlock(painter, circle.adjusted(side * 0.25, side * 0.2, -side * 0.25, -side * 0.22), Qt::white);
        break;
    case Icon::Back: {
        QPen pen(Qt::white, side * 0.09, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        painter.setPen(pen);
        painter.drawLine(QPointF(c.x() + side * 0.22, c.y()), QPointF(c.x() - side * 0.2, c.y()));
        painter.drawLine(QPointF(c.x() - side * 0.2, c.y()), QPointF(c.x() - side * 0.02, c.y() - side * 0.17));
        painter.drawLine(QPointF(c.x() - side * 0.2, c.y()), QPointF(c.x() - side * 0.02, c.y() + side * 0.17));
        break;
    }
    case Icon::Close: {
        const qreal arm = side * 0.17;
        painter.setPen(QPen(Qt::white, side * 0.1, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(c + QPointF(-arm, -arm), c + QPointF(arm, arm));
        painter.drawLine(c + QPointF(-arm, arm), c + QPointF(arm, -arm));
        break;
    }
    }
}

void paintQuantitySign(QPainter &painter, const QRectF &area, bool plus)
{
    const QRectF circle = paintBadge(painter, area, plus ? look::helpGreen() : look::exitRed(), Rim::Thin);
    // Unlike paintIcon, the strokes here scale with the disc: a disc of 30 gives a 4.2-pixel
    // stroke and arms of 7.8.
    const qreal side = circle.width();
    painter.setPen(QPen(Qt::white, side * 0.14, Qt::SolidLine, Qt::RoundCap));
    const QPointF centre = circle.center();
    const qreal arm = side * 0.26;
    painter.drawLine(centre - QPointF(arm, 0), centre + QPointF(arm, 0));
    if (plus)
        painter.drawLine(centre - QPointF(0, arm), centre + QPointF(0, arm));
}

} // namespace brisella::art
