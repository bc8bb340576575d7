#pragma once

#include "core/Money.h"

#include <QString>

#include <optional>

// The discount and the service charge of a bill, worked out in cents from the dishes. The
// service is charged on what the dishes cost after the discount, never on the cover charge.
namespace brisella {

enum class DiscountKind {
    Euro,    // an amount off the dishes
    Percent, // a percentage of the dishes
};

struct Discount
{
    DiscountKind kind = DiscountKind::Euro;
    Money value; // positive: what is taken off, in euro or in percent
};

// The discount's amount, zero or negative: -value in cents, or -round(dishes x p / 100).
qint64 discountCents(qint64 dishesCents, const Discount &discount);
// round((dishes + discount) x s / 100); the discount given as the negative amount above.
qint64 serviceCents(qint64 dishesCents, qint64 discountCents, const Money &servicePercent);

// Why the discount cannot be applied to dishes of that amount: a negative value, a percentage
// above 100, an amount above the dishes (a bill that would pay the customer). Empty when it can.
std::optional<QString> discountRefusal(qint64 dishesCents, const Discount &discount);
// Why a service percentage cannot be applied: negative, or above 100. Empty when it can.
std::optional<QString> servicePercentRefusal(const Money &servicePercent);

} // namespace brisella
