#include "app/SingleInstance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QThread>

#include <chrono>
#include <cstdio>

namespace brisella {

namespace {

constexpr QByteArrayView kActivateRequest = "raise\n";
// A run that holds the lock has its socket listening within moments of starting; one that
// has not answered after this long hangs.
constexpr std::chrono::seconds kAnswerWait{5};

QString runtimeFolder()
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? QDir::tempPath() : runtime;
}

} // namespace

SingleInstance::SingleInstance(const QString &key, QObject *parent)
    : QObject(parent), m_socketName(QDir(runtimeFolder()).filePath(key)),
      m_lock(std::make_unique<QLockFile>(m_socketName + QStringLiteral(".lock")))
{
    // The lock lasts as long as the run; only a run that is gone leaves a stale one.
    m_lock->setStaleLockTime(0);
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::handOverToRunningInstance()
{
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
