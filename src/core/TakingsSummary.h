#pragma once

#include "core/JobControl.h"
#include "core/Money.h"
#include "core/TakingsArchiveNames.h"
#include "core/TakingsPeriod.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>

// The takings of a period, read from the archive alone: every saved order carries its
// table, date and time in its file name and its amounts in its lines, so the summary needs
// no file of its own and changes no file format. Nothing here touches a widget; reading
// runs on any thread.
namespace brisella {

enum class TakingsProblemKind {
    UnreadableFile,   // permissions, an I/O error, a link out of the folder, not a plain file
    FileTooBig,       // beyond the data files' size limit: not read
    CutAtNul,         // a NUL ended the text: the lines after it were not read
    EmptyFile,        // no line at all: no order was saved in it
    UnreadableAmount, // a line whose amount cannot be read: not counted, neither as 0
    BlankLine,        // an empty line among the order's lines: nothing in it to count
};

// What the summary could not count. lineNumber is 1-based, 0 for the whole file.
struct TakingsProblem
{
    TakingsProblemKind kind = TakingsProblemKind::UnreadableFile;
    QString fileName;
    qsizetype lineNumber = 0;
    QString lineText;
    QString reason; // Italian, for the list the warning strip opens
};

// A line whose amount counts but whose quantity field is not a number: its dish gets the
// amount and no quantity.
struct QuantityNotice
{
    QString fileName;
    qsizetype lineNumber = 0; // 1-based
    QString lineText;
    QString quantityText; // the quantity field as stored
};

// A counted order line; its order knows the file, the table and the moment. A year holds a
// quarter of a million of them, so a line keeps numbers only: the rare quantity that is no
// number is kept with its notice.
struct TakingsLine
{
    Money amount;
    qsizetype order = 0; // index in TakingsSummary::orders
    qsizetype dish = 0;  // index in TakingsSummary::dishes
    qint64 quantity = 0; // when hasQuantity
    qint32 notice = -1;  // index in TakingsSummary::quantityNotices when !hasQuantity
    bool hasQuantity = false;
};

struct TakingsOrder
{
    QString fileName;
    QString table; // trimmed
    QDate date;
    QTime time;
    Money amount;
    qsizetype lineCount = 0; // counted lines
};

struct DishTakings
{
    QString name;
    QString category;
    qint64 quantity = 0;
    Money amount;
};

struct CategoryTakings
{
    QString category;
    qint64 quantity = 0;
    Money amount;
};

struct TableTakings
{
    QString table;         // as first met in the period
    QStringList fileNames; // its orders, oldest first
    Money amount;
};

// One bar of the chart: an hour of the day (0-23) when the period is one day, otherwise a
// day of the period.
struct TakingsBar
{
    int hour = -1; // -1 for a day's bar
    QDate date;    // the day of the bar (the period's day for an hour's bar)
    Money amount;
    qint64 orders = 0;
};

struct TakingsSummary
{
    TakingsPeriod period;
    bool cancelled = false; // then nothing else holds anything
    qsizetype filesRead = 0;

    // Exact sums, as the CSV keeps them; screens and printouts show them rounded to the cent.
    Money takings;
    qint64 orderCount() const { return orders.size(); }
    qint64 tableCount() const { return tables.size(); }
    // The average ticket, rounded to the cent from the exact quotient; 0 without orders.
    Money average() const { return takings.averageOver(orderCount()); }

    QList<TakingsOrder> orders;        // oldest first
    QList<TakingsLine> lines;          // in the orders' order, then the lines' own
    QList<DishTakings> dishes;         // best sold first: quantity, then amount, then name
    QList<CategoryTakings> categories; // the categories met, in the fixed order, Altro last
    QList<TableTakings> tables;        // by name, in the list ordering
    QList<TakingsBar> bars;            // every hour 0-23, or every day of the period

    // The orders of the period that could not be counted whole; never a file that is not
    // an order (see unrecognisedFiles).
    QList<TakingsProblem> problems;
    QList<QuantityNotice> quantityNotices;
    // ".eur" files whose names are not an order's (PeriodFiles::otherNames): not opened.
    QStringList unrecognisedFiles;
    QStringList unreadablePriceLists;

    // How many files the problems name (each once), for the warning strip.
    qsizetype problemFileCount() const;
    // The quantity field of the line as stored when it is not a number; empty when it is.
    QString quantityTextOf(const TakingsLine &line) const
    {
        return line.hasQuantity || line.notice < 0 ? QString() : quantityNotices.at(line.notice).quantityText;
    }
};

// Reads the period's orders with the safe reader and sums them. Only the files in files are
// opened; the cost grows with the number of orders read. The reading asks control before each
// file and reports (files done, files of the period) after each.
TakingsSummary summariseTakings(const QString &programFolder, const TakingsPeriod &period, const PeriodFiles &files,
                                const JobControl &control = {});
// The same, the folder listed first.
TakingsSummary summariseTakings(const QString &programFolder, const TakingsPeriod &period,
                                const JobControl &control = {});

} // namespace brisella

// A year's summary holds a quarter of a million lines: the lists grow by moving their bytes,
// as every member moves so, rather than element by element.
Q_DECLARE_TYPEINFO(brisella::TakingsLine, Q_RELOCATABLE_TYPE);
Q_DECLARE_TYPEINFO(brisella::TakingsOrder, Q_RELOCATABLE_TYPE);
Q_DECLARE_TYPEINFO(brisella::DishTakings, Q_RELOCATABLE_TYPE);
Q_DECLARE_TYPEINFO(brisella::QuantityNotice, Q_RELOCATABLE_TYPE);
Q_DECLARE_TYPEINFO(brisella::TakingsProblem, Q_RELOCATABLE_TYPE);
