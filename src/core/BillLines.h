#pragma once

#include "core/Money.h"
#include "core/Order.h"

#include <QStringList>
#include <QStringView>

#include <array>

// The lines the bill puts into an order: the cover charge ("Coperto", a quantity of persons
// and their price), the discount ("Sconto", a negative amount) and the service charge
// ("Servizio"). Each is an ordinary order line written like every other, so the archive, the
// viewer, the takings and older tills count them without knowing them:
//
//     4   Coperto                                            € 8,00
//     1   Sconto                                             € -4,50
//     1   Servizio                                           € 4,05
//
// Sconto and Servizio carry the quantity 1 rather than none: every reader trims an archive
// line and takes its amount from a fixed column, which a line starting with blanks would lose.
//
// They are kept at the end of the order, after the dishes and their notes for the kitchen,
// Coperto first, then Sconto, then Servizio, each at most once.
namespace brisella {

inline constexpr QStringView kCoverLineName = QStringView(u"Coperto");
inline constexpr QStringView kDiscountLineName = QStringView(u"Sconto");
inline constexpr QStringView kServiceLineName = QStringView(u"Servizio");
// In the order they stand at the end of an order.
inline constexpr std::array<QStringView, 3> kReservedLineNames = {kCoverLineName, kDiscountLineName, kServiceLineName};
// The persons one Coperto line may count, as the order screen offers them.
inline constexpr int kMaxCoverPersons = 99;

// True for a name that is one of the three, trimmed and in any case ("  coperto ").
bool isReservedLineName(QStringView name);

// The price-list lines whose dish is named as one of the three, as a list edited by hand or
// by an older till may hold them; and the lines without them, in their order, which are what
// the cashier is offered: the cover charge comes from the order screen's "Coperti" field, the
// discount and the service from the bill, never from a dish that would stand in for them.
QStringList reservedPriceListEntries(const QStringList &entries);
QStringList withoutReservedPriceListEntries(const QStringList &entries);

// The reserved name a line carries (kCoverLineName, ...), or an empty view: only a dish line
// is one, a kitchen note reading "coperto" is a note.
QStringView reservedLineName(const OrderLine &line);

// The persons of the order's Coperto line; 0 when it has none. An order another till made
// with more than one such line counts the persons of them all.
qint64 coverPersons(const Order &order);
qint64 coverPersons(const OrderLines &lines);

// Keeps the Coperto line: persons x pricePerPerson, quantity the persons, in its place at the
// end; 0 persons removes it (and the notes under it). Any other Coperto line of the order
// is replaced by this one. False, with the order unchanged, when the persons are not
// 0 to kMaxCoverPersons or the price is negative or makes an amount no line may hold.
bool setCoverLine(Order &order, int persons, const Money &pricePerPerson);

// Keeps the Sconto (a negative amount) or Servizio (a positive one) line in its place at the
// end; a zero amount removes it. The name is matched as isReservedLineName does and written
// as above. False, with the order unchanged, for another name, an
// amount of the wrong sign, or one no line may hold.
bool setAdjustmentLine(Order &order, QStringView name, const Money &amount);

// The exact sum of every line but the three reserved ones, or the first line whose amount
// cannot be read (its row in the whole order).
OrderTotal dishesSubtotal(const Order &order, AmountColumn column = AmountColumn::LastCharacters);

// The exact sum of the lines of that reserved name (0 when there is none), or the first of
// them whose amount cannot be read.
OrderTotal reservedLinesAmount(const Order &order, QStringView name,
                               AmountColumn column = AmountColumn::LastCharacters);

// Where the reserved lines begin at the end of the lines (their count when there is none):
// the row a new dish is put at so that they stay last.
qsizetype reservedLinesStart(const OrderLines &lines);

// Moves the reserved lines, each with the notes under it, to the end in their order, every
// other line keeping its order. An order put together by hand or by an older till is so
// brought into the shape the bill keeps.
void placeReservedLinesLast(OrderLines &lines);

} // namespace brisella
