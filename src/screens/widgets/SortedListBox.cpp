#include "screens/widgets/SortedListBox.h"

#include "core/ListFile.h"
#include "screens/widgets/TouchRows.h"

#include <algorithm>

namespace brisella {

SortedListBox::SortedListBox(const QString &objectName, const QFont &entryFont, QWidget *parent) : PickList(parent)
{
    setObjectName(objectName);
    // The entries take the list's font, so they grow and shrink with the window's scale.
    setFont(entryFont);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Only a name wider than the list needs a bar to reach its end.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Items all have the same height, which lets the view skip measuring each one.
    setUniformItemSizes(true);
    makeRowsTouchFriendly(this);
}

QListWidgetItem *SortedListBox::makeItem(const QString &text) const
{
    auto *item = new QListWidgetItem(text);
    item->setForeground(Qt::black);
    return item;
}

void SortedListBox::setEntries(QStringList entries)
{
    sortListEntries(entries);
    setUpdatesEnabled(false);
    clear();
    for (const QString &text : std::as_const(entries))
        addItem(makeItem(text));
    // Through the view, not the selection model: only then does the view leave the keyboard
    // cursor off the first row when it takes the focus, where the row would look picked and
    // the first arrow key would step over it.
    setCurrentIndex(QModelIndex());
    setUpdatesEnabled(true);
}

int SortedListBox::addEntry(const QString &text)
{
    // upper_bound over the rows: the first row whose text sorts after the new one.
    int low = 0;
    int high = count();
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (compareListText(text, item(middle)->text()) < 0)
            high = middle;
        else
            low = middle + 1;
    }
    insertItem(low, makeItem(text));
    return low;
}

QStringList SortedListBox::entries() const
{
    QStringList texts;
    texts.reserve(count());
    for (int row = 0; row < count(); ++row)
        texts.append(item(row)->text());
    return texts;
}

QString SortedListBox::selectedEntry() const
{
    return hasSelection() ? currentItem()->text() : QString();
}

} // namespace brisella
