#include "screens/takings/TakingsSortProxy.h"

#include "screens/takings/TakingsTableModel.h"

namespace brisella {

bool TakingsSortProxy::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const QVariant mine = left.data(TakingsTableModel::kSortRole);
    const QVariant theirs = right.data(TakingsTableModel::kSortRole);
    if (mine.isValid() && theirs.isValid())
        return mine.toLongLong() < theirs.toLongLong();
    return QString::localeAwareCompare(left.data(Qt::DisplayRole).toString(), right.data(Qt::DisplayRole).toString())
           < 0;
}

} // namespace brisella
