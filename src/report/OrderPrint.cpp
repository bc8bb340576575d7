/*
 * Turns an order into its printed title and lines and runs the print command with its checks. The
 * text-line overloads convert through orderLinesOf and call the OrderLines versions, so behaviour
 * lives there; printOrder reads the total before any check and reaches PrintSummaryReport only for
 * a confirmed order with lines.
 */
#include "report/OrderPrint.h"

#include "core/Order.h"
#include "core/TextHelpers.h"
#include "report/PrintSummaryReport.h"
#include "services/MessageService.h"

namespace brisella {

QString orderPrintTitle(QStringView table, QStringView date, QStringView time)
{
    return QStringLiteral("Comanda al tavolo ") + trimBlanks(table) + QStringLiteral(" del giorno ") + trimBlanks(date)
           + QStringLiteral(" alle ore ") + trimBlanks(time);
}

QStringList orderPrintLines(const OrderLines &orderLines, QStringView totalText)
{
    // Each line is printed as it is shown and stored, in its fixed columns.
    QStringList lines = orderLineTexts(orderLines);
    // The rule and total close the list, the two lines the summary report's layout keeps with its
    // closing bar.
    lines.append(kOrderRuleLine.toString());
    lines.append(kOrderTotalPrefix.toString() + trimBlanks(totalText));
    return lines;
}

QStringList orderPrintLines(const QStringList &orderLines, QStringView totalText)
{
    return orderPrintLines(orderLinesOf(orderLines), totalText);
}

PrintOutcome printOrder(ReportPrinter &printer, MessageService &messages, const std::function<QString()> &runTotal,
                        const QString &title, const OrderLines &orderLines)
{
    const QString total = runTotal();
    if (orderLines.isEmpty()) {
        messages.warning(kEmptyOrderPrintMessage.toString());
        return PrintOutcome::Refused;
    }
    if (!messages.confirm(kOrderPrintQuestion.toString()))
        return PrintOutcome::Cancelled;
    // The total printed is the text read at the start, not read again after the confirmation.
    return PrintSummaryReport(printer, ReportTemplate::Order, title, orderPrintLines(orderLines, total));
}

PrintOutcome printOrder(ReportPrinter &printer, MessageService &messages, const std::function<QString()> &runTotal,
                        const QString &title, const QStringList &orderLines)
{
    return printOrder(printer, messages, runTotal, title, orderLinesOf(orderLines));
}

} // namespace brisella
