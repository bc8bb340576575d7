#pragma once

#include <QDate>
#include <QString>

// The period of a takings summary and its quick choices.
namespace brisella {

// Both days included. A period whose start lies after its end holds no day.
struct TakingsPeriod
{
    QDate from;
    QDate to;

    bool isValid() const { return from.isValid() && to.isValid() && from <= to; }
    bool isOneDay() const { return isValid() && from == to; }
    bool contains(QDate day) const { return isValid() && day >= from && day <= to; }
};

// The quick choices of the period, each from today's date.
enum class QuickPeriod {
    Today,
    Yesterday,
    LastSevenDays, // today and the six days before it
    ThisMonth,     // from the first of the month to today
    LastMonth,     // the whole previous month
};
TakingsPeriod quickPeriod(QuickPeriod choice, QDate today);
// "Oggi", "Ieri", "Ultimi 7 giorni", "Questo mese", "Mese scorso".
QString quickPeriodLabel(QuickPeriod choice);

} // namespace brisella
