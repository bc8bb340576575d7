#pragma once

#include "core/BillPrintout.h"
#include "core/Ticket.h"

// The preconto on a roll printer: what the A4 preconto says, in the same order (the heading,
// PRECONTO - DOCUMENTO NON FISCALE, table, date and time, the dishes, the figures, TOTALE in
// double size, the shares, the closing line), laid out in the roll's columns.
namespace brisella {

Ticket billTicket(const Order &order, const Bill &bill, const BillPaper &paper, const BillSplitChoice &split,
                  int columns);

} // namespace brisella
