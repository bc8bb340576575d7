#pragma once

#include "core/KitchenSend.h"
#include "core/KitchenTicket.h"
#include "core/PrinterSettings.h"

#include <QList>

// Which department each line of an order goes to, and what a department's ticket lists: its
// whole part of the order, or only what changed in it since the last send.
namespace brisella {

// The lines of these departments (indexes into KitchenPrinters::departments). A line's
// department is its course's; the persons (the Coperto line), a note above every dish and a
// dish of no known course go to the first department, the kitchen.
KitchenSendTracker::LineFilter departmentsFilter(const KitchenPrinters &printers, const QList<int> &departments);

// What a ticket lists.
struct KitchenTicketBody
{
    QStringList headLines; // the persons
    QList<KitchenTicketItem> items;
    bool isEmpty() const { return headLines.isEmpty() && items.isEmpty(); }
};

// A department's whole part: each dish with its notes under it, the persons first when the
// lines hold a Coperto line. The discount and the service are never the kitchen's.
KitchenTicketBody kitchenTicketBody(const OrderLines &lines);
// Only the changes: the new dishes with their new notes, the new notes of a dish already sent
// ("NOTA PER: " the dish), the sent lines deleted (cancelled), the persons when they changed
// ("COPERTI: 5 (erano 4)").
KitchenTicketBody kitchenTicketBody(const KitchenChanges &changes);

} // namespace brisella
