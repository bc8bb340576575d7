#pragma once

#include "core/KitchenSend.h"
#include "core/OrderLine.h"

#include <QAbstractListModel>
#include <QHash>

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

    // A line at row, of a course when it is known (an imported dish's price list).
    void insertLine(int row, const OrderLine &line, const QString &course = {});
    void removeLine(int row) { removeRows(row, 1); }
    // A new order: no lines, nothing sent.
    void clear();

    const KitchenSendTracker &kitchen() const { return m_kitchen; }
    // The kitchen got the order (or its cancellation): the rows it has turn grey.
    void recordSend(QStringView table, QStringView time);
    // Only the lines the filter takes went out (the departments whose tickets were delivered).
    void recordSend(QStringView table, QStringView time, const KitchenSendTracker::LineFilter &filter);
    void recordCancellation();
    // The lines of no known course find theirs by their dish's name in the price lists.
    void findCourses(const QString &programFolder);
    // How many tickets the department's printer got of this order, so the next says "Invio n. 2".
    int ticketsPrinted(int department) const { return m_ticketsPrinted.value(department); }
    void countTicketPrinted(int department) { m_ticketsPrinted[department] += 1; }

private:
    void showSentMarks();

    OrderLines m_lines;
    KitchenSendTracker m_kitchen;
    QHash<int, int> m_ticketsPrinted;
};

} // namespace brisella
