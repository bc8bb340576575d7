#include "core/TakingsArchiveNames.h"

#include "core/Conventions.h"
#include "core/ListFile.h"
#include "core/OrderArchive.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#endif

namespace brisella {

namespace {

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

namespace {

const QString &archivePrefix()
{
    static const QString prefix = QStringLiteral("Comanda al tavolo ");
    return prefix;
}

// " del giorno dd.mm.yyyy alle ore hh.mm.ss.eur": the fixed tail of every archive name.
constexpr qsizetype kNameTail = 44;

// The date and time an archive name carries, read by position; false for any other name.
bool readNameMoment(QStringView fileName, QDate &date, QTime &time)
{
    if (fileName.size() < archivePrefix().size() + 1 + kNameTail
        || !fileName.startsWith(archivePrefix(), Qt::CaseInsensitive))
        return false;
    const QStringView tail = fileName.last(kNameTail);
    if (!tail.startsWith(u" del giorno ", Qt::CaseInsensitive)
        || tail.sliced(22, 10).compare(u" alle ore ", Qt::CaseInsensitive) != 0
        || tail.last(4).compare(kArchiveExtension, Qt::CaseInsensitive) != 0)
        return false;
    const auto number = [&tail](qsizetype at, qsizetype digits, char16_t separatorAfter, int &value) {
        value = 0;
        for (qsizetype i = at; i < at + digits; ++i) {
            if (!isAsciiDigit(tail[i]))
                return false;
            value = value * 10 + (tail[i].unicode() - u'0');
        }
        return tail[at + digits] == QChar(separatorAfter);
    };
    int day = 0;
    int month = 0;
    int year = 0;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    if (!number(12, 2, u'.', day) || !number(15, 2, u'.', month) || !number(18, 4, u' ', year)
        || !number(32, 2, u'.', hours) || !number(35, 2, u'.', minutes) || !number(38, 2, u'.', seconds))
        return false;
    date = QDate(year, month, day);
    time = QTime(hours, minutes, seconds);
    return date.isValid() && time.isValid();
}

ArchiveNameParts nameParts(const QString &fileName, QDate date, QTime time)
{
    const qsizetype tableLength = fileName.size() - archivePrefix().size() - kNameTail;
    return ArchiveNameParts{fileName, fileName.sliced(archivePrefix().size(), tableLength), date, time};
}

} // namespace

std::optional<ArchiveNameParts> readArchiveName(QStringView fileName)
{
    QDate date;
    QTime time;
    if (!readNameMoment(fileName, date, time))
        return std::nullopt;
    return nameParts(fileName.toString(), date, time);
}

QStringList listEurFileNames(const QString &programFolder)
{
    // Every entry that is not a folder: the links that lead nowhere and anything else that
    // is not a plain file come too, as the safe reader refuses them and the summary then
    // names them instead of leaving an order out unseen.
    QStringList names;
#ifdef Q_OS_UNIX
    // The folder may hold 40,000 orders and "Oggi" must stay instant: reading the entries
    // directly, and decoding only the names that end in ".eur", takes a fraction of the
    // time of an iterator that makes a file information object for every entry.
    DIR *dir = opendir(QFile::encodeName(programFolder).constData());
    if (!dir)
        return names;
    while (const dirent *entry = readdir(dir)) {
        const QByteArrayView name(entry->d_name);
        if (name.size() < 4 || QLatin1StringView(name.last(4)).compare(kArchiveExtension, Qt::CaseInsensitive) != 0)
            continue;
        bool folder = entry->d_type == DT_DIR;
        if (entry->d_type == DT_UNKNOWN || entry->d_type == DT_LNK) {
            struct stat status;
            folder = fstatat(dirfd(dir), entry->d_name, &status, 0) == 0 && S_ISDIR(status.st_mode);
        }
        if (!folder)
            names.append(QFile::decodeName(entry->d_name));
    }
    closedir(dir);
#else
    QDirIterator it(programFolder, QDir::Files | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        const QString name = it.fileName();
        if (name.endsWith(kArchiveExtension, Qt::CaseInsensitive))
            names.append(name);
    }
#endif
    return names;
}

PeriodFiles selectPeriodFiles(const QStringList &eurNames, const TakingsPeriod &period)
{
    PeriodFiles files;
    for (const QString &name : eurNames) {
        QDate date;
        QTime time;
        if (!readNameMoment(name, date, time))
            files.otherNames.append(name);
        else if (period.contains(date))
            files.orders.append(nameParts(name, date, time));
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
        if (readNameMoment(name, date, time) && (!notAfter.isValid() || date <= notAfter)
            && (!latest.isValid() || date > latest))
            latest = date;
    }
    return latest;
}

} // namespace brisella
