#include "screens/takings/TakingsTableModel.h"

namespace brisella {

TakingsTableModel::TakingsTableModel(QStringList headers, QObject *parent)
    : QAbstractTableModel(parent), m_headers(std::move(headers))
{
    m_headerAlignments.fill(int(Qt::AlignRight | Qt::AlignVCenter), m_headers.size());
    if (!m_headerAlignments.isEmpty())
        m_headerAlignments[0] = 0;
}

void TakingsTableModel::setHeaderAlignment(int column, Qt::Alignment alignment)
{
    m_headerAlignments[column] = int(alignment);
    Q_EMIT headerDataChanged(Qt::Horizontal, column, column);
}

void TakingsTableModel::setRows(QList<TakingsRow> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

int TakingsTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int TakingsTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_headers.size());
}

QVariant TakingsTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const TakingsRow &row = m_rows.at(index.row());
    if (index.column() >= row.size())
        return {};
    const TakingsCell &cell = row.at(index.column());
    switch (role) {
    case Qt::DisplayRole:
        return cell.text.isNull() ? QVariant() : QVariant(cell.text);
    case Qt::TextAlignmentRole:
        return cell.alignRight ? QVariant(int(Qt::AlignRight | Qt::AlignVCenter)) : QVariant();
    case Qt::ToolTipRole:
        return cell.toolTip.isEmpty() ? QVariant() : QVariant(cell.toolTip);
    case kSortRole:
        return cell.sortKey;
    case kFileRole:
        return cell.fileName.isEmpty() ? QVariant() : QVariant(cell.fileName);
    default:
        return {};
    }
}

QVariant TakingsTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= m_headers.size())
        return {};
    if (role == Qt::DisplayRole)
        return m_headers.at(section);
    if (role == Qt::TextAlignmentRole && m_headerAlignments.at(section) != 0)
        return m_headerAlignments.at(section);
    return {};
}

Qt::ItemFlags TakingsTableModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // The flags the rows had as tree items, so that a screen reader describes each cell as
    // before.
    return Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled;
}

} // namespace brisella
