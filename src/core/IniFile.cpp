/*
 * Reads and sets one value of a profile file by treating its text as a list of lines. locate finds
 * the first section of the given name and, inside it, the key's first line and the section's last
 * non-blank line. Reading takes what follows the first '=' on the key's line, trimmed and with one
 * pair of quotes dropped. Writing edits the line list and encodes it back in the encoding the
 * content was decoded from. The path functions wrap these content functions with readDataFile and
 * writeDataFile.
 */
#include "core/IniFile.h"

#include "core/LineSplitter.h"
#include "core/SafeFile.h"
#include "core/TextFile.h"
#include "core/TextHelpers.h"

#include <QStringList>

namespace brisella {

namespace {

// Lines without their line ends, as they stand.
QStringList rawLines(QStringView text)
{
    QStringList lines;
    detail::forEachLine(text, [&lines](QStringView line) { lines.append(line.toString()); });
    return lines;
}

// The section name of a "[name]" line, or nothing.
std::optional<QString> sectionName(const QString &line)
{
    // An unclosed header still names a section: "[Ordini" gives Ordini, and "[ Ordini ] x" gives
    // Ordini, since whatever follows ']' is ignored.
    const QString trimmed = trimBlanks(line);
    if (!trimmed.startsWith(u'['))
        return std::nullopt;
    const qsizetype close = trimmed.indexOf(u']');
    return trimBlanks(QStringView(trimmed).sliced(1, (close < 0 ? trimmed.size() : close) - 1));
}

bool sameName(QStringView a, QStringView b)
{
    return trimBlanks(a).compare(trimBlanks(b), Qt::CaseInsensitive) == 0;
}

bool isKeyLine(const QString &line, QStringView key)
{
    // Only the first '=' splits, so a value may hold '=' itself; a line without '=' is never a key
    // line.
    const qsizetype eq = line.indexOf(u'=');
    return eq >= 0 && sameName(QStringView(line).first(eq), key);
}

struct Located
{
    qsizetype sectionLine = -1; // index of the "[section]" line
    qsizetype keyLine = -1;     // index of the key's line inside it
    qsizetype lastContent = -1; // last non-blank line of the section
};

Located locate(const QStringList &lines, QStringView section, QStringView key)
{
    Located found;
    // Lines before the first matching section are skipped, and the next header of any name ends
    // the search, so a second section of the same name is never looked at. lastContent starts at
    // the header, so a key added to an empty section goes right under it.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const std::optional<QString> name = sectionName(lines[i]);
        if (found.sectionLine < 0) {
            if (name && sameName(*name, section)) {
                found.sectionLine = i;
                found.lastContent = i;
            }
            continue;
        }
        if (name)
            break;
        if (!trimBlanks(lines[i]).isEmpty())
            found.lastContent = i;
        // Only the key's first line counts; later duplicates are left as they are.
        if (found.keyLine < 0 && isKeyLine(lines[i], key))
            found.keyLine = i;
    }
    return found;
}

QString unquote(const QString &value)
{
    // Only a value quoted at both ends with the same mark loses that one pair; mismatched marks or
    // a one-character value stay whole.
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') && value.back() == value.front())
        return value.sliced(1, value.size() - 2);
    return value;
}

} // namespace

QString iniReadFromContent(QByteArrayView content, QStringView section, QStringView key, const QString &defaultValue)
{
    // Decoded as for writing, NULs and all, so that whatever a write leaves in
    // the file reads back the same.
    const QStringList lines = rawLines(decodeWholeFile(content).text);
    const Located found = locate(lines, section, key);
    if (found.keyLine < 0)
        return defaultValue;
    const QString &line = lines[found.keyLine];
    // The text after the first '=' is trimmed before unquoting, so Coperto = "2,00" followed by
    // blanks gives 2,00, while blanks inside the quotes survive.
    return unquote(trimBlanks(QStringView(line).sliced(line.indexOf(u'=') + 1)));
}

QByteArray iniContentWith(QByteArrayView content, QStringView section, QStringView key, QStringView value)
{
    const DecodedText raw = decodeWholeFile(content);
    QStringList lines = rawLines(raw.text);
    const Located found = locate(lines, section, key);
    // The key is written as the caller gives it and replaces the whole old line, so the old line's
    // case and its blanks around the key and '=' are not kept.
    const QString keyLine = key.toString() + u'=' + value.toString();
    if (found.keyLine >= 0) {
        lines[found.keyLine] = keyLine;
    } else if (found.sectionLine >= 0) {
        // Put after the section's last non-blank line, so blank lines that part it from the next
        // section stay below the new key.
        lines.insert(found.lastContent + 1, keyLine);
    } else {
        // A blank line parts the new section from the text before it, unless the content is empty
        // or already ends with a blank line.
        if (!lines.isEmpty() && !trimBlanks(lines.back()).isEmpty())
            lines.append(QString());
        lines.append(u'[' + section.toString() + u']');
        lines.append(keyLine);
    }
    QString text;
    for (const QString &line : lines)
        text += line + QStringLiteral("\r\n");
    return encodeWholeFile(text, raw.encoding);
}

QString iniReadString(const QString &path, QStringView section, QStringView key, const QString &defaultValue)
{
    const FileReadResult file = readDataFile(path);
    if (file.status != FileReadStatus::Read)
        return defaultValue;
    return iniReadFromContent(file.bytes, section, key, defaultValue);
}

std::optional<QString> iniReadStringChecked(const QString &path, QStringView section, QStringView key,
                                            const QString &defaultValue)
{
    const FileReadResult file = readDataFile(path);
    // A missing file reads as the default, as in iniReadString; any other failure gives nothing,
    // so the caller can tell the two apart.
    if (file.status == FileReadStatus::Missing)
        return defaultValue;
    if (file.status != FileReadStatus::Read)
        return std::nullopt;
    return iniReadFromContent(file.bytes, section, key, defaultValue);
}

bool iniWriteString(const QString &path, QStringView section, QStringView key, QStringView value)
{
    if (value.contains(u'\r') || value.contains(u'\n') || value.contains(QChar(u'\0')))
        return false;
    // An existing file that cannot be read whole is not replaced: its other lines would be lost.
    const FileReadResult existing = readDataFile(path);
    if (existing.status != FileReadStatus::Read && existing.status != FileReadStatus::Missing)
        return false;
    const QByteArray updated = iniContentWith(existing.bytes, section, key, value);
    return writeDataFile(path, updated) == FileWriteStatus::Written;
}

} // namespace brisella
