/*
 * Reads and writes list files, lays out and parses fixed-width price-list lines, orders entries,
 * and saves an editor's changes without overwriting another till's. An editor opens a file through
 * openListFile, which records a ListFileVersion taken around the read. At saving, planListEdits
 * compares the file's present version with that one. If the file has changed, it reads the present
 * entries and merges them three ways with the entries opened and edited, key by key, through
 * Sides, mergeCounts or the caller's choose. saveListEdits then writes the plan's lines, so the
 * version must come from the opening, before any save.
 */
#include "core/ListFile.h"

#include "core/TextFile.h"
#include "core/TextHelpers.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QHash>

#include <algorithm>

namespace brisella {

QStringList readListFile(QIODevice &device)
{
    return readTextLines(device);
}

QStringList readListFile(const QString &path)
{
    return readTextLines(path);
}

TextFileRead readListFileChecked(const QString &path)
{
    return readTextFile(path);
}

bool writeListFile(QIODevice &device, const QStringList &entries)
{
    return writeTextLines(device, entries);
}

bool writeListFile(const QString &path, const QStringList &entries)
{
    return writeTextFile(path, entries);
}

QString buildPriceListLine(QStringView name, QStringView price)
{
    return FitField(name, kPriceListNameWidth) + kPriceSeparator.toString() + FitField(price, kPriceListPriceWidth);
}

// The name is the first kPriceListNameWidth characters of the line, and the price is the field
// after the name and the separator, so both read back what buildPriceListLine lays out.
QString priceListLineName(QStringView line)
{
    return trimBlanksView(LeftView(line, kPriceListNameWidth)).toString();
}

QString priceListLinePrice(QStringView line)
{
    return trimBlanksView(MidView(line, kPriceListNameWidth + kPriceSeparator.size() + 1, kPriceListPriceWidth))
        .toString();
}

namespace {

// Only ASCII a-z fold. Accented letters and every other character keep their own code.
char16_t foldAsciiLetter(char16_t c)
{
    return (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - (u'a' - u'A')) : c;
}

} // namespace

// Example: "a_" against "aB": 'B' (0x42) is below '_' (0x5F), so "aB" sorts first. "tavolo"
// against "TAVOLO" is 0, and "ab" against "abc" is -1 because a prefix comes first.
int compareListText(QStringView a, QStringView b)
{
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t ca = foldAsciiLetter(a[i].unicode());
        const char16_t cb = foldAsciiLetter(b[i].unicode());
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    if (a.size() == b.size())
        return 0;
    return a.size() < b.size() ? -1 : 1;
}

void sortListEntries(QStringList &entries)
{
    // Stable sort, so texts that compare equal after folding, such as "Sala" and "SALA", keep
    // their order.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const QString &a, const QString &b) { return listTextLess(a, b); });
}

ListFileVersion listFileVersion(const QString &path)
{
    ListFileVersion version;
    // The whole file is read so that its bytes can be hashed. A missing file keeps size -1 and
    // time 0.
    const FileReadResult file = readDataFile(path);
    version.status = file.status;
    if (file.status == FileReadStatus::Missing)
        return version;
    const QFileInfo info(path);
    version.size = info.size();
    version.modifiedMs = info.lastModified().toMSecsSinceEpoch();
    // An unreadable or too big file still gets its size and time but no hash, so two such versions
    // compare by status, size and time alone.
    if (file.status == FileReadStatus::Read)
        version.hash = QCryptographicHash::hash(file.bytes, QCryptographicHash::Sha256);
    return version;
}

OpenedListFile openListFile(const QString &path)
{
    // The first version taken before the read and the second after it bracket the read. Any
    // difference between them, or a disagreement between the read and the version about the file
    // being missing, marks the version unknown, so it equals nothing.
    const ListFileVersion before = listFileVersion(path);
    OpenedListFile opened{readListFileChecked(path), listFileVersion(path)};
    const bool readMissing = opened.read.status == FileReadStatus::Missing;
    if (!(before == opened.version) || readMissing != (opened.version.status == FileReadStatus::Missing))
        opened.version.known = false;
    return opened;
}

namespace {

// Entries are trimmed and sorted, so sameListEntries compares them as a multiset, regardless of
// order and end blanks.
QStringList canonicalEntries(const QStringList &entries)
{
    QStringList canonical;
    canonical.reserve(entries.size());
    for (const QString &entry : entries)
        canonical.append(trimBlanks(entry));
    canonical.sort();
    return canonical;
}

QString entryKey(const QString &entry, ListKind kind)
{
    // For a price list the key is the dish name, so "Pasta" at 8,00 and "Pasta" at 9,00 are one
    // key with a changed entry.
    return kind == ListKind::PriceList ? priceListLineName(trimBlanksView(entry)) : trimBlanks(entry);
}

// The entries of each key on each side, and every key in the order it first appears.
struct Sides
{
    // Side 0 holds the opened entries, side 1 the edited ones and side 2 the file's present ones.
    // A key repeated on one side keeps every entry.
    QHash<QString, QStringList> byKey[3];
    QStringList keys;

