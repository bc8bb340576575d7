#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace brisella {

// One cell of a takings table: its words, and what sorts and opens it.
struct TakingsCell
{
    QString text;
    // A number kept beside the words (a quantity, an amount in ten-thousandths, the core's
    // order of the rows), so that 10 follows 9 and 1.000,00 follows 999,00; none for names.
    QVariant sortKey;
    bool alignRight = false;
    QString toolTip;
    QString fileName; // the archive file the row stands for, when it opens one
};
using TakingsRow = QList<TakingsCell>;

// A table of the takings screen (the dishes, the courses, the tables, what was not read) as
// read-only rows, replaced whole at each summary: one reset, never a signal per row.
class TakingsTableModel : public QAbstractTableModel
{
public:
    static constexpr int kSortRole = Qt::UserRole;
    static constexpr int kFileRole = Qt::UserRole + 1;

    // The figures' headings stand on the right, over their figures, unless told otherwise.
    TakingsTableModel(QStringList headers, QObject *parent);

    void setHeaderAlignment(int column, Qt::Alignment alignment);
    void setRows(QList<TakingsRow> rows);
    const QList<TakingsRow> &rows() const { return m_rows; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    QStringList m_headers;
    QList<int> m_headerAlignments; // 0: the header's own
    QList<TakingsRow> m_rows;
};

} // namespace brisella
