/*
 * Reads an order into a Bill of whole cents, and rewrites an order's Sconto and Servizio lines
 * from a discount and a service percentage. readBill sums every line through the chosen amount
 * column and rounds the exact total and the dishes subtotal once each to the cent. It then picks
 * up the amounts of the three reserved lines and collects each dish and cover line as a BillItem
 * for the parts. withAdjustments checks the inputs against the bill's dishes and works out both
 * amounts in cents. It writes them into a copy of the order and reads that copy again with
 * readBill, so an adjustment that leaves no valid bill returns no order.
 */
#include "core/Bill.h"

#include "core/BillCents.h"
#include "core/BillLines.h"

namespace brisella {

namespace {

const QString kNoDishMessage =
    QStringLiteral("Il conto non si può preparare: la comanda non contiene nessuna portata.");
const QString kNegativeTotalMessage =
    QStringLiteral("Il conto non si può preparare: il totale della comanda è negativo (%1).");
const QString kTooLargeMessage =
    QStringLiteral("Il conto non si può preparare: il totale della comanda è troppo grande.");

} // namespace

bool Bill::isRounded() const
{
    // The total counts as rounded when the exact total differs from its cent value written back as
    // money: 12,3456 gives 1235 cents, read back as 12,35, which differs; 12,30 gives 1230 cents
    // and compares equal.
    return exactTotal != moneyOfCents(totalCents);
}

AdjustedOrder withAdjustments(const Order &order, const Bill &bill, const Discount &discount,
                              const Money &servicePercent, AmountColumn column)
{
    // Both checks run before anything is computed or written. The discount is checked against the
    // dishes cents of the bill passed in, not read again from the order.
    if (std::optional<QString> refusal = discountRefusal(bill.dishesCents, discount))
        return {std::nullopt, AdjustmentRefusal::Discount, std::move(*refusal)};
    if (std::optional<QString> refusal = servicePercentRefusal(servicePercent))
        return {std::nullopt, AdjustmentRefusal::Service, std::move(*refusal)};
    // off is zero or negative, and the service is charged on the dishes after it: dishes 4500, off
    // -450 and 10 % give a service of round(4050 x 0,10) = 405.
    const qint64 off = discountCents(bill.dishesCents, discount);
    const qint64 service = serviceCents(bill.dishesCents, off, servicePercent);
    // The work is done on a copy, so the caller's order stays as it was on every refusal.
    Order changed = order;
    // A line that cannot hold its amount is reported as a discount refusal with an empty message,
    // which the caller is left to word.
    if (!setAdjustmentLine(changed, kDiscountLineName, moneyOfCents(off))
        || !setAdjustmentLine(changed, kServiceLineName, moneyOfCents(service)))
        return {std::nullopt, AdjustmentRefusal::Discount, QString()};
    // A bill that would pay the customer is refused; the order stays as it was.
    if (BillReading after = readBill(changed, column); !after.bill)
        return {std::nullopt, AdjustmentRefusal::Bill, std::move(after.refusal)};
    return {std::move(changed), AdjustmentRefusal::None, QString()};
}

BillReading readBill(const Order &order, AmountColumn column)
{
    // computeOrderTotal gives either the exact sum of all lines or the first unreadable row with
    // its status, from which the message is built.
    const OrderTotal total = computeOrderTotal(order.lines, column);
    if (!total.sum) {
        const qsizetype row = total.unreadableRow;
        return {std::nullopt, unreadableAmountMessage(row, order.lines.at(row), total.unreadableStatus)};
    }
    Bill bill;
    bill.exactTotal = *total.sum;
    // The total and the dishes subtotal are each rounded once from their exact sums, so totalCents
    // need not equal dishes plus the separately rounded reserved lines.
    const std::optional<qint64> totalCents = centsOf(*total.sum);
    const OrderTotal dishes = dishesSubtotal(order, column);
    const std::optional<qint64> dishesCents = dishes.sum ? centsOf(*dishes.sum) : std::nullopt;
    // Either sum beyond 64-bit cents gives the too-large refusal.
    if (!totalCents || !dishesCents)
        return {std::nullopt, kTooLargeMessage};
    bill.totalCents = *totalCents;
    bill.dishesCents = *dishesCents;
    // A reserved line whose amount cannot be read or does not fit counts as 0 cents here.
    const auto reservedCents = [&order, column](QStringView name) {
        const OrderTotal amount = reservedLinesAmount(order, name, column);
        return amount.sum ? centsOf(*amount.sum).value_or(0) : 0;
    };
    bill.discountCents = reservedCents(kDiscountLineName);
    bill.serviceCents = reservedCents(kServiceLineName);
    bill.coverCents = reservedCents(kCoverLineName);
    bill.covers = coverPersons(order);

    bool hasDish = false;
    // Collects the items the parts share: each dish line except those that are zero without a
    // quantity. Sconto and Servizio are left out, and Coperto is kept as a cover item.
    for (qsizetype row = 0; row < order.lines.size(); ++row) {
        const OrderLine &line = order.lines.at(row);
        if (line.kind() != OrderLineKind::Dish || line.isZeroWithoutQuantity())
            continue;
        const QStringView reserved = reservedLineName(line);
        const bool isCover = reserved == kCoverLineName;
        if (!reserved.isEmpty() && !isCover)
            continue;
        // Only a dish that is not a cover sets hasDish, so an order holding just a Coperto line
        // gets no bill.
        hasDish = hasDish || !isCover;
        const qint64 quantity = line.quantity().value_or(0);
        // A missing or non-positive quantity counts as one unit, so units is never zero. The item
        // keeps the line's exact amount in ten-thousandths, not cents.
        bill.items.append({row, quantity > 0 ? quantity : 1, line.amountIn(column).tenThousandths, isCover});
    }
    if (!hasDish)
        return {std::nullopt, kNoDishMessage};
    // The dish check comes first, so an order with no dish reports that rather than a negative
    // total.
    if (bill.totalCents < 0)
        return {std::nullopt, kNegativeTotalMessage.arg(centsText(bill.totalCents))};
    return {bill, QString()};
}

QString roundedTotalText(const Bill &bill)
{
    if (!bill.isRounded())
        return QString();
    // Any other bill gets an empty string above, so the caller can show the result
    // unconditionally.
    return QStringLiteral("Totale arrotondato al centesimo da ") + bill.exactTotal.text();
}

} // namespace brisella
