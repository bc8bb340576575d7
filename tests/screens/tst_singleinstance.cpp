#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The program, started as from the desktop's menu, with a home and runtime folder of the test's
// own so that nothing of the user's is read or written.
class Run
{
public:
    Run(const QTemporaryDir &home, const QString &folder)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        environment.insert(u"BRISELLA_STARTUP_PROBE"_s, u"1"_s);
        environment.insert(u"HOME"_s, home.path());
        environment.insert(u"XDG_CONFIG_HOME"_s, home.filePath(u"config"_s));
        environment.insert(u"XDG_DATA_HOME"_s, home.filePath(u"data"_s));
        environment.insert(u"XDG_RUNTIME_DIR"_s, home.filePath(u"run"_s));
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
};

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
