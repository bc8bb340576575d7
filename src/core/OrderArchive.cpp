#include "OrderArchive.h"

#include "ListFile.h"
#include "TextFile.h"
#include "TextHelpers.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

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

QStringList ListArchiveFiles(const QString& programFolder)
{
    QStringList names;
    QDirIterator it(programFolder, {QStringLiteral("*.eur")}, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        names.append(it.fileName());
    }
    sortListEntries(names);
    return names;
}

bool DeleteArchiveFile(const QString& programFolder, QStringView fileName)
{
    const bool bareName = !fileName.contains(u'/') && !fileName.contains(u'\\') && fileName != u"."
        && fileName != u"..";
    if (!bareName || !fileName.endsWith(kArchiveExtension, Qt::CaseInsensitive))
        return false;
    const QString path = QDir(programFolder).filePath(fileName.toString());
    if (!QFileInfo(path).isFile())
        return false;
    return QFile::remove(path);
}

QStringList ReadArchiveFile(const QString& path)
{
    return readTextLines(path);
}

} // namespace brisella
