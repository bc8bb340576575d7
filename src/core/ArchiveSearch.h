#pragma once

#include "core/JobControl.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <atomic>
#include <functional>
#include <vector>

// Finding orders in the archive browser's list: by the day, and by a word looked for both in
// the table its names carry and in the dishes the orders hold. The names are prepared once per listing, so each
// keystroke only compares prepared texts; the dishes need the files, read on a worker
// thread that the browser can stop at any file. Nothing here touches a widget.
namespace brisella {

// A text made comparable for finding: compatibility forms taken apart (a no-break space is
// a space, "½" is "1⁄2"), accents and other marks dropped, case folded ("ß" as "ss"), so
// that "caffe" finds "Caffè" and "TERRAZZA" finds "Terrazza".
QString foldForSearch(QStringView text);

// The archive's names as the browser lists them, prepared for filtering. Built from the
// names in their shown order; every filter keeps that order. An archive name (table, date
// and time in it, a date that exists) is matched by its table and its day; any other
// ".eur" name is matched by the whole name without its extension, and by no day, as it
// carries none. Immutable once built: any thread may filter it.
class ArchiveNameIndex
{
public:
    ArchiveNameIndex() = default;
    explicit ArchiveNameIndex(QStringList names);

    qsizetype size() const { return m_names.size(); }
    const QStringList &names() const { return m_names; }

    // The rows (places in names()) whose table holds the text, folded as by foldForSearch,
    // and whose day is day; an empty or blank text keeps every table, an invalid day every
    // day. Rows in ascending order.
    QList<qsizetype> filter(QStringView text, QDate day = {}) const;
    // The rows of one day (every row for an invalid day): the orders a dish search reads.
    QList<qsizetype> rowsOfDay(QDate day) const { return filter({}, day); }

    QStringList namesOf(const QList<qsizetype> &rows) const;

private:
    struct Entry
    {
        QString folded; // the table, or the whole name without extension
        qint64 day = 0; // Julian day; 0 for a name that carries none
    };
    QStringList m_names;
    std::vector<Entry> m_entries;
};

// True when a search text is nothing but blanks: it filters nothing.
bool isBlankSearchText(QStringView text);

struct DishMatch
{
    QString fileName;
    QString dish; // the first course of the order whose name holds the text, as stored
};

struct DishSearchResult
{
    QList<DishMatch> matches; // in the order of the names given
    qsizetype filesRead = 0;  // names looked at before the end or the stop
    // Files that are there but could not be read (permissions, a link out of the folder, not
    // a plain file, too big): not searched, so not matches either. A file gone since the
    // listing is neither a match nor here.
    QStringList unreadable;
    bool cancelled = false; // stopped before the last name; matches holds those found so far
};

// The orders among fileNames (names in programFolder) that hold a course whose name holds
// the text, both folded by foldForSearch. Notes (a line without quantity and with an amount
// of 0) are not courses and are never matched. Each file is read once with the program's
// safe reader, so the cost grows with the number and size of the files.
//
// Meant for a worker thread: the control's cancel is checked before each file, and its
// progress is told after each file the names looked at and their total, on the calling
// thread. A blank text finds nothing and reads nothing.
DishSearchResult searchDishes(const QString &programFolder, const QStringList &fileNames, QStringView text,
                              const JobControl &control);
// The same, stopped by a flag.
DishSearchResult searchDishes(const QString &programFolder, const QStringList &fileNames, QStringView text,
                              const std::atomic<bool> *cancel = nullptr,
                              const std::function<void(qsizetype done, qsizetype total)> &progress = {});

// ---- Texts ------------------------------------------------------------------------------

// The line under the archive counter while only a day narrows the list: "Mostrate 12
// comande su 30000." ("Mostrata 1 comanda su 30000."). Numbers as in the counter above it:
// decimal digits, no thousands separator.
QString shownOrdersText(qsizetype shown, qsizetype total);

// The line once a word has been looked for in the tables and in the dishes: "Mostrate 23
// comande su 30000: 1 per tavolo, 22 per piatto.". An order whose table holds the word
// counts as found by its table, whatever its dishes.
QString shownMatchesText(qsizetype byTable, qsizetype byDish, qsizetype total);

// The mark after an order found by a dish: " — Fiorentina".
QString dishMarkText(QStringView dish);
// A found order's line in the list: the file name and the mark.
QString dishMatchItemText(const DishMatch &match);

// The status line while the dishes are read: "Ricerca per piatto: 1200 comande lette su 30000…".
QString dishSearchProgressText(qsizetype done, qsizetype total);

// Told after a dish search that met files it could not read: "1 comanda non leggibile:
// esclusa dalla ricerca per piatto." / "3 comande non leggibili: escluse dalla ricerca per
// piatto."; empty for none.
QString dishSearchUnreadableText(qsizetype files);

} // namespace brisella
