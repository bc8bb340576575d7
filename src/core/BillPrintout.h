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

// One dish as a copy of the preconto lists it.
struct BillCopyDish
{
    QString quantity;
    QString name;
    QString amount;
};

// A figure under the dishes: "Totale piatti", "Sconto", "Servizio", "Coperto (2)".
struct BillCopyFigure
{
    QString label;
    qint64 cents = 0;
};

// What one copy of the preconto says, of the whole bill or of one part of it split by dishes:
// worked out once, and laid out on A4 (billPrintLines) and on the roll (billTicket) alike.
struct BillCopy
{
    QString partHeading; // "Parte 1 di 2", empty for the whole bill
    QList<BillCopyDish> dishes;
    BillPart figures;      // the covers and the sums of the whole bill or of the part
    QString roundedText;   // "Totale arrotondato al centesimo da …" when the total was rounded
    QString sharesText;    // alla romana: "3 quote: 1 × 12,51 + 2 × 12,50"
    QString sharesNote;    // what the split says beside the shares
    QString wholeBillText; // for a part: "Totale del conto: 37,51 in 2 parti"
};

// The copies the preconto prints: one, or one per part when split by dishes.
QList<BillCopy> billCopies(const Order &order, const Bill &bill, const BillSplitChoice &split);
// "Tavolo: 12", "Data: 15/12/2026   Ora: 21:05:00", "Coperti: 2": said above the dishes.
QStringList billCopyHeader(const OrderHeader &header, const BillCopy &copy);
// The figures under the dishes: the dishes' always, the discount, service and cover charge
// when they are not zero.
QList<BillCopyFigure> billCopyFigures(const BillCopy &copy);
// The column headings and the label of the total, as every copy says them.
inline constexpr QStringView kBillQuantityHeading = QStringView(u"Q.tà");
inline constexpr QStringView kBillNameHeading = QStringView(u"Descrizione");
inline constexpr QStringView kBillAmountHeading = QStringView(u"Importo");
inline constexpr QStringView kBillTotalLabel = QStringView(u"TOTALE  €");
inline constexpr QStringView kBillSharesLabel = QStringView(u"Alla romana: ");

// "Preconto al tavolo <table> del giorno <date> alle ore <time>": the printout's title.
QString billPrintTitle(const OrderHeader &header);

// The lines of the preconto: the heading lines, kPrecontoHeading, table, date and time, the
// covers, the dishes with quantity and amount, the dishes' subtotal, the discount, the
// service, the cover charge, TOTALE, the shares alla romana, the closing line. Split by
// dishes, each part is such a preconto of its own units and figures, one after the other.
QStringList billPrintLines(const Order &order, const Bill &bill, const BillPaper &paper, const BillSplitChoice &split);

} // namespace brisella
