#pragma once

#include <QSortFilterProxyModel>

namespace brisella {

// Sorts a takings table by the number kept beside the words wherever both rows have one
// (TakingsTableModel::kSortRole), and by the words as the desktop's language orders them
// otherwise.
class TakingsSortProxy : public QSortFilterProxyModel
{
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

protected:
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;
};

} // namespace brisella
