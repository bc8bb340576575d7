#include "app/SingleInstance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QThread>

#include <cerrno>
#include <chrono>
#include <cstdio>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace brisella {

namespace {

constexpr QByteArrayView kActivateRequest = "raise\n";
// A run that holds the lock has its socket listening within moments of starting; one that
// has not answered after this long hangs.
constexpr std::chrono::seconds kAnswerWait{5};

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

} // namespace

SingleInstance::SingleInstance(const QString &key, QObject *parent) : QObject(parent)
{
    const QString folder = privateRuntimeFolder();
    if (folder.isEmpty())
        return;
    m_socketName = QDir(folder).filePath(key);
    m_lock = std::make_unique<QLockFile>(m_socketName + QStringLiteral(".lock"));
    // The lock lasts as long as the run; only a run that is gone leaves a stale one.
    m_lock->setStaleLockTime(0);
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::handOverToRunningInstance()
{
    if (!m_lock) {
        std::fputs(
            "brisella: nessuna cartella riservata all'utente per il controllo dell'avvio; impossibile verificare "
            "se Brisella è già avviato.\n",
            stderr);
        return false;
    }
    if (m_lock->tryLock(0)) {
        listen();
        return false;
    }
    if (m_lock->error() != QLockFile::LockFailedError) {
        // No lock can be made at all (no runtime folder): run without the guard.
        std::fputs("brisella: impossibile verificare se Brisella è già avviato.\n", stderr);
        return false;
    }

    // The first run may still be on its way to listening: ask until it answers.
    const QDeadlineTimer deadline(kAnswerWait);
    while (!deadline.hasExpired()) {
        QLocalSocket socket;
        socket.connectToServer(m_socketName);
        if (socket.waitForConnected(500)) {
            socket.write(kActivateRequest.data(), kActivateRequest.size());
            if (socket.waitForBytesWritten(2000)) {
                socket.disconnectFromServer();
                return true;
            }
        }
        QThread::msleep(100);
    }
    std::fputs("brisella: Brisella risulta già avviato ma non risponde; si avvia una nuova finestra.\n", stderr);
    return false;
}

void SingleInstance::listen()
{
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // The lock is ours, so a socket of that name was left by a run that is gone.
    QLocalServer::removeServer(m_socketName);
    if (!m_server->listen(m_socketName)) {
        std::fprintf(stderr, "brisella: %s\n", m_server->errorString().toLocal8Bit().constData());
        return;
    }
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = m_server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            // The request is one short line; it is looked for once the whole of it is in.
            const auto readRequest = [this, socket] {
                if (socket->bytesAvailable() < kActivateRequest.size())
                    return;
                if (socket->readAll().contains(kActivateRequest))
                    Q_EMIT activationRequested();
            };
            connect(socket, &QLocalSocket::readyRead, this, readRequest);
            readRequest();
        }
    });
}

} // namespace brisella
