#include "printing/DeviceTicketJob.h"

#include <QFile>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <ctime>

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace brisella {

namespace {

// How often a serial printer's port is asked whether its last bytes have gone out.
constexpr int kDrainPollMs = 5;

QString openFault(int error, const QString &path)
{
    switch (error) {
    case EACCES:
    case EPERM:
        return QStringLiteral("permesso negato su %1: l'utente deve far parte del gruppo lp").arg(path);
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("il dispositivo %1 non c'è: la stampante è scollegata?").arg(path);
    case ENXIO:
    case ENODEV:
        return QStringLiteral("il dispositivo %1 non risponde: la stampante è spenta o scollegata?").arg(path);
    case EBUSY:
        return QStringLiteral("il dispositivo %1 è occupato da un altro programma").arg(path);
    case EISDIR:
        return QStringLiteral("%1 è una cartella, non il dispositivo di una stampante").arg(path);
    default:
        return QStringLiteral("impossibile aprire %1 (%2)").arg(path, qt_error_string(error));
    }
}

QString writeFault(int error, const QString &path)
{
    switch (error) {
    case EIO:
    case ENODEV:
    case ENXIO:
    case EPIPE:
        return QStringLiteral("il dispositivo %1 si è interrotto a metà: la stampante è stata spenta o scollegata?")
            .arg(path);
    default:
        return QStringLiteral("errore di scrittura su %1 (%2)").arg(path, qt_error_string(error));
    }
}

// write() without the SIGPIPE a FIFO whose reader has gone raises, which would end the whole
// program: the signal is held back for this thread during the call and, if the write raised
// it, taken off again, so that only EPIPE remains.
ssize_t writeWithoutSigpipe(int fd, const char *data, size_t size)
{
    sigset_t pipeOnly;
    sigemptyset(&pipeOnly);
    sigaddset(&pipeOnly, SIGPIPE);
    sigset_t previous;
    pthread_sigmask(SIG_BLOCK, &pipeOnly, &previous);
    const ssize_t written = ::write(fd, data, size);
    const int error = errno;
    if (written < 0 && error == EPIPE) {
        const timespec noWait{0, 0};
        sigtimedwait(&pipeOnly, nullptr, &noWait);
    }
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    errno = error;
    return written;
}

} // namespace

DeviceTicketJob::DeviceTicketJob(QString path, QByteArray bytes, int timeoutMs, QObject *receiver, Done done)
    : TicketJob(receiver, std::move(done)), m_path(std::move(path)), m_bytes(std::move(bytes)), m_timeoutMs(timeoutMs),
      m_deadline(new QTimer(this)), m_drain(new QTimer(this))
{
    m_deadline->setTimerType(Qt::PreciseTimer);
    m_deadline->setSingleShot(true);
    m_drain->setInterval(kDrainPollMs);
    connect(m_deadline, &QTimer::timeout, this, &DeviceTicketJob::timedOut);
    connect(m_drain, &QTimer::timeout, this, &DeviceTicketJob::checkDrained);
}

DeviceTicketJob::~DeviceTicketJob()
{
    closeDevice(true);
}

void DeviceTicketJob::start()
{
    m_deadline->start(m_timeoutMs);
    // Without O_NONBLOCK a printer that is off would hold the open, and the screen, for as
    // long as the driver likes; without O_NOCTTY a serial port could become the program's
    // controlling terminal.
    m_fd = ::open(QFile::encodeName(m_path).constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (m_fd < 0) {
        stop(openFault(errno, m_path));
        return;
    }
    struct stat info = {};
    if (::fstat(m_fd, &info) != 0 || !(S_ISCHR(info.st_mode) || S_ISFIFO(info.st_mode))) {
        stop(QStringLiteral("%1 non è il dispositivo di una stampante").arg(m_path));
        return;
    }
    m_terminal = ::isatty(m_fd) == 1;
    m_notifier = new QSocketNotifier(static_cast<qintptr>(m_fd), QSocketNotifier::Write, this);
    m_notifier->setEnabled(false);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] {
        m_notifier->setEnabled(false);
        if (m_written < m_bytes.size())
            writeSome();
        else
            checkDrained();
    });
    writeSome();
}

void DeviceTicketJob::writeSome()
{
    while (!finished() && m_written < m_bytes.size()) {
        const ssize_t written =
            writeWithoutSigpipe(m_fd, m_bytes.constData() + m_written, static_cast<size_t>(m_bytes.size() - m_written));
        if (written > 0) {
            m_written += written;
            continue;
        }
        const int error = errno;
        if (written < 0 && error == EINTR)
            continue;
        if (written == 0 || error == EAGAIN || error == EWOULDBLOCK) {
            // The device's buffer is full: the rest goes when it has room again.
            m_notifier->setEnabled(true);
            return;
        }
        stop(writeFault(error, m_path));
        return;
    }
    checkDrained();
}

void DeviceTicketJob::checkDrained()
{
    if (finished())
        return;
    // Closing the device too early loses the end of the ticket: the USB printer driver drops
    // a transfer still in flight, and a serial port would hold the close until its output
    // has gone. So the ticket counts as delivered once the device has taken the last bytes.
    if (m_terminal) {
        int pending = 0;
        if (::ioctl(m_fd, TIOCOUTQ, &pending) == 0 && pending > 0) {
            if (!m_drain->isActive())
                m_drain->start();
            return;
        }
    }
    m_drain->stop();
    pollfd ready = {m_fd, POLLOUT, 0};
    if (::poll(&ready, 1, 0) < 0 || (ready.revents & (POLLERR | POLLHUP | POLLNVAL)) != 0) {
        stop(writeFault(EIO, m_path));
        return;
    }
    if ((ready.revents & POLLOUT) == 0) {
        m_notifier->setEnabled(true);
        return;
    }
    m_deadline->stop();
    closeDevice(false);
    succeed();
}

void DeviceTicketJob::timedOut()
{
    if (finished())
        return;
    stop(QStringLiteral("il dispositivo %1 non ha ricevuto tutto entro %2").arg(m_path, secondsText(m_timeoutMs)));
}

void DeviceTicketJob::stop(const QString &reason)
{
    m_deadline->stop();
    m_drain->stop();
    closeDevice(true);
    fail(reason);
}

void DeviceTicketJob::closeDevice(bool discardPending)
{
    if (m_notifier != nullptr) {
        // Disabled at once, so that the closed descriptor is never watched; deleted later,
        // since this may run inside the notifier's own signal.
        m_notifier->setEnabled(false);
        m_notifier->deleteLater();
        m_notifier = nullptr;
    }
    if (m_fd < 0)
        return;
    // A serial port closed with output still queued waits for it, up to half a minute.
    if (discardPending && m_terminal)
        ::tcflush(m_fd, TCOFLUSH);
    ::close(m_fd);
    m_fd = -1;
}

} // namespace brisella
