#include "report/OrderPrint.h"

#include "core/TextHelpers.h"
#include "report/PrintSummaryReport.h"
#include "services/MessageService.h"

namespace brisella {

QString OrderPrintTitle(QStringView table, QStringView date, QStringView time)
{
    return QStringLiteral("Comanda al tavolo ") + TrimBlanks(table) + QStringLiteral(" del giorno ") + TrimBlanks(date)
           + QStringLiteral(" alle ore ") + TrimBlanks(time);
}

QStringList OrderPrintLines(const QStringList &orderLines, QStringView totalText)
{
    QStringList lines;
    lines.reserve(orderLines.size() + 2);
    lines.append(orderLines);
    lines.append(kOrderRuleLine.toString());
    lines.append(kOrderTotalPrefix.toString() + TrimBlanks(totalText));
    return lines;
}

PrintOutcome PrintOrder(ReportPrinter &printer, MessageService &messages, const std::function<QString()> &runTotal,
                        const QString &title, const QStringList &orderLines)
{
    const QString total = runTotal();
    if (orderLines.isEmpty()) {
        messages.warning(kEmptyOrderPrintMessage.toString());
        return PrintOutcome::Refused;
    }
    if (!messages.confirm(kOrderPrintQuestion.toString()))
        return PrintOutcome::Cancelled;
    return PrintSummaryReport(printer, ReportTemplate::Order, title, OrderPrintLines(orderLines, total));
}

} // namespace brisella