    void add(int side, const QStringList &entries, ListKind kind)
    {
        for (const QString &entry : entries) {
            const QString key = entryKey(entry, kind);
            // Since add runs on opened, then edited, then current, keys follow the opened order
            // with new keys after it.
            if (!byKey[0].contains(key) && !byKey[1].contains(key) && !byKey[2].contains(key))
                keys.append(key);
            byKey[side][key].append(entry);
        }
    }
};

// Plain lists: every entry of a key is the same text, so only how many there are can differ.
QStringList mergeCounts(const QStringList &base, const QStringList &mine, const QStringList &theirs)
{
    const qsizetype b = base.size();
    const qsizetype m = mine.size();
    const qsizetype t = theirs.size();
    // Each side's change is added to the base. Example: base 2, mine 1, theirs 3 gives 3+1-2 = 2,
    // while base 1, mine 2, theirs 2 gives 2, not 3.
    qsizetype count = t + m - b;
    if (m > b && t > b)
        count = std::max(m, t); // both added it: once, not twice
    else if (m < b && t < b)
        count = std::min(m, t); // both removed it
    count = std::max<qsizetype>(count, 0);
    // mine and theirs cannot both be empty here, because equal lists are taken by the first branch
    // of mergeListEdits.
    const QString &text = !mine.isEmpty() ? mine.front() : theirs.front();
    return QStringList(count, text);
}

} // namespace

bool sameListEntries(const QStringList &a, const QStringList &b)
{
    // The size check settles different counts before any copy is sorted.
    return a.size() == b.size() && canonicalEntries(a) == canonicalEntries(b);
}

QStringList mergeListEdits(const QStringList &opened, const QStringList &edited, const QStringList &current,
                           ListKind kind, const ListConflictChoice &choose)
{
    Sides sides;
    sides.add(0, opened, kind);
    sides.add(1, edited, kind);
    sides.add(2, current, kind);

    QStringList merged;
    merged.reserve(std::max(edited.size(), current.size()));
    for (const QString &key : std::as_const(sides.keys)) {
        const QStringList base = sides.byKey[0].value(key);
        const QStringList mine = sides.byKey[1].value(key);
        const QStringList theirs = sides.byKey[2].value(key);
        // If mine is unchanged or matches theirs, theirs is taken. If only mine changed, mine is
        // taken. Otherwise both sides changed: plain lists merge counts, and price lists ask
        // choose with the dish name and both sides' entries.
        if (sameListEntries(mine, base) || sameListEntries(mine, theirs))
            merged += theirs;
        else if (sameListEntries(theirs, base))
            merged += mine;
        else if (kind == ListKind::Entries)
            merged += mergeCounts(base, mine, theirs);
        else
            merged += choose({key, mine, theirs}) ? mine : theirs;
    }
    // Sorting at the end makes the key order matter only for entries that compare equal.
    sortListEntries(merged);
    return merged;
}

ListSavePlan planListEdits(const QString &path, const ListFileVersion &openedVersion, const QStringList &opened,
                           const QStringList &edited, ListKind kind, const ListSaveQuestions &ask)
{
    // If the version is unchanged, nothing was written since opening, so the edited list can go
    // over the file. An unknown version never matches, so it always goes on to the checks below.
    if (listFileVersion(path) == openedVersion)
        return {ListSaveStatus::Saved, edited};

    const TextFileRead current = readListFileChecked(path);
    // The file was there at opening and is gone now, so the screen's list is written as a new
    // file.
    if (current.status == FileReadStatus::Missing && openedVersion.status != FileReadStatus::Missing)
        return {ListSaveStatus::Recreated, edited};
    if (current.status == FileReadStatus::Unreadable || current.status == FileReadStatus::TooBig)
        return {ListSaveStatus::NotReplaced, {}};
    // Touched but holding the same entries (saved again unchanged, or an unknown version):
    // nothing of the other till's can be lost.
    if (!current.cutAtNul && sameListEntries(current.lines, opened))
        return {ListSaveStatus::Saved, edited};
    // Nothing was edited while the file changed, so it is left as the other till wrote it.
    if (sameListEntries(opened, edited))
        return {ListSaveStatus::Unchanged, {}};
    // dropDamagedLines is asked only when a merge over a file cut at a NUL would follow.
    if (current.cutAtNul && !ask.dropDamagedLines())
        return {ListSaveStatus::Declined, {}};
    return {ListSaveStatus::Merged, mergeListEdits(opened, edited, current.lines, kind, ask.choose)};
}

ListSaveStatus saveListEdits(const QString &path, const ListFileVersion &openedVersion, const QStringList &opened,
                             const QStringList &edited, ListKind kind, const ListSaveQuestions &ask)
{
    const ListSavePlan plan = planListEdits(path, openedVersion, opened, edited, kind, ask);
    // Only Saved, Merged and Recreated plans write. A failed write turns their status into Failed.
    if (!plan.writes())
        return plan.status;
    return writeListFile(path, plan.lines) ? plan.status : ListSaveStatus::Failed;
}

} // namespace brisella
