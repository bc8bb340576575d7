/*
 * Draws the help screens' pictures with QPainter, and measures the room the information and
 * credits pictures need. Each size function repeats the offsets its paint function uses, so a
 * measured size and its drawing have to change together. The information picture stacks a badge, a
 * heading, the name, an optional version, a rule and a wrapped paragraph down the middle. The
 * credits picture puts a round portrait on the left, with a column of words and two logos beside
 * it. drawEmoji, shared through detail, sets an emoji font from a pixel size and centres the glyph
 * in a box.
 */
#include "screens/art/Artwork.h"

#include "look/Look.h"
#include "look/Scale.h"
#include "screens/art/ArtworkDetail.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <cmath>

// The pictures of the help screens: the information and credits pictures, the PDF icon and a
// lone emoji, with the drawing every picture shares.
namespace brisella::art {

namespace detail {

// The pixel size is rounded and kept at 1 or more, so a box too small for a glyph still gets a
// valid font. The pen is set to black so the text does not take whatever colour the painter held
// from earlier drawing.
void drawEmoji(QPainter &painter, const QRectF &area, const QString &emoji, qreal pixelSize)
{
    painter.setFont(look::emojiFont(qMax(1, qRound(pixelSize))));
    painter.setPen(Qt::black);
    painter.drawText(area, Qt::AlignCenter, emoji);
}

} // namespace detail

using detail::drawEmoji;

namespace {

// The closing paragraph of the information picture. informationPictureSize and
// paintInformationPicture both wrap it in a box 48 narrower than the picture, so the measured and
// painted heights agree.
const QString kInformationLines =
    QStringLiteral("Il software per prendere le comande dei clienti alla cassa e inviarle in cucina con WhatsApp.\n\n"
                   "Per ricevere informazioni sul programma, sulle licenze o sull'assistenza, scrivici: "
                   "basta un clic sull'indirizzo di posta elettronica qui sotto.");
// From the top of the information picture to its closing words: the badge, the heading, the
// name, the version and the rule.
constexpr qreal kInformationHeadHeight = 30 + 100 + 18 + 52 + 44 + 40 + 22;

// One paragraph that the credits picture fits into a box 40 pixels high at a 12-pixel font;
// creditsPictureSize widens the column until it does.
const QString kCreditsLines =
    QStringLiteral("Le comande dalla cassa alla cucina con WhatsApp, per ristoranti, trattorie e pizzerie.");

} // namespace

// Width is the asked width, or the wider of the heading and the version line plus 8 when either
// would not fit. Height is the 306 pixels of the head, plus the wrapped paragraph at width − 48,
// plus an 8-pixel bottom margin, all rounded up. For example, at width 400 with a paragraph
// wrapping to 60 pixels, the height is ceil(306 + 60 + 8) = 374.
look::MeasuredSize informationPictureSize(const QString &version, qreal width)
{
    return look::MeasuredSize([=]() -> QSizeF {
        // The 100000-high box leaves the height unbounded, so boundingRect returns the whole
        // wrapped height.
        const QRectF wrapped = QFontMetricsF(look::pixelFont(14, false))
                                   .boundingRect(QRectF(0, 0, width - 48, 100000),
                                                 Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, kInformationLines);
        const qreal widest = qMax(
            QFontMetricsF(look::pixelFont(22, true)).horizontalAdvance(QStringLiteral("Informazioni sul programma")),
            QFontMetricsF(look::pixelFont(13, false)).horizontalAdvance(QStringLiteral("Versione ") + version));
        return {std::ceil(qMax(width, widest + 8)), std::ceil(kInformationHeadHeight + wrapped.height() + 8)};
    });
}

// Width adds the 30 margin, the portrait, the 30 gap, the words' column and the 20 right margin.
// Height is the asked height unless the column needs more.
look::MeasuredSize creditsPictureSize(const QString &maker, const QString &webAddress, qreal height)
{
    return look::MeasuredSize([=]() -> QSizeF {
        // The words' column: beside the portrait (at most 200 wide, 30 from the edge and 30
        // from the words), 20 from the right edge. Its lines, then the two logos with their
        // names (the second 150 from the left, its name up to 100 wide after it).
        const qreal portrait = qMin(height * 0.62, 200.0);
        // The narrowest column still holds the second logo's name: 150 to that logo, 40 for the
        // logo, a 12 gap and 100 for the name, 302 in all. Each measured line can only widen it,
        // with 2 pixels to spare.
        qreal column = 150 + 40 + 12 + 100;
        const auto widen = [&column](const QFont &font, const QString &words) {
            column = qMax(column, QFontMetricsF(font).horizontalAdvance(words) + 2);
        };
        widen(look::pixelFont(40, true), QStringLiteral("Brisella"));
        widen(look::pixelFont(16, true), maker);
        widen(look::pixelFont(13, false), QStringLiteral("Tutti i diritti riservati."));
        widen(look::pixelFont(14, false), webAddress);
        // The closing line wraps into the two lines it has room for.
        const QFontMetricsF lineMetrics(look::pixelFont(12, false));
        // Widens the column in steps of 10 until the paragraph wraps to 40 pixels or less. Each
        // step can only leave the text on the same number of lines or fewer.
        while (lineMetrics
                   .boundingRect(QRectF(0, 0, column, 100000), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                                 kCreditsLines)
                   .height()
               > 40)
            column += 10;
        // The words take 24 + 142 + 40 from the top, then a rule 12 above the logos, which sit
        // 20 above the bottom margin of 24.
        constexpr qreal columnHeight = 24 + 142 + 40 + 8 + 12 + 40 + 20 + 24;
        // The height sum is 310. The width is rounded up; the height is returned as is.
        return {std::ceil(30 + portrait + 30 + column + 20), qMax(height, columnHeight)};
    });
}

// Fits a sheet whose height is 1.3 times its width inside the area, 2 pixels shorter than the
// space allows, and centres it. For an area 40 × 60: h = min(60, 52) − 2 = 50 and w ≈ 38.5. The
// top-right corner is cut by 30% of the width and filled as a folded triangle. A rounded band,
// starting 12% of the width left of the sheet, carries the word in white bold at 72% of the band's
// height.
void paintPdfIcon(QPainter &painter, const QRectF &area)
{
    const qreal h = qMin(area.height(), area.width() * 1.3) - 2;
    const qreal w = h / 1.3;
    const QRectF sheet(area.center().x() - w / 2, area.center().y() - h / 2, w, h);
    const qreal fold = w * 0.3;
    QPainterPath page;
    page.moveTo(sheet.topLeft());
    page.lineTo(sheet.right() - fold, sheet.top());
    page.lineTo(sheet.right(), sheet.top() + fold);
    page.lineTo(sheet.bottomRight());
    page.lineTo(sheet.bottomLeft());
    page.closeSubpath();
    painter.setPen(QPen(QColor(0x9A, 0xA5, 0xB1), 1.0));
    painter.setBrush(Qt::white);
    painter.drawPath(page);
    QPainterPath corner;
    corner.moveTo(sheet.right() - fold, sheet.top());
    corner.lineTo(sheet.right() - fold, sheet.top() + fold);
    corner.lineTo(sheet.right(), sheet.top() + fold);
    corner.closeSubpath();
    painter.setBrush(QColor(0xDD, 0xE3, 0xEA));
    painter.drawPath(corner);
    // A few grey lines stand for the text of the guide.
    painter.setPen(QPen(QColor(0xC5, 0xCC, 0xD4), qMax(1.0, h * 0.04)));
    for (int i = 0; i < 3; ++i) {
        const qreal y = sheet.top() + h * (0.34 + 0.1 * i);
        painter.drawLine(QPointF(sheet.left() + w * 0.15, y), QPointF(sheet.right() - w * 0.15, y));
    }
    const QRectF band(sheet.left() - w * 0.12, sheet.top() + h * 0.62, w * 0.92, h * 0.26);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xD3, 0x2F, 0x2F));
    painter.drawRoundedRect(band, h * 0.04, h * 0.04);
    painter.setPen(Qt::white);
    painter.setFont(look::pixelFont(band.height() * 0.72, true));
    painter.drawText(band, Qt::AlignCenter, QStringLiteral("PDF"));
}

