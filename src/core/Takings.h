#pragma once

#include "core/JobControl.h"
#include "core/KitchenNotes.h"
#include "core/Money.h"
#include "core/OrderLine.h"
#include "core/SafeFile.h"

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QTime>

#include <functional>
#include <optional>

// The takings of a period, read from the archive alone: every saved order carries its
// table, date and time in its file name and its amounts in its lines, so the summary needs
// no file of its own and changes no file format. Nothing here touches a widget; reading
// runs on any thread.
namespace brisella {

// The course category of a dish that no current price list holds.
inline constexpr QStringView kOtherCourseCategory = QStringView(u"Altro");

inline constexpr QStringView kTakingsFiscalNote =
    QStringView(u"Riepilogo gestionale: non sostituisce la chiusura fiscale giornaliera del registratore di cassa.");
inline constexpr QStringView kTakingsCategoriesNote = QStringView(u"Le portate seguono i listini prezzi attuali.");

// ---- Amounts ----------------------------------------------------------------------------

enum class AmountRead {
    Read,
    NotMoney,        // not [sign][digits][,digits], or empty
    TooManyDecimals, // a digit other than 0 after the fourth decimal
    TooLarge,        // beyond the one limit of an order line (kMaxLineAmountEuro) either way
};

struct TakingsAmountRead
{
    AmountRead status = AmountRead::NotMoney;
    Money amount;
};

// Reads a stored amount: [blanks][sign][digits][,digits][blanks] with a decimal comma, at
// least a digit or the comma (a lone comma is 0), as the order total reads it.
TakingsAmountRead readTakingsAmount(QStringView text);

// ---- Order lines ------------------------------------------------------------------------

// One stored order line taken apart. Readers get the lines trimmed, so a line whose
// quantity field is empty has lost its four leading blanks; the fields are found from the
// separator "  € " wherever it stands at or before its own place. A line without it is read
// by position, where the order viewer reads it.
struct ArchivedOrderLine
{
    QString quantityText;           // trimmed
    std::optional<qint64> quantity; // the quantity field read as a decimal integer
    QString name;                   // trimmed
    QString amountText;             // trimmed
    TakingsAmountRead amount;

    // A note for the kitchen (the note mark, or nothing, for quantity and an amount of 0).
    // Neither a dish nor a fault.
    bool isNote() const
    {
        return (quantityText.isEmpty() || quantityText == kKitchenNoteMark) && amount.status == AmountRead::Read
               && amount.amount.isZero();
    }
};

ArchivedOrderLine parseArchivedOrderLine(QStringView line);

// ---- Period and names -------------------------------------------------------------------

// Both days included. A period whose start lies after its end holds no day.
struct TakingsPeriod
{
    QDate from;
    QDate to;

    bool isValid() const { return from.isValid() && to.isValid() && from <= to; }
    bool isOneDay() const { return isValid() && from == to; }
    bool contains(QDate day) const { return isValid() && day >= from && day <= to; }
};

// The quick choices of the period, each from today's date.
enum class QuickPeriod {
    Today,
    Yesterday,
    LastSevenDays, // today and the six days before it
    ThisMonth,     // from the first of the month to today
    LastMonth,     // the whole previous month
};
TakingsPeriod quickPeriod(QuickPeriod choice, QDate today);
// "Oggi", "Ieri", "Ultimi 7 giorni", "Questo mese", "Mese scorso".
QString quickPeriodLabel(QuickPeriod choice);

// What an archive name carries, read by position ("Comanda al tavolo <table> del giorno
// dd.mm.yyyy alle ore hh.mm.ss.eur", without regard to case as on Windows): the same names
// parseArchiveFileName accepts, but without a regular expression, as it runs on every name
// of the folder. Empty for any other name and for a date or time that does not exist.
struct ArchiveNameParts
{
    QString fileName;
    QString table; // as in the name
    QDate date;
    QTime time;
};
std::optional<ArchiveNameParts> readArchiveName(QStringView fileName);

// The ".eur" names of the folder (extension without regard to case), unsorted: the folder
// is only listed, nothing is opened.
QStringList listEurFileNames(const QString &programFolder);

struct PeriodFiles
{
    // The orders whose name carries a day of the period, oldest first (date, time, name).
    QList<ArchiveNameParts> orders;
    // ".eur" names that carry no order date ("copia vecchia.eur", a day that does not
    // exist): files the archive does not recognise as orders. They belong to no period, and
    // are named in every summary apart from the orders, so that no file of the archive is
    // left out unseen.
    QStringList otherNames;
};

PeriodFiles selectPeriodFiles(const QStringList &eurNames, const TakingsPeriod &period);
PeriodFiles listPeriodFiles(const QString &programFolder, const TakingsPeriod &period);

// The latest day carried by an archive name, not after notAfter (any day when notAfter is
// not valid); an invalid date when there is none. For "Oggi" on a day without orders.
QDate latestOrderDay(const QStringList &eurNames, QDate notAfter = {});

// "Nessuna comanda oggi — vedi l'ultima giornata con comande: dd/mm/yyyy"
QString noOrdersTodayText(QDate latestDay);

// ---- Course categories ------------------------------------------------------------------

// The category of each dish by the folder's current price lists: the first category, in
// the fixed order of the twelve, whose list holds a course of exactly that name; Altro when
// none does. Each list is read once, when the lookup is made.
class CourseCategoryLookup
{
public:
    static CourseCategoryLookup fromFolder(const QString &programFolder);

