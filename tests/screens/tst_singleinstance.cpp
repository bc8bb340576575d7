#include "core/DataFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <memory>
#include <vector>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

namespace {

// The program, started as from the desktop's menu, with a home and runtime folder of the test's
// own so that nothing of the user's is read or written.
class Run
{
public:
    Run(const QTemporaryDir &home, const QString &folder)
        : Run(home, folder, [&home](QProcessEnvironment &environment) {
              environment.insert(u"XDG_RUNTIME_DIR"_s, home.filePath(u"run"_s));
          })
    {}
    // The same, with the environment's runtime and temporary folders as `setUp` leaves them.
    template <typename SetUp>
    Run(const QTemporaryDir &home, const QString &folder, SetUp setUp)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        environment.insert(u"BRISELLA_STARTUP_PROBE"_s, u"1"_s);
        environment.insert(u"HOME"_s, home.path());
        environment.insert(u"XDG_CONFIG_HOME"_s, home.filePath(u"config"_s));
        environment.insert(u"XDG_DATA_HOME"_s, home.filePath(u"data"_s));
        environment.remove(u"XDG_CACHE_HOME"_s);
        setUp(environment);
        m_process.setProcessEnvironment(environment);
        m_process.start(QStringLiteral(BRISELLA_EXECUTABLE), {u"--folder"_s, folder});
    }
    ~Run()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }
    Run(const Run &) = delete;
    Run &operator=(const Run &) = delete;

    // Waits for the probe's line that starts with `prefix`.
    bool said(const QByteArray &prefix)
    {
        while (!m_output.contains(prefix)) {
            if (!m_process.waitForReadyRead(60000))
                return false;
            m_output += m_process.readAllStandardOutput();
        }
        return true;
    }
    QProcess &process() { return m_process; }
    QByteArray output() const { return m_output; }

private:
    QProcess m_process;
    QByteArray m_output;
};

#ifdef Q_OS_UNIX

// The other account, played by this test program run under that account's uid: holds the lock
// and listens on the socket at each of the names (a socket's path; its lock is "<name>.lock"),
// says "squatting", then tells of every connection and of whatever it is sent, until killed.
int squat(const QStringList &names)
{
    std::vector<std::unique_ptr<QLockFile>> locks;
    for (const QString &name : names) {
        auto lock = std::make_unique<QLockFile>(name + u".lock"_s);
        lock->setStaleLockTime(0);
        auto *server = new QLocalServer(QCoreApplication::instance());
        server->setSocketOptions(QLocalServer::WorldAccessOption);
        if (!lock->tryLock(0) || !server->listen(name)) {
            std::fprintf(stderr, "squatter: %s cannot be taken\n", qPrintable(name));
            return 1;
        }
        locks.push_back(std::move(lock));
        QObject::connect(server, &QLocalServer::newConnection, server, [server] {
            while (QLocalSocket *socket = server->nextPendingConnection()) {
                std::printf("connected %s\n", qPrintable(server->fullServerName()));
                std::fflush(stdout);
                QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket] {
                    std::printf("received %s\n", socket->readAll().toHex().constData());
                    std::fflush(stdout);
                });
            }
        });
    }
    std::printf("squatting\n");
    std::fflush(stdout);
    return QCoreApplication::exec();
}

#endif

} // namespace

