#include "core/OrderArchive.h"

#include "core/Conventions.h"
#include "core/ListFile.h"
#include "core/SafeFile.h"
#include "core/TextFile.h"
#include "core/TextHelpers.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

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
    const std::optional<ArchiveNameFields> fields = readArchiveNameFields(fileName);
    if (!fields)
        return std::nullopt;
    // Each number had exactly its digits in the name, so padding gives back its text.
    const auto digits = [](int value, int width) { return QString::number(value).rightJustified(width, u'0'); };
    return OrderHeader{fields->table.toString(),
                       digits(fields->day, 2) + u'/' + digits(fields->month, 2) + u'/' + digits(fields->year, 4),
                       digits(fields->hours, 2) + u':' + digits(fields->minutes, 2) + u':'
                           + digits(fields->seconds, 2)};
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
