#include "core/ArchiveListing.h"

#include "core/ArchiveName.h"
#include "core/ListFile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <vector>

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#endif

namespace brisella {

namespace {

struct Entry
{
    qint64 moment; // readArchiveNameFields' sort key, -1 for a name of another pattern
    QString name;
};

qint64 momentOf(QStringView name)
{
    const std::optional<ArchiveNameFields> fields = readArchiveNameFields(name);
    return fields ? fields->sortKey() : -1;
}

void sortEntries(std::vector<Entry> &entries)
{
    std::sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) {
        if (a.moment != b.moment)
            return a.moment > b.moment; // newest first, other names (-1) last
        return compareListText(a.name, b.name) < 0;
    });
}

QStringList namesOf(std::vector<Entry> &entries)
{
    QStringList names;
    names.reserve(static_cast<qsizetype>(entries.size()));
    for (Entry &entry : entries)
        names.append(std::move(entry.name));
    return names;
}

#ifdef Q_OS_UNIX

bool endsWithArchiveExtension(QByteArrayView name)
{
    // An ASCII suffix of UTF-8 bytes is the same suffix of the decoded name.
    return name.size() >= 4
           && QLatin1StringView(name.last(4)).compare(QLatin1StringView(".eur"), Qt::CaseInsensitive) == 0;
}

// Whether the entry belongs in the listing. The folder tells the kind of almost every entry;
// a link is followed (the browser lists a link to a file as the file), and an entry of a file
// system that keeps no kinds is examined.
bool listed(DIR *dir, const dirent *entry, ArchiveListing listing)
{
    unsigned char type = entry->d_type;
    if (type == DT_UNKNOWN || type == DT_LNK) {
        struct stat status
        {};
        if (::fstatat(::dirfd(dir), entry->d_name, &status, 0) != 0)
            type = DT_UNKNOWN; // a link that leads nowhere, or in a loop
        else
            type = S_ISDIR(status.st_mode) ? DT_DIR : S_ISREG(status.st_mode) ? DT_REG : DT_FIFO;
    }
    if (listing == ArchiveListing::EveryEntryUnsorted)
        return type != DT_DIR;
    return type == DT_REG;
}

template <typename Take>
bool forEachArchiveEntry(const QString &programFolder, ArchiveListing listing, Take take)
{
    DIR *dir = ::opendir(QFile::encodeName(programFolder).constData());
    if (!dir)
        return false;
    while (const dirent *entry = ::readdir(dir)) {
        if (endsWithArchiveExtension(QByteArrayView(entry->d_name)) && listed(dir, entry, listing))
            take(QFile::decodeName(entry->d_name));
    }
    ::closedir(dir);
    return true;
}

#else // not Q_OS_UNIX: the same entries as far as Qt tells them

template <typename Take>
bool forEachArchiveEntry(const QString &programFolder, ArchiveListing listing, Take take)
{
    const QDir::Filters filters = listing == ArchiveListing::NewestFirst
                                      ? QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot
                                      : QDir::Files | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot;
    QDirIterator it(programFolder, filters);
    while (it.hasNext()) {
        it.next();
        const QString name = it.fileName();
        if (name.endsWith(kArchiveExtension, Qt::CaseInsensitive))
            take(name);
    }
    return true;
}

#endif

} // namespace

QStringList listArchiveNames(const QString &programFolder, ArchiveListing listing)
{
    if (listing == ArchiveListing::EveryEntryUnsorted) {
        QStringList names;
        forEachArchiveEntry(programFolder, listing, [&names](QString name) { names.append(std::move(name)); });
        return names;
    }
    // Each name's moment is read once, as it comes, not at every comparison of the sort.
    std::vector<Entry> entries;
    forEachArchiveEntry(programFolder, listing, [&entries](QString name) {
        const qint64 moment = momentOf(name);
        entries.push_back(Entry{moment, std::move(name)});
    });
    sortEntries(entries);
    return namesOf(entries);
}

void sortArchiveFiles(QStringList &fileNames)
{
    std::vector<Entry> entries;
    entries.reserve(static_cast<std::size_t>(fileNames.size()));
    for (QString &name : fileNames)
        entries.push_back(Entry{momentOf(name), std::move(name)});
    sortEntries(entries);
    fileNames = namesOf(entries);
}

DeleteArchiveResult deleteArchiveFile(const QString &programFolder, QStringView fileName)
{
    const bool bareName =
        !fileName.contains(u'/') && !fileName.contains(u'\\') && fileName != u"." && fileName != u"..";
    if (!bareName || !fileName.endsWith(kArchiveExtension, Qt::CaseInsensitive))
        return DeleteArchiveResult::Failed;
    const QString path = QDir(programFolder).filePath(fileName.toString());
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return DeleteArchiveResult::Missing;
    if (!info.isFile() || !info.permissions().testFlag(QFileDevice::WriteOwner))
        return DeleteArchiveResult::Failed;
    if (QFile::remove(path))
        return DeleteArchiveResult::Deleted;
    // Removing may fail because someone else removed it first.
    return QFileInfo::exists(path) ? DeleteArchiveResult::Failed : DeleteArchiveResult::Missing;
}

} // namespace brisella
