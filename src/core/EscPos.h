#pragma once

#include "core/Ticket.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

// The roll printers' own command language (ESC/POS) for a Ticket: initialise, code page,
// alignment, bold, double height and width, feed, partial cut and the cash drawer's pulse.
// Pure bytes: what goes to the printer is pinned by the tests byte for byte.
namespace brisella {

enum class TicketCodePage {
    Windows1252, // ESC t 16: the program's own bytes, the euro sign as 0x80
    Pc858,       // ESC t 19: for printers without 1252; the euro sign as 0xD5
};

// The code page's name as the settings and the test ticket show it ("Windows-1252", "PC858").
QString ticketCodePageName(TicketCodePage codePage);

struct TicketPrinterOptions
{
    int columns = kTicketColumnsRegular;
    TicketCodePage codePage = TicketCodePage::Windows1252;
    bool cut = true;     // feed and partial cut (GS V) after the ticket
    bool drawer = false; // open the cash drawer (ESC p) after the ticket
};

// The text in the code page; a character it has not got is mapped to a close one where there
// is one (the typographic quotes to plain ones) or printed as "?".
QByteArray encodeTicketText(QStringView text, TicketCodePage codePage);

// The code page's bytes as text: what the paper shows for them.
QString decodeTicketText(QByteArrayView bytes, TicketCodePage codePage);

// The ticket as the paper will show it in the code page: each character the page has not got
// as its stand-in ("?"). What the preview draws, so that it shows what the printer will.
Ticket ticketAsPrinted(const Ticket &ticket, TicketCodePage codePage);

// The whole ticket as the printer's bytes: initialise, code page, each line with its style,
// then feed, the cut and the drawer as the options say.
QByteArray encodeTicket(const Ticket &ticket, const TicketPrinterOptions &options);

// Several tickets in one delivery, each fed and cut on its own (the copies of a bill split by
// dishes, one for each part): initialised once, the drawer opened once after the last.
QByteArray encodeTickets(const QList<Ticket> &tickets, const TicketPrinterOptions &options);

} // namespace brisella