// The emoji is sized to 80% of the area's shorter side.
void paintEmoji(QPainter &painter, const QRectF &area, const QString &emoji)
{
    drawEmoji(painter, area, emoji, qMin(area.width(), area.height()) * 0.8);
}

// Each step down mirrors informationPictureSize: 30 above the 100-pixel badge, then 18, 52, 44, 40
// and 22. When version is empty its line is not drawn, but y still advances, so the layout is the
// same height either way. The paragraph box ends 8 above the area's bottom.
void paintInformationPicture(QPainter &painter, const QRectF &area, const QString &version)
{
    const qreal side = 100;
    const QRectF badge(area.center().x() - side / 2, area.top() + 30, side, side);
    paintIcon(painter, badge, Icon::Info, look::warmOrange());
    qreal y = badge.bottom() + 18;
    painter.setPen(look::deepBlue());
    painter.setFont(look::pixelFont(22, true));
    painter.drawText(QRectF(area.left(), y, area.width(), 32), Qt::AlignCenter,
                     QStringLiteral("Informazioni sul programma"));
    y += 52;
    painter.setPen(look::steelBlue());
    painter.setFont(look::pixelFont(32, true));
    painter.drawText(QRectF(area.left(), y, area.width(), 42), Qt::AlignCenter, QStringLiteral("Brisella"));
    y += 44;
    if (!version.isEmpty()) {
        painter.setPen(look::textDark());
        painter.setFont(look::pixelFont(13, false));
        painter.drawText(QRectF(area.left(), y, area.width(), 20), Qt::AlignCenter,
                         QStringLiteral("Versione ") + version);
    }
    y += 40;
    painter.setPen(QPen(look::panelBorder(), 1.0));
    painter.drawLine(QPointF(area.left() + 40, y), QPointF(area.right() - 40, y));
    y += 22;
    painter.setPen(look::textDark());
    painter.setFont(look::pixelFont(14, false));
    painter.drawText(QRectF(area.left() + 24, y, area.width() - 48, area.bottom() - y - 8),
                     Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, kInformationLines);
}

