/*
 * Divides a bill total in cents into shares that always add up to it. equalShares spreads the
 * leftover cents over the first shares. splitEqually checks the count and the total, then tries
 * shares rounded up to a unit with the last share taking the rest, and falls back to equalShares
 * when that rest would not be positive. sharesText turns any list of shares into the printed
 * summary by grouping adjacent equal amounts.
 */
#include "core/BillShares.h"

#include "core/BillCents.h"

namespace brisella {

QList<qint64> equalShares(qint64 totalCents, int count)
{
    // Returns an empty list for no shares or a negative total; splitEqually has already refused
    // counts below kMinShares and totals smaller than the count before it calls here.
    if (count < 1 || totalCents < 0)
        return {};
    const qint64 base = totalCents / count;
    // The remainder is always between 0 and count - 1, so the loop below only touches existing
    // shares. For example, 100 cents in 3 gives base 33 and extra 1, so the shares are 34, 33, 33.
    const qint64 extra = totalCents - base * count;
    QList<qint64> shares(count, base);
    for (qint64 i = 0; i < extra; ++i)
        ++shares[i];
    return shares;
}

EqualSplit splitEqually(qint64 totalCents, int count, qint64 unitCents)
{
    EqualSplit split;
    // An out-of-range count returns with shares empty and only refusal set, so callers can tell a
    // refusal by the empty list.
    if (count < kMinShares || count > kMaxShares) {
        split.refusal =
            QStringLiteral("Il conto si divide in %1 quote al massimo, in %2 almeno.").arg(kMaxShares).arg(kMinShares);
        return split;
    }
    // A share of 0,00 is no share: whoever held it would pay nothing.
    if (totalCents < count) {
        // Refused when the total is smaller than the count: for example, 1 cent in 2 shares. A
        // total equal to the count still passes and gives one cent each.
        split.refusal = QStringLiteral("Il totale di %1 non si divide in %2 quote di almeno 0,01.")
                            .arg(centsText(totalCents))
                            .arg(count);
        return split;
    }
    if (unitCents > 1) {
        // The share is the ceiling of total / (count × unit), multiplied back by the unit: the
        // equal share rounded up to a multiple of the unit. For example, 10000 cents, 3 shares,
        // unit 50: (10000 + 149) / 150 = 67, and 67 × 50 = 3350, so the last share is 10000 - 6700
        // = 3300.
        const qint64 share = (totalCents + count * unitCents - 1) / (count * unitCents) * unitCents;
        const qint64 last = totalCents - share * (count - 1);
        // Rounding up can overshoot the total. For example, 101 cents, 4 shares, unit 50: the
        // share is 50, and the last would be 101 - 150 = -49, so the code falls through to the
        // cent split.
        if (last > 0) {
            split.shares = QList<qint64>(count - 1, share);
            split.shares.append(last);
            return split;
        }
        // After a fallback the note is set and the shares are still made below, so shares is never
        // empty here and still adds up to the total.
        split.fellBackToCents = true;
        split.note = QStringLiteral("Quote al centesimo: arrotondate a %1 l'ultima quota resterebbe senza importo.")
                         .arg(centsText(unitCents));
    }
    // A unit of 1 or less skips the rounding and comes straight here, with no note.
    split.shares = equalShares(totalCents, count);
    return split;
}

QString sharesText(const QList<qint64> &shares)
{
    if (shares.isEmpty())
        return QString();
    // One stretch of adjacent equal shares, with how many there are.
    struct Run
    {
        qint64 cents;
        qsizetype count;
    };
    QList<Run> runs;
    // Only neighbours merge: the shares 34, 33, 34 give three runs, not two.
    for (qint64 share : shares) {
        if (!runs.isEmpty() && runs.last().cents == share)
            ++runs.last().count;
        else
            runs.append({share, 1});
    }
    // The head counts shares, not runs, and uses the singular only for exactly one share.
    const QString head = shares.size() == 1 ? QStringLiteral("1 quota") : QStringLiteral("%1 quote").arg(shares.size());
    // A single run means every share is the same, so one amount is printed after "da".
    if (runs.size() == 1)
        return head + QStringLiteral(" da ") + centsText(runs.constFirst().cents);
    QStringList parts;
    for (const Run &run : std::as_const(runs))
        parts.append(QStringLiteral("%1 \u00D7 %2").arg(run.count).arg(centsText(run.cents)));
    return head + QStringLiteral(": ") + parts.join(QStringLiteral(" + "));
}

} // namespace brisella
