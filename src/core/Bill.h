#pragma once

#include "core/BillAdjustments.h"
#include "core/BillParts.h"
#include "core/Money.h"
#include "core/Order.h"

#include <QList>
#include <QString>

#include <optional>

// The bill of an order, read from its lines: the dishes, and the ordinary lines Coperto,
// Sconto and Servizio that the bill keeps in the order (see BillLines), so that the saved
// order, the viewer and the takings count what the bill says. Everything is in cents: the
// order's exact total is rounded once to the cent, and the bill says so when the lines carry
// finer decimals.
namespace brisella {

struct Bill
{
    qint64 dishesCents = 0;   // every line but the three of the bill, rounded once
    qint64 discountCents = 0; // the Sconto line: zero or negative
    qint64 serviceCents = 0;  // the Servizio line
    qint64 coverCents = 0;    // the Coperto line
    qint64 covers = 0;        // its persons
    qint64 totalCents = 0;    // the order's exact total, rounded once
    Money exactTotal;         // that total before rounding
    // The dishes and the covers, each as many units as its quantity: what the parts share.
    QList<BillItem> items;

    // The figures the parts share.
    BillSums sums() const { return {dishesCents, discountCents, serviceCents, coverCents, totalCents}; }
    // True when the total was rounded from an amount with more than two decimals.
    bool isRounded() const;
};

struct BillReading
{
    std::optional<Bill> bill;
    QString refusal; // why there is no bill
};

// The bill of the order, each amount read from that column. No bill, with a message to show,
// for an order with an amount that cannot be read, without a dish, or with a negative total.
BillReading readBill(const Order &order, AmountColumn column = AmountColumn::LastCharacters);

// Which field an adjustment was refused for, so the screen can put the cashier back there.
enum class AdjustmentRefusal { None, Discount, Service, Bill };

struct AdjustedOrder
{
    std::optional<Order> order; // the order with its Sconto and Servizio lines set
    AdjustmentRefusal refused = AdjustmentRefusal::None;
    QString refusal; // why not; empty for a discount no order line can hold (the caller says it)
};

// The order of this bill with the discount and the service worked out on its dishes and
// written into its Sconto and Servizio lines. Refused for a discount or a percentage out of
// the rule, and for a bill that would then pay the customer; the order is never half changed.
AdjustedOrder withAdjustments(const Order &order, const Bill &bill, const Discount &discount,
                              const Money &servicePercent, AmountColumn column);

// "Totale arrotondato al centesimo da 12,3456": said beside the total when it is rounded.
QString roundedTotalText(const Bill &bill);

} // namespace brisella
