#pragma once

#include <QAbstractListModel>
#include <QBrush>
#include <QStringList>

namespace brisella {

// The entries of a SortedListView as a list model: every change is one reset, one insertion
// or one removal, never a signal per row. Read-only to the view: the entries are not edited
// in place.
class SortedEntriesModel : public QAbstractListModel
{
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(m_entries.size());
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || index.row() >= m_entries.size())
            return {};
        switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            return m_entries.at(index.row());
        case Qt::ForegroundRole:
            return QBrush(Qt::black);
        default:
            return {};
        }
    }

    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren : Qt::NoItemFlags;
    }

    const QStringList &entries() const { return m_entries; }

    void reset(QStringList entries)
    {
        beginResetModel();
        m_entries = std::move(entries);
        endResetModel();
    }

    void insert(int row, const QString &text)
    {
        beginInsertRows(QModelIndex(), row, row);
        m_entries.insert(row, text);
        endInsertRows();
    }

    void remove(int row)
    {
        beginRemoveRows(QModelIndex(), row, row);
        m_entries.removeAt(row);
        endRemoveRows();
    }

private:
    QStringList m_entries;
};

} // namespace brisella
