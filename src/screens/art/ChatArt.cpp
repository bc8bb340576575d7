/*
 * Paints the chat sign, a round bubble with a tail and a handset, and three pieces built on it: a
 * banner with a sign at each end, a green send key with a sign beside its words, and a title led
 * by a green mark. Each size function repeats its painter's font sizes and offsets, so a change to
 * one needs the same change to the other.
 */
#include "screens/art/ChatArt.h"

#include "look/Look.h"
#include "look/Scale.h"
#include "screens/art/Artwork.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace brisella::art {

namespace {

QColor chatGreen()
{
    return QColor(0x25, 0xD3, 0x66);
}
QColor chatTeal()
{
    return QColor(0x12, 0x8C, 0x7E);
}
// The green of the send key's lower end and of its handset.
QColor keyGreen()
{
    return QColor(0x1D, 0xA8, 0x51);
}

} // namespace

// The sign is drawn in the square of the box's shorter side, centred; the bubble is 80% of that
// side across.
void paintChatPhone(QPainter &painter, const QRectF &box, QColor bubble, QColor handset)
{
    const qreal s = qMin(box.width(), box.height());
    const QPointF c = box.center();
    QPainterPath circle;
    circle.addEllipse(c, s * 0.4, s * 0.4);
    QPainterPath tail;
    tail.moveTo(c.x() - s * 0.34, c.y() + s * 0.12);
    tail.lineTo(c.x() - s * 0.47, c.y() + s * 0.47);
    tail.lineTo(c.x() - s * 0.1, c.y() + s * 0.36);
    tail.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(bubble);
    // Circle and tail are joined into one path so they fill as a single shape.
    painter.drawPath(circle.united(tail));

    // The handset: a quarter ring bulging to the lower left, with a pad at either end
    // turned towards the ring's centre.
    const qreal r = s * 0.19;
    const QPointF hub(c.x() + s * 0.07, c.y() - s * 0.07);
    const QPointF ear(hub.x() - r, hub.y());
    const QPointF mouth(hub.x(), hub.y() + r);
    QPainterPath ring;
    ring.moveTo(ear);
    // From the ear, a quarter turn through the lower left to the mouth below the hub.
    ring.arcTo(QRectF(hub.x() - r, hub.y() - r, 2 * r, 2 * r), 180, 90);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(handset, s * 0.1, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(ring);
    // The pads are thicker strokes than the ring, each leaning up and right from its end.
    painter.setPen(QPen(handset, s * 0.15, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(ear + QPointF(-s * 0.01, -s * 0.02), ear + QPointF(s * 0.05, -s * 0.07));
    painter.drawLine(mouth + QPointF(s * 0.02, s * 0.01), mouth + QPointF(s * 0.07, -s * 0.05));
}

void paintChatBanner(QPainter &painter, const QRectF &area, const QString &words)
{
    paintBanner(painter, area, words, chatTeal(), 30);
    // The signs are 70% of the banner's height, vertically centred and 22 pixels in from either
    // end.
    const qreal side = area.height() * 0.7;
    const qreal top = area.center().y() - side / 2;
    paintChatPhone(painter, QRectF(area.left() + 22, top, side, side), Qt::white, chatTeal());
    paintChatPhone(painter, QRectF(area.right() - 22 - side, top, side, side), Qt::white, chatTeal());
}

void paintMarkedTitle(QPainter &painter, const QRectF &area, const QString &words)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(chatGreen());
    const qreal mark = area.height() * 0.62;
    // A 5-pixel bar of 62% of the height; the words start 14 pixels in, as markedTitleSize counts.
    painter.drawRoundedRect(QRectF(area.left() + 1, area.center().y() - mark / 2, 5, mark), 2.5, 2.5);
    painter.setPen(look::deepBlue());
    painter.setFont(look::pixelFont(15, true));
    painter.drawText(area.adjusted(14, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, words);
}

void paintSendKey(QPainter &painter, const QRectF &area, const QString &words)
{
    // The key keeps 3 pixels at the bottom for the shadow drawn 2 pixels lower.
    const QRectF pill = area.adjusted(1, 1, -1, -3);
    const qreal radius = 10;
    QPainterPath shadow;
    shadow.addRoundedRect(pill.translated(0, 2), radius, radius);
    painter.fillPath(shadow, QColor(0, 0, 0, 45));
    QLinearGradient fill(pill.topLeft(), pill.bottomLeft());
    fill.setColorAt(0.0, chatGreen().lighter(112));
    fill.setColorAt(1.0, keyGreen());
    painter.setPen(QPen(QColor(0x17, 0x8F, 0x45), 1.0));
    painter.setBrush(fill);
    painter.drawRoundedRect(pill, radius, radius);

    const qreal side = pill.height() * 0.72;
    const QFont font = look::pixelFont(21, true);
    const qreal textWidth = QFontMetricsF(font).horizontalAdvance(words);
    const qreal gap = 12;
    // The sign, a 12-pixel gap and the words are centred as one group: a 40-pixel pill and 100
    // pixels of words give a group of 140.8, starting 70.4 left of centre.
    const qreal left = pill.center().x() - (side + gap + textWidth) / 2;
    paintChatPhone(painter, QRectF(left, pill.center().y() - side / 2, side, side), Qt::white, keyGreen());
    painter.setFont(font);
    const QRectF text(left + side + gap, pill.top(), textWidth + 2, pill.height());
    paintShadowedText(painter, text, Qt::AlignLeft | Qt::AlignVCenter, words, Qt::white, 1, 60);
}

look::MeasuredSize chatBannerSize(const QString &words, qreal height)
{
    return look::MeasuredSize([=]() -> QSizeF {
        // The words are centred on the banner, so each side keeps room for its chat sign (22 in,
        // 0.7 of the height wide) and a little air before the words.
        const qreal text = QFontMetricsF(look::pixelFont(30, true)).horizontalAdvance(words);
        // Height 50 gives 67 per side, so 200 pixels of words need 334.
        const qreal sign = 22 + height * 0.7 + 10;
        return {std::ceil(text + 2 * sign), height};
    });
}

look::MeasuredSize markedTitleSize(const QString &words, qreal height)
{
    return look::MeasuredSize([=]() -> QSizeF {
        const qreal text = QFontMetricsF(look::pixelFont(15, true)).horizontalAdvance(words);
        // Never lower than the bold font's own height.
        return {std::ceil(14 + text + 2), qMax(height, std::ceil(QFontMetricsF(look::pixelFont(15, true)).height()))};
    });
}

look::MeasuredSize sendKeySize(const QString &words, qreal height)
{
    return look::MeasuredSize([=]() -> QSizeF {
        // The key is the area less its shadow; the sign and the words stand centred on it with
        // some air at either end.
        const qreal side = (height - 4) * 0.72;
        const qreal text = QFontMetricsF(look::pixelFont(21, true)).horizontalAdvance(words);
        return {std::ceil(side + 12 + text + 2 + 2 * 24 + 2), height};
    });
}

} // namespace brisella::art
