#pragma once

#include "core/OrderLine.h"
#include "report/ReportPrinter.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>

// The order print shared by the order screen and the order viewer.
namespace brisella {

class MessageService;

inline constexpr QStringView kEmptyOrderPrintMessage =
    QStringView(u"Operazione di stampa non applicabile: la comanda non contiene nessuna voce.");
inline constexpr QStringView kOrderPrintQuestion = QStringView(u"Si vuole stampare la presente comanda?");

// Printed after the order lines: 16 hyphens with a space between each two, then the total.
inline constexpr QStringView kOrderRuleLine = QStringView(u"- - - - - - - - - - - - - - - -");
inline constexpr QStringView kOrderTotalPrefix = QStringView(u"TOTALE IMPORTI:  \u20AC ");

// The order screen's title: "Comanda al tavolo <table> del giorno <date> alle ore <time>",
// each part trimmed, the time with its seconds as shown. The order viewer prints its trimmed
// heading instead.
QString orderPrintTitle(QStringView table, QStringView date, QStringView time);

// The order lines as given, then the rule line and "TOTALE IMPORTI:  € " + the trimmed total.
QStringList orderPrintLines(const OrderLines &orderLines, QStringView totalText);
QStringList orderPrintLines(const QStringList &orderLines, QStringView totalText);

// The print command of an order:
//   1. runTotal: the screen's own total command, run first and always, even when nothing is
//      printed, so that the total field is current; it returns the total field's text;
//   2. an order without lines: warning kEmptyOrderPrintMessage, Refused;
//   3. confirmation kOrderPrintQuestion: No gives Cancelled, any other answer goes on;
//   4. prints title and orderPrintLines() as an Order report.
PrintOutcome printOrder(ReportPrinter &printer, MessageService &messages, const std::function<QString()> &runTotal,
                        const QString &title, const OrderLines &orderLines);
// The same for lines as text.
PrintOutcome printOrder(ReportPrinter &printer, MessageService &messages, const std::function<QString()> &runTotal,
                        const QString &title, const QStringList &orderLines);

} // namespace brisella
