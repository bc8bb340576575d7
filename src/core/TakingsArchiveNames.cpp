#include "core/TakingsArchiveNames.h"

#include "core/ListFile.h"

#include <algorithm>

namespace brisella {

PeriodFiles selectPeriodFiles(const QStringList &eurNames, const TakingsPeriod &period)
{
    PeriodFiles files;
    for (const QString &name : eurNames) {
        QDate date;
        QTime time;
        if (!readArchiveNameMoment(name, date, time))
            files.otherNames.append(name);
        else if (period.contains(date))
            files.orders.append(*parseArchiveName(name));
    }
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
        if (readArchiveNameMoment(name, date, time) && (!notAfter.isValid() || date <= notAfter)
            && (!latest.isValid() || date > latest))
            latest = date;
    }
    return latest;
}

} // namespace brisella
