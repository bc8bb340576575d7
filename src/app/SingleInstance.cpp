#include "app/SingleInstance.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QSysInfo>
#include <QThread>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace brisella {

namespace {

constexpr QByteArrayView kActivateRequest = "raise\n";
// A run that holds the lock has its socket listening within moments of starting; one that
// has not answered after this long hangs.
constexpr std::chrono::seconds kAnswerWait{5};
// More than any request: a connection that sends this much without asking is dropped.
constexpr qsizetype kLongestRequest = 256;

#ifdef Q_OS_UNIX

// Only this user may create, replace or remove names in the folder: a folder (not a link to
// one), owned by this user, that no one else can write.
bool isOwnPrivateFolder(const QByteArray &path)
{
    struct stat st
    {};
    return ::lstat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid()
           && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// A folder of this user's own at path: made closed to everybody else, or, if it is there
// already, taken only when it is this user's and then closed to the others. One that another
// account made first is never used.
bool makeOwnPrivateFolder(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    if (::mkdir(native.constData(), S_IRWXU) != 0 && errno != EEXIST)
        return false;
    // Looked at and closed through one descriptor, so that what is checked is what is changed.
    const int fd = ::open(native.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st
    {};
    const bool ours = ::fstat(fd, &st) == 0 && st.st_uid == ::geteuid()
                      && ((st.st_mode & 07777) == S_IRWXU || ::fchmod(fd, S_IRWXU) == 0);
    ::close(fd);
    return ours && isOwnPrivateFolder(native);
}

#endif

// Where the lock and the socket live. Anyone who could make names there could take them
// first: make this till exit at every start and receive its requests. So only a folder that
// this user alone can write: the session's runtime folder when it is one; else a folder of
// the user's own in the temporary folder, whose predictable name another account may have
// taken; else one in the user's cache folder. Empty when there is none.
QString privateRuntimeFolder()
{
#ifdef Q_OS_UNIX
    const QString session = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (QDir::isAbsolutePath(session) && isOwnPrivateFolder(QFile::encodeName(session)))
        return session;
    const QString own = QStringLiteral("brisella-") + QString::number(::geteuid());
    const QString temporary = QDir(QDir::tempPath()).filePath(own);
    if (makeOwnPrivateFolder(temporary))
        return temporary;
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (!cache.isEmpty() && QDir().mkpath(cache)) {
        const QString folder = QDir(cache).filePath(own);
        if (makeOwnPrivateFolder(folder))
            return folder;
    }
    return {};
#else
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
#endif
}

#ifdef Q_OS_UNIX

// Who holds the lock, in the lines Qt's own lock files have (process id, program, machine),
// which earlier versions of the program read: a start of one of those then sees that a lock
// left by a run that is gone is free, instead of waiting for that run to answer. A hint
// only, so it is not flushed to the disk: the lock itself is the system's lock on the file.
void writeLockOwner(int lockFile)
{
    const QByteArray owner = QByteArray::number(QCoreApplication::applicationPid()) + '\n'
                             + QFile::encodeName(QFileInfo(QCoreApplication::applicationFilePath()).fileName()) + '\n'
                             + QSysInfo::machineHostName().toUtf8() + '\n';
    if (::ftruncate(lockFile, 0) == 0 && ::pwrite(lockFile, owner.constData(), size_t(owner.size()), 0) < 0)
        std::fputs("brisella: impossibile scrivere il file di blocco dell'avvio.\n", stderr);
}

// The socket's address; false when the path does not fit in one.
bool socketAddress(const QByteArray &path, sockaddr_un *address)
{
    *address = {};
    address->sun_family = AF_UNIX;
    if (path.isEmpty() || path.size() >= qsizetype(sizeof address->sun_path))
        return false;
    std::memcpy(address->sun_path, path.constData(), size_t(path.size()));
    return true;
}

// Connects to the socket at path and sends the request to come to the front; false when no
// run listens there or it took the request too slowly.
bool sendActivateRequest(const QByteArray &path)
{
    sockaddr_un address;
    if (!socketAddress(path, &address))
        return false;
    const int client = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (client < 0)
        return false;
    // A run that hangs must not hold this start up for good (the wait covers the connection too).
    const timeval wait{2, 0};
    ::setsockopt(client, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
    bool sent = ::connect(client, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    qsizetype written = 0;
    while (sent && written < kActivateRequest.size()) {
        const ssize_t n =
            ::send(client, kActivateRequest.data() + written, size_t(kActivateRequest.size() - written), MSG_NOSIGNAL);
        if (n > 0)
            written += n;
        else if (n < 0 && errno == EINTR)
            continue;
        else
            sent = false;
    }
    ::close(client);
    return sent;
}

#endif

} // namespace

SingleInstance::SingleInstance(const QString &key, QObject *parent) : QObject(parent)
{
    const QString folder = privateRuntimeFolder();
    if (!folder.isEmpty())
        m_socketPath = QFile::encodeName(QDir(folder).filePath(key));
}

SingleInstance::~SingleInstance()
{
#ifdef Q_OS_UNIX
    if (m_server >= 0) {
        delete m_serverNotifier;
        ::close(m_server);
        // Still under the lock: the name is this run's to take away.
        ::unlink(m_socketPath.constData());
    }
    // Closing the file ends the lock; the file stays for the next run.
    if (m_lockFile >= 0)
        ::close(m_lockFile);
#endif
}

bool SingleInstance::handOverToRunningInstance()
{
    if (m_socketPath.isEmpty()) {
        std::fputs(
            "brisella: nessuna cartella riservata all'utente per il controllo dell'avvio; impossibile verificare "
            "se Brisella è già avviato.\n",
            stderr);
        return false;
    }
#ifdef Q_OS_UNIX
    const QByteArray lockPath = m_socketPath + ".lock";
    const int lock = ::open(lockPath.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
    int locked = -1;
    if (lock >= 0) {
        do
            locked = ::flock(lock, LOCK_EX | LOCK_NB);
        while (locked != 0 && errno == EINTR);
    }
    if (locked == 0) {
        m_lockFile = lock;
        writeLockOwner(lock);
        listen();
        return false;
    }
    const bool heldByAnother = lock >= 0 && errno == EWOULDBLOCK;
    if (lock >= 0)
        ::close(lock);
    if (!heldByAnother) {
        // No lock can be made at all: run without the guard.
        std::fputs("brisella: impossibile verificare se Brisella è già avviato.\n", stderr);
        return false;
    }

    // The first run may still be on its way to listening: ask until it answers.
    const QDeadlineTimer deadline(kAnswerWait);
    while (!deadline.hasExpired()) {
        if (sendActivateRequest(m_socketPath))
            return true;
        QThread::msleep(100);
    }
    std::fputs("brisella: Brisella risulta già avviato ma non risponde; si avvia una nuova finestra.\n", stderr);
#else
    std::fputs("brisella: impossibile verificare se Brisella è già avviato.\n", stderr);
#endif
    return false;
}

void SingleInstance::listen()
{
#ifdef Q_OS_UNIX
    const auto fail = [this](const char *why) {
        std::fprintf(stderr, "brisella: impossibile ricevere le richieste di un nuovo avvio su %s: %s\n",
                     m_socketPath.constData(), why);
    };
    sockaddr_un address;
    if (!socketAddress(m_socketPath, &address)) {
        fail("nome troppo lungo");
        return;
    }
    const int server = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (server < 0) {
        fail(std::strerror(errno));
        return;
    }
    // The lock is ours, so a socket of that name was left by a run that is gone.
    ::unlink(m_socketPath.constData());
    if (::bind(server, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0
        || ::chmod(m_socketPath.constData(), S_IRUSR | S_IWUSR) != 0 || ::listen(server, 8) != 0) {
        fail(std::strerror(errno));
        ::close(server);
        return;
    }
    m_server = server;
    m_serverNotifier = new QSocketNotifier(server, QSocketNotifier::Read, this);
    connect(m_serverNotifier, &QSocketNotifier::activated, this, &SingleInstance::acceptConnections);
#endif
}

void SingleInstance::acceptConnections()
{
#ifdef Q_OS_UNIX
    for (;;) {
        const int client = ::accept4(m_server, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (client < 0) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            return; // none left, or the next call tries again
        }
        // The request is one short line; it is looked for once the whole of it is in.
        auto *notifier = new QSocketNotifier(client, QSocketNotifier::Read, this);
        auto received = std::make_shared<QByteArray>();
        connect(notifier, &QSocketNotifier::activated, this, [this, notifier, client, received] {
            bool open = true;
            char buffer[64];
            while (open && received->size() <= kLongestRequest) {
                const ssize_t n = ::read(client, buffer, sizeof buffer);
                if (n > 0)
                    received->append(buffer, n);
                else if (n < 0 && errno == EINTR)
                    continue;
                else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
                    break;
                else
                    open = false;
            }
            const bool asked = received->contains(kActivateRequest);
            if (open && !asked && received->size() <= kLongestRequest)
                return; // more to come
            notifier->setEnabled(false);
            notifier->deleteLater();
            ::close(client);
            if (asked)
                Q_EMIT activationRequested();
        });
    }
#endif
}

} // namespace brisella
