#pragma once

#include <QList>

// The bill "per piatti": the units of the order's lines given to parts (a line of three
// coffees can go two to one part and one to another), each part paying its dishes, its share
// of the discount and of the service in proportion to its dishes, and its own covers. The
// parts add up to the bill's total to the cent, and the order itself is never split: it stays
// one order in the archive.
namespace brisella {

inline constexpr int kMinParts = 2;
inline constexpr int kMaxParts = 10;

// A line of the order that can be given to parts.
struct BillItem
{
    qsizetype row = 0;         // its row among the order's lines
    qint64 units = 1;          // its quantity: 1 for a line whose quantity is not a positive number
    qint64 tenThousandths = 0; // its amount
    bool isCover = false;      // the covers' line: given to parts by person, no dish
};

// What one part pays.
struct BillPart
{
    qint64 dishesCents = 0;
    qint64 discountCents = 0; // zero or negative
    qint64 serviceCents = 0;
    qint64 coverCents = 0;
    qint64 covers = 0;
    qint64 totalCents = 0;
};

// The bill's figures the parts share.
struct BillSums
{
    qint64 dishesCents = 0;
    qint64 discountCents = 0;
    qint64 serviceCents = 0;
    qint64 coverCents = 0;
    qint64 totalCents = 0;
};

// How many units of each item each part has: units[item][part].
using PartUnits = QList<QList<qint64>>;

// Every item's units in the first part.
PartUnits unitsInFirstPart(const QList<BillItem> &items, int partCount);
// The units of that item moved one into part toPart, taken from the part that holds the most
// of them (the first such); nothing moves when toPart holds them all.
void moveUnitToPart(PartUnits &units, qsizetype item, int toPart);
// The parts made fewer or more: the units of a part that goes join the last part kept.
void setPartCount(PartUnits &units, int partCount);

// The amount, in ten-thousandths, of the units of the item that part holds: the item's units
// are counted off to the parts in their order, and each unit is worth an equal share of the
// line, the first units carrying what does not divide, so the parts of a line add up to it.
qint64 partUnitsAmount(const BillItem &item, const QList<qint64> &unitsOfItem, qsizetype part);

// The parts of the bill. Dishes, discount and service are shared in proportion to the
// dishes' exact amounts the parts hold, by largest remainder; the cover charge by the
// persons each part holds. A cent the lines' decimals leave between the rounded figures and
// the total goes to the part with the most dishes, so the parts always add up to the total.
QList<BillPart> splitByDishes(const QList<BillItem> &items, const PartUnits &units, const BillSums &sums);

} // namespace brisella
