#include "printing/NetworkTicketJob.h"

#include <QTcpSocket>
#include <QTimer>

#ifdef Q_OS_LINUX
#include <linux/sockios.h>
#include <sys/ioctl.h>
#endif

namespace brisella {

namespace {

// How often the kernel is asked whether the printer has acknowledged the last bytes. On a
// LAN it has by the first look; a printer that stopped reading never does, and the deadline
// ends the wait.
constexpr int kAcknowledgementPollMs = 5;

// Bytes sent but not yet acknowledged by the other side, or not sent at all.
int unacknowledgedBytes(qintptr descriptor)
{
#ifdef Q_OS_LINUX
    int pending = 0;
    if (descriptor >= 0 && ::ioctl(static_cast<int>(descriptor), SIOCOUTQ, &pending) == 0)
        return pending;
#else
    Q_UNUSED(descriptor);
#endif
    return 0;
}

QString connectionFault(QAbstractSocket::SocketError error, const QString &detail)
{
    switch (error) {
    case QAbstractSocket::ConnectionRefusedError:
        return QStringLiteral("connessione rifiutata: la stampante è spenta o l'indirizzo è sbagliato");
    case QAbstractSocket::HostNotFoundError:
        return QStringLiteral("indirizzo non trovato");
    case QAbstractSocket::NetworkError:
        return QStringLiteral("la stampante non è raggiungibile in rete: controllare il cavo e l'indirizzo");
    case QAbstractSocket::RemoteHostClosedError:
        return QStringLiteral("la stampante ha chiuso la connessione");
    default:
        return QStringLiteral("errore di rete (%1)").arg(detail);
    }
}

} // namespace

NetworkTicketJob::NetworkTicketJob(QString host, quint16 port, QByteArray bytes, int timeoutMs, QObject *receiver,
                                   Done done)
    : TicketJob(receiver, std::move(done)), m_host(std::move(host)), m_port(port), m_bytes(std::move(bytes)),
      m_timeoutMs(timeoutMs), m_socket(new QTcpSocket(this)), m_deadline(new QTimer(this)),
      m_acknowledgement(new QTimer(this))
{
    // A coarse timer may fire a twentieth early; the printer gets its whole time-out.
    m_deadline->setTimerType(Qt::PreciseTimer);
    m_deadline->setSingleShot(true);
    m_acknowledgement->setInterval(kAcknowledgementPollMs);
    connect(m_deadline, &QTimer::timeout, this, &NetworkTicketJob::timedOut);
    connect(m_acknowledgement, &QTimer::timeout, this, &NetworkTicketJob::checkAcknowledged);
    connect(m_socket, &QTcpSocket::connected, this, &NetworkTicketJob::connected);
    connect(m_socket, &QTcpSocket::bytesWritten, this, &NetworkTicketJob::written);
    connect(m_socket, &QTcpSocket::disconnected, this, &NetworkTicketJob::closed);
    connect(m_socket, &QTcpSocket::errorOccurred, this, &NetworkTicketJob::failed);
    // Some printers answer with their status; nobody here reads it, so it must not pile up.
    connect(m_socket, &QTcpSocket::readyRead, this, [this] { m_socket->readAll(); });
}

void NetworkTicketJob::start()
{
    m_phase = Phase::Connecting;
    m_deadline->start(m_timeoutMs);
    m_socket->connectToHost(m_host, m_port);
}

void NetworkTicketJob::connected()
{
    // The printer answered; the ticket has a time-out of its own from here.
    m_phase = Phase::Writing;
    m_deadline->start(m_timeoutMs);
    // In one go: a printer that gets a ticket in pieces over several connections may print
    // another till's ticket in the middle of it.
    m_socket->write(m_bytes);
    m_bytes.clear();
    if (m_socket->bytesToWrite() == 0)
        written();
}

void NetworkTicketJob::written()
{
    if (finished() || m_phase != Phase::Writing || m_socket->bytesToWrite() > 0)
        return;
    checkAcknowledged();
}

void NetworkTicketJob::checkAcknowledged()
{
    if (finished() || m_phase != Phase::Writing)
        return;
    if (unacknowledgedBytes(m_socket->socketDescriptor()) > 0) {
        if (!m_acknowledgement->isActive())
            m_acknowledgement->start();
        return;
    }
    m_acknowledgement->stop();
    m_phase = Phase::Closing;
    m_socket->disconnectFromHost();
    if (m_socket->state() == QAbstractSocket::UnconnectedState)
        closed();
}

void NetworkTicketJob::closed()
{
    if (finished())
        return;
    if (m_phase == Phase::Closing) {
        m_deadline->stop();
        succeed();
        return;
    }
    stop(QStringLiteral("la stampante ha chiuso la connessione a metà"));
}

void NetworkTicketJob::failed()
{
    if (finished())
        return;
    const QAbstractSocket::SocketError error = m_socket->error();
    switch (m_phase) {
    case Phase::Connecting:
        stop(connectionFault(error, m_socket->errorString()));
        break;
    case Phase::Writing:
        if (error == QAbstractSocket::RemoteHostClosedError)
            stop(QStringLiteral("la stampante ha chiuso la connessione a metà"));
        else
            stop(QStringLiteral("la connessione si è interrotta a metà (%1)").arg(m_socket->errorString()));
        break;
    case Phase::Closing:
        // Every byte was acknowledged before closing; how the printer ends the connection
        // does not change that.
        closed();
        break;
    }
}

void NetworkTicketJob::timedOut()
{
    if (finished())
        return;
    if (m_phase == Phase::Closing) {
        // Every byte was acknowledged; a printer slow to end the connection has its ticket.
        m_socket->disconnect(this);
        m_socket->abort();
        succeed();
        return;
    }
    const QString seconds = secondsText(m_timeoutMs);
    if (m_phase == Phase::Connecting)
        stop(QStringLiteral("nessuna risposta entro %1").arg(seconds));
    else
        stop(QStringLiteral("la stampante non ha ricevuto tutto entro %1").arg(seconds));
}

void NetworkTicketJob::stop(const QString &reason)
{
    m_deadline->stop();
    m_acknowledgement->stop();
    m_socket->disconnect(this);
    m_socket->abort();
    fail(reason);
}

} // namespace brisella
