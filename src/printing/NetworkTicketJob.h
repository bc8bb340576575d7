#pragma once

#include "printing/TicketJob.h"

#include <QByteArray>
#include <QString>

class QTcpSocket;
class QTimer;

namespace brisella {

// A ticket sent to a network printer's raw port (9100 on nearly all of them). The ticket
// counts as delivered only when the printer's side has acknowledged every byte: a socket
// that merely handed the bytes to the kernel says nothing about a printer that stopped
// reading, and the kitchen would wait for a ticket that never comes.
class NetworkTicketJob final : public TicketJob
{
    Q_OBJECT

public:
    NetworkTicketJob(QString host, quint16 port, QByteArray bytes, int timeoutMs, QObject *receiver, Done done);
    void start();

private:
    enum class Phase { Connecting, Writing, Closing };

    void connected();
    void written();
    void checkAcknowledged();
    void closed();
    void failed();
    void timedOut();
    void stop(const QString &reason);

    QString m_host;
    quint16 m_port;
    QByteArray m_bytes;
    int m_timeoutMs;
    Phase m_phase = Phase::Connecting;
    QTcpSocket *m_socket;
    QTimer *m_deadline;
    QTimer *m_acknowledgement;
};

} // namespace brisella
