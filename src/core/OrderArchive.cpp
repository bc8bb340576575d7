#include "OrderArchive.h"

#include "ListFile.h"
#include "TextFile.h"
#include "TextHelpers.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace brisella {

QString ArchiveFileName(const OrderHeader& header)
{
    const auto piece = [](const QString& text, qsizetype position, qsizetype count) {
        return TrimBlanks(Mid(text, position, count));
    };
    return QStringLiteral("Comanda al tavolo ") + TrimBlanks(header.table) + QStringLiteral(" del giorno ")
        + piece(header.date, 1, 2) + u'.' + piece(header.date, 4, 2) + u'.' + piece(header.date, 7, 4)
        + QStringLiteral(" alle ore ") + piece(header.time, 1, 2) + u'.' + piece(header.time, 4, 2) + u'.'
        + piece(header.time, 7, 2) + kArchiveExtension.toString();
}

bool IsValidTableName(QStringView table)
{
    static const QString forbidden = QStringLiteral("\\/:*?\"<>|");
    for (const QChar c : table) {
        if (c.unicode() < 32 || c.unicode() == 127 || forbidden.contains(c))
            return false;
    }
    return true;
}

std::optional<OrderHeader> ParseArchiveFileName(QStringView fileName)
{
    static const QRegularExpression pattern(
        QStringLiteral(R"(^Comanda al tavolo (.+) del giorno (\d\d)\.(\d\d)\.(\d{4}) alle ore (\d\d)\.(\d\d)\.(\d\d)\.eur$)"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = pattern.match(fileName.toString());
    if (!m.hasMatch())
        return std::nullopt;
    return OrderHeader{m.captured(1), m.captured(2) + u'/' + m.captured(3) + u'/' + m.captured(4),
                       m.captured(5) + u':' + m.captured(6) + u':' + m.captured(7)};
}

SaveOrderResult SaveOrder(const QString& programFolder, const OrderHeader& header, const QStringList& lines)
{
    const QString table = TrimBlanks(header.table);
    if (table.isEmpty())
        return SaveOrderResult::MissingTable;
    if (lines.isEmpty())
        return SaveOrderResult::NoLines;
    if (!IsValidTableName(table))
        return SaveOrderResult::Failed;
    const QString path = QDir(programFolder).filePath(ArchiveFileName(header));
    return writeTextFile(path, lines) ? SaveOrderResult::Saved : SaveOrderResult::Failed;
}

namespace {

// "yyyymmddhhmmss" for a name the archive writes, empty otherwise. The name is read by
// position, as the archive names are made: this runs once per file of the archive.
QString archiveMoment(const QString& fileName)
{
    static const QString prefix = QStringLiteral("Comanda al tavolo ");
    // " del giorno dd.mm.yyyy alle ore hh.mm.ss.eur" is the fixed tail of every name.
    constexpr qsizetype kTail = 44;
    const qsizetype size = fileName.size();
    if (size < prefix.size() + 1 + kTail || !fileName.startsWith(prefix, Qt::CaseInsensitive))
        return {};
    const QStringView tail = QStringView(fileName).last(kTail);
    if (!tail.startsWith(u" del giorno ", Qt::CaseInsensitive) || tail.mid(22, 10).compare(u" alle ore ", Qt::CaseInsensitive) != 0
        || tail.last(4).compare(kArchiveExtension, Qt::CaseInsensitive) != 0)
        return {};
    const QStringView date = tail.mid(12, 10); // dd.mm.yyyy
    const QStringView time = tail.mid(32, 8);  // hh.mm.ss
    const auto digits = [](QStringView text, std::initializer_list<qsizetype> positions) {
        for (const qsizetype i : positions) {
            if (text[i] < u'0' || text[i] > u'9')
                return false;
        }
        return true;
    };
    if (!digits(date, {0, 1, 3, 4, 6, 7, 8, 9}) || date[2] != u'.' || date[5] != u'.' || !digits(time, {0, 1, 3, 4, 6, 7})
        || time[2] != u'.' || time[5] != u'.')
        return {};
    QString moment;
    moment.reserve(14);
    moment.append(date.mid(6, 4)).append(date.mid(3, 2)).append(date.first(2));
    moment.append(time.first(2)).append(time.mid(3, 2)).append(time.mid(6, 2));
    return moment;
}

} // namespace

void sortArchiveFiles(QStringList& fileNames)
{
    struct Entry
    {
        QString moment;
        QString name;
    };
    std::vector<Entry> entries;
    entries.reserve(static_cast<std::size_t>(fileNames.size()));
    for (QString& name : fileNames)
        entries.push_back(Entry{archiveMoment(name), std::move(name)});
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.moment.isEmpty() != b.moment.isEmpty())
            return b.moment.isEmpty(); // archive names before all others
        if (a.moment != b.moment)
            return a.moment > b.moment; // newest first
        return compareListText(a.name, b.name) < 0;
    });
    fileNames.clear();
    for (Entry& entry : entries)
        fileNames.append(std::move(entry.name));
}

QStringList ListArchiveFiles(const QString& programFolder)
{
    QStringList names;
    QDirIterator it(programFolder, {QStringLiteral("*.eur")}, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        names.append(it.fileName());
    }
    sortArchiveFiles(names);
    return names;
}

DeleteArchiveResult DeleteArchiveFile(const QString& programFolder, QStringView fileName)
{
    const bool bareName = !fileName.contains(u'/') && !fileName.contains(u'\\') && fileName != u"."
        && fileName != u"..";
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

QStringList ReadArchiveFile(const QString& path)
{
    return readTextLines(path);
}

} // namespace brisella
