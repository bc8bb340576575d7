#pragma once

#include "core/KitchenSend.h"
#include "core/OrderLine.h"

#include <QAbstractListModel>

namespace brisella {

// The lines of the order on the order screen, one row each, shown as they are written (the
// 73-character text); the lines the kitchen already has are grey, so the cashier sees what
// was sent. Every change of the lines passes here, so the kitchen's bookkeeping follows the
// rows.
class OrderLinesModel : public QAbstractListModel
{
    Q_OBJECT
public:
    explicit OrderLinesModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;

    const OrderLines &lines() const { return m_lines; }
    const OrderLine &line(int row) const { return m_lines.at(row); }

    void insertLine(int row, const OrderLine &line);
    void removeLine(int row) { removeRows(row, 1); }
    // A new order: no lines, nothing sent.
    void clear();

    const KitchenSendTracker &kitchen() const { return m_kitchen; }
    // The kitchen got the order (or its cancellation): the rows it has turn grey.
    void recordSend(QStringView table, QStringView time);
    void recordCancellation();

private:
    void showSentMarks();

    OrderLines m_lines;
    KitchenSendTracker m_kitchen;
};

} // namespace brisella
