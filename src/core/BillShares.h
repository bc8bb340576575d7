#pragma once

#include <QList>
#include <QString>

#include <optional>

// The bill "alla romana": the total shared in equal shares among the persons at the table.
// The shares always add up to the total to the cent, and where they differ the bill says so
// ("3 quote: 1 × 33,34 + 2 × 33,33") instead of one amount each that does not add up.
namespace brisella {

inline constexpr int kMinShares = 2;
inline constexpr int kMaxShares = 50;

// The total in count shares of whole cents: base = floor(total / count), and the first
// total - count x base shares pay one cent more. For count >= 1 and total >= 0.
QList<qint64> equalShares(qint64 totalCents, int count);

struct EqualSplit
{
    QList<qint64> shares;         // empty when refused
    QString refusal;              // why there is no split
    QString note;                 // what the screen and the print say beside the shares
    bool fellBackToCents = false; // the rounding unit could not be kept
};

// The split the bill offers: count from kMinShares to kMaxShares, at least one cent each.
// With a rounding unit above one cent, the first count - 1 shares are the equal share rounded
// up to the unit and the last pays the rest; when that rest would leave the last nothing to
// pay (or less), the shares are made in cents instead and the note says so.
EqualSplit splitEqually(qint64 totalCents, int count, qint64 unitCents = 1);

// "3 quote: 1 × 33,34 + 2 × 33,33", each run of like shares once in their order, or
// "4 quote da 25,00" when every share is the same.
QString sharesText(const QList<qint64> &shares);

} // namespace brisella
