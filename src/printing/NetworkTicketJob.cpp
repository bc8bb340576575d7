#include "printing/NetworkTicketJob.h"

#include <QFutureWatcher>
#include <QSocketNotifier>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#ifdef Q_OS_LINUX
#include <linux/sockios.h>
#include <sys/ioctl.h>
#endif

namespace brisella {

// One address the printer's name stands for, as the system's resolver gave it.
struct PrinterAddress
{
    int family = AF_UNSPEC;
    sockaddr_storage address{};
    socklen_t length = 0;
};

namespace {

// How often the kernel is asked whether the printer has acknowledged the last bytes. On a
// LAN it has by the first look; a printer that stopped reading never does, and the deadline
// ends the wait.
constexpr int kAcknowledgementPollMs = 5;

constexpr QStringView kHalfWayReason = u"la stampante ha chiuso la connessione a metà";

// Bytes sent but not yet acknowledged by the other side, or not sent at all.
int unacknowledgedBytes(int descriptor)
{
#ifdef Q_OS_LINUX
    int pending = 0;
    if (descriptor >= 0 && ::ioctl(descriptor, SIOCOUTQ, &pending) == 0)
        return pending;
#else
    Q_UNUSED(descriptor);
#endif
    return 0;
}

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QString connectionFault(int error)
{
    switch (error) {
    case ECONNREFUSED:
        return QStringLiteral("connessione rifiutata: la stampante è spenta o l'indirizzo è sbagliato");
    case ENETUNREACH:
    case EHOSTUNREACH:
    case ENETDOWN:
    case EHOSTDOWN:
        return QStringLiteral("la stampante non è raggiungibile in rete: controllare il cavo e l'indirizzo");
    default:
        return QStringLiteral("errore di rete (%1)").arg(systemError(error));
    }
}

struct Resolution
{
    QList<PrinterAddress> addresses;
    QString fault;
};

// The resolver may wait on the network for a name: it runs away from the screen's thread.
Resolution resolve(const QByteArray &host, quint16 port)
{
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_ADDRCONFIG | AI_NUMERICSERV;
    addrinfo *found = nullptr;
    const QByteArray service = QByteArray::number(port);
    const int status = ::getaddrinfo(host.constData(), service.constData(), &hints, &found);
    Resolution resolution;
    if (status != 0) {
        resolution.fault = status == EAI_SYSTEM ? QStringLiteral("errore di rete (%1)").arg(systemError(errno))
                                                : QStringLiteral("indirizzo non trovato");
        return resolution;
    }
    for (const addrinfo *entry = found; entry; entry = entry->ai_next) {
        if (entry->ai_addrlen > sizeof(sockaddr_storage))
            continue;
        PrinterAddress address;
        address.family = entry->ai_family;
        address.length = entry->ai_addrlen;
        std::memcpy(&address.address, entry->ai_addr, entry->ai_addrlen);
        resolution.addresses.append(address);
    }
    ::freeaddrinfo(found);
    if (resolution.addresses.isEmpty())
        resolution.fault = QStringLiteral("indirizzo non trovato");
    return resolution;
}

} // namespace

NetworkTicketJob::NetworkTicketJob(QString host, quint16 port, QByteArray bytes, int timeoutMs, QObject *receiver,
                                   Done done)
    : TicketJob(receiver, std::move(done)), m_host(std::move(host)), m_port(port), m_bytes(std::move(bytes)),
      m_timeoutMs(timeoutMs), m_deadline(new QTimer(this)), m_acknowledgement(new QTimer(this))
{
    // A coarse timer may fire a twentieth early; the printer gets its whole time-out.
    m_deadline->setTimerType(Qt::PreciseTimer);
    m_deadline->setSingleShot(true);
    m_acknowledgement->setInterval(kAcknowledgementPollMs);
    connect(m_deadline, &QTimer::timeout, this, &NetworkTicketJob::timedOut);
    connect(m_acknowledgement, &QTimer::timeout, this, &NetworkTicketJob::checkAcknowledged);
}

NetworkTicketJob::~NetworkTicketJob()
{
    closeSocket();
}

void NetworkTicketJob::start()
{
    m_phase = Phase::Resolving;
    m_deadline->start(m_timeoutMs);
    // The watcher goes with the job: a lookup that ends after the time-out reports to nobody.
    auto *lookup = new QFutureWatcher<Resolution>(this);
    connect(lookup, &QFutureWatcher<Resolution>::finished, this, [this, lookup] {
        const Resolution resolution = lookup->result();
        lookup->deleteLater();
        resolved(resolution.addresses, resolution.fault);
    });
    lookup->setFuture(QtConcurrent::run(resolve, m_host.toUtf8(), m_port));
}

void NetworkTicketJob::resolved(const QList<PrinterAddress> &addresses, const QString &fault)
{
    if (finished())
        return;
    if (addresses.isEmpty()) {
        stop(fault);
        return;
    }
    m_addresses = addresses;
    m_phase = Phase::Connecting;
    connectNext();
}

// Each address of the name in turn, as the resolver ordered them; the last one's fault is told.
void NetworkTicketJob::connectNext()
{
    closeSocket();
    while (!m_addresses.isEmpty()) {
        const PrinterAddress address = m_addresses.takeFirst();
        m_socket = ::socket(address.family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (m_socket < 0) {
            m_lastFault = connectionFault(errno);
            continue;
        }
        if (::connect(m_socket, reinterpret_cast<const sockaddr *>(&address.address), address.length) == 0) {
            connectFinished();
            return;
        }
        if (errno == EINPROGRESS) {
            m_writable = new QSocketNotifier(m_socket, QSocketNotifier::Write, this);
            connect(m_writable, &QSocketNotifier::activated, this, &NetworkTicketJob::connectFinished);
            return;
        }
        m_lastFault = connectionFault(errno);
        closeSocket();
    }
    stop(m_lastFault.isEmpty() ? QStringLiteral("indirizzo non trovato") : m_lastFault);
}

void NetworkTicketJob::connectFinished()
{
    if (finished() || m_phase != Phase::Connecting)
        return;
    int error = 0;
    socklen_t length = sizeof(error);
    if (::getsockopt(m_socket, SOL_SOCKET, SO_ERROR, &error, &length) != 0)
        error = errno;
    if (error != 0) {
        m_lastFault = connectionFault(error);
        connectNext();
        return;
    }
    // The printer answered; the ticket has a time-out of its own from here.
    m_phase = Phase::Writing;
    m_deadline->start(m_timeoutMs);
    if (!m_writable)
        m_writable = new QSocketNotifier(m_socket, QSocketNotifier::Write, this);
    m_writable->disconnect(this);
    connect(m_writable, &QSocketNotifier::activated, this, &NetworkTicketJob::writeMore);
    // Some printers answer with their status; nobody here reads it, so it must not pile up.
    m_readable = new QSocketNotifier(m_socket, QSocketNotifier::Read, this);
    connect(m_readable, &QSocketNotifier::activated, this, &NetworkTicketJob::readAvailable);
    writeMore();
}

// In one connection: a printer that gets a ticket in pieces over several connections may print
// another till's ticket in the middle of it.
void NetworkTicketJob::writeMore()
{
    if (finished() || m_phase != Phase::Writing)
        return;
    while (m_sent < m_bytes.size()) {
        const ssize_t written =
            ::send(m_socket, m_bytes.constData() + m_sent, static_cast<size_t>(m_bytes.size() - m_sent), MSG_NOSIGNAL);
        if (written > 0) {
            m_sent += written;
            continue;
        }
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return; // the notifier calls again when the socket takes more
        if (written < 0 && (errno == EPIPE || errno == ECONNRESET))
            stop(kHalfWayReason.toString());
        else
            stop(QStringLiteral("la connessione si è interrotta a metà (%1)").arg(systemError(errno)));
        return;
    }
    m_writable->setEnabled(false);
    checkAcknowledged();
}

void NetworkTicketJob::readAvailable()
{
    if (finished())
        return;
    char discarded[512];
    for (;;) {
        const ssize_t read = ::recv(m_socket, discarded, sizeof(discarded), 0);
        if (read > 0)
            continue;
        if (read < 0 && errno == EINTR)
            continue;
        if (read < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return;
        // The printer ended the connection: fine once it has every byte, else it broke off.
        if (read == 0 && m_sent == m_bytes.size() && unacknowledgedBytes(m_socket) == 0) {
            checkAcknowledged();
            return;
        }
        if (read == 0 || errno == ECONNRESET || errno == EPIPE)
            stop(kHalfWayReason.toString());
        else
            stop(QStringLiteral("la connessione si è interrotta a metà (%1)").arg(systemError(errno)));
        return;
    }
}

void NetworkTicketJob::checkAcknowledged()
{
    if (finished() || m_phase != Phase::Writing || m_sent < m_bytes.size())
        return;
    if (unacknowledgedBytes(m_socket) > 0) {
        if (!m_acknowledgement->isActive())
            m_acknowledgement->start();
        return;
    }
    // Every byte is with the printer: how it ends the connection does not change that.
    m_acknowledgement->stop();
    m_deadline->stop();
    closeSocket();
    succeed();
}

void NetworkTicketJob::timedOut()
{
    if (finished())
        return;
    const QString seconds = secondsText(m_timeoutMs);
    if (m_phase == Phase::Writing)
        stop(QStringLiteral("la stampante non ha ricevuto tutto entro %1").arg(seconds));
    else
        stop(QStringLiteral("nessuna risposta entro %1").arg(seconds));
}

void NetworkTicketJob::closeSocket()
{
    // A notifier may be the one whose signal is being handled: it goes once that is over.
    for (QSocketNotifier *notifier : {m_readable, m_writable}) {
        if (notifier) {
            notifier->setEnabled(false);
            notifier->disconnect(this);
            notifier->deleteLater();
        }
    }
    m_readable = nullptr;
    m_writable = nullptr;
    if (m_socket >= 0) {
        ::close(m_socket);
        m_socket = -1;
    }
}

void NetworkTicketJob::stop(const QString &reason)
{
    m_deadline->stop();
    m_acknowledgement->stop();
    closeSocket();
    fail(reason);
}

} // namespace brisella
