/*
 * Keeps the three reserved lines, Coperto, Sconto and Servizio, among an order's ordinary lines,
 * and reads their persons and amounts back. A line is reserved only when it is a dish whose name
 * matches one of the three in any case; kitchen notes after a line move and go with it. Each
 * setter first checks its input, then drops every line of that name with its notes, appends the
 * new line and reorders with placeReservedLinesLast. It assigns the result only at the end, so a
 * refusal leaves the order unchanged. The sums read amounts through the chosen column, counting
 * excluded lines as zero.
 */
#include "core/BillLines.h"

#include "core/ListFile.h"
#include "core/TextHelpers.h"

#include <algorithm>

namespace brisella {

namespace {

// The place of a reserved name among the three; -1 for any other line.
qsizetype reservedRank(const OrderLine &line)
{
    const QStringView name = reservedLineName(line);
    if (name.isEmpty())
        return -1;
    // reservedLineName returns one of the array's own names, so the search always finds it and the
    // rank is 0, 1 or 2.
    return std::find(kReservedLineNames.begin(), kReservedLineNames.end(), name) - kReservedLineNames.begin();
}

// The lines without those of that reserved name and the notes under them.
OrderLines withoutReserved(const OrderLines &lines, QStringView name)
{
    OrderLines kept;
    kept.reserve(lines.size());
    // dropping stays true across the kitchen notes after a dropped line, so they go with it; the
    // next line that is not a note sets it again.
    bool dropping = false;
    for (const OrderLine &line : lines) {
        if (line.isKitchenNote() && dropping)
            continue;
        dropping = reservedLineName(line) == name;
        if (!dropping)
            kept.append(line);
    }
    return kept;
}

template <typename Counts>
OrderTotal sumOf(const Order &order, AmountColumn column, Counts counts)
{
    const OrderLines &lines = order.lines;
    return sumLineAmounts(lines.size(), [&lines, column, &counts](qsizetype row) {
        // An excluded line counts as a valid zero, so an unreadable line outside the selection
        // never stops the sum.
        if (!counts(lines[row]))
            return LineAmount{LineAmountStatus::Valid, Money(), 0};
        return lines[row].amountIn(column);
    });
}

// The order with that reserved line put in place of every line of its name; the order is
// left as it is when the line's amount is not the one wanted (too wide for its field).
bool putReservedLine(Order &order, QStringView name, const OrderLine &line, const Money &amount)
{
    // The new line is refused when its written amount does not read back as the amount wanted;
    // nothing has been assigned yet, so the order is unchanged.
    if (!line.amount().isValid() || line.amount().amount != amount)
        return false;
    OrderLines lines = withoutReserved(order.lines, name);
    lines.append(line);
    placeReservedLinesLast(lines);
    order.lines = lines;
    return true;
}

void removeReservedLines(Order &order, QStringView name)
{
    OrderLines lines = withoutReserved(order.lines, name);
    placeReservedLinesLast(lines);
    order.lines = lines;
}

} // namespace

bool isReservedLineName(QStringView name)
{
    const QStringView trimmed = trimBlanksView(name);
    return std::any_of(kReservedLineNames.begin(), kReservedLineNames.end(),
                       [trimmed](QStringView reserved) { return trimmed.compare(reserved, Qt::CaseInsensitive) == 0; });
}

QStringList reservedPriceListEntries(const QStringList &entries)
{
    QStringList reserved;
    for (const QString &entry : entries) {
        // Entries are matched by the dish name priceListLineName reads from them.
        if (isReservedLineName(priceListLineName(entry)))
            reserved.append(entry);
    }
    return reserved;
}

QStringList withoutReservedPriceListEntries(const QStringList &entries)
{
    QStringList kept;
    kept.reserve(entries.size());
    for (const QString &entry : entries) {
        if (!isReservedLineName(priceListLineName(entry)))
            kept.append(entry);
    }
    return kept;
}

QStringView reservedLineName(const OrderLine &line)
{
    if (line.kind() != OrderLineKind::Dish)
        return {};
    for (const QStringView reserved : kReservedLineNames) {
        // It returns the constant's own view rather than the line's text, so callers can compare
        // the result with kCoverLineName and the others.
        if (line.name().compare(reserved, Qt::CaseInsensitive) == 0)
            return reserved;
    }
    return {};
}

qint64 coverPersons(const Order &order)
{
    return coverPersons(order.lines);
}

qint64 coverPersons(const OrderLines &lines)
{
    qint64 persons = 0;
    for (const OrderLine &line : lines) {
        if (reservedLineName(line) == kCoverLineName && line.quantity() && *line.quantity() > 0)
            persons += std::min<qint64>(*line.quantity(), kMaxLineAmountEuro);
    }
    return persons;
}

bool setCoverLine(Order &order, int persons, const Money &pricePerPerson)
{
    // The range is checked before any change, so false leaves the order untouched.
    if (persons < 0 || persons > kMaxCoverPersons || pricePerPerson.isNegative())
        return false;
    if (persons == 0) {
        removeReservedLines(order, kCoverLineName);
        return true;
    }
    // times gives no value when the product cannot be held, and the order is then left as it was.
    const std::optional<Money> amount = pricePerPerson.times(persons);
    if (!amount)
        return false;
    return putReservedLine(order, kCoverLineName,
                           OrderLine::dish(QString::number(persons), kCoverLineName, amount->text()), *amount);
}

bool setAdjustmentLine(Order &order, QStringView givenName, const Money &amount)
{
    const QStringView trimmed = trimBlanksView(givenName);
    const bool discount = trimmed.compare(kDiscountLineName, Qt::CaseInsensitive) == 0;
    // Only the two adjustment names are taken; Coperto is set through setCoverLine.
    if (!discount && trimmed.compare(kServiceLineName, Qt::CaseInsensitive) != 0)
        return false;
    const QStringView name = discount ? kDiscountLineName : kServiceLineName;
    if (amount.isZero()) {
        removeReservedLines(order, name);
        return true;
    }
    // The sign must match the name: Sconto negative, Servizio positive. Zero was handled above as
    // a removal.
    if (amount.isNegative() != discount)
        return false;
    return putReservedLine(order, name, OrderLine::dish(u"1", name, amount.text()), amount);
}

OrderTotal dishesSubtotal(const Order &order, AmountColumn column)
{
    return sumOf(order, column, [](const OrderLine &line) { return reservedLineName(line).isEmpty(); });
}

OrderTotal reservedLinesAmount(const Order &order, QStringView name, AmountColumn column)
{
    return sumOf(order, column, [name](const OrderLine &line) { return reservedLineName(line) == name; });
}

qsizetype reservedLinesStart(const OrderLines &lines)
{
    qsizetype start = lines.size();
    // Walks back over the trailing run of reserved lines and kitchen notes.
    while (start > 0 && (lines[start - 1].isKitchenNote() || !reservedLineName(lines[start - 1]).isEmpty()))
        --start;
    // Notes at the head of that run belong to the dish above it.
    while (start < lines.size() && lines[start].isKitchenNote())
        ++start;
    return start;
}

void placeReservedLinesLast(OrderLines &lines)
{
    OrderLines others;
    std::array<OrderLines, kReservedLineNames.size()> reserved;
    others.reserve(lines.size());
    // current is the group of the last line that was not a note, so a note joins the line above
    // it; notes before any line stay with the others.
    OrderLines *current = &others;
    for (const OrderLine &line : lines) {
        const qsizetype rank = reservedRank(line);
        if (rank >= 0)
            current = &reserved[static_cast<std::size_t>(rank)];
        else if (!line.isKitchenNote())
            current = &others;
        current->append(line);
    }
    // Groups are appended in rank order, so several Coperto lines end up together, before any
    // Sconto and Servizio lines.
    for (const OrderLines &group : reserved)
        others.append(group);
    lines = others;
}

} // namespace brisella
