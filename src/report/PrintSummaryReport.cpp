#include "PrintSummaryReport.h"

#include "CourseCategory.h"

#include <QDate>

namespace brisella {

QString reportName(ReportTemplate reportTemplate)
{
    switch (reportTemplate) {
    case ReportTemplate::Order:
        return QStringLiteral("Comanda Ristorante");
    case ReportTemplate::TableList:
        return QStringLiteral("Elenco Tavoli");
    case ReportTemplate::PriceList:
        return QStringLiteral("Listino Prezzi");
    }
    return {};
}

PrintOutcome PrintSummaryReport(ReportPrinter& printer, ReportTemplate reportTemplate, const QString& title,
                                const QStringList& lines)
{
    SummaryReport report;
    report.documentName = reportName(reportTemplate);
    report.title = title;
    report.lines = lines;
    report.printDate = QDate::currentDate();
    return printer.print(report);
}

PrintOutcome PrintTableList(ReportPrinter& printer, const QStringList& lines)
{
    return PrintSummaryReport(printer, ReportTemplate::TableList, kTableListPrintTitle.toString(), lines);
}

PrintOutcome PrintPriceList(ReportPrinter& printer, const CourseCategory& category, const QStringList& lines)
{
    return PrintSummaryReport(printer, ReportTemplate::PriceList, category.printTitle, lines);
}

} // namespace brisella
