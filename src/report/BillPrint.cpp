/*
 * Puts the preconto's title and lines into a summary report dated today, with a file name
 * printFileName makes from the title and the job name, and returns the printer's outcome.
 */
#include "report/BillPrint.h"

#include "report/PrintSummaryReport.h"

#include <QDate>

namespace brisella {

PrintOutcome printBill(ReportPrinter &printer, const QString &title, const QStringList &lines)
{
    SummaryReport report;
    report.documentName = kBillReportName.toString();
    report.title = title;
    report.lines = lines;
    report.printDate = QDate::currentDate();
    report.fileName = printFileName(title, report.documentName);
    return printer.print(report);
}

} // namespace brisella
