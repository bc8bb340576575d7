/*
 * Reports a ticket's outcome at most once, posted to the receiver's event queue, and then
 * schedules the job's own deletion; secondsText words a time-out in whole seconds for the failure
 * messages.
 */
#include "printing/TicketJob.h"

namespace brisella {

TicketJob::TicketJob(QObject *receiver, Done done) : m_receiver(receiver), m_done(std::move(done))
{}

void TicketJob::report(QObject *receiver, const Done &done, const TicketDelivery &delivery)
{
    if (receiver == nullptr || !done)
        return;
    QMetaObject::invokeMethod(
        receiver, [done, delivery] { done(delivery); }, Qt::QueuedConnection);
}

QString TicketJob::secondsText(int milliseconds)
{
    // Rounds up to whole seconds: 3000 ms gives "3 secondi", 2500 ms gives "3 secondi", 1 ms gives
    // "1 secondo".
    const int seconds = (milliseconds + 999) / 1000;
    return seconds == 1 ? QStringLiteral("1 secondo") : QStringLiteral("%1 secondi").arg(seconds);
}

void TicketJob::finish(const TicketDelivery &delivery)
{
    if (m_finished)
        return;
    m_finished = true;
    report(m_receiver.data(), m_done, delivery);
    deleteLater();
}

} // namespace brisella
