/*
 * Draws each price-list row as the standard delegate does, then paints the item's allergen badge
 * over it in a smaller font. The badge text and its strong flag come from the item's two custom
 * roles. placeBadge picks where the badge goes and at what size, and neededWidth reports the
 * entry's full width from it. paint and sizeHint both measure the row text through
 * initStyleOption, so the space a row asks for matches where its badge is drawn.
 */
#include "screens/orders/AllergenRowDelegate.h"

#include "core/ListFile.h"
#include "look/Look.h"
#include "look/Scale.h"

#include <QAbstractItemView>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace brisella {

namespace {

// The badge is a little smaller than the entry, so a column of numbers never reads as part
// of the name; smaller still rather than leave the euro sign's column.
constexpr qreal kBadgeRatio = 0.78;
constexpr qreal kCompactBadgeRatio = 0.62;

// The row's size is scaled by the ratio in the row font's own unit. Example: a 20 px row gives 15
// px at 0.78 and 12 px at 0.62; pixel sizes never drop below 1.
QFont badgeFont(const QFont &rowFont, bool strong, qreal ratio)
{
    QFont font = look::verdana(10, strong);
    if (rowFont.pixelSize() > 0)
        font.setPixelSize(std::max(1, static_cast<int>(rowFont.pixelSize() * ratio)));
    else
        font.setPointSizeF(rowFont.pointSizeF() * ratio);
    return font;
}

// Drops trailing spaces only, so a measured width ends at the last visible character; a line of
// blanks gives an empty string.
QString trimmedRight(QString text)
{
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

} // namespace

AllergenRowDelegate::AllergenRowDelegate(QAbstractItemView *view) : QStyledItemDelegate(view), m_view(view)
{}

AllergenRowDelegate::BadgePlace AllergenRowDelegate::placeBadge(const QString &text, qsizetype textPart,
                                                                const QString &badge, bool strong, const QFont &rowFont)
{
    const QFontMetricsF row(rowFont);
    const qreal blank = row.horizontalAdvance(u' ');
    // Only a line longer than the name field has a column after the name to set the badge against;
    // shorter lines fall through to the after-entry placement.
    if (text.size() > kPriceListNameWidth) {
        const qreal nameEnd = row.horizontalAdvance(trimmedRight(text.left(kPriceListNameWidth)));
        const qreal signColumn = row.horizontalAdvance(text.left(kPriceListNameWidth));
        for (const qreal ratio : {kBadgeRatio, kCompactBadgeRatio}) {
            QFont font = badgeFont(rowFont, strong, ratio);
            const qreal width = QFontMetricsF(font).horizontalAdvance(badge);
            // Example: nameEnd 100, blank 8, signColumn 200. A badge 80 wide leaves 108 ≤ 120 and
            // sits at 120; one 95 wide gives 108 > 105, so the compact size is tried.
            if (nameEnd + blank <= signColumn - width)
                return {signColumn - width, font};
        }
    }
    // The fallback puts the badge one and a half blanks after the trimmed text, always at the
    // larger ratio.
    return {row.horizontalAdvance(trimmedRight(text.left(textPart))) + 1.5 * blank,
            badgeFont(rowFont, strong, kBadgeRatio)};
}

qreal AllergenRowDelegate::neededWidth(const QString &text, qsizetype shownPart, const QString &badge, bool strong,
                                       const QFont &rowFont)
{
    const qreal entry = QFontMetricsF(rowFont).horizontalAdvance(trimmedRight(text.left(shownPart)));
    if (badge.isEmpty())
        return entry;
    const BadgePlace place = placeBadge(text, shownPart, badge, strong, rowFont);
    // A badge placed inside the name's blanks ends before the sign, so the entry's own width wins;
    // a badge after the entry extends the width.
    return std::max(entry, place.left + QFontMetricsF(place.font).horizontalAdvance(badge));
}

int AllergenRowDelegate::textMargin() const
{
    // Where the style starts an entry's words inside its row.
    return m_view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_view) + 1;
}

void AllergenRowDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // The base delegate paints the whole row text first, and the badge is drawn over the blank
    // space.
    QStyledItemDelegate::paint(painter, option, index);
    const QString badge = index.data(kBadgeRole).toString();
    if (badge.isEmpty())
        return;
    QStyleOptionViewItem shown = option;
    initStyleOption(&shown, index);
    const bool strong = index.data(kBadgeStrongRole).toBool();
    // A line lengthened by hand past its price takes the badge after all of it.
    const BadgePlace place = placeBadge(shown.text, shown.text.size(), badge, strong, shown.font);
    QRectF area = shown.rect;
    // Offset by the style's text margin so the badge's left edge is measured from where the
    // entry's words begin.
    area.setLeft(area.left() + textMargin() + place.left);
    const bool selected = (shown.state & QStyle::State_Selected) != 0;
    painter->save();
    painter->setFont(place.font);
    // Selected rows use the palette's highlighted-text colour so the badge stays readable on the
    // selection.
    painter->setPen(selected ? shown.palette.color(QPalette::HighlightedText)
                             : (strong ? look::crimson() : look::quietGrey()));
    painter->drawText(area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, badge);
    painter->restore();
}

QSize AllergenRowDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(std::max(size.height(), look::touchRow(m_view)));
    const QString badge = index.data(kBadgeRole).toString();
    if (!badge.isEmpty()) {
        QStyleOptionViewItem shown = option;
        initStyleOption(&shown, index);
        const qreal needed =
            neededWidth(shown.text, shown.text.size(), badge, index.data(kBadgeStrongRole).toBool(), shown.font);
        // Example: needed 240.3 rounds up to 241, plus the text margin on both sides.
        size.setWidth(std::max(size.width(), static_cast<int>(std::ceil(needed)) + 2 * textMargin()));
    }
    return size;
}

} // namespace brisella
