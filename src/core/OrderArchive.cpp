#include "core/OrderArchive.h"

#include "core/Conventions.h"
#include "core/ListFile.h"
#include "core/SafeFile.h"
#include "core/TextFile.h"
#include "core/TextHelpers.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <vector>

namespace brisella {

QString archiveFileName(const OrderHeader &header)
{
    const auto piece = [](const QString &text, qsizetype position, qsizetype count) {
        return trimBlanks(Mid(text, position, count));
    };
    return QStringLiteral("Comanda al tavolo ") + trimBlanks(header.table) + QStringLiteral(" del giorno ")
           + piece(header.date, 1, 2) + u'.' + piece(header.date, 4, 2) + u'.' + piece(header.date, 7, 4)
           + QStringLiteral(" alle ore ") + piece(header.time, 1, 2) + u'.' + piece(header.time, 4, 2) + u'.'
           + piece(header.time, 7, 2) + kArchiveExtension.toString();
}

namespace {

bool refusedInTableName(char32_t c)
{
    if (c < 0x80)
        return c < 32 || c == 127 || kFileNameForbiddenCharacters.contains(QChar(static_cast<char16_t>(c)));
    switch (QChar::category(c)) {
    case QChar::Other_Control:   // C1 controls
    case QChar::Other_Format:    // direction overrides and marks, zero-width characters
    case QChar::Other_Surrogate: // half a character: no file system stores it as it is
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

} // namespace

QString refusedTableNameCharacters(QStringView table)
{
    return offendingCharacters(table, refusedInTableName);
}

bool isValidTableName(QStringView table)
{
    return refusedTableNameCharacters(table).isEmpty();
}

QString tableNameRefusedMessage(QStringView refused)
{
    return (characterCount(refused) == 1
                ? QStringLiteral("Attenzione: il nome del tavolo non può contenere il carattere ")
                : QStringLiteral("Attenzione: il nome del tavolo non può contenere i caratteri "))
           + describeCharacters(refused);
}

QString saveRefusedForTableMessage(QStringView refused)
{
    return QStringLiteral("Attenzione: la comanda non può essere salvata perché il nome del tavolo contiene ")
           + (characterCount(refused) == 1 ? QStringLiteral("un carattere non ammesso nel nome di un file: ")
                                           : QStringLiteral("caratteri non ammessi nel nome di un file: "))
           + describeCharacters(refused);
}

std::optional<OrderHeader> parseArchiveFileName(QStringView fileName)
{
    static const QRegularExpression pattern(
        QStringLiteral(
            R"(^Comanda al tavolo (.+) del giorno (\d\d)\.(\d\d)\.(\d{4}) alle ore (\d\d)\.(\d\d)\.(\d\d)\.eur\z)"),
        // A table that holds a line break (a name made by hand on another system) is still
        // the table: the listing dates such a name, so reading it must agree. The name ends
        // at ".eur" itself (\z): "$" would also let a line break after it through, a name the
        // listing does not date.
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = pattern.match(fileName.toString());
    if (!m.hasMatch())
        return std::nullopt;
    return OrderHeader{m.captured(1), m.captured(2) + u'/' + m.captured(3) + u'/' + m.captured(4),
                       m.captured(5) + u':' + m.captured(6) + u':' + m.captured(7)};
}

namespace {

PreviousArchiveFile removeOwnArchiveFile(const QString &programFolder, const OwnArchiveFile &own)
{
    const QString path = QDir(programFolder).filePath(own.fileName);
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return PreviousArchiveFile::Gone;
    // This till writes plain files only: a link, or anything else, was put there by someone else.
    if (info.isSymLink() || !info.isFile())
        return PreviousArchiveFile::ChangedByOthers;
    QBuffer written;
    written.open(QIODevice::WriteOnly);
    writeTextLines(written, own.lines);
    const FileReadResult read = readDataFile(path);
    if (read.status == FileReadStatus::Missing)
        return PreviousArchiveFile::Gone;
    if (read.status != FileReadStatus::Read || read.bytes != written.data())
        return PreviousArchiveFile::ChangedByOthers;
    switch (deleteArchiveFile(programFolder, own.fileName)) {
    case DeleteArchiveResult::Deleted:
        return PreviousArchiveFile::Removed;
    case DeleteArchiveResult::Missing:
        return PreviousArchiveFile::Gone;
    case DeleteArchiveResult::Failed:
        break;
    }
    return PreviousArchiveFile::NotRemovable;
}

} // namespace

QString orderMovedMessage(QStringView fromTable, QStringView toTable)
{
    return QStringLiteral("Comanda spostata dal tavolo ") + trimBlanks(fromTable) + QStringLiteral(" al tavolo ")
           + trimBlanks(toTable) + u'.';
}

QString previousOrderKeptMessage(QStringView fromTable, QStringView toTable, PreviousArchiveFile previous)
{
    const QString saved =
        QStringLiteral("Comanda salvata al tavolo ") + trimBlanks(toTable) + QStringLiteral(".\r\n\r\n");
    const QString from = trimBlanks(fromTable);
    if (previous == PreviousArchiveFile::ChangedByOthers)
        return saved + QStringLiteral("La comanda salvata prima al tavolo ") + from
               + QStringLiteral(" è stata modificata nel frattempo da un'altra cassa, quindi resta nell'archivio: "
                                "controllarla ed eliminarla dall'archivio se non serve più.");
    return saved + QStringLiteral("Il sistema non permette di eliminare la comanda salvata prima al tavolo ") + from
           + QStringLiteral(", che resta nell'archivio: eliminarla dall'archivio per non contarla due volte.");
}

OrderSave saveOrder(const QString &programFolder, const OrderHeader &header, const QStringList &lines,
                    const OwnArchiveFile &own)
{
    const QString &ownFile = own.fileName;
    OrderSave save{SaveOrderResult::Failed, header, {}};
    const QString table = trimBlanks(header.table);
    if (table.isEmpty()) {
        save.result = SaveOrderResult::MissingTable;
        return save;
    }
    if (lines.isEmpty()) {
        save.result = SaveOrderResult::NoLines;
        return save;
    }
    if (!isValidTableName(table))
        return save;
    const QDir folder(programFolder);
    const QString name = archiveFileName(header);
    if (!ownFile.isEmpty() && name == ownFile) {
        // This till's own file for this order: saved again, it is replaced.
        if (writeTextFile(folder.filePath(name), lines, FileWriteMode::Replace) == FileWriteStatus::Written) {
            save.result = SaveOrderResult::Saved;
            save.fileName = name;
        }
        return save;
    }
    // A first save under this name: another till may have saved another order for the
    // same table in the same second. Such a file is never replaced; the next free second
    // is taken instead. Taken names are passed over without writing anything, so even a
    // busy second costs little.
    const QDateTime shown = orderHeaderMoment(header);
    constexpr int kSecondsTried = 3600;
    for (int offset = 0; offset < kSecondsTried; ++offset) {
        OrderHeader candidate = header;
        if (offset > 0) {
            if (!shown.isValid())
                break; // a header not made by the order screen: only its own name is tried
            const QDateTime moment = shown.addSecs(offset);
            candidate.date = formatOrderDate(moment.date());
            candidate.time = formatOrderTime(moment.time());
        }
        const QString candidateName = archiveFileName(candidate);
        switch (writeTextFile(folder.filePath(candidateName), lines, FileWriteMode::CreateNew).status) {
        case FileWriteStatus::Written:
            save.result = SaveOrderResult::Saved;
            save.header = candidate;
            save.fileName = candidateName;
            // The order now stands under its new name: its old file goes, so that it is
            // counted once. Removed only after the new one is whole, so a failure on the
            // way never leaves the order without a file.
            if (!ownFile.isEmpty())
                save.previous = removeOwnArchiveFile(programFolder, own);
            return save;
        case FileWriteStatus::NameTaken:
            continue;
        case FileWriteStatus::Failed:
            return save;
        }
    }
    return save;
}

OrderSave saveOrder(const QString &programFolder, const Order &order, const OwnArchiveFile &own)
{
    return saveOrder(programFolder, order.header(), order.lineTexts(), own);
}

namespace {

// The moment a name the archive writes carries, as the number yyyymmddhhmmss, or -1 for
// any other name. The name is read by position, as the archive names are made: this runs
// once per file of the archive.
qint64 archiveMoment(QStringView fileName)
{
    static const QString prefix = QStringLiteral("Comanda al tavolo ");
    // " del giorno dd.mm.yyyy alle ore hh.mm.ss.eur" is the fixed tail of every name.
    constexpr qsizetype kTail = 44;
    if (fileName.size() < prefix.size() + 1 + kTail || !fileName.startsWith(prefix, Qt::CaseInsensitive))
        return -1;
    const QStringView tail = fileName.last(kTail);
    if (!tail.startsWith(u" del giorno ", Qt::CaseInsensitive)
        || tail.mid(22, 10).compare(u" alle ore ", Qt::CaseInsensitive) != 0
        || tail.last(4).compare(kArchiveExtension, Qt::CaseInsensitive) != 0)
        return -1;
    // Day, month and year, then hours, minutes and seconds, each given by its two or four
    // digits and the separator after them.
    struct Field
    {
        qsizetype at;
        qsizetype digits;
        char16_t separatorAfter;
    };
    static constexpr Field fields[] = {{18, 4, u' '}, {15, 2, u'.'}, {12, 2, u'.'},
                                       {32, 2, u'.'}, {35, 2, u'.'}, {38, 2, u'.'}};
    qint64 moment = 0;
    for (const Field &field : fields) {
        for (qsizetype i = field.at; i < field.at + field.digits; ++i) {
            const char16_t c = tail[i].unicode();
            if (c < u'0' || c > u'9')
                return -1;
            moment = moment * 10 + (c - u'0');
        }
        if (tail[field.at + field.digits] != QChar(field.separatorAfter))
            return -1;
    }
    return moment;
}

} // namespace

void sortArchiveFiles(QStringList &fileNames)
{
    struct Entry
    {
        qint64 moment;
        QString name;
    };
    std::vector<Entry> entries;
    entries.reserve(static_cast<std::size_t>(fileNames.size()));
    for (QString &name : fileNames)
        entries.push_back(Entry{archiveMoment(name), std::move(name)});
    std::sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) {
        if (a.moment != b.moment)
            return a.moment > b.moment; // newest first, other names (-1) last
        return compareListText(a.name, b.name) < 0;
    });
    fileNames.clear();
    for (Entry &entry : entries)
        fileNames.append(std::move(entry.name));
}

QStringList ListArchiveFiles(const QString &programFolder)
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

QStringList readArchiveFile(const QString &path)
{
    return readTextLines(path);
}

TextFileRead readArchiveFileChecked(const QString &path)
{
    return readTextFile(path);
}

OrderFileRead readOrderFile(const QString &path)
{
    TextFileRead read = readTextFile(path);
    return OrderFileRead{read.status, orderLinesOf(read.lines), read.cutAtNul};
}

} // namespace brisella
