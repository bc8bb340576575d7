#pragma once

#include <QListView>
#include <QStringList>

namespace brisella {

class SortedEntriesModel;

// The working list of the list editors, which may hold thousands of entries: a view over a
// list model that changes in whole steps, one reset to load or empty it and one insertion
// or removal per entry, so that with a screen reader's accessibility bus on each change is
// one accessibility event and not one per row. The entries keep the one list ordering of the
// program (see SortedListBox): loading sorts once and adding finds the place by binary
// search. Nothing is current until the user picks a row, and End and PageDown then behave as
// PickList's do. Rows are tall enough for a finger; the entries cannot be edited in place.
class SortedListView : public QListView
{
    Q_OBJECT
public:
    SortedListView(const QString &objectName, const QFont &entryFont, QWidget *parent = nullptr);

    // Replaces every entry; the entries need not be sorted. Nothing is selected afterwards.
    void setEntries(QStringList entries);
    // Inserts one entry at its place (after any equal entries) and returns its row.
    int addEntry(const QString &text);
    void removeEntry(int row);
    void clear();

    // The entries top to bottom.
    QStringList entries() const;
    int count() const;
    QString entry(int row) const;

    int currentRow() const;
    // Makes the row current and selected; -1 leaves nothing current or selected.
    void setCurrentRow(int row);
    bool hasSelection() const;
    // The selected entry's text; empty when nothing is selected.
    QString selectedEntry() const;

    void scrollToRow(int row);
    QRect visualRowRect(int row) const;

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

private:
    SortedEntriesModel *m_model;
};

} // namespace brisella
