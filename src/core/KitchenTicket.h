#pragma once

#include "core/Ticket.h"

#include <QList>
#include <QString>
#include <QStringList>

// The ticket a department's printer gets on "Invia": who it is for, the table in double size,
// the time, which send it is, then the items with their notes under them, and the till.
namespace brisella {

struct KitchenTicketItem
{
    QString text;           // the dish's quantity and name ("2   Margherita"), or a line said whole
    bool cancelled = false; // printed marked as ANNULLATO
    QStringList notes;      // printed under the dish
};

struct KitchenTicketContent
{
    QString department; // "Cucina"
    QString table;
    QString time;          // hh:mm
    int sendNumber = 1;    // "Invio n. 2" from the second send on
    bool onlyNew = false;  // "SOLO NUOVI": only what is new since the last send
    bool reprint = false;  // "RISTAMPA"
    QStringList headLines; // said before the items: the order moved, cancelled, the persons
    QList<KitchenTicketItem> items;
    QString till; // the till that sent it
};

Ticket kitchenTicket(const KitchenTicketContent &content, int columns);

// The ticket "Stampa di prova" prints: the accented letters and the euro sign, a ruler of the
// columns and the code page's name, so the owner sees at once whether the settings are right.
Ticket printerTestTicket(const QString &printerName, int columns, const QString &codePageName);

} // namespace brisella
