/*
 * Picks from a list of ".eur" names the orders whose name carries a day of the period, and sets
 * apart the names that carry no real date and time. selectPeriodFiles reads each name once,
 * compares days as whole numbers and sorts the kept orders; listPeriodFiles only feeds it the
 * folder's listing. latestOrderDay scans the same names for the newest day not after a bound.
 */
#include "core/TakingsArchiveNames.h"

#include "core/ListFile.h"

#include <algorithm>

namespace brisella {

PeriodFiles selectPeriodFiles(const QStringList &eurNames, const TakingsPeriod &period)
{
    PeriodFiles files;
    // Days compared as yyyymmdd, so that only the period's names make a date.
    const auto dayKey = [](int year, int month, int day) { return (qint64(year) * 100 + month) * 100 + day; };
    const bool valid = period.isValid();
    // For an invalid period first is 0 and last is -1, so no dated name falls in range; undated
    // names still reach otherNames.
    const qint64 first = valid ? dayKey(period.from.year(), period.from.month(), period.from.day()) : 0;
    const qint64 last = valid ? dayKey(period.to.year(), period.to.month(), period.to.day()) : -1;
    for (const QString &name : eurNames) {
        // Read once, and the listed name kept as it is: only the table is copied out of it.
        const std::optional<ArchiveNameFields> fields = readArchiveNameFields(name);
        // A name whose fields make no real day or time is kept in otherNames whatever the period.
        if (!fields || !QDate::isValid(fields->year, fields->month, fields->day)
            || !QTime::isValid(fields->hours, fields->minutes, fields->seconds)) {
            files.otherNames.append(name);
            continue;
        }
        const qint64 day = dayKey(fields->year, fields->month, fields->day);
        if (day >= first && day <= last)
            files.orders.append(ArchiveNameParts{name, fields->table.toString(),
                                                 QDate(fields->year, fields->month, fields->day),
                                                 QTime(fields->hours, fields->minutes, fields->seconds)});
    }
    // Ties on date and time fall back to the list-text order of the file name, so equal moments
    // still sort the same way each time.
    std::sort(files.orders.begin(), files.orders.end(), [](const ArchiveNameParts &a, const ArchiveNameParts &b) {
        if (a.date != b.date)
            return a.date < b.date;
        if (a.time != b.time)
            return a.time < b.time;
        return compareListText(a.fileName, b.fileName) < 0;
    });
    sortListEntries(files.otherNames);
    return files;
}

PeriodFiles listPeriodFiles(const QString &programFolder, const TakingsPeriod &period)
{
    return selectPeriodFiles(listEurFileNames(programFolder), period);
}

QDate latestOrderDay(const QStringList &eurNames, QDate notAfter)
{
    QDate latest;
    for (const QString &name : eurNames) {
        QDate date;
        QTime time;
        // An invalid notAfter sets no bound; names the moment reader rejects are skipped.
        if (readArchiveNameMoment(name, date, time) && (!notAfter.isValid() || date <= notAfter)
            && (!latest.isValid() || date > latest))
            latest = date;
    }
    return latest;
}

} // namespace brisella
