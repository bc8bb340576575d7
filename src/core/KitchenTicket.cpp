#include "core/KitchenTicket.h"

#include "core/TextHelpers.h"

namespace brisella {

namespace {

const QString kCancelledMark = QStringLiteral("ANNULLATO: ");
// Indented under its dish, as the WhatsApp message shows notes.
const QString kNoteMark = QStringLiteral("  > ");

// Big enough to be read from the stove: double width and double height.
TicketLine bigLine(QStringView text, int columns, TicketAlign align)
{
    return ticketText(text, columns, align, true, true, true);
}

} // namespace

Ticket kitchenTicket(const KitchenTicketContent &content, int columns)
{
    Ticket ticket;
    QList<TicketLine> &lines = ticket.lines;
    lines.append(bigLine(trimBlanks(content.department), columns, TicketAlign::Centre));
    // A reprint right under the department, so nobody cooks the same order twice.
    if (content.reprint)
        lines.append(bigLine(u"RISTAMPA", columns, TicketAlign::Centre));
    lines.append(bigLine(QStringLiteral("Tavolo ") + trimBlanks(content.table), columns, TicketAlign::Left));
    const QString time = trimBlanks(content.time);
    const QString send = content.sendNumber >= 2 ? QStringLiteral("Invio n. %1").arg(content.sendNumber) : QString();
    const QString at = time.isEmpty() ? QString() : QStringLiteral("Ore ") + time;
    if (!send.isEmpty())
        lines.append(ticketText(ticketRow(at, send, columns), columns));
    else if (!at.isEmpty())
        lines.append(ticketText(at, columns));
    if (content.onlyNew)
        lines.append(ticketText(u"SOLO NUOVI", columns, TicketAlign::Centre, true));
    for (const QString &headLine : content.headLines)
        lines.append(ticketText(headLine, columns));
    lines.append(ticketRule(columns));
    for (const KitchenTicketItem &item : content.items) {
        if (item.cancelled)
            lines.append(ticketText(kCancelledMark + item.text, columns, TicketAlign::Left, true));
        else
            lines.append(ticketText(item.text, columns));
        for (const QString &note : item.notes)
            lines.append(ticketText(kNoteMark + note, columns));
    }
    lines.append(ticketRule(columns));
    if (!trimBlanks(content.till).isEmpty())
        lines.append(ticketText(QStringLiteral("Cassa: ") + trimBlanks(content.till), columns));
    return ticket;
}

Ticket printerTestTicket(const QString &printerName, int columns, const QString &codePageName)
{
    Ticket ticket;
    QList<TicketLine> &lines = ticket.lines;
    if (!trimBlanks(printerName).isEmpty())
        lines.append(bigLine(trimBlanks(printerName), columns, TicketAlign::Centre));
    lines.append(ticketText(u"Stampa di prova", columns, TicketAlign::Centre, true));
    lines.append(TicketLine());
    // The letters a wrong code page garbles first.
    lines.append(ticketText(u"\u00E0\u00E8\u00E9\u00EC\u00F2\u00F9 \u20AC", columns));
    lines.append(TicketLine());
    // A ruler of the width set: on paper too narrow it wraps, on paper too wide it stops short.
    QString ruler;
    for (int column = 1; column <= columns; ++column)
        ruler += QChar(u'0' + column % 10);
    lines.append(ticketText(ruler, columns));
    lines.append(ticketText(QStringLiteral("Colonne: %1").arg(columns), columns));
    lines.append(ticketText(QStringLiteral("Tabella caratteri: ") + codePageName, columns));
    lines.append(ticketRule(columns));
    lines.append(ticketText(ticketRow(u"Pizza margherita", u"8,50", columns), columns));
    lines.append(ticketText(u"Grassetto", columns, TicketAlign::Left, true));
    lines.append(bigLine(u"Doppia misura", columns, TicketAlign::Left));
    lines.append(ticketText(u"A destra", columns, TicketAlign::Right));
    lines.append(ticketRule(columns));
    return ticket;
}

} // namespace brisella
