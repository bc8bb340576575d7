#pragma once

#include <QStyledItemDelegate>

class QAbstractItemView;

namespace brisella {

// Draws a price-list entry as it is (name, "  € ", price, in their fixed columns) with the
// dish's allergen numbers beside it ("1, 7 *"), in a smaller font: in the blanks between the
// name and the euro sign, against the sign, where they line up from row to row; after the
// price when the name leaves no room there. The entry's text stays the price-list line, so
// picking, type-ahead and importing read what they always read. The numbers are the item's
// kBadgeRole; kBadgeStrongRole says the dish holds allergens, drawn in the warning's red,
// while "nessuno" and "non indicati" are drawn quiet. Rows keep the touch height.
class AllergenRowDelegate : public QStyledItemDelegate
{
public:
    static constexpr int kBadgeRole = Qt::UserRole + 1;
    static constexpr int kBadgeStrongRole = Qt::UserRole + 2;

    explicit AllergenRowDelegate(QAbstractItemView *view);

    // The width the entry needs, from its text's left edge, to show its name, its price (the
    // first `shownPart` characters) and its badge whole.
    static qreal neededWidth(const QString &text, qsizetype shownPart, const QString &badge, bool strong,
                             const QFont &rowFont);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    struct BadgePlace
    {
        qreal left = 0; // from the text's left edge
        QFont font;
    };
    // Against the euro sign when the name leaves room there, in a smaller size if it must;
    // after the entry otherwise.
    static BadgePlace placeBadge(const QString &text, qsizetype textPart, const QString &badge, bool strong,
                                 const QFont &rowFont);
    int textMargin() const;

    QAbstractItemView *m_view;
};

} // namespace brisella
