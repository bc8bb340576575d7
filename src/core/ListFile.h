#pragma once

#include "core/TextFile.h"

#include <QByteArray>
#include <QIODevice>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>

// The price lists and the table list: one entry per line, each price-list line
// a fixed-width name, the separator "  € " and a fixed-width price.
namespace brisella {

inline constexpr qsizetype kPriceListNameWidth = 50;
inline constexpr qsizetype kPriceListPriceWidth = 12;
inline constexpr qsizetype kTableNameMaxLength = 50;
inline constexpr QStringView kPriceSeparator = QStringView(u"  \u20AC ");
inline constexpr QStringView kTableListFile = QStringView(u"Elenco_Tavoli.lst");
// The quick notes for the kitchen, kept with the table list's format and rules.
inline constexpr QStringView kKitchenNotesListFile = QStringView(u"Elenco_Varianti.lst");

// Reading: every line trimmed, blank lines kept; an unreadable file is an empty list.
QStringList readListFile(QIODevice &device);
QStringList readListFile(const QString &path);
// The same for the screens that rewrite a list, which must know whether the file was
// there, read whole, refused, too big, or cut short by a NUL.
TextFileRead readListFileChecked(const QString &path);

// Writing: exactly these entries, CR LF after each; an empty list is an empty file.
// The file is replaced atomically, so a failed write leaves the previous one whole.
bool writeListFile(QIODevice &device, const QStringList &entries);
bool writeListFile(const QString &path, const QStringList &entries);

// FitField(name, 50) + "  € " + FitField(price, 12).
QString buildPriceListLine(QStringView name, QStringView price);
// Characters 1-50, trimmed.
QString priceListLineName(QStringView line);
// Characters 55-66, trimmed.
QString priceListLinePrice(QStringView line);

// The one ordering of every sorted list on the screens: letters a-z compare as
// A-Z, every other character by its code, and a text sorts before its extensions.
int compareListText(QStringView a, QStringView b);
inline bool listTextLess(QStringView a, QStringView b)
{
    return compareListText(a, b) < 0;
}

// Sorts entries in place with the list ordering (stable, so equal texts keep their order).
void sortListEntries(QStringList &entries);

// Two tills may edit one list at once. An editor remembers the version of the file it
// opened; if the file is another when it saves, it merges its own additions and removals
// into what the file holds now instead of writing its whole list over the other till's.

// What a list file was at one moment: there or not, readable or not, its size, time and a
// hash of its bytes. A version taken while the file was changing is unknown, and an
// unknown version equals none, so the next save always merges.
struct ListFileVersion
{
    bool known = true;
    FileReadStatus status = FileReadStatus::Missing;
    qint64 size = -1;
    qint64 modifiedMs = 0;
    QByteArray hash;

    friend bool operator==(const ListFileVersion &a, const ListFileVersion &b)
    {
        return a.known && b.known && a.status == b.status && a.size == b.size && a.modifiedMs == b.modifiedMs
               && a.hash == b.hash;
    }
};

ListFileVersion listFileVersion(const QString &path);

// A list file read by an editor together with the version its entries come from.
struct OpenedListFile
{
    TextFileRead read;
    ListFileVersion version;
};

// The version is taken before and after the read: if the file changed in between, or the
// read found it missing where the version found it there (a share that lost it for a
// moment), the version is unknown.
OpenedListFile openListFile(const QString &path);

// What identifies an entry when two edits are merged: the whole entry (tables, notes), or a
// price-list line's name, so that a new price is a change of the same dish.
enum class ListKind { Entries, PriceList };

// One dish both this till and the other changed, each its own way (removed here and re-priced
// there, two different prices...). The entries as each till has them; empty means removed.
struct ListConflict
{
    QString name;
    QStringList here;
    QStringList there;
};

// Decides a conflict: true keeps this till's entries of the dish, false the other till's.
using ListConflictChoice = std::function<bool(const ListConflict &)>;

// Three-way merge of one list, dish by dish (entry by entry for plain lists): what only one
// side changed takes that side's change; the same change on both sides is taken once; a dish
// both sides changed differently is decided by choose. Entries compare without their blanks
// at either end (the file's lines are read trimmed, the screen's new ones are padded).
// The result is sorted with the list ordering.
QStringList mergeListEdits(const QStringList &opened, const QStringList &edited, const QStringList &current,
                           ListKind kind, const ListConflictChoice &choose);

// True when edited holds exactly the entries of opened, whatever their order and blanks.
bool sameListEntries(const QStringList &a, const QStringList &b);

enum class ListSaveStatus {
    Saved,       // the file was as opened and now holds the edited list
    Merged,      // the file had changed: it now holds its new content with this till's changes
    Unchanged,   // the file had changed but this till changed nothing: it was left as it is
    Recreated,   // the file opened is gone: this till's list was written as a new file
    NotReplaced, // the file changed and can no longer be read (permissions, too big): kept
    Declined,    // the changed file is cut short by a NUL and dropping the rest was refused
    Failed,      // the write failed; the previous file is whole
};

struct ListSaveQuestions
{
    ListConflictChoice choose;
    // The file found at saving is cut short by a NUL: may the lines after it be dropped?
    std::function<bool()> dropDamagedLines;
};

// What an editor's save is to do, decided before anything is written, so that a list saved
// together with another file (a price list and its allergens) can be written as one step.
struct ListSavePlan
{
    ListSaveStatus status = ListSaveStatus::Unchanged; // never Failed: nothing is written yet
    QStringList lines;                                 // what the file is to hold: Saved, Merged and Recreated only

    bool writes() const
    {
        return status == ListSaveStatus::Saved || status == ListSaveStatus::Merged
               || status == ListSaveStatus::Recreated;
    }
};

ListSavePlan planListEdits(const QString &path, const ListFileVersion &openedVersion, const QStringList &opened,
                           const QStringList &edited, ListKind kind, const ListSaveQuestions &ask);

// An editor's save: the edited entries written over the file if it is still the version
// opened, else merged into its present content (see mergeListEdits). A file that was there
// when the screen opened and is missing now is written whole from the screen's list: no till
// removes a list, so it is a share that lost it or a hand that moved it, and the list on the
// screen is the best copy there is.
ListSaveStatus saveListEdits(const QString &path, const ListFileVersion &openedVersion, const QStringList &opened,
                             const QStringList &edited, ListKind kind, const ListSaveQuestions &ask);

} // namespace brisella
