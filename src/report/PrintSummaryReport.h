#pragma once

#include "report/ReportPrinter.h"

#include <QString>
#include <QStringList>
#include <QStringView>

namespace brisella {

struct CourseCategory;

// The printing screens differ only in the report name, which names the print job and a PDF.
enum class ReportTemplate {
    Order,     // order screen and order viewer
    TableList, // table list
    PriceList, // the twelve price lists
    Takings,   // the takings summary
};

// "Comanda Ristorante", "Elenco Tavoli", "Listino Prezzi", "Riepilogo Incassi".
QString reportName(ReportTemplate reportTemplate);

inline constexpr QStringView kTableListPrintTitle = QStringView(u"Elenco tavoli ristorante");

// The name proposed for a PDF of a printout titled title, safe as a file name on every desktop
// system: characters no file name may hold (\ / : * ? " < > |) and the full stop become "-",
// so an order's date and time read "06-11-2023" and "20-15-07" whether the order screen (with
// "/" and ":") or the order viewer (with dots) prints it; control characters and runs of
// blanks become one blank; at most kPrintFileNameLength characters; never a name the system
// reserves (CON, NUL, COM1...). fallback when nothing is left.
inline constexpr qsizetype kPrintFileNameLength = 120;
QString printFileName(QStringView title, const QString &fallback);

// Fills the report with the title and the lines, dated today, and hands it to the printer.
// Title and lines are printed exactly as given.
// Tables among the lines repeat their headings on every page they go on to.
PrintOutcome PrintSummaryReport(ReportPrinter &printer, ReportTemplate reportTemplate, const QString &title,
                                const QStringList &lines, const QList<SummaryReportTable> &tables = {});

// The list prints: at once, without a question, an empty list too (title, empty body, footer).
PrintOutcome printTableList(ReportPrinter &printer, const QStringList &lines);
PrintOutcome printPriceList(ReportPrinter &printer, const CourseCategory &category, const QStringList &lines);

} // namespace brisella
