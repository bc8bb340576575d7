#pragma once

#include "core/PrinterSettings.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>

namespace brisella {

// How a ticket's delivery ended.
struct TicketDelivery
{
    bool delivered = false;
    // Why not, in Italian, for the message that names the department and the printer:
    // "la stampante non risponde entro 3 secondi", "connessione rifiutata", "permesso negato:
    // l'utente deve far parte del gruppo lp"...
    QString reason;
};

// The one way tickets reach roll printers. send() returns at once: the bytes go out while
// the screen stays live, and done is called once, on the caller's thread, within the time-out,
// unless receiver is destroyed first (then never).
class TicketTransport
{
public:
    virtual ~TicketTransport() = default;
    virtual void send(const PrinterSetup &printer, const QByteArray &bytes, QObject *receiver,
                      std::function<void(const TicketDelivery &)> done) = 0;
};

} // namespace brisella
