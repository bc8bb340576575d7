#include "core/ArchiveSearch.h"

#include "core/ArchiveName.h"
#include "core/ArchiveReader.h"
#include "core/OrderLine.h"
#include "core/TextFile.h"
#include "core/TextHelpers.h"
#include "core/Windows1252.h"

#include <algorithm>

namespace brisella {

namespace {

void appendCodePoint(QString &text, char32_t c)
{
    if (QChar::requiresSurrogates(c)) {
        text.append(QChar(QChar::highSurrogate(c)));
        text.append(QChar(QChar::lowSurrogate(c)));
    } else {
        text.append(QChar(static_cast<char16_t>(c)));
    }
}

// Folds a run of characters outside ASCII: decomposed, marks dropped, case folded.
void appendFoldedRun(QString &folded, QStringView run)
{
    const QString decomposed = run.toString().normalized(QString::NormalizationForm_KD);
    for (const char32_t c : decomposed.toUcs4()) {
        if (QChar::isMark(c))
            continue;
        const char32_t lower = QChar::toCaseFolded(c);
        // Full case folding writes the sharp s as "ss"; Qt's per-character folding keeps it.
        if (lower == U'\u00DF')
            folded.append(QStringLiteral("ss"));
        else
            appendCodePoint(folded, lower);
    }
}

bool isAscii(QChar c)
{
    return c.unicode() < 0x80;
}

} // namespace

QString foldForSearch(QStringView text)
{
    // Table names and dishes are mostly ASCII, where folding is lowering A-Z; only the runs of
    // other characters are decomposed. An ASCII character never takes part in another's
    // decomposition, so cutting the text there changes nothing.
    QString folded;
    folded.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        const char16_t c = text[i].unicode();
        if (c < 0x80) {
            folded.append(QChar(c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + (u'a' - u'A')) : c));
            ++i;
            continue;
        }
        const qsizetype start = i;
        while (i < text.size() && !isAscii(text[i]))
            ++i;
        appendFoldedRun(folded, text.sliced(start, i - start));
    }
    return folded;
}

namespace {

// What a typed text looks for: folded, then trimmed (a no-break space folds to a blank).
QString searchNeedle(QStringView text)
{
    return trimBlanks(foldForSearch(text));
}

} // namespace

bool isBlankSearchText(QStringView text)
{
    return searchNeedle(text).isEmpty();
}

ArchiveNameIndex::ArchiveNameIndex(QStringList names) : m_names(std::move(names))
{
    m_entries.reserve(static_cast<std::size_t>(m_names.size()));
    for (const QString &name : std::as_const(m_names)) {
        const std::optional<ArchiveNameFields> fields = readArchiveNameFields(name);
        const QDate date = fields ? QDate(fields->year, fields->month, fields->day) : QDate();
        if (date.isValid() && QTime::isValid(fields->hours, fields->minutes, fields->seconds)) {
            m_entries.push_back(Entry{foldForSearch(fields->table), date.toJulianDay()});
            continue;
        }
        // Not a name the archive writes: the user sees only the name, so the whole of it is
        // what a text can be looking for. Every listed name has the extension, which tells
        // nothing apart.
        QStringView shown = name;
        if (shown.endsWith(kArchiveExtension, Qt::CaseInsensitive))
            shown.chop(kArchiveExtension.size());
        m_entries.push_back(Entry{foldForSearch(shown), 0});
    }
}

QList<qsizetype> ArchiveNameIndex::filter(QStringView text, QDate day) const
{
    const QString needle = searchNeedle(text);
    const bool everyDay = !day.isValid();
    const qint64 julianDay = everyDay ? 0 : day.toJulianDay();
    QList<qsizetype> rows;
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        const Entry &entry = m_entries[i];
        // A name without a day has 0, which no valid date has.
        if (!everyDay && entry.day != julianDay)
            continue;
        if (!needle.isEmpty() && !entry.folded.contains(needle))
            continue;
        rows.append(static_cast<qsizetype>(i));
    }
    return rows;
}

QStringList ArchiveNameIndex::namesOf(const QList<qsizetype> &rows) const
{
    QStringList names;
    names.reserve(rows.size());
    for (const qsizetype row : rows)
        names.append(m_names.at(row));
    return names;
}

namespace {

QString textOf(QStringView text)
{
    return text.toString();
}

QString textOf(QByteArrayView windows1252)
{
    return decodeWindows1252(windows1252);
}

char16_t unitAt(QStringView text, qsizetype i)
{
    return text[i].unicode();
}

char16_t unitAt(QByteArrayView bytes, qsizetype i)
{
    return static_cast<unsigned char>(bytes[i]);
}

// Whether the name, folded as foldForSearch folds, holds the needle (folded). A name of ASCII
// alone folds to its lower case, which is compared as it stands with nothing made; only other
// names are folded into a new text first. A folded needle's characters beyond ASCII can match
// nothing in such a name, as they fold to themselves. The name is text or the Windows-1252
// bytes of an archive file, whose ASCII is the same characters.
template <typename View>
bool foldedContains(View name, const QString &needle)
{
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (unitAt(name, i) >= 0x80)
            return foldForSearch(textOf(name)).contains(needle);
    }
    const qsizetype last = name.size() - needle.size();
    for (qsizetype at = 0; at <= last; ++at) {
        qsizetype i = 0;
        while (i < needle.size()) {
            char16_t c = unitAt(name, at + i);
            if (c >= u'A' && c <= u'Z')
                c = static_cast<char16_t>(c + (u'a' - u'A'));
            if (c != needle[i].unicode())
                break;
            ++i;
        }
        if (i == needle.size())
            return true;
    }
    return false;
}

