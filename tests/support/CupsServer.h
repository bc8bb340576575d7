#pragma once

// A real CUPS scheduler of the test's own: cupsd started in the foreground with a private
// configuration in a temporary folder, listening on 127.0.0.1 at a free port, with no
// authentication for the local machine. Its queues are added with the real lpadmin, and
// CUPS_SERVER points lp (and so the program) at it while it runs; nothing of the machine's
// own printing is read or changed.
//
// cupsd refuses to run its backends as root: started by root (CI) it runs them as its
// default user lp, which is why the folder is opened to others for reading; started by
// anyone else it runs them as that user. A machine without cupsd, without CUPS's socket
// backend or where it will not start gets the reason from start(), for the test to skip.

#include <QByteArray>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>

#ifdef Q_OS_LINUX
#include <csignal>
#include <sys/prctl.h>
#endif

class CupsServer
{
public:
    CupsServer() = default;
    ~CupsServer() { stop(); }
    CupsServer(const CupsServer &) = delete;
    CupsServer &operator=(const CupsServer &) = delete;

    // Empty once the scheduler answers; otherwise why it could not be started.
    QString start()
    {
        const QStringList systemFolders = {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")};
        const QString cupsd = findProgram(QStringLiteral("cupsd"), systemFolders);
        m_lpadmin = findProgram(QStringLiteral("lpadmin"), systemFolders);
        if (cupsd.isEmpty() || m_lpadmin.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("lp")).isEmpty())
            return QStringLiteral("CUPS is not installed (cups-daemon, cups-client)");
        if (!QFile::exists(QStringLiteral("/usr/lib/cups/backend/socket"))
            && !QFile::exists(QStringLiteral("/usr/libexec/cups/backend/socket")))
            return QStringLiteral("CUPS's socket backend is not installed (Debian package cups)");
        if (!m_dir.isValid())
            return QStringLiteral("no temporary folder");

        const QString root = m_dir.path();
        QFile::setPermissions(root, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                        | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
        for (const char *folder : {"spool", "tmp", "cache", "state", "log"})
            QDir(root).mkpath(QString::fromLatin1(folder));
        m_port = freePort();
        if (m_port == 0)
            return QStringLiteral("no free port on 127.0.0.1");

        const QString listen = QStringLiteral("127.0.0.1:%1").arg(m_port);
        const QByteArray settings = "Listen " + listen.toUtf8()
                                    + "\n"
                                      "LogLevel debug\n"
                                      "WebInterface No\n"
                                      "Browsing No\n"
                                      "DefaultAuthType None\n"
                                      "<Location />\n  Order allow,deny\n  Allow from 127.0.0.1\n</Location>\n"
                                      "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n";
        const QByteArray rootBytes = QFile::encodeName(root);
        const QByteArray files = "ServerRoot " + rootBytes + "\n" +               //
                                 "RequestRoot " + rootBytes + "/spool\n" +        //
                                 "TempDir " + rootBytes + "/tmp\n" +              //
                                 "CacheDir " + rootBytes + "/cache\n" +           //
                                 "StateDir " + rootBytes + "/state\n" +           //
                                 "AccessLog " + rootBytes + "/log/access_log\n" + //
                                 "ErrorLog " + rootBytes + "/log/error_log\n" +   //
                                 "PageLog " + rootBytes + "/log/page_log\n" +     //
                                 "Printcap " + rootBytes + "/printcap\n";
        if (!write(root + QStringLiteral("/cupsd.conf"), settings)
            || !write(root + QStringLiteral("/cups-files.conf"), files))
            return QStringLiteral("the configuration could not be written");

#ifdef Q_OS_LINUX
        // A test that crashes takes its scheduler with it.
        m_cupsd.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
#endif
        m_cupsd.setProcessChannelMode(QProcess::MergedChannels);
        m_cupsd.start(cupsd, {QStringLiteral("-f"), QStringLiteral("-c"), root + QStringLiteral("/cupsd.conf"),
                              QStringLiteral("-s"), root + QStringLiteral("/cups-files.conf")});
        if (!m_cupsd.waitForStarted(5000))
            return QStringLiteral("cupsd did not start: ") + m_cupsd.errorString();

        const QDeadlineTimer deadline(10000);
        while (!answers()) {
            if (m_cupsd.state() == QProcess::NotRunning || deadline.hasExpired()) {
                const QString why = QStringLiteral("cupsd would not serve: ")
                                    + QString::fromLocal8Bit(m_cupsd.readAll())
                                    + QString::fromLocal8Bit(log().right(2000));
                stop();
                return why;
            }
            QThread::msleep(50);
        }
        m_hadServer = qEnvironmentVariableIsSet("CUPS_SERVER");
        m_previousServer = qgetenv("CUPS_SERVER");
        qputenv("CUPS_SERVER", server().toUtf8());
        m_environmentSet = true;
        return {};
    }

    // "127.0.0.1:PORT", as CUPS_SERVER and lpadmin -h name it.
    QString server() const
    {
        return QStringLiteral("127.0.0.1:%1").arg(m_port);
    }

    // A raw queue (no driver: the bytes go to the device as they come). Empty when added;
    // otherwise lpadmin's complaint.
    QString addRawQueue(const QString &queue, const QString &deviceUri)
    {
        QProcess lpadmin;
        lpadmin.setProcessChannelMode(QProcess::MergedChannels);
        lpadmin.start(m_lpadmin, {QStringLiteral("-h"), server(), QStringLiteral("-p"), queue, QStringLiteral("-E"),
                                  QStringLiteral("-v"), deviceUri, QStringLiteral("-m"), QStringLiteral("raw")});
        if (!lpadmin.waitForFinished(10000)) {
            lpadmin.kill();
            lpadmin.waitForFinished();
            return QStringLiteral("lpadmin did not finish");
        }
        // It warns that raw queues are deprecated even when it adds one.
        if (lpadmin.exitStatus() != QProcess::NormalExit || lpadmin.exitCode() != 0)
            return QStringLiteral("lpadmin: ") + QString::fromLocal8Bit(lpadmin.readAll());
        return {};
    }

    // The scheduler's own log, for a test that fails to say what CUPS did.
    QByteArray log() const
    {
        QFile file(m_dir.path() + QStringLiteral("/log/error_log"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    void stop()
    {
        if (m_environmentSet) {
            if (m_hadServer)
                qputenv("CUPS_SERVER", m_previousServer);
            else
                qunsetenv("CUPS_SERVER");
            m_environmentSet = false;
        }
        if (m_cupsd.state() == QProcess::NotRunning)
            return;
        m_cupsd.terminate();
        if (!m_cupsd.waitForFinished(5000)) {
            m_cupsd.kill();
            m_cupsd.waitForFinished(5000);
        }
    }

private:
    static QString findProgram(const QString &name, const QStringList &folders)
    {
        const QString found = QStandardPaths::findExecutable(name);
        return found.isEmpty() ? QStandardPaths::findExecutable(name, folders) : found;
    }

    static quint16 freePort()
    {
        QTcpServer probe;
        return probe.listen(QHostAddress::LocalHost, 0) ? probe.serverPort() : quint16(0);
    }

    static bool write(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }

    bool answers() const
    {
        QTcpSocket probe;
        probe.connectToHost(QHostAddress::LocalHost, m_port);
        return probe.waitForConnected(200);
    }

    QTemporaryDir m_dir;
    QProcess m_cupsd;
    QString m_lpadmin;
    quint16 m_port = 0;
    bool m_hadServer = false;
    bool m_environmentSet = false;
    QByteArray m_previousServer;
};
