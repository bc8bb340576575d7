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

// What the sort compares of a name, small and plain so that the sort moves no strings.
struct SortKey
{
    qint64 moment; // readArchiveNameFields' sort key, -1 for a name of another pattern
    // The first four characters after samePrefix as the list order sees them, packed so that
    // comparing the numbers compares those characters.
    quint64 head;
    // How many leading characters the list order may pass over: the pattern's "Comanda al
    // tavolo ", in any case of its ASCII letters, which the list order does not tell apart.
    qsizetype samePrefix;
    qsizetype index; // of the name
};

constexpr QStringView kNamePrefix = u"Comanda al tavolo ";

qsizetype plainPrefixLength(QStringView name)
{
    if (name.size() < kNamePrefix.size())
        return 0;
    for (qsizetype i = 0; i < kNamePrefix.size(); ++i) {
        const char16_t c = name[i].unicode();
        const char16_t lower = kNamePrefix[i].unicode();
        const char16_t upper = lower >= u'a' && lower <= u'z' ? static_cast<char16_t>(lower - (u'a' - u'A')) : lower;
        if (c != lower && c != upper)
            return 0;
    }
    return kNamePrefix.size();
}

quint64 headOf(QStringView text)
{
    quint64 head = 0;
    for (qsizetype i = 0; i < 4; ++i) {
        char16_t c = i < text.size() ? text[i].unicode() : u'\0';
        if (c >= u'a' && c <= u'z')
            c = static_cast<char16_t>(c - (u'a' - u'A')); // as compareListText folds them
        head = head << 16 | c;
    }
    return head;
}

SortKey keyOf(QStringView name, qsizetype index)
{
    const std::optional<ArchiveNameFields> fields = readArchiveNameFields(name);
    const qint64 moment = fields ? fields->sortKey() : -1;
    const qsizetype samePrefix = fields ? plainPrefixLength(name) : 0;
    return SortKey{moment, headOf(name.sliced(samePrefix)), samePrefix, index};
}

// Sorts the names; each name's moment is read once, not at every comparison.
void sortNames(QStringList &names)
{
    std::vector<SortKey> keys;
    keys.reserve(static_cast<std::size_t>(names.size()));
    for (qsizetype i = 0; i < names.size(); ++i)
        keys.push_back(keyOf(names.at(i), i));
    std::sort(keys.begin(), keys.end(), [&names](const SortKey &a, const SortKey &b) {
        if (a.moment != b.moment)
            return a.moment > b.moment; // newest first, other names (-1) last
        // Orders of one second, often many in a busy archive, differ from their table on.
        if (a.samePrefix == b.samePrefix && a.head != b.head)
            return a.head < b.head;
        const qsizetype skip = std::min(a.samePrefix, b.samePrefix);
        return compareListText(QStringView(names.at(a.index)).sliced(skip), QStringView(names.at(b.index)).sliced(skip))
               < 0;
    });
    QStringList sorted;
    sorted.reserve(names.size());
    for (const SortKey &key : keys)
        sorted.append(std::move(names[key.index]));
    names = std::move(sorted);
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
    QStringList names;
    forEachArchiveEntry(programFolder, listing, [&names](QString name) { names.append(std::move(name)); });
    if (listing == ArchiveListing::NewestFirst)
        sortNames(names);
    return names;
}

void sortArchiveFiles(QStringList &fileNames)
{
    sortNames(fileNames);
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
