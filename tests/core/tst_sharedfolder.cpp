#include "SharedFolderFiles.h"
#include "support/TestFiles.h"

#include "core/ListFile.h"
#include "core/SafeFile.h"
#include "core/TextHelpers.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <memory>

#ifdef Q_OS_UNIX
#include <sys/time.h>
#endif

using namespace brisella;
using namespace Qt::Literals::StringLiterals;

namespace {

// The folder the tills share: inside BRISELLA_TEST_FOLDER when it is set (a network share
// mounted for the purpose), else a temporary folder of this machine.
std::unique_ptr<QTemporaryDir> sharedFolder(const QString &name)
{
    const QString base = qEnvironmentVariable("BRISELLA_TEST_FOLDER");
    auto dir = base.isEmpty() ? std::make_unique<QTemporaryDir>()
                              : std::make_unique<QTemporaryDir>(base + u'/' + name + u"-XXXXXX"_s);
    return dir;
}

int setting(const char *name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value > 0 ? value : fallback;
}

// Sends one command to a till and returns its one-line answer.
QString tell(QProcess &till, const QString &command)
{
    till.write((command + u'\n').toUtf8());
    while (!till.canReadLine()) {
        if (!till.waitForReadyRead(30000))
            return u"no answer to \""_s + command + u"\": "_s + QString::fromUtf8(till.readAllStandardError());
    }
    return QString::fromUtf8(till.readLine()).trimmed();
}

QString price(const QString &name, const QString &amount)
{
    return buildPriceListLine(name, amount);
}

// As the file gives a line back.
QString stored(const QString &name, const QString &amount)
{
    return trimBlanks(buildPriceListLine(name, amount));
}

QStringList everything(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

// Tills sharing one program folder, as real separate processes: two of them racing to
// save orders for the same table in the same second, and one killed again and again in
// the middle of its saves.
class TestSharedFolder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void twoTillsRaceForOneName();
    void killedSavesLeaveWholeFiles();
    void twoTillsEditOneList_data();
    void twoTillsEditOneList();
};

void TestSharedFolder::twoTillsRaceForOneName()
{
    const auto dir = sharedFolder(u"shared_folder_race"_s);
    QVERIFY2(dir->isValid(), qPrintable(dir->errorString()));
    const QString folder = dir->path();
    const int rounds = setting("BRISELLA_RACE_ROUNDS", 150);
    QTemporaryDir control; // the start signal lives outside the shared folder
    QVERIFY(control.isValid());
    const QString go = control.filePath(u"go"_s);

    const QStringList tills{u"A"_s, u"B"_s};
    QList<std::shared_ptr<QProcess>> processes;
    for (const QString &till : tills) {
        auto process = std::make_shared<QProcess>();
        process->start(QStringLiteral(SHAREDFOLDER_HELPER), {u"race"_s, folder, till, QString::number(rounds), go});
        QVERIFY(process->waitForStarted());
        processes.append(process);
    }
    QVERIFY(writeBytes(go, "via"));

    QHash<QString, QStringList> namesOf; // till -> file name per round
    for (int t = 0; t < tills.size(); ++t) {
        QProcess &process = *processes[t];
        QVERIFY(process.waitForFinished(120000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        const QString output = QString::fromUtf8(process.readAllStandardOutput());
        QVERIFY2(process.exitCode() == 0, qPrintable(output + QString::fromUtf8(process.readAllStandardError())));
        QStringList names(rounds);
        for (const QString &line : output.split(u'\n', Qt::SkipEmptyParts)) {
            const qsizetype space = line.indexOf(u' ', 6);
            names[line.mid(6, space - 6).toInt()] = line.mid(space + 1);
        }
        namesOf.insert(tills[t], names);
    }

    int moved = 0;
    for (int round = 0; round < rounds; ++round) {
        const QString a = namesOf[u"A"_s][round];
        const QString b = namesOf[u"B"_s][round];
        QVERIFY2(!a.isEmpty() && !b.isEmpty() && a != b, qPrintable(u"round %1: %2 / %3"_s.arg(round).arg(a, b)));
        for (const QString &till : tills) {
            const QString name = namesOf[till][round];
            // Each order whole in its own file, as its till saved it the second time.
            QCOMPARE(readBytes(dir->filePath(name)), sharedfolder::fileBytes(sharedfolder::raceLines(till, round, 2)));
            const std::optional<OrderHeader> header = parseArchiveFileName(name);
            QVERIFY(header);
            QCOMPARE(header->table, u"R%1"_s.arg(round));
            if (name != archiveFileName(sharedfolder::raceHeader(round)))
                ++moved;
        }
    }
    // Every order and nothing else: no temporary file left over, no order lost.
    QCOMPARE(everything(folder).size(), 2 * rounds);
    QCOMPARE(ListArchiveFiles(folder).size(), 2 * rounds);
    QCOMPARE(moved, rounds); // in every round exactly one till found the name taken
    qInfo("%d rounds, 2 tills, %d orders moved to the next free second", rounds, moved);
}

void TestSharedFolder::killedSavesLeaveWholeFiles()
{
#ifndef Q_OS_UNIX
    QSKIP("SIGKILL is a Unix matter");
#else
    const auto dir = sharedFolder(u"shared_folder_crash"_s);
    QVERIFY2(dir->isValid(), qPrintable(dir->errorString()));
    const QString folder = dir->path();
    const int kills = setting("BRISELLA_CRASH_KILLS", 150);
    const quint32 seed = QRandomGenerator::global()->generate();
    QRandomGenerator random(seed);
    qInfo("seed %u", seed);

    struct Watched
    {
        QString name;
        std::function<int(const QByteArray &)> version;
        int last = 0;
    };
    QList<Watched> files{
        {sharedfolder::kPriceList, [](const QByteArray &b) { return sharedfolder::listVersion(b, u"Piatto"); }},
        {sharedfolder::kTableList, [](const QByteArray &b) { return sharedfolder::listVersion(b, u"Tavolo"); }},
        {sharedfolder::crashOrderName(), [](const QByteArray &b) { return sharedfolder::listVersion(b, u"Comanda"); }},
        {sharedfolder::kSettings, [](const QByteArray &b) { return sharedfolder::settingsVersion(b); }},
        {kPasswordFile.toString(), [](const QByteArray &b) { return sharedfolder::passwordVersion(b); }},
    };

    int checked = 0;
    for (int kill = 0; kill < kills; ++kill) {
        QProcess till;
        // Each run counts on from its own range, so a file holding an older version than
        // one seen before is a save that went backwards.
        till.start(QStringLiteral(SHAREDFOLDER_HELPER), {u"crash"_s, folder, QString::number((kill + 1) * 100000)});
        QVERIFY(till.waitForStarted());
        QVERIFY(till.waitForReadyRead(30000));
        QThread::usleep(random.bounded(30000u));
        till.kill(); // SIGKILL: no handler, no cleanup, as a crash or a power cut
        QVERIFY(till.waitForFinished(30000));

        for (Watched &file : files) {
            const QString path = dir->filePath(file.name);
            if (!QFileInfo::exists(path)) {
                QCOMPARE(file.last, 0); // absent only until its first save
                continue;
            }
            // Read as the program reads it, and byte for byte: one whole version, never
            // older than one seen before.
            const FileReadResult read = readDataFile(path);
            QCOMPARE(read.status, FileReadStatus::Read);
            const int version = file.version(read.bytes);
            QVERIFY2(version >= file.last && version > 0,
                     qPrintable(u"%1 after kill %2: version %3, before %4"_s.arg(file.name).arg(kill).arg(version).arg(
                         file.last)));
            file.last = version;
            ++checked;
        }
    }

    // Nothing of the saves in flight may be swept away at once (another till could be
    // writing them); the next start some time later finds them old and removes them all.
    QStringList temps;
    for (const QString &name : everything(folder)) {
        if (isDataTempFileName(name))
            temps.append(name);
    }
    QCOMPARE(removeStaleTempFiles(folder), 0);
    for (const QString &name : temps) {
        const QByteArray path = QFile::encodeName(dir->filePath(name));
        const timeval old[2] = {{0, 0}, {::time(nullptr) - 3600, 0}};
        QCOMPARE(::utimes(path.constData(), old), 0);
    }
    QCOMPARE(removeStaleTempFiles(folder), int(temps.size()));
    QStringList expected;
    for (const Watched &file : files) {
        if (file.last > 0)
            expected.append(file.name);
    }
    expected.sort();
    QStringList remaining = everything(folder);
    remaining.sort();
    QCOMPARE(remaining, expected);
    qInfo("%d kills, %d files checked whole, %lld temporary files left by the kills, all removed by the start-up sweep",
          kills, checked, static_cast<long long>(temps.size()));
#endif
}

// Two tills with the same price list open, as two processes: till A on the folder itself,
// till B on the same folder through a bind mount of its own (or, on a network share, both
// through the share). Each step is "TILL command" and the answer the till must give.
void TestSharedFolder::twoTillsEditOneList_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("after");

    const QString carbonara = stored(u"Carbonara"_s, u"9,00"_s);
    const QString amatriciana = stored(u"Amatriciana"_s, u"9,00"_s);
    QTest::newRow("each till adds a dish, B also removes one")
        << QStringList{amatriciana, carbonara}
        << QStringList{u"A open|opened 2"_s,
                       u"B open|opened 2"_s,
                       u"B add "_s + price(u"Gricia"_s, u"10,00"_s) + u"|added"_s,
                       u"B remove "_s + amatriciana + u"|removed"_s,
                       u"B save there|saved"_s,
                       u"A add "_s + price(u"Cacio e pepe"_s, u"8,00"_s) + u"|added"_s,
                       u"A save here|merged"_s}
        << QStringList{price(u"Cacio e pepe"_s, u"8,00"_s), carbonara, stored(u"Gricia"_s, u"10,00"_s)};
    QTest::newRow("opened missing, saved by the other till meanwhile")
        << QStringList()
        << QStringList{u"A open|opened 0"_s,
                       u"B open|opened 0"_s,
                       u"B add "_s + price(u"Carbonara"_s, u"9,00"_s) + u"|added"_s,
                       u"B save there|saved"_s,
                       u"A add "_s + price(u"Gricia"_s, u"10,00"_s) + u"|added"_s,
                       u"A save here|merged"_s}
        << QStringList{carbonara, price(u"Gricia"_s, u"10,00"_s)};
    for (const bool keepHere : {false, true}) {
        QTest::addRow("removed by A, re-priced by B, %s kept", keepHere ? "A's removal" : "B's price")
            << QStringList{amatriciana, carbonara}
            << QStringList{u"A open|opened 2"_s,
                           u"B open|opened 2"_s,
                           u"B remove "_s + carbonara + u"|removed"_s,
                           u"B add "_s + price(u"Carbonara"_s, u"11,00"_s) + u"|added"_s,
                           u"B save there|saved"_s,
                           u"A remove "_s + carbonara + u"|removed"_s,
                           (keepHere ? u"A save here"_s : u"A save there"_s) + u"|merged Carbonara"_s}
            << (keepHere ? QStringList{amatriciana} : QStringList{amatriciana, stored(u"Carbonara"_s, u"11,00"_s)});
    }
}

void TestSharedFolder::twoTillsEditOneList()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, after);

