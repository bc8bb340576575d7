#pragma once

#include "core/OrderLine.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

// An order: the table it was taken at, the moment it was taken, and its lines in list order.
namespace brisella {

struct Order
{
    QString table; // as typed or picked; trimmed where it is stored or named
    QDateTime moment;
    OrderLines lines;

    // The header texts the order is shown, named and saved under.
    OrderHeader header() const { return orderHeaderAt(table, moment); }
    // The texts of the lines, as the archive file holds them.
    QStringList lineTexts() const;
};

QStringList orderLineTexts(const OrderLines &lines);
// Each text read as a line.
OrderLines orderLinesOf(const QStringList &texts);

} // namespace brisella
