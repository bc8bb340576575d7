#pragma once

#include "screens/widgets/PickList.h"

#include <QStringList>

namespace brisella {

// A list box that keeps its entries in the one list ordering of the program (letters
// without regard to case, everything else by code). Loading sorts once and adding finds
// the place by binary search, so a list of thousands of entries never re-sorts itself
// entry by entry. Every entry is drawn in the list's own font, and every row is tall enough
// for a finger.
class SortedListBox : public PickList
{
    Q_OBJECT
public:
    SortedListBox(const QString &objectName, const QFont &entryFont, QWidget *parent = nullptr);

    // Replaces every entry; the entries need not be sorted. Nothing is selected afterwards.
    void setEntries(QStringList entries);
    // Inserts one entry at its place (after any equal entries) and returns its row.
    int addEntry(const QString &text);
    // The entries top to bottom.
    QStringList entries() const;
    // The selected entry's text; empty when nothing is selected.
    QString selectedEntry() const;
    bool hasSelection() const { return currentRow() >= 0 && currentItem() && currentItem()->isSelected(); }

private:
    QListWidgetItem *makeItem(const QString &text) const;
};

} // namespace brisella
