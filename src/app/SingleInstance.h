#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

class QSocketNotifier;

namespace brisella {

// One run of the program per user and data folder on this machine. Started from the menu a
// second time, the program finds the run already there and asks it to come to the front
// instead of opening a second till on the same files. Tills on other machines sharing the
// folder are not seen (the socket is local), and are meant to work side by side.
//
// The first run holds a lock file and listens on a local socket, both named by the key in a
// folder that only this user can write (the session's runtime folder, else a folder of the
// user's own made closed to the others): another account can neither take the names first
// nor answer in the first run's place. The lock is the system's own lock on the open file,
// which ends with the process that holds it: a run that crashed holds nothing, and its
// socket is taken over. Without such a folder the run goes ahead unguarded, saying so.
//
// The lock and the socket are the system's own, not Qt's lock file and local server: those
// cost the start a flush of the lock file to the disk (two after a crash) and a network
// library with its dependencies, all before the login could appear.
class SingleInstance final : public QObject
{
    Q_OBJECT
public:
    explicit SingleInstance(const QString &key, QObject *parent = nullptr);
    ~SingleInstance() override;

    // True when another run holds the key and was asked to come to the front: this run should
    // end. False when this run is the first (it now holds the key and listens), or when the
    // other run does not answer within a few seconds (it hangs: this run goes ahead rather than
    // leave the user without a till).
    bool handOverToRunningInstance();

Q_SIGNALS:
    // Another start asked this run to come to the front.
    void activationRequested();

private:
    void listen();
    void acceptConnections();

    QByteArray m_socketPath;
    int m_lockFile = -1;
    int m_server = -1;
    QSocketNotifier *m_serverNotifier = nullptr;
};

} // namespace brisella