    const auto dir = sharedFolder(u"shared_folder_lists"_s);
    QVERIFY2(dir->isValid(), qPrintable(dir->errorString()));
    const QString list = dir->filePath(sharedfolder::kPriceList);
    if (!before.isEmpty())
        QVERIFY(writeBytes(list, sharedfolder::fileBytes(before)));

    QProcess tillA;
    tillA.start(QStringLiteral(SHAREDFOLDER_HELPER), {u"edit"_s, list, u"price"_s});
    QVERIFY(tillA.waitForStarted());
    QProcess tillB;
    QTemporaryDir mountPoint;
    QVERIFY(mountPoint.isValid());
    if (qEnvironmentVariableIsSet("BRISELLA_TEST_FOLDER")) {
        tillB.start(QStringLiteral(SHAREDFOLDER_HELPER), {u"edit"_s, list, u"price"_s});
    } else {
        // A mount namespace of its own, so the bind mount goes away with the till.
        tillB.start(u"unshare"_s,
                    {u"--mount"_s, u"--map-root-user"_s, u"sh"_s, u"-c"_s,
                     u"mount --bind \"$1\" \"$2\" && echo mounted && exec \"$3\" edit \"$2/$4\" price"_s, u"sh"_s,
                     dir->path(), mountPoint.path(), QStringLiteral(SHAREDFOLDER_HELPER), sharedfolder::kPriceList});
        if (!tillB.waitForStarted())
            QSKIP("unshare is not available: no bind mount for the second till");
        while (!tillB.canReadLine() && tillB.waitForReadyRead(30000)) {
        }
        if (tillB.readLine().trimmed() != "mounted")
            QSKIP(
                qPrintable(u"this machine refuses a bind mount: "_s + QString::fromUtf8(tillB.readAllStandardError())));
    }
    QVERIFY(tillB.waitForStarted());

    for (const QString &step : std::as_const(steps)) {
        const qsizetype bar = step.lastIndexOf(u'|');
        QProcess &till = step.startsWith(u'A') ? tillA : tillB;
        QCOMPARE(tell(till, step.mid(2, bar - 2)), step.mid(bar + 1));
    }
    for (QProcess *till : {&tillA, &tillB}) {
        till->write("quit\n");
        QVERIFY(till->waitForFinished(30000));
        QCOMPARE(till->exitCode(), 0);
    }
    QCOMPARE(readBytes(list), sharedfolder::fileBytes(after));
    // The bind mount was another way to the same file.
    QVERIFY(!QFileInfo::exists(mountPoint.filePath(sharedfolder::kPriceList)));
}

QTEST_GUILESS_MAIN(TestSharedFolder)
#include "tst_sharedfolder.moc"
