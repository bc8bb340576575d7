/*
 * Computes in cents the discount and the service charge of a bill from its dishes, and the
 * messages that refuse values out of range. The amount functions check no ranges themselves;
 * withAdjustments calls the two refusal functions first and computes only when both are empty.
 */
#include "core/BillAdjustments.h"

#include "core/BillCents.h"

namespace brisella {

namespace {

// A percentage is held as Money, so 100 % is 100 euro's worth of ten-thousandths.
const Money kHundredPercent = Money::fromTenThousandths(100 * Money::kTenThousandthsPerEuro);

} // namespace

qint64 discountCents(qint64 dishesCents, const Discount &discount)
{
    if (discount.kind == DiscountKind::Percent)
        return -percentOfCents(dishesCents, discount.value);
    // A euro amount too large for 64-bit cents gives 0 here; discountRefusal refuses it before
    // this is reached.
    return -centsOf(discount.value).value_or(0);
}

qint64 serviceCents(qint64 dishesCents, qint64 discountCents, const Money &servicePercent)
{
    return percentOfCents(dishesCents + discountCents, servicePercent);
}

std::optional<QString> discountRefusal(qint64 dishesCents, const Discount &discount)
{
    if (discount.value.isNegative())
        return QStringLiteral("Lo sconto non può essere negativo.");
    if (discount.kind == DiscountKind::Percent) {
        if (discount.value > kHundredPercent)
            return QStringLiteral("Lo sconto non può superare il 100 %.");
        return std::nullopt;
    }
    // The euro discount is compared in cents after rounding. A discount equal to the dishes is
    // allowed and leaves them at zero.
    const std::optional<qint64> cents = centsOf(discount.value);
    if (!cents || *cents > dishesCents)
        return QStringLiteral("Lo sconto non può superare il totale dei piatti (%1).").arg(centsText(dishesCents));
    return std::nullopt;
}

std::optional<QString> servicePercentRefusal(const Money &servicePercent)
{
    if (servicePercent.isNegative() || servicePercent > kHundredPercent)
        return QStringLiteral("Il servizio va indicato in percentuale, da 0 a 100.");
    return std::nullopt;
}

} // namespace brisella