namespace {

// Four panes of a window, slightly tilted: the sign of the desktop system most tills run.
void paintWindowPanes(QPainter &painter, const QRectF &area)
{
    // The panes fill a centred square as wide as the area's shorter side, with a gap of 6% of that
    // side. For side 40 the gap is 2.4 and each pane is 18.8 across, drawn two by two.
    const qreal side = qMin(area.width(), area.height());
    const qreal gap = side * 0.06;
    const qreal pane = (side - gap) / 2;
    const QPointF origin(area.center().x() - side / 2, area.center().y() - side / 2);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x00, 0x78, 0xD4));
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 2; ++column)
            painter.drawRect(QRectF(origin.x() + column * (pane + gap), origin.y() + row * (pane + gap), pane, pane));
    }
}

} // namespace

// Its placements must stay equal to those creditsPictureSize adds up. The portrait's side comes
// from the area's height, capped at 200. The words' column starts 30 right of the portrait and
// ends 20 from the right edge. The logos sit 20 above the column's bottom, which is 24 above the
// area's bottom.
void paintCreditsPicture(QPainter &painter, const QRectF &area, const QString &maker, const QString &webAddress)
{
    QPainterPath card;
    // Inset by 1 so the 1-pixel border is drawn inside the area.
    card.addRoundedRect(area.adjusted(1, 1, -1, -1), 12, 12);
    QLinearGradient fill(area.topLeft(), area.bottomLeft());
    fill.setColorAt(0.0, Qt::white);
    fill.setColorAt(1.0, QColor(0xF4, 0xEE, 0xE8));
    painter.fillPath(card, fill);
    painter.setPen(QPen(look::creditsBorder(), 1.0));
    painter.drawPath(card);

    // The portrait: the cook the program works for, in a round frame.
    const qreal side = qMin(area.height() * 0.62, 200.0);
    // Centred vertically, then lifted 10 pixels, leaving room for the caption drawn 8 below the
    // circle.
    const QRectF portrait(area.left() + 30, area.top() + (area.height() - side) / 2 - 10, side, side);
    // The fill's light centre is offset up and to the left of the circle's centre, with a radius
    // of 80% of the side.
    QRadialGradient glow(portrait.center() - QPointF(side * 0.15, side * 0.2), side * 0.8);
    glow.setColorAt(0.0, QColor(0xFF, 0xE9, 0xC7));
    glow.setColorAt(1.0, QColor(0xE0, 0xA0, 0x6A));
    painter.setPen(QPen(Qt::white, 5));
    painter.setBrush(glow);
    painter.drawEllipse(portrait);
    // The glyph box is moved down by 4% of the side, and the glyph is 56% of the side.
    drawEmoji(painter, portrait.adjusted(0, side * 0.04, 0, side * 0.04), QStringLiteral("\U0001F9D1\u200D\U0001F373"),
              side * 0.56);
    painter.setPen(look::textDark());
    painter.setFont(look::pixelFont(12, false));
    painter.drawText(QRectF(portrait.left() - 20, portrait.bottom() + 8, side + 40, 20), Qt::AlignCenter,
                     QStringLiteral("Fatto in cucina, per la cucina"));

    // The column runs from 24 below the area's top to 24 above its bottom.
    const QRectF text(portrait.right() + 30, area.top() + 24, area.right() - portrait.right() - 50, area.height() - 48);
    qreal y = text.top();
    painter.setPen(look::creditsInk());
    QFont title = look::pixelFont(40, true);
    painter.setFont(title);
    painter.drawText(QRectF(text.left(), y, text.width(), 52), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Brisella"));
    // Each advance is the height of the line just drawn plus its spacing: 56, 24, 32 and 30. These
    // make the 142 that creditsPictureSize counts before the 40-high paragraph.
    y += 56;
    painter.setFont(look::pixelFont(16, true));
    painter.setPen(look::deepBlue());
    painter.drawText(QRectF(text.left(), y, text.width(), 22), Qt::AlignLeft | Qt::AlignVCenter, maker);
    y += 24;
    painter.setFont(look::pixelFont(13, false));
    painter.drawText(QRectF(text.left(), y, text.width(), 20), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Tutti i diritti riservati."));
    y += 32;
    painter.setFont(look::pixelFont(14, false));
    painter.setPen(look::steelBlue());
    painter.drawText(QRectF(text.left(), y, text.width(), 22), Qt::AlignLeft | Qt::AlignVCenter, webAddress);
    y += 30;
    painter.setPen(look::textDark());
    painter.setFont(look::pixelFont(12, false));
    painter.drawText(QRectF(text.left(), y, text.width(), 40), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                     kCreditsLines);

    // The two desktop systems, each with its sign and name.
    const qreal logo = 40;
    // The logos are aligned to the column's bottom. The dividing line runs across the column's
    // full width, 12 above them.
    const qreal logosTop = text.bottom() - logo - 20;
    painter.setPen(QPen(look::creditsBorder(), 1.0));
    painter.drawLine(QPointF(text.left(), logosTop - 12), QPointF(text.right(), logosTop - 12));
    paintWindowPanes(painter, QRectF(text.left(), logosTop, logo, logo));
    // The second logo starts 150 right of the column's edge, in a box 4 larger and lifted 2. Its
    // name follows 12 past the logo, inside the 302 that creditsPictureSize reserves.
    drawEmoji(painter, QRectF(text.left() + 150, logosTop - 2, logo + 4, logo + 4), QStringLiteral("\U0001F427"),
              logo * 0.9);
    painter.setPen(look::textDark());
    painter.setFont(look::pixelFont(13, true));
    painter.drawText(QRectF(text.left() + logo + 10, logosTop, 100, logo), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Windows"));
    painter.drawText(QRectF(text.left() + 150 + logo + 12, logosTop, 100, logo), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Linux"));
}

} // namespace brisella::art
