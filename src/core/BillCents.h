#pragma once

#include "core/Money.h"

#include <QList>
#include <QString>

#include <optional>

// The bill counts whole cents: what the customer pays is never a fraction of a cent, and
// every figure of the bill, its shares and its parts must add up to the cent. These are the
// few steps between the exact Money of the order lines and those cents.
namespace brisella {

// The amount rounded once to the cent, half away from zero, in cents; empty beyond 64 bits.
std::optional<qint64> centsOf(const Money &amount);
// The cents as money: the amount a line of the order is written with.
Money moneyOfCents(qint64 cents);
// "33,34", "-2,00", "0,00": two decimals, decimal comma.
QString centsText(qint64 cents);

// cents x percent / 100, rounded to the cent half away from zero; percent as money text
// reads it ("10", "12,5").
qint64 percentOfCents(qint64 cents, const Money &percent);

// amount shared among weights by largest remainder: each gets the floor of its exact share,
// the cents left over go one each to the largest remainders (the first on a tie), so the
// shares add up to amount exactly. A negative amount is shared as its magnitude and given
// back its sign. Negative weights count as none; when no weight is positive the first share
// takes the whole amount.
QList<qint64> shareByLargestRemainder(qint64 amount, const QList<qint64> &weights);

} // namespace brisella
