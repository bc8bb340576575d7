/*
 * Fills a SummaryReport for one printing screen and hands it to a ReportPrinter. The report name
 * comes from the template, the proposed file name from the title through printFileName with the
 * report name as fallback, and the date from the system clock at the call.
 */
#include "report/PrintSummaryReport.h"

#include "core/CourseCategory.h"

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
    case ReportTemplate::Takings:
        return QStringLiteral("Riepilogo Incassi");
    }
    // Reached only for a value outside the enum, which gets an empty name.
    return {};
}

QString printFileName(QStringView title, const QString &fallback)
{
    QString name;
    name.reserve(title.size());
    bool blank = false;
    for (const QChar ch : title) {
        const char16_t code = ch.unicode();
        if (code < 0x20 || (code >= 0x7F && code <= 0x9F) || ch.isSpace()) {
            blank = true;
            continue;
        }
        // A blank is written only between kept characters, so leading and trailing blanks vanish
        // and spaces and tabs between two words give one space.
        if (blank && !name.isEmpty())
            name.append(u' ');
        blank = false;
        if (QStringView(u"\\/:*?\"<>|.").contains(ch))
            name.append(u'-');
        else
            name.append(ch);
    }
    if (name.size() > kPrintFileNameLength) {
        // The cut keeps 120 characters, or 119 when the 120th is the first half of a surrogate
        // pair; blanks left at the end are dropped.
        qsizetype cut = kPrintFileNameLength;
        // Never half of a character beyond the BMP.
        if (name.at(cut - 1).isHighSurrogate())
            --cut;
        name.truncate(cut);
        while (name.endsWith(u' '))
            name.chop(1);
    }
    static const QStringList reserved = {
        QStringLiteral("CON"),
        QStringLiteral("PRN"),
        QStringLiteral("AUX"),
        QStringLiteral("NUL"),
    };
    const QString upper = name.toUpper();
    // Names such as COM1 or LPT3 are four characters ending in a digit; like CON they get a
    // trailing hyphen, so "nul" becomes "nul-".
    const bool numberedDevice =
        upper.size() == 4 && (upper.startsWith(u"COM") || upper.startsWith(u"LPT")) && upper.at(3).isDigit();
    if (reserved.contains(upper) || numberedDevice)
        name.append(u'-');
    // An empty title, or one of blanks only, gives the fallback.
    return name.isEmpty() ? fallback : name;
}

PrintOutcome PrintSummaryReport(ReportPrinter &printer, ReportTemplate reportTemplate, const QString &title,
                                const QStringList &lines, const QList<SummaryReportTable> &tables)
{
    SummaryReport report;
    report.documentName = reportName(reportTemplate);
    report.title = title;
    report.lines = lines;
    report.tables = tables;
    report.printDate = QDate::currentDate();
    report.fileName = printFileName(title, report.documentName);
    return printer.print(report);
}

PrintOutcome printTableList(ReportPrinter &printer, const QStringList &lines)
{
    return PrintSummaryReport(printer, ReportTemplate::TableList, kTableListPrintTitle.toString(), lines);
}

PrintOutcome printPriceList(ReportPrinter &printer, const CourseCategory &category, const QStringList &lines)
{
    return PrintSummaryReport(printer, ReportTemplate::PriceList, category.printTitle, lines);
}

} // namespace brisella
