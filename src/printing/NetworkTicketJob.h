#pragma once

#include "printing/TicketJob.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>

class QSocketNotifier;
class QTimer;

namespace brisella {

struct PrinterAddress;

// A ticket sent to a network printer's raw port (9100 on nearly all of them). The ticket
// counts as delivered only when the printer's side has acknowledged every byte: a socket
// that merely handed the bytes to the kernel says nothing about a printer that stopped
// reading, and the kitchen would wait for a ticket that never comes.
//
// The socket is the system's own, watched by the event loop: Qt's network module would load
// nine more libraries at every start of the program, for a ticket that a till without roll
// printers never sends.
class NetworkTicketJob final : public TicketJob
{
    Q_OBJECT

public:
    NetworkTicketJob(QString host, quint16 port, QByteArray bytes, int timeoutMs, QObject *receiver, Done done);
    ~NetworkTicketJob() override;
    void start();

private:
    enum class Phase { Resolving, Connecting, Writing };

    void resolved(const QList<PrinterAddress> &addresses, const QString &fault);
    void connectNext();
    void connectFinished();
    void writeMore();
    void readAvailable();
    void checkAcknowledged();
    void timedOut();
    void closeSocket();
    void stop(const QString &reason);

    QString m_host;
    quint16 m_port;
    QByteArray m_bytes;
    qsizetype m_sent = 0;
    int m_timeoutMs;
    Phase m_phase = Phase::Resolving;
    QList<PrinterAddress> m_addresses;
    QString m_lastFault;
    int m_socket = -1;
    QSocketNotifier *m_readable = nullptr;
    QSocketNotifier *m_writable = nullptr;
    QTimer *m_deadline;
    QTimer *m_acknowledgement;
};

} // namespace brisella