// The first course of the lines whose name holds the needle; empty when none does. Only the
// name of each line is looked at first; the whole line is read only when it may be the match.
template <typename Lines>
QString firstMatchingDish(const Lines &lines, const QString &needle)
{
    for (const auto &text : lines) {
        if (!foldedContains(splitOrderLine(text).name, needle))
            continue;
        const OrderLine line(textOf(text));
        if (line.kind() == OrderLineKind::Blank || line.isZeroWithoutQuantity() || line.name().isEmpty())
            continue;
        return line.name().toString();
    }
    return {};
}

} // namespace

DishSearchResult searchDishes(const QString &programFolder, const QStringList &fileNames, QStringView text,
                              const std::atomic<bool> *cancel,
                              const std::function<void(qsizetype done, qsizetype total)> &progress)
{
    JobControl control;
    if (cancel)
        control.isCancelled = [cancel] { return cancel->load(std::memory_order_relaxed); };
    control.progress = progress;
    return searchDishes(programFolder, fileNames, text, control);
}

DishSearchResult searchDishes(const QString &programFolder, const QStringList &fileNames, QStringView text,
                              const JobControl &control)
{
    DishSearchResult result;
    const QString needle = searchNeedle(text);
    if (needle.isEmpty())
        return result;
    const ArchiveReader reader(programFolder);
    // One buffer for every file; the lines of a Windows-1252 file are looked at in its bytes,
    // and only a line whose name may match is decoded.
    QByteArray bytes;
    QList<QByteArrayView> byteLines;
    const qsizetype total = fileNames.size();
    for (qsizetype i = 0; i < total; ++i) {
        if (control.cancelled()) {
            result.cancelled = true;
            return result;
        }
        const QString &name = fileNames[i];
        switch (reader.readBytes(name, bytes)) {
        case FileReadStatus::Missing:
            break; // deleted since the listing, here or on another till: no longer an order
        case FileReadStatus::Unreadable:
        case FileReadStatus::TooBig:
            result.unreadable.append(name);
            break;
        case FileReadStatus::Read: {
            // A file cut short by a NUL is searched in the lines before it, as the viewer shows them.
            QString dish;
            if (hasByteOrderMark(bytes)) {
                dish = firstMatchingDish(splitTextFileLines(bytes), needle);
            } else {
                splitWindows1252FileLines(bytes, byteLines);
                dish = firstMatchingDish(byteLines, needle);
            }
            if (!dish.isEmpty())
                result.matches.append(DishMatch{name, std::move(dish)});
            break;
        }
        }
        result.filesRead = i + 1;
        control.report(i + 1, total);
    }
    return result;
}

// ---- Texts ------------------------------------------------------------------------------

namespace {

QString shownPart(qsizetype shown, qsizetype total)
{
    const bool one = shown == 1;
    return (one ? QStringLiteral("Mostrata ") : QStringLiteral("Mostrate ")) + QString::number(shown)
           + (one ? QStringLiteral(" comanda su ") : QStringLiteral(" comande su ")) + QString::number(total);
}

} // namespace

QString shownOrdersText(qsizetype shown, qsizetype total)
{
    return shownPart(shown, total) + u'.';
}

QString shownMatchesText(qsizetype byTable, qsizetype byDish, qsizetype total)
{
    return shownPart(byTable + byDish, total) + QStringLiteral(": ") + QString::number(byTable)
           + QStringLiteral(" per tavolo, ") + QString::number(byDish) + QStringLiteral(" per piatto.");
}

QString dishMarkText(QStringView dish)
{
    return QStringLiteral(" \u2014 ") + dish.toString();
}

QString dishMatchItemText(const DishMatch &match)
{
    return match.fileName + dishMarkText(match.dish);
}

QString dishSearchProgressText(qsizetype done, qsizetype total)
{
    return QStringLiteral("Ricerca per piatto: ") + QString::number(done)
           + (done == 1 ? QStringLiteral(" comanda letta su ") : QStringLiteral(" comande lette su "))
           + QString::number(total) + QStringLiteral("\u2026");
}

QString dishSearchUnreadableText(qsizetype files)
{
    if (files <= 0)
        return {};
    if (files == 1)
        return QStringLiteral("1 comanda non leggibile: esclusa dalla ricerca per piatto.");
    return QString::number(files) + QStringLiteral(" comande non leggibili: escluse dalla ricerca per piatto.");
}

} // namespace brisella
