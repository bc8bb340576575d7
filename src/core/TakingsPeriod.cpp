/*
 * Turns each quick choice into a period counted from the given day, and names each choice in
 * Italian. Today has no case of its own: it breaks out to the final return in both functions,
 * which also serves any value outside the enum.
 */
#include "core/TakingsPeriod.h"

namespace brisella {

TakingsPeriod quickPeriod(QuickPeriod choice, QDate today)
{
    const QDate firstOfMonth(today.year(), today.month(), 1);
    switch (choice) {
    case QuickPeriod::Today:
        break;
    case QuickPeriod::Yesterday:
        return {today.addDays(-1), today.addDays(-1)};
    case QuickPeriod::LastSevenDays:
        return {today.addDays(-6), today};
    case QuickPeriod::ThisMonth:
        return {firstOfMonth, today};
    case QuickPeriod::LastMonth:
        // The day before the first of this month is the last day of the previous month, so today
        // on 15 March gives 1 February to the end of February.
        return {firstOfMonth.addMonths(-1), firstOfMonth.addDays(-1)};
    }
    return {today, today};
}

QString quickPeriodLabel(QuickPeriod choice)
{
    switch (choice) {
    case QuickPeriod::Today:
        break;
    case QuickPeriod::Yesterday:
        return QStringLiteral("Ieri");
    case QuickPeriod::LastSevenDays:
        return QStringLiteral("Ultimi 7 giorni");
    case QuickPeriod::ThisMonth:
        return QStringLiteral("Questo mese");
    case QuickPeriod::LastMonth:
        return QStringLiteral("Mese scorso");
    }
    return QStringLiteral("Oggi");
}

} // namespace brisella
