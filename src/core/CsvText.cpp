/*
 * Turns rows of strings into one semicolon-separated UTF-8 file and hands the bytes to the shared
 * data-file writer. csvDocument quotes each cell through csvField, and nothing more. A text cell
 * must therefore pass through csvTextField before it is put in a row, so that its apostrophe ends
 * up inside any quoting.
 */
#include "core/CsvText.h"

namespace brisella {

QString csvField(QStringView field)
{
    const bool needsQuotes =
        field.contains(kCsvSeparator) || field.contains(u'"') || field.contains(u'\r') || field.contains(u'\n');
    if (!needsQuotes)
        return field.toString();
    QString quoted;
    quoted.reserve(field.size() + 8);
    quoted.append(u'"');
    for (qsizetype i = 0; i < field.size(); ++i) {
        const QChar c = field[i];
        if (c == u'"') {
            quoted.append(QStringLiteral("\"\""));
        } else if (c == u'\r' || c == u'\n') {
            // A CR LF pair is one break: skipping the LF keeps "a\r\nb" from turning into two CR
            // LF breaks inside the quoted field.
            if (c == u'\r' && i + 1 < field.size() && field[i + 1] == u'\n')
                ++i;
            quoted.append(QStringLiteral("\r\n"));
        } else {
            quoted.append(c);
        }
    }
    quoted.append(u'"');
    return quoted;
}

QString csvTextField(QStringView field)
{
    // An empty field has no first character, so it returns here before front() would read one.
    if (field.isEmpty())
        return QString();
    static constexpr QStringView kFormulaStarts = u"=+-@\t\r";
    if (kFormulaStarts.contains(field.front()))
        return u'\'' + field.toString();
    return field.toString();
}

QByteArray csvDocument(const QList<QStringList> &rows)
{
    QString text;
    for (const QStringList &row : rows) {
        for (qsizetype i = 0; i < row.size(); ++i) {
            if (i > 0)
                text.append(kCsvSeparator);
            text.append(csvField(row[i]));
        }
        text.append(QStringLiteral("\r\n"));
    }
    // The mark is written once, before the first row, never inside the text.
    return QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
}

FileWriteResult writeCsvFile(const QString &path, const QByteArray &bytes)
{
    return writeDataFile(path, bytes, FileWriteMode::Replace);
}

} // namespace brisella
