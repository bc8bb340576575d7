/*
 * Converts between exact Money, held in ten-thousandths of a euro, and whole cents, and does the
 * bill's cent arithmetic: rounding, percentages and sharing an amount among parts. Products that
 * could exceed 64 bits, cents times a percentage or a magnitude times a weight, are formed in
 * 128-bit integers and divided there before coming back to qint64.
 */
#include "core/BillCents.h"

#include <algorithm>
#include <numeric>

namespace brisella {

namespace {

// A 128-bit integer type, a GCC and Clang extension; __extension__ keeps pedantic builds from
// warning about it.
__extension__ typedef __int128 Wide;

constexpr qint64 kTenThousandthsPerCent = 100;

// numerator / denominator rounded half away from zero; denominator positive.
Wide roundedQuotient(Wide numerator, Wide denominator)
{
    const Wide magnitude = numerator < 0 ? -numerator : numerator;
    // Adding half the denominator before the truncating division rounds the magnitude half up: 5 /
    // 2 gives (5 + 1) / 2 = 3, and -5 / 2 gives -3.
    const Wide quotient = (magnitude + denominator / 2) / denominator;
    return numerator < 0 ? -quotient : quotient;
}

} // namespace

std::optional<qint64> centsOf(const Money &amount)
{
    // roundedToCents does the rounding, so the division by 100 below is exact.
    const std::optional<qint64> tenThousandths = amount.roundedToCents().tenThousandths();
    if (!tenThousandths)
        return std::nullopt;
    return *tenThousandths / kTenThousandthsPerCent;
}

Money moneyOfCents(qint64 cents)
{
    return Money::fromTenThousandths(cents * kTenThousandthsPerCent);
}

QString centsText(qint64 cents)
{
    return moneyOfCents(cents).text();
}

qint64 percentOfCents(qint64 cents, const Money &percent)
{
    // A percentage beyond four decimals is no setting anyone types; round it there first.
    const Money rounded = Money::fromText(percent.text()).value_or(Money());
    // A percentage that cannot be read back from its text counts as zero percent.
    const qint64 percentTenThousandths = rounded.tenThousandths().value_or(0);
    // cents x (p / 10000) / 100
    return static_cast<qint64>(
        roundedQuotient(static_cast<Wide>(cents) * percentTenThousandths, Wide(100) * Money::kTenThousandthsPerEuro));
}

QList<qint64> shareByLargestRemainder(qint64 amount, const QList<qint64> &weights)
{
    QList<qint64> shares(weights.size(), 0);
    if (weights.isEmpty())
        return shares;
    Wide whole = 0;
    for (qint64 weight : weights)
        whole += std::max<qint64>(weight, 0);
    const qint64 magnitude = amount < 0 ? -amount : amount;
    const qint64 sign = amount < 0 ? -1 : 1;
    // With no positive weight the whole amount, sign included, goes to the first share.
    if (whole == 0) {
        shares[0] = amount;
        return shares;
    }
    QList<Wide> remainders(weights.size(), 0);
    qint64 given = 0;
    for (qsizetype i = 0; i < weights.size(); ++i) {
        // Each share is the floor of its exact part of the magnitude, and its remainder is kept
        // for the cents left over. For 100 cents over weights 1, 1, 1: shares 33 each, remainders
        // all 1, 99 given.
        const Wide exact = static_cast<Wide>(magnitude) * std::max<qint64>(weights.at(i), 0);
        shares[i] = static_cast<qint64>(exact / whole);
        remainders[i] = exact % whole;
        given += shares.at(i);
    }
    QList<qsizetype> order(weights.size());
    std::iota(order.begin(), order.end(), 0);
    // stable_sort keeps the lower index first among equal remainders, so in the example above the
    // first share gets the last cent: 34, 33, 33.
    std::stable_sort(order.begin(), order.end(),
                     [&remainders](qsizetype a, qsizetype b) { return remainders.at(a) > remainders.at(b); });
    // Fewer cents are left over than there are shares, so each gets at most one.
    for (qsizetype i = 0; given < magnitude; ++i, ++given)
        ++shares[order.at(i)];
    for (qint64 &share : shares)
        share *= sign;
    return shares;
}

} // namespace brisella
