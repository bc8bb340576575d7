#pragma once

#include "core/Bill.h"
#include "core/BillParts.h"
#include "core/BillShares.h"
#include "core/Order.h"

#include <QString>
#include <QStringList>

// The preconto: the bill printed for the table before it pays. It is no fiscal receipt (that
// comes from the registered cash register) and says so on every copy.
namespace brisella {

inline constexpr QStringView kPrecontoHeading = QStringView(u"PRECONTO - DOCUMENTO NON FISCALE");
// The fixed-pitch lines of a preconto: quantity, name and amount within this width.
inline constexpr qsizetype kBillPrintWidth = 60;

// How the bill is split when it is printed.
enum class BillSplitKind {
    None,
    Equal,    // alla romana: the shares under the total
    ByDishes, // per piatti: one preconto per part, one after the other
};

struct BillSplitChoice
{
    BillSplitKind kind = BillSplitKind::None;
    EqualSplit equal; // for Equal
    PartUnits units;  // for ByDishes: the units of each of the bill's items in each part
};

// What the owner set for the bill's paper.
struct BillPaper
{
    QStringList headingLines; // the restaurant's name, address, telephone, VAT number
    QString closingLine;
};

// "Preconto al tavolo <table> del giorno <date> alle ore <time>": the printout's title.
QString billPrintTitle(const OrderHeader &header);

// The lines of the preconto: the heading lines, kPrecontoHeading, table, date and time, the
// covers, the dishes with quantity and amount, the dishes' subtotal, the discount, the
// service, the cover charge, TOTALE, the shares alla romana, the closing line. Split by
// dishes, each part is such a preconto of its own units and figures, one after the other.
QStringList billPrintLines(const Order &order, const Bill &bill, const BillPaper &paper, const BillSplitChoice &split);

} // namespace brisella
