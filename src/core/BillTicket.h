#pragma once

#include "core/BillPrintout.h"
#include "core/Ticket.h"

// The preconto on a roll printer: what the A4 preconto says, in the same order (the heading,
// PRECONTO - DOCUMENTO NON FISCALE, table, date and time, the dishes, the figures, TOTALE in
// double size, the shares, the closing line), laid out in the roll's columns.
namespace brisella {

// Split by dishes, the parts' copies follow one another, a line of "=" between them, as on A4:
// one strip, as the preview shows it.
Ticket billTicket(const Order &order, const Bill &bill, const BillPaper &paper, const BillSplitChoice &split,
                  int columns);

// The same copies one ticket each, to be printed with encodeTickets() so that each part is cut
// off on its own and handed to whom pays it. One ticket when the bill is not split by dishes.
QList<Ticket> billTicketCopies(const Order &order, const Bill &bill, const BillPaper &paper,
                               const BillSplitChoice &split, int columns);

} // namespace brisella
