/*
 * Splits a bill into parts by moving units of its items between them, then shares the bill's cent
 * figures in proportion. PartUnits holds, for each item, how many of its units each part has.
 * unitsInFirstPart starts with all units in part 0, moveUnitToPart and setPartCount change that,
 * and splitByDishes turns it into the figures of each part. Units are priced from the item's exact
 * ten-thousandths. Dish amounts weight the dishes, discount and service shares, and cover amounts
 * weight the cover charge. Each figure is shared by largest remainder, and any cent left by
 * rounding goes to one part, so the parts add up to the bill's total.
 */
#include "core/BillParts.h"

#include "core/BillCents.h"

#include <algorithm>

namespace brisella {

namespace {

// The amount of the first `count` units of a line of that amount and that many units: each
// unit is worth the amount's floor share, and the first units carry what is left, one
// ten-thousandth each, so the units of a line add up to its amount.
qint64 amountOfUnits(qint64 tenThousandths, qint64 units, qint64 first)
{
    // C++ division truncates toward zero, so a negative remainder is moved into 0 to units - 1 to
    // keep floor shares: -7 over 3 units gives each -3 and left 2, so the units are -2, -2, -3.
    qint64 each = tenThousandths / units;
    qint64 left = tenThousandths % units;
    if (left < 0) {
        --each;
        left += units;
    }
    // For 1000 over 3 units, each is 333 and left is 1, so the first two units are worth 333 x 2 +
    // 1 = 667.
    return each * first + std::min(first, left);
}

} // namespace

qint64 partUnitsAmount(const BillItem &item, const QList<qint64> &unitsOfItem, qsizetype part)
{
    qint64 before = 0;
    for (qsizetype i = 0; i < part && i < unitsOfItem.size(); ++i)
        before += unitsOfItem.at(i);
    const qint64 count = unitsOfItem.value(part);
    // The part's amount is the difference of two running totals, so the parts of one item add up
    // to its exact amount however the units are spread. item.units must not be zero.
    return amountOfUnits(item.tenThousandths, item.units, before + count)
           - amountOfUnits(item.tenThousandths, item.units, before);
}

PartUnits unitsInFirstPart(const QList<BillItem> &items, int partCount)
{
    PartUnits units;
    units.reserve(items.size());
    for (const BillItem &item : items) {
        // Each item gets at least one part, even for a count below 1.
        QList<qint64> parts(std::max(partCount, 1), 0);
        parts[0] = item.units;
        units.append(parts);
    }
    return units;
}

void moveUnitToPart(PartUnits &units, qsizetype item, int toPart)
{
    if (item < 0 || item >= units.size())
        return;
    QList<qint64> &parts = units[item];
    if (toPart < 0 || toPart >= parts.size())
        return;
    qsizetype from = -1;
    for (qsizetype part = 0; part < parts.size(); ++part) {
        // The unit is taken from the other part holding most of this item's units, the
        // lower-numbered one on a tie; when no other part holds any, nothing moves.
        if (part != toPart && parts.at(part) > 0 && (from < 0 || parts.at(part) > parts.at(from)))
            from = part;
    }
    if (from < 0)
        return;
    --parts[from];
    ++parts[toPart];
}

void setPartCount(PartUnits &units, int partCount)
{
    partCount = std::max(partCount, 1);
    for (QList<qint64> &parts : units) {
        qint64 leaving = 0;
        for (qsizetype part = partCount; part < parts.size(); ++part)
            leaving += parts.at(part);
        parts.resize(partCount, 0);
        // Units of the parts removed go to the last part kept, so no unit is lost.
        parts[partCount - 1] += leaving;
    }
}

QList<BillPart> splitByDishes(const QList<BillItem> &items, const PartUnits &units, const BillSums &sums)
{
    // The part count is read from the first item's list; the functions above give every item the
    // same count.
    const qsizetype partCount = units.isEmpty() ? 1 : units.constFirst().size();
    QList<qint64> dishWeights(partCount, 0);
    QList<qint64> coverWeights(partCount, 0);
    QList<qint64> covers(partCount, 0);
    for (qsizetype i = 0; i < items.size() && i < units.size(); ++i) {
        const BillItem &item = items.at(i);
        for (qsizetype part = 0; part < partCount; ++part) {
            const qint64 count = units.at(i).value(part);
            const qint64 amount = partUnitsAmount(item, units.at(i), part);
            if (item.isCover) {
                coverWeights[part] += amount;
                covers[part] += count;
            } else {
                dishWeights[part] += amount;
            }
        }
    }

    // Discount and service follow the dish weights, so a part holding only covers gets none of
    // them; the cover charge follows the cover weights alone.
    const QList<qint64> dishes = shareByLargestRemainder(sums.dishesCents, dishWeights);
    const QList<qint64> discounts = shareByLargestRemainder(sums.discountCents, dishWeights);
    const QList<qint64> services = shareByLargestRemainder(sums.serviceCents, dishWeights);
    // Covers by person: the covers' line amount is persons x price.
    const QList<qint64> coverCents = shareByLargestRemainder(sums.coverCents, coverWeights);

    QList<BillPart> parts(partCount);
    qint64 added = 0;
    for (qsizetype part = 0; part < partCount; ++part) {
        BillPart &p = parts[part];
        p.dishesCents = dishes.at(part);
        p.discountCents = discounts.at(part);
        p.serviceCents = services.at(part);
        p.coverCents = coverCents.at(part);
        p.covers = covers.at(part);
        p.totalCents = p.dishesCents + p.discountCents + p.serviceCents + p.coverCents;
        added += p.totalCents;
    }
    // The bill's figures are rounded separately, so the parts can miss the total by a few cents.
    // The difference goes to the dishes of the part with the largest dish weight, the first one on
    // a tie.
    if (added != sums.totalCents) {
        const auto largest = std::max_element(dishWeights.cbegin(), dishWeights.cend()) - dishWeights.cbegin();
        parts[largest].dishesCents += sums.totalCents - added;
        parts[largest].totalCents += sums.totalCents - added;
    }
    return parts;
}

} // namespace brisella
