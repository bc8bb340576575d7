#include "screens/orders/OrderLinesModel.h"

#include "core/CourseCategoryLookup.h"

#include <QBrush>
#include <QColor>

#include <optional>

namespace brisella {

namespace {

// Lines the kitchen already has are shown in grey.
const QColor kSentLineColour(0x80, 0x80, 0x80);

} // namespace

OrderLinesModel::OrderLinesModel(QObject *parent) : QAbstractListModel(parent)
{}

int OrderLinesModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_lines.size());
}

QVariant OrderLinesModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_lines.size())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return m_lines.at(index.row()).text();
    case Qt::ForegroundRole:
        return m_kitchen.isSent(index.row()) ? QBrush(kSentLineColour) : QBrush(Qt::black);
    default:
        return {};
    }
}

Qt::ItemFlags OrderLinesModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // The flags a list widget's row has, so that keyboard, mouse and screen reader find the
    // rows as they always have.
    return Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled;
}

void OrderLinesModel::insertLine(int row, const OrderLine &line, const QString &course)
{
    if (row < 0 || row > m_lines.size())
        row = static_cast<int>(m_lines.size());
    beginInsertRows(QModelIndex(), row, row);
    m_lines.insert(row, line);
    // A sent line deleted and put back as it was is one the kitchen already has.
    m_kitchen.insertLine(row, line, course);
    endInsertRows();
}

bool OrderLinesModel::removeRows(int row, int count, const QModelIndex &parent)
{
    if (parent.isValid() || row < 0 || count < 1 || row + count > m_lines.size())
        return false;
    beginRemoveRows(QModelIndex(), row, row + count - 1);
    for (int i = row + count - 1; i >= row; --i) {
        m_lines.removeAt(i);
        m_kitchen.removeLine(i);
    }
    endRemoveRows();
    // Of two identical lines the kitchen has one: the one left may have turned grey.
    showSentMarks();
    return true;
}

void OrderLinesModel::clear()
{
    beginResetModel();
    m_lines.clear();
    m_kitchen.reset();
    m_ticketsPrinted.clear();
    endResetModel();
}

void OrderLinesModel::recordSend(QStringView table, QStringView time)
{
    m_kitchen.recordSend(table, time);
    showSentMarks();
}

void OrderLinesModel::recordSend(QStringView table, QStringView time, const KitchenSendTracker::LineFilter &filter)
{
    m_kitchen.recordSend(table, time, filter);
    showSentMarks();
}

void OrderLinesModel::findCourses(const QString &programFolder)
{
    std::optional<CourseCategoryLookup> lookup; // the price lists are read only when a line needs them
    m_kitchen.findCourses([&lookup, &programFolder](const QString &dishName) {
        if (!lookup)
            lookup = CourseCategoryLookup::fromFolder(programFolder);
        return lookup->keyOf(dishName);
    });
}

void OrderLinesModel::recordCancellation()
{
    // A cancelled order is gone for the kitchen: what is added next is a new order.
    m_kitchen.reset();
    m_ticketsPrinted.clear();
    showSentMarks();
}

void OrderLinesModel::showSentMarks()
{
    if (!m_lines.isEmpty())
        Q_EMIT dataChanged(index(0), index(static_cast<int>(m_lines.size()) - 1), {Qt::ForegroundRole});
}

} // namespace brisella
