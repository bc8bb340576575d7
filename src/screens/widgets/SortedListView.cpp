#include "screens/widgets/SortedListView.h"

#include "core/ListFile.h"
#include "screens/widgets/SortedEntriesModel.h"
#include "screens/widgets/TouchRows.h"

#include <algorithm>

namespace brisella {

SortedListView::SortedListView(const QString &objectName, const QFont &entryFont, QWidget *parent)
    : QListView(parent), m_model(new SortedEntriesModel(this))
{
    setObjectName(objectName);
    // The entries take the list's font, so they grow and shrink with the window's scale.
    setFont(entryFont);
    setModel(m_model);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Only a name wider than the list needs a bar to reach its end.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Rows all have the same height, which lets the view skip measuring each one.
    setUniformItemSizes(true);
    makeRowsTouchFriendly(this);
}

void SortedListView::setEntries(QStringList entries)
{
    sortListEntries(entries);
    m_model->reset(std::move(entries));
    // Through the view, not the selection model: only then does the view leave the keyboard
    // cursor off the first row when it takes the focus, where the row would look picked and
    // the first arrow key would step over it.
    setCurrentIndex(QModelIndex());
}

int SortedListView::addEntry(const QString &text)
{
    const QStringList &entries = m_model->entries();
    const auto place = std::upper_bound(entries.begin(), entries.end(), text,
                                        [](const QString &a, const QString &b) { return listTextLess(a, b); });
    const int row = static_cast<int>(place - entries.begin());
    m_model->insert(row, text);
    return row;
}

void SortedListView::removeEntry(int row)
{
    if (row >= 0 && row < count())
        m_model->remove(row);
}

void SortedListView::clear()
{
    m_model->reset({});
}

QStringList SortedListView::entries() const
{
    return m_model->entries();
}

int SortedListView::count() const
{
    return m_model->rowCount();
}

QString SortedListView::entry(int row) const
{
    return m_model->entries().value(row);
}

int SortedListView::currentRow() const
{
    return currentIndex().row();
}

void SortedListView::setCurrentRow(int row)
{
    if (row < 0 || row >= count()) {
        setCurrentIndex(QModelIndex());
        clearSelection();
        return;
    }
    selectionModel()->setCurrentIndex(m_model->index(row), QItemSelectionModel::ClearAndSelect);
}

bool SortedListView::hasSelection() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() && selectionModel()->isSelected(current);
}

QString SortedListView::selectedEntry() const
{
    return hasSelection() ? entry(currentRow()) : QString();
}

void SortedListView::scrollToRow(int row)
{
    scrollTo(m_model->index(row));
}

QRect SortedListView::visualRowRect(int row) const
{
    return visualRect(m_model->index(row));
}

QModelIndex SortedListView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    // As PickList: with nothing current, End goes to the last row and PageDown one page
    // down from the top row in view, instead of both starting at the first row.
    if (!currentIndex().isValid() && count() > 0) {
        if (action == MoveEnd)
            return m_model->index(count() - 1);
        if (action == MovePageDown) {
            QModelIndex top = indexAt(QPoint(1, 1));
            if (!top.isValid())
                top = m_model->index(0);
            selectionModel()->setCurrentIndex(top, QItemSelectionModel::NoUpdate);
        }
    }
    return QListView::moveCursor(action, modifiers);
}

} // namespace brisella
