/*
 * Draws the program's own pictures with QPainter and works out the design sizes they need, so that
 * layouts can give each picture room for its words. Most paint functions have a matching size
 * function that returns a look::MeasuredSize built from a lambda, and that lambda repeats the
 * paint function's insets, gaps and fonts; the two must change together, or words get cut or
 * shrunk. shrinkToFit and paintShadowedText are shared by the titles, banners and headings. The
 * paint functions set the pen, brush and font on the caller's painter and leave them changed. Two
 * lookup tables map category keys to a photo's emoji and tint.
 */
#include "screens/art/Artwork.h"

#include "look/Look.h"
#include "look/Scale.h"
#include "screens/art/ArtworkDetail.h"

#include <QFontMetricsF>
#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <cmath>

namespace brisella::art {

using detail::drawEmoji;

QFont shrinkToFit(QFont font, const QString &words, qreal room, int smallestPixelSize)
{
    // Each pass tests the font as it stands and, while it is still too wide and above the floor,
    // lowers it by one pixel; e.g. 20 px words that first fit at 15 px stop there. The result is
    // never below smallestPixelSize, and the words may still be wider than the room at that size.
    // A font sized in points reports a pixel size of -1, so it comes back unchanged.
    for (int size = font.pixelSize(); size > smallestPixelSize && QFontMetricsF(font).horizontalAdvance(words) > room;
         --size)
        font.setPixelSize(size - 1);
    return font;
}

void paintShadowedText(QPainter &painter, const QRectF &area, int flags, const QString &words, QColor colour,
                       qreal offset, int shadowAlpha)
{
    // The shadow goes first so the coloured words cover it; the pen is left set to `colour`.
    painter.setPen(QColor(0, 0, 0, shadowAlpha));
    painter.drawText(area.translated(offset, offset), flags, words);
    painter.setPen(colour);
    painter.drawText(area, flags, words);
}

void paintInstructions(QPainter &painter, const QRectF &area, const QString &words, const InstructionStyle &style)
{
    // Half a pixel in from each edge, so a 1-pixel outline lies on whole pixels inside the area.
    const QRectF inner = area.adjusted(0.5, 0.5, -0.5, -0.5);
    switch (style.backing) {
    case InstructionStyle::Backing::None:
        break;
    case InstructionStyle::Backing::PaleStrip: {
        QLinearGradient fill(area.topLeft(), area.bottomLeft());
        fill.setColorAt(0.0, look::lightBlue().lighter(108));
        fill.setColorAt(1.0, Qt::white);
        painter.setPen(QPen(look::panelBorder(), 1.0));
        painter.setBrush(fill);
        painter.drawRoundedRect(inner, 7, 7);
        break;
    }
    case InstructionStyle::Backing::WhiteBand: {
        QPainterPath band;
        band.addRoundedRect(inner, 8, 8);
        painter.fillPath(band, QColor(255, 255, 255, 215));
        break;
    }
    }
    // The badge is as tall as the area less both margins, capped at largestBadge when that is set;
    // with listInstructionStyle, a 40-high area gives 28 and a 60-high one gives min(48, 34) = 34.
    qreal side = area.height() - 2 * style.badgeMargin;
    if (style.largestBadge > 0)
        side = qMin(side, style.largestBadge);
    // The badge sits `inset` from the left and is centred vertically.
    paintIcon(painter, QRectF(area.left() + style.inset, area.center().y() - side / 2, side, side), Icon::Info);
    // The words start after the badge and the gap, so textArea's width depends on the badge size
    // worked out above.
    const QRectF textArea =
        area.adjusted(style.inset + side + style.gap, style.textMargin, -style.rightInset, -style.textMargin);
    painter.setPen(look::textDark());
    // Shrinking measures the words as one unwrapped line against the text area's width, even when
    // wrap is set.
    painter.setFont(style.smallestPixelSize > 0
                        ? shrinkToFit(style.font, words, textArea.width(), style.smallestPixelSize)
                        : style.font);
    int flags = Qt::AlignLeft | Qt::AlignVCenter;
    if (style.wrap)
        flags |= Qt::TextWordWrap;
    painter.drawText(textArea, flags, words);
}

InstructionStyle listInstructionStyle()
{
    InstructionStyle style;
    style.font = look::roleFont(look::FontRole::Small);
    style.backing = InstructionStyle::Backing::WhiteBand;
    style.badgeMargin = 6;
    style.largestBadge = 34;
    style.inset = 10;
    style.gap = 12;
    style.rightInset = 10;
    style.textMargin = 4;
    return style;
}

look::MeasuredSize instructionsSize(const QString &words, const InstructionStyle &style)
{
    // The huge rectangle and the lack of a wrap flag make each line measure at its full width.
    return look::MeasuredSize([=]() -> QSizeF {
        const QSizeF text = QFontMetricsF(style.font)
                                .boundingRect(QRectF(0, 0, 100000, 100000), Qt::AlignLeft | Qt::AlignTop, words)
                                .size();
        qreal height = text.height() + 2 * style.textMargin;
        // With a largest badge the height must also hold it and its two margins, so that
        // paintInstructions draws the badge at exactly largestBadge; e.g. listInstructionStyle
        // with 16-high words gives max(24, 46) = 46.
        if (style.largestBadge > 0)
            height = qMax(height, style.largestBadge + 2 * style.badgeMargin);
        const qreal side = style.largestBadge > 0 ? style.largestBadge : height - 2 * style.badgeMargin;
        // Left inset, badge, gap, words, right inset and one pixel of slack; continuing the
        // example, 200-wide words give 10 + 34 + 12 + 200 + 10 + 1 = 267.
        return {std::ceil(style.inset + side + style.gap + text.width() + style.rightInset + 1), std::ceil(height)};
    });
}

void paintCaptionedIcon(QPainter &painter, const QRectF &area, Icon icon, const QString &word)
{
    painter.setPen(QPen(look::panelBorder(), 1.0));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(area.adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    // The caption takes the lowest 30% of the card; the icon gets the space from 8% down to the
    // caption, narrowed by a fifth of its width on each side.
    const qreal textHeight = area.height() * 0.3;
    const QRectF iconArea(area.left(), area.top() + area.height() * 0.08, area.width(),
                          area.height() - textHeight - area.height() * 0.08);
    paintIcon(painter, iconArea.adjusted(iconArea.width() * 0.2, 2, -iconArea.width() * 0.2, -2), icon);
    painter.setPen(look::textDark());
    // The caption's font is 60% of the caption band's height.
    painter.setFont(look::pixelFont(textHeight * 0.6, true));
    painter.drawText(QRectF(area.left(), area.bottom() - textHeight - 2, area.width(), textHeight), Qt::AlignCenter,
                     word);
}

void paintCaptionedEmoji(QPainter &painter, const QRectF &area, const QString &emoji, const QString &word)
{
    painter.setPen(QPen(look::panelBorder(), 1.0));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(area.adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    const qreal textHeight = area.height() * 0.3;
    // The emoji gets everything from 2 below the top down to the caption band, and is drawn at 62%
    // of that height.
    const QRectF emojiArea(area.left(), area.top() + 2, area.width(), area.height() - textHeight - 2);
    drawEmoji(painter, emojiArea, emoji, emojiArea.height() * 0.62);
    painter.setPen(look::textDark());
    painter.setFont(look::pixelFont(textHeight * 0.6, true));
    painter.drawText(QRectF(area.left(), area.bottom() - textHeight - 2, area.width(), textHeight), Qt::AlignCenter,
                     word);
}

void paintWordButton(QPainter &painter, const QRectF &area, const QString &emoji, const QString &words, QColor fill,
                     QColor text, int pixelSize)
{
    // The gradient runs from a lighter top to a darker bottom of the same fill; the outline is
    // darker still.
    QLinearGradient gradient(area.topLeft(), area.bottomLeft());
    gradient.setColorAt(0.0, fill.lighter(112));
    gradient.setColorAt(1.0, fill.darker(106));
    QPainterPath face;
    face.addRoundedRect(area.adjusted(1, 1, -1, -1), 8, 8);
    painter.fillPath(face, gradient);
    painter.setPen(QPen(fill.darker(130), 1.0));
    painter.drawPath(face);
    // Without an emoji the words keep 10 pixels from each end of the face.
    QRectF textArea = area.adjusted(10, 0, -10, 0);
    if (!emoji.isEmpty()) {
        // The emoji square is 70% of the button's height, 8 from the left; the words start 6 after
        // it.
        const qreal side = area.height() * 0.7;
        drawEmoji(painter, QRectF(area.left() + 8, area.center().y() - side / 2, side, side), emoji, side * 0.8);
        textArea.setLeft(area.left() + 14 + side);
    }
    // The words never shrink below 8 px; wordButtonSize sizes the button so that they need not
    // shrink at all.
    painter.setFont(shrinkToFit(look::pixelFont(pixelSize, true), words, textArea.width(), 8));
    painter.setPen(text);
    painter.drawText(textArea, Qt::AlignCenter, words);
}

void paintPhoto(QPainter &painter, const QRectF &area, const QString &emoji, QColor top, QColor bottom,
                const QString &secondEmoji)
{
    QPainterPath frame;
    // Inset by one pixel so the 2-pixel white outline drawn at the end stays mostly inside the
    // area.
    frame.addRoundedRect(area.adjusted(1, 1, -1, -1), 10, 10);
    QLinearGradient fill(area.topLeft(), area.bottomRight());
    fill.setColorAt(0.0, top);
    fill.setColorAt(1.0, bottom);
    painter.fillPath(frame, fill);
    // A soft light spot gives the flat gradient some depth, like a lit table top.
    QRadialGradient glow(area.center() - QPointF(0, area.height() * 0.1), qMax(area.width(), area.height()) * 0.55);
    glow.setColorAt(0.0, QColor(255, 255, 255, 120));
    glow.setColorAt(1.0, QColor(255, 255, 255, 0));
    painter.fillPath(frame, glow);
    // The shorter side sets the emoji sizes, so they fit a wide or a tall frame alike.
    const qreal size = qMin(area.width(), area.height());
    if (secondEmoji.isEmpty()) {
        drawEmoji(painter, area, emoji, size * 0.62);
    } else {
        // With two emoji, the first rectangle is shifted up and left and the second is moved into
        // the lower right and drawn smaller.
        drawEmoji(painter, area.adjusted(-size * 0.18, -size * 0.05, -size * 0.18, -size * 0.05), emoji, size * 0.58);
        drawEmoji(painter, area.adjusted(size * 0.3, size * 0.22, size * 0.1, 0), secondEmoji, size * 0.4);
    }
    // The outline is drawn after the fill and the emoji so it lies over them; with no brush the
    // path is not filled again.
    painter.setPen(QPen(QColor(255, 255, 255, 200), 2.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(frame);
}

void paintPriceListsPhoto(QPainter &painter, const QRectF &area)
{
    // Fixed emoji pairs on fixed warm gradient colours; paintOrdersPhoto uses the same layout with
    // cool colours.
    paintPhoto(painter, area, QStringLiteral("\U0001F35D"), QColor(0xFF, 0xE3, 0xB0), QColor(0xF2, 0x9E, 0x5C),
               QStringLiteral("\U0001F377"));
}

void paintOrdersPhoto(QPainter &painter, const QRectF &area)
{
    paintPhoto(painter, area, QStringLiteral("\U0001F9D0"), QColor(0xD6, 0xEC, 0xFF), QColor(0x7F, 0xB2, 0xE0),
               QStringLiteral("\U0001F4DC"));
}

void paintBanner(QPainter &painter, const QRectF &area, const QString &words, QColor fill, int pixelSize)
{
    QLinearGradient gradient(area.topLeft(), area.bottomLeft());
    gradient.setColorAt(0.0, fill.lighter(118));
    gradient.setColorAt(1.0, fill.darker(108));
    QPainterPath strip;
    strip.addRoundedRect(area.adjusted(1, 1, -1, -1), 6, 6);
    painter.fillPath(strip, gradient);
    // Long words shrink until they fit the strip instead of being cut at its ends.
    painter.setFont(shrinkToFit(look::pixelFont(pixelSize, true), words, area.width() - 16, 8));
    // White words with a 1-pixel shadow; at the width bannerSize gives (words + 18) the 16 pixels
    // of room held back above still fit them without shrinking.
    paintShadowedText(painter, area, Qt::AlignCenter, words, Qt::white, 1, 70);
}

look::MeasuredSize wordButtonSize(const QString &emoji, const QString &words, int pixelSize, qreal height)
{
    return look::MeasuredSize([=]() -> QSizeF {
        const qreal text = QFontMetricsF(look::pixelFont(pixelSize, true)).horizontalAdvance(words);
        // The paddings of paintWordButton: 10 at each side, or the emoji's square and 14 before the words.
        const qreal before = emoji.isEmpty() ? 10 : 14 + height * 0.7;
        // Before the words, the words, the right padding of 10 and 2 pixels of slack; e.g. height
        // 40 with an emoji and 100-wide words gives 14 + 28 + 100 + 12 = 154.
        return {std::ceil(before + text + 10 + 2), height};
    });
}

look::MeasuredSize captionedSize(const QString &word, qreal height)
{
    return look::MeasuredSize([=]() -> QSizeF {
        // The caption's words take 60% of the lowest 30% of the card.
        const qreal text = QFontMetricsF(look::pixelFont(height * 0.3 * 0.6, true)).horizontalAdvance(word);
        // The card is never narrower than 1.05 times its height; e.g. height 80 and a 60-wide
        // caption give max(84, 72) = 84.
        return {qMax(height * 1.05, std::ceil(text + 12.0)), height};
    });
}

look::MeasuredSize bannerSize(const QString &words, int pixelSize, qreal height)
{
    return look::MeasuredSize([=]() -> QSizeF {
        const qreal text = QFontMetricsF(look::pixelFont(pixelSize, true)).horizontalAdvance(words);
        return {std::ceil(text + 16 + 2), height};
    });
}

look::MeasuredSize titleSize(const QString &words, int pixelSize)
{
    return look::MeasuredSize([=]() -> QSizeF {
        const QFontMetricsF metrics(look::pixelFont(pixelSize, true));
        // Room for the shadow two pixels down and right.
        return {std::ceil(metrics.horizontalAdvance(words) + 4), std::ceil(metrics.height() + 4)};
    });
}

look::MeasuredSize padlockLogoSize(const QString &heading, const QStringList &lines, qreal width)
{
    return look::MeasuredSize([=]() -> QSizeF {
        // The padlock at its largest (64 high, 0.8 as wide) 8 from the left, the words 14 after
        // it and 6 before the right edge, 4 above and below them.
        constexpr qreal lockHeight = 64;
        // The text width that paintPadlockLogo leaves at this width, used to wrap the lines the
        // same way.
        const qreal textWidth = width - 8 - lockHeight * 0.8 - 20;
        const QFontMetricsF headingMetrics(look::pixelFont(22, true));
        const QFontMetricsF lineMetrics(look::pixelFont(11.5, false));
        const QRectF wrapped = lineMetrics.boundingRect(
            QRectF(0, 0, textWidth, 100000), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, lines.join(u'\n'));
        const qreal neededWidth = 8 + lockHeight * 0.8 + 20 + headingMetrics.horizontalAdvance(heading);
        const qreal textHeight = 4 + headingMetrics.height() + 4 + wrapped.height() + 4;
        // Never narrower than the given width, and at least 80 high so that 80% of the height
        // reaches the padlock's largest size of 64.
        return {std::ceil(qMax(width, neededWidth)), std::ceil(qMax(textHeight, lockHeight / 0.8))};
    });
}

look::MeasuredSize iconHeadingSize(const QString &heading, qreal height)
{
    return look::MeasuredSize([=]() -> QSizeF {
        // The same badge side, 10 from the left, and heading gaps of 14 and 6 as paintIconHeading,
        // plus 2 of slack, so the heading fits without shrinking.
        const qreal side = qMin(height - 8, 64.0);
        const qreal text = QFontMetricsF(look::pixelFont(22, true)).horizontalAdvance(heading);
        return {std::ceil(10 + side + 14 + text + 6 + 2), height};
    });
}

void paintTitle(QPainter &painter, const QRectF &area, const QString &words, int pixelSize, QColor colour,
                Qt::Alignment alignment)
{
    painter.setFont(look::pixelFont(pixelSize, true));
    // The alignment goes to drawText as plain flags; the shadow is 2 pixels down and right at
    // opacity 50.
    paintShadowedText(painter, area, static_cast<int>(alignment), words, colour, 2, 50);
}

void paintPadlockLogo(QPainter &painter, const QRectF &area, const QString &heading, const QStringList &lines)
{
    // The padlock is 80% of the area's height up to 64, four fifths as wide as it is tall, and
    // centred vertically.
    const qreal lockSize = qMin(area.height() * 0.8, 64.0);
    const QRectF lock(area.left() + 8, area.top() + (area.height() - lockSize) / 2, lockSize * 0.8, lockSize);
    paintPadlock(painter, lock, look::padlockGold());
    const QRectF textArea(lock.right() + 14, area.top() + 4, area.right() - lock.right() - 20, area.height() - 8);
    painter.setPen(look::deepBlue());
    const QFont headingFont = look::pixelFont(22, true);
    painter.setFont(headingFont);
    const qreal headingHeight = QFontMetricsF(headingFont).height();
    // The heading takes one line of its font's height; the other lines start 4 below it.
    painter.drawText(QRectF(textArea.left(), textArea.top(), textArea.width(), headingHeight),
                     Qt::AlignLeft | Qt::AlignVCenter, heading);
    painter.setPen(look::textDark());
    painter.setFont(look::pixelFont(11.5, false));
    painter.drawText(QRectF(textArea.left(), textArea.top() + headingHeight + 4, textArea.width(),
                            textArea.height() - headingHeight - 4),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, lines.join(u'\n'));
}

void paintIconHeading(QPainter &painter, const QRectF &area, Icon icon, const QString &heading, QColor headingColour)
{
    // Same badge side and placement as iconHeadingSize.
    const qreal side = qMin(area.height() - 8, 64.0);
    const QRectF badgeArea(area.left() + 10, area.center().y() - side / 2, side, side);
    paintIcon(painter, badgeArea, icon);
    const QRectF textArea(badgeArea.right() + 14, area.top(), area.right() - badgeArea.right() - 20, area.height());
    // The heading shrinks down to 10 px to fit the space right of the badge.
    painter.setFont(shrinkToFit(look::pixelFont(22, true), heading, textArea.width(), 10));
    paintShadowedText(painter, textArea, Qt::AlignLeft | Qt::AlignVCenter, heading, headingColour, 1, 40);
}

void paintPickHeading(QPainter &painter, const QRectF &area, const QString &words, const QString &emoji, QColor tint)
{
    const qreal side = area.height();
    // The photo is 1.2 times as wide as the heading is high; the tint, lightened and darkened,
    // gives its two gradient colours.
    paintPhoto(painter, QRectF(area.left(), area.top(), side * 1.2, side), emoji, tint.lighter(112), tint.darker(112));
    // The title starts 18 after the photo, at 30 px.
    paintTitle(painter, area.adjusted(side * 1.2 + 18, 0, 0, 0), words, 30, look::deepBlue(),
               Qt::AlignLeft | Qt::AlignVCenter);
}

look::MeasuredSize pickHeadingSize(const QString &words, qreal height)
{
    return look::MeasuredSize([=]() -> QSizeF {
        // The photo, 1.2 times as wide as the heading is high, the gap, then the words.
        const QSizeF title = titleSize(words, 30);
        // Photo, gap and title width; the height is the larger of the given height and the title's
        // own.
        return {std::ceil(height * 1.2 + 18 + title.width()), qMax(height, title.height())};
    });
}

namespace {

// The font the list header's words start from, and the smallest it shrinks them to.
QFont listHeaderFont()
{
    QFont font = look::roleFont(look::FontRole::Emphasis);
    // Setting a pixel size gives shrinkToFit a positive size to step down from.
    font.setPixelSize(34);
    return font;
}
// Shared by paintListHeader and listHeaderSize so that both use the same floor.
constexpr int kListHeaderSmallestPixelSize = 12;

} // namespace

void paintListHeader(QPainter &painter, const QRectF &area, const QString &words, const QString &leftEmoji,
                     QColor leftTint, const QString &rightEmoji, QColor rightTint)
{
    QPainterPath card;
    // Half a pixel in from each edge, so the 1-pixel outline lies inside the area.
    card.addRoundedRect(area.adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
    QLinearGradient fill(area.topLeft(), area.bottomLeft());
    fill.setColorAt(0.0, Qt::white);
    fill.setColorAt(1.0, look::paleBlue());
    painter.fillPath(card, fill);
    painter.setPen(QPen(look::panelBorder(), 1.0));
    painter.drawPath(card);

    // Each photo is a square 12 less than the card's height, 6 from its top and 8 from its end.
    const qreal side = area.height() - 12;
    const QRectF left(area.left() + 8, area.top() + 6, side, side);
    const QRectF right(area.right() - 8 - side, area.top() + 6, side, side);
    paintPhoto(painter, left, leftEmoji, leftTint.lighter(112), leftTint.darker(112));
    paintPhoto(painter, right, rightEmoji, rightTint.lighter(112), rightTint.darker(112));

    // The words get the space between the photos, less 16 on each side.
    const QRectF room(left.right() + 16, area.top(), right.left() - left.right() - 32, area.height());
    painter.setFont(shrinkToFit(listHeaderFont(), words, room.width(), kListHeaderSmallestPixelSize));
    paintShadowedText(painter, room, Qt::AlignCenter, words, look::deepBlue(), 2, 50);
}

look::MeasuredSize listHeaderSize(const QString &words, qreal width, qreal height)
{
    return look::MeasuredSize([=]() -> QSizeF {
        // The two photos (as tall as the card less 12, 8 from its ends) and 16 on each side of the words.
        const qreal photos = 2 * (8 + height - 12 + 16);
        QFont smallest = listHeaderFont();
        smallest.setPixelSize(kListHeaderSmallestPixelSize);
        // Measuring at the smallest size gives the narrowest card that holds the words at all;
        // e.g. a 60-high card needs 2 × (8 + 48 + 16) = 144 plus the words and 2 of slack, and is
        // never narrower than `width`.
        return {qMax(width, std::ceil(photos + QFontMetricsF(smallest).horizontalAdvance(words) + 2)), height};
    });
}

look::MeasuredSize headingWithPointsSize(const QString &heading, const QStringList &points)
{
    return look::MeasuredSize([=]() -> QSizeF {
        const QFontMetricsF headingMetrics(look::pixelFont(24, true));
        const QFontMetricsF lineMetrics(look::pixelFont(14, false));
        // As paintHeadingWithPoints lays them out: the heading 4 from the top and its shadow, then
        // 8 below it one line per point, each 16 from the left after its dot.
        qreal width = headingMetrics.horizontalAdvance(heading) + 2;
        for (const QString &line : points)
            width = qMax(width, 16 + lineMetrics.horizontalAdvance(line) + 1);
        // Each point takes one line spacing plus 3, the same line height paintHeadingWithPoints
        // steps by.
        const qreal height =
            4 + headingMetrics.height() + 8 + static_cast<qreal>(points.size()) * (lineMetrics.lineSpacing() + 3);
        return {std::ceil(width), std::ceil(height)};
    });
}

void paintHeadingWithPoints(QPainter &painter, const QRectF &area, const QString &heading, const QStringList &points)
{
    const QFont headingFont = look::pixelFont(24, true);
    const qreal headingHeight = QFontMetricsF(headingFont).height();
    const QRectF headingArea(area.left(), area.top() + 4, area.width(), headingHeight);
    painter.setFont(headingFont);
    paintShadowedText(painter, headingArea, Qt::AlignLeft | Qt::AlignVCenter, heading, look::deepBlue(), 1.5, 45);

    const QFont lineFont = look::pixelFont(14, false);
    const qreal lineHeight = QFontMetricsF(lineFont).lineSpacing() + 3;
    painter.setFont(lineFont);
    painter.setPen(look::textDark());
    qreal top = headingArea.bottom() + 8;
    for (const QString &line : points) {
        // A 6-pixel dot, 2 from the left and centred on the line's middle.
        const QRectF bullet(area.left() + 2, top + lineHeight / 2 - 3, 6, 6);
        // Saved and restored so antialiasing, the missing pen and the orange brush stay with the
        // dot; the dark text pen set before the loop is back for the words.
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(look::warmOrange());
        painter.drawEllipse(bullet);
        painter.restore();
        painter.drawText(QRectF(area.left() + 16, top, area.width() - 16, lineHeight), Qt::AlignLeft | Qt::AlignVCenter,
                         line);
        top += lineHeight;
    }
}

QString categoryEmoji(const QString &key)
{
    // Built once on the first call; keys must match exactly, case included.
    static const QHash<QString, QString> emoji{
        {QStringLiteral("Aperitivi"), QStringLiteral("\U0001F379")},
        {QStringLiteral("Antipasti"), QStringLiteral("\U0001FAD2")},
        {QStringLiteral("Primi"), QStringLiteral("\U0001F35D")},
        {QStringLiteral("Carne"), QStringLiteral("\U0001F969")},
        {QStringLiteral("Pesce"), QStringLiteral("\U0001F41F")},
        {QStringLiteral("Contorni"), QStringLiteral("\U0001F957")},
        {QStringLiteral("Pizze"), QStringLiteral("\U0001F355")},
        {QStringLiteral("Dessert"), QStringLiteral("\U0001F370")},
        {QStringLiteral("Bevande"), QStringLiteral("\U0001F964")},
        {QStringLiteral("Vini"), QStringLiteral("\U0001F377")},
        {QStringLiteral("Liquori"), QStringLiteral("\U0001F943")},
        {QStringLiteral("Caffetteria"), QStringLiteral("\u2615")},
    };
    // A key not in the table gives an empty string.
    return emoji.value(key);
}

QColor categoryTint(const QString &key)
{
    static const QHash<QString, QColor> tint{
        {QStringLiteral("Aperitivi"), QColor(0xFF, 0xC9, 0x8B)},
        {QStringLiteral("Antipasti"), QColor(0xD4, 0xE8, 0xA6)},
        {QStringLiteral("Primi"), QColor(0xFF, 0xE0, 0x8A)},
        {QStringLiteral("Carne"), QColor(0xF4, 0xB0, 0xA0)},
        {QStringLiteral("Pesce"), QColor(0xA8, 0xD8, 0xF0)},
        {QStringLiteral("Contorni"), QColor(0xB8, 0xE6, 0xB0)},
        {QStringLiteral("Pizze"), QColor(0xFF, 0xB8, 0x8C)},
        {QStringLiteral("Dessert"), QColor(0xF8, 0xC8, 0xDC)},
        {QStringLiteral("Bevande"), QColor(0xB0, 0xE0, 0xE6)},
        {QStringLiteral("Vini"), QColor(0xD8, 0xB4, 0xD8)},
        {QStringLiteral("Liquori"), look::tanTint()},
        {QStringLiteral("Caffetteria"), QColor(0xD9, 0xC0, 0xA5)},
    };
    // A key not in the table gives a neutral grey, so a photo still gets a gradient.
    return tint.value(key, QColor(0xDD, 0xDD, 0xDD));
}

} // namespace brisella::art
