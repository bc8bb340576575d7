#pragma once

#include "services/TicketTransport.h"

#include <QObject>
#include <QPointer>

#include <functional>

namespace brisella {

// One ticket on its way to a printer. It lives on the thread that sent it, which needs an
// event loop (the GUI thread), and deletes itself once it has finished. The outcome reaches
// the receiver through its own event queue, so the caller is never called back from inside
// send() or from inside a socket's signal, and a receiver destroyed in the meantime is never
// called at all. The delivery itself does not depend on the receiver: a screen closed right
// after "Invia" still gets its ticket printed.
class TicketJob : public QObject
{
    Q_OBJECT

public:
    using Done = std::function<void(const TicketDelivery &)>;

    TicketJob(QObject *receiver, Done done);

    // The outcome of a ticket that never set out (a setting that cannot be used), reported
    // the same way as one that did.
    static void report(QObject *receiver, const Done &done, const TicketDelivery &delivery);

protected:
    bool finished() const { return m_finished; }
    // Reports once; later calls are ignored, since a socket or a process may still signal
    // while it is being torn down.
    void finish(const TicketDelivery &delivery);
    void succeed() { finish({true, {}}); }
    void fail(const QString &reason) { finish({false, reason}); }
    // "3 secondi", for the reasons that name the time-out.
    static QString secondsText(int milliseconds);

private:
    QPointer<QObject> m_receiver;
    Done m_done;
    bool m_finished = false;
};

} // namespace brisella