    // The category's name as shown ("Secondi Carne"), or kOtherCourseCategory.
    QString categoryOf(const QString &dish) const;
    // The shown names of the twelve categories in their fixed order, then Altro.
    static QStringList categoryNames();
    // Price lists that are there but could not be read whole: their dishes count as Altro.
    const QStringList &unreadableLists() const { return m_unreadableLists; }

private:
    QHash<QString, int> m_categoryOfDish;
    QStringList m_unreadableLists;
};

// ---- The summary ------------------------------------------------------------------------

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
};

// A counted order line; its order knows the file, the table and the moment.
struct TakingsLine
{
    qsizetype order = 0; // index in TakingsSummary::orders
    qsizetype dish = 0;  // index in TakingsSummary::dishes
    qint64 quantity = 0; // when hasQuantity
    bool hasQuantity = false;
    QString quantityText; // the field as stored, kept only when it is not a number
    Money amount;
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
};

// Reads the period's orders with the safe reader and sums them. Only the files in files are
// opened; the cost grows with the number of orders read. The reading asks control before each
// file and reports (files done, files of the period) after each.
TakingsSummary summariseTakings(const QString &programFolder, const TakingsPeriod &period, const PeriodFiles &files,
                                const JobControl &control = {});
// The same, the folder listed first.
TakingsSummary summariseTakings(const QString &programFolder, const TakingsPeriod &period,
                                const JobControl &control = {});

// "N comande con righe non leggibili" ("1 comanda ..."), for the warning strip.
QString unreadableOrdersText(qsizetype files);
// "N file non riconosciuti come comande" ("1 file non riconosciuto come comanda").
QString unrecognisedFilesText(qsizetype files);
// What the list of problems says of such a file.
inline constexpr QStringView kUnrecognisedFileReason = QStringView(u"file non riconosciuto come comanda: non è letto");
// "N righe con quantità non numerica: contano nell'incasso ma non nelle quantità".
QString quantityNoticesText(qsizetype lines);

// ---- Export and print -------------------------------------------------------------------

// One row per counted order line (not the notes; the lines whose amount cannot be read are
// in the summary's problems, not here), after a header row:
// data;ora;tavolo;quantità;piatto;importo (esatto, fino a 4 decimali);portata;file. Dates
// dd/mm/yyyy, times hh:mm:ss, amounts exact in money text, unlike the rounded figures of the
// screen and the printout, which the header says; the text fields (table, dish, category, a quantity that is not a
// number) through csvTextField, so that no name runs as a formula; see CsvText.h for the bytes.
QByteArray takingsLinesCsv(const TakingsSummary &summary);
// The per-dish table: piatto;portata;quantità;importo (esatto, fino a 4 decimali);quota %.
QByteArray takingsDishesCsv(const TakingsSummary &summary);

// "Incassi_<from>_<to>.csv" and "Incassi_piatti_<from>_<to>.csv", dates yyyy-mm-dd: no
// character a file name may not hold, and the files sort by period.
QString takingsCsvFileName(const TakingsPeriod &period);
QString dishesCsvFileName(const TakingsPeriod &period);

// "Riepilogo incassi dal dd/mm/yyyy al dd/mm/yyyy"
QString takingsPrintTitle(const TakingsPeriod &period);
// The body of the printout as fixed-width lines: the note, the figures, the warnings (each
// file and reason), the files that are not orders, and the tables per course, per dish and
// per table, across the width of the page: the names take what the figures leave, and each
// figure column is as wide as its widest figure. No line is longer than kTakingsPrintWidth
// characters, what the report's fixed-pitch body holds on A4. Figures in euros and cents.
inline constexpr qsizetype kTakingsPrintWidth = 160;

// A table of the printout: its line of column headings, and its last row. A page that
// continues the table repeats the headings.
struct TakingsPrintTable
{
    qsizetype headingLine = 0;
    qsizetype lastLine = 0;
};

struct TakingsPrintout
{
    QStringList lines;
    QList<TakingsPrintTable> tables;
};

TakingsPrintout takingsPrintout(const TakingsSummary &summary);
QStringList takingsPrintLines(const TakingsSummary &summary);

} // namespace brisella