// A second start on the same data folder brings the first run forward and ends; a start on
// another folder is a till of its own.
class TestSingleInstance : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void secondStartOnTheSameFolder()
    {
        QTemporaryDir home;
        QVERIFY(QDir().mkdir(home.filePath(u"run"_s)));
        QFile::setPermissions(home.filePath(u"run"_s), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QTemporaryDir folder;
        Run first(home, folder.path());
        QVERIFY(first.said("brisella-ready"));

        // The same folder by another path: a trailing "/" and a step through "..".
        Run second(home, folder.path() + u"/../"_s + QFileInfo(folder.path()).fileName() + u'/');
        QVERIFY(second.process().waitForFinished(30000));
        QCOMPARE(second.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.process().exitCode(), 0);
        QVERIFY(!second.process().readAllStandardOutput().contains("brisella-ready"));
        // The first run was asked to come forward and put its login screen in front.
        QVERIFY(first.said("brisella-front frmPassword"));
        QCOMPARE(first.process().state(), QProcess::Running);
    }

    void startsOnTwoFolders()
    {
        QTemporaryDir home;
        QVERIFY(QDir().mkdir(home.filePath(u"run"_s)));
        QFile::setPermissions(home.filePath(u"run"_s), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QTemporaryDir one;
        QTemporaryDir other;
        Run first(home, one.path());
        QVERIFY(first.said("brisella-ready"));
        Run second(home, other.path());
        QVERIFY(second.said("brisella-ready"));
        QCOMPARE(first.process().state(), QProcess::Running);
        QCOMPARE(second.process().state(), QProcess::Running);
        QVERIFY(!first.output().contains("brisella-front"));
    }

    // A run that died without cleaning up leaves its lock and socket behind; the next start
    // takes them over instead of looking for a run that is gone.
    void startAfterACrash()
    {
        QTemporaryDir home;
        QVERIFY(QDir().mkdir(home.filePath(u"run"_s)));
        QFile::setPermissions(home.filePath(u"run"_s), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QTemporaryDir folder;
        {
            Run crashed(home, folder.path());
            QVERIFY(crashed.said("brisella-ready"));
            crashed.process().kill();
            QVERIFY(crashed.process().waitForFinished());
        }
        QVERIFY(!QDir(home.filePath(u"run"_s)).entryList({u"brisella-*"_s}, QDir::System | QDir::Files).isEmpty());
        Run next(home, folder.path());
        QVERIFY(next.said("brisella-ready"));
        QCOMPARE(next.process().state(), QProcess::Running);
    }

    // Earlier versions of the program guard the same names with Qt's lock file and local
    // server: a start of either kind finds a run of the other, and takes a lock the other
    // left when it ended without cleaning up.
    void runsOfEarlierVersions()
    {
#ifndef Q_OS_UNIX
        QSKIP("the lock's owner is told by a Unix user id here");
#else
        QTemporaryDir home;
        QVERIFY(QDir().mkdir(home.filePath(u"run"_s)));
        QFile::setPermissions(home.filePath(u"run"_s), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QTemporaryDir folder;
        const QString name = QDir(home.filePath(u"run"_s))
                                 .filePath(brisella::dataFolderInstanceKey(folder.path(), QString::number(::getuid())));

        {
            // An earlier run holds the lock and listens: this start asks it to come forward.
            QLockFile earlierLock(name + u".lock"_s);
            earlierLock.setStaleLockTime(0);
            QVERIFY(earlierLock.tryLock(0));
            QLocalServer earlier;
            QVERIFY(earlier.listen(name));
            Run second(home, folder.path());
            QVERIFY(earlier.waitForNewConnection(30000));
            QLocalSocket *request = earlier.nextPendingConnection();
            while (request->bytesAvailable() < 6 && request->state() == QLocalSocket::ConnectedState)
                request->waitForReadyRead(1000);
            QCOMPARE(request->readAll(), QByteArray("raise\n"));
            QVERIFY(second.process().waitForFinished(30000));
            QCOMPARE(second.process().exitCode(), 0);
            QVERIFY(!second.process().readAllStandardOutput().contains("brisella-ready"));
        }

        // An earlier start finds this run's lock held, and free once the run is gone.
        QLockFile earlierStart(name + u".lock"_s);
        earlierStart.setStaleLockTime(0);
        {
            Run first(home, folder.path());
            QVERIFY(first.said("brisella-ready"));
            QVERIFY(!earlierStart.tryLock(0));
            first.process().kill();
            QVERIFY(first.process().waitForFinished());
        }
        QVERIFY(earlierStart.tryLock(0));
#endif
    }

    void anotherAccountTakesTheNamesFirst_data()
    {
        QTest::addColumn<QString>("runtime"); // the session's runtime folder, in the shared temporary folder
        QTest::addColumn<bool>("taken");      // the other account took every name it could guess first
        QTest::newRow("no runtime folder") << QString() << false;
        QTest::newRow("no runtime folder, names taken") << QString() << true;
        QTest::newRow("runtime folder open to all, names taken") << u"."_s << true;
        QTest::newRow("another account's runtime folder, names taken") << u"runtime-root"_s << true;
    }
    // Another account of the machine prepares the lock and the socket where this user's till
    // could look for them, in the temporary folder that every account shares, and waits there
    // for requests. The till starts all the same, tells that account nothing, and still brings
    // its first run forward at a second start.
    void anotherAccountTakesTheNamesFirst()
    {
#ifndef Q_OS_UNIX
        QSKIP("accounts and their permissions are a Unix matter here");
#else
        QFETCH(QString, runtime);
        QFETCH(bool, taken);
        if (::geteuid() != 0)
            QSKIP("acting as a second account needs root");
        const QString setpriv = QStandardPaths::findExecutable(u"setpriv"_s);
        if (setpriv.isEmpty())
            QSKIP("setpriv is not installed");
        constexpr uid_t kOther = 65534; // nobody
        constexpr gid_t kOtherGroup = 65534;

        // The machine's temporary folder: every account may make names in it.
        QTemporaryDir shared;
        QVERIFY(::chmod(QFile::encodeName(shared.path()).constData(), 01777) == 0);
        QTemporaryDir home;
        QTemporaryDir folder;
        const QString key = brisella::dataFolderInstanceKey(folder.path(), QString::number(::getuid()));
        const QString ownFolder = shared.filePath(u"brisella-%1"_s.arg(::geteuid()));

        QProcess squatter;
        if (taken) {
            // Folders of the other account under the names a till of this user might use, open
            // to all; and under each, as in the shared folder itself, the till's names.
            QStringList names{shared.filePath(key)};
            for (const QString &made : {ownFolder, shared.filePath(u"runtime-root"_s)}) {
                const QByteArray native = QFile::encodeName(made);
                QVERIFY(::mkdir(native.constData(), 0777) == 0 && ::chmod(native.constData(), 0777) == 0);
                QVERIFY(::chown(native.constData(), kOther, kOtherGroup) == 0);
                names.append(QDir(made).filePath(key));
            }
            // This very program plays the other account, from a copy that account can run.
            const QString copy = shared.filePath(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
            QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), copy));
            QVERIFY(::chmod(QFile::encodeName(copy).constData(), 0755) == 0);
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(u"BRISELLA_TEST_SQUAT"_s, names.join(u'\n'));
            squatter.setProcessEnvironment(environment);
            squatter.start(setpriv,
                           {u"--reuid=%1"_s.arg(kOther), u"--regid=%1"_s.arg(kOtherGroup), u"--clear-groups"_s, copy});
            QVERIFY(squatter.waitForStarted());
            while (!squatter.readAllStandardOutput().contains("squatting"))
                QVERIFY2(squatter.waitForReadyRead(30000), squatter.readAllStandardError().constData());
        }
        const auto setUp = [&](QProcessEnvironment &environment) {
            environment.insert(u"TMPDIR"_s, shared.path());
            if (runtime.isNull())
                environment.remove(u"XDG_RUNTIME_DIR"_s);
            else
                environment.insert(u"XDG_RUNTIME_DIR"_s, QDir(shared.path()).filePath(runtime));
        };

        Run first(home, folder.path(), setUp);
        QVERIFY2(first.said("brisella-ready"), first.process().readAllStandardError().constData());
        Run second(home, folder.path(), setUp);
        QVERIFY(second.process().waitForFinished(30000));
        QCOMPARE(second.process().exitCode(), 0);
        QVERIFY(first.said("brisella-front frmPassword"));
        QCOMPARE(first.process().state(), QProcess::Running);

        if (taken) {
            QCOMPARE(squatter.state(), QProcess::Running);
            squatter.kill();
            QVERIFY(squatter.waitForFinished());
            // Not even a connection: the other account learns nothing of this till.
            QCOMPARE(squatter.readAllStandardOutput(), QByteArray());
        } else {
            // The folder a till made for itself is this user's alone.
            struct stat st
            {};
            QVERIFY(::lstat(QFile::encodeName(ownFolder).constData(), &st) == 0);
            QVERIFY(S_ISDIR(st.st_mode));
            QCOMPARE(st.st_uid, ::geteuid());
            QCOMPARE(st.st_mode & 07777, mode_t(0700));
            QVERIFY(QFileInfo::exists(QDir(ownFolder).filePath(key + u".lock"_s)));
        }
#endif
    }
};

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
#ifdef Q_OS_UNIX
    const QString squatted = qEnvironmentVariable("BRISELLA_TEST_SQUAT");
    if (!squatted.isEmpty())
        return squat(squatted.split(u'\n'));
#endif
    TestSingleInstance test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_singleinstance.moc"
