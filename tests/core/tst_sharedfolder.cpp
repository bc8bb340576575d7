#include "SharedFolderFiles.h"
#include "support/TestFiles.h"

#include "core/IniFile.h"
#include "core/ListFile.h"
#include "core/PasswordStore.h"
#include "core/SafeFile.h"
#include "core/TextFile.h"
#include "core/TextHelpers.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <memory>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>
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
    void readersWaitForAFileBeingReplaced();
    void groupFolderFilesStayWritableForTheGroup();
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

// One till saves the lists, the settings and the password again and again while another
// reads them, as the editors, the dispatch and the login do. On a share that replaces a file
// in two steps the name is missing for a moment in the middle of each save: a reader must
// never take that moment for a missing file (an empty list, "password errata").
void TestSharedFolder::readersWaitForAFileBeingReplaced()
{
    const auto dir = sharedFolder(u"shared_folder_replace"_s);
    QVERIFY2(dir->isValid(), qPrintable(dir->errorString()));
    const QString folder = dir->path();
    const QString prices = dir->filePath(sharedfolder::kPriceList);
    const QString tables = dir->filePath(sharedfolder::kTableList);
    const QString settings = dir->filePath(sharedfolder::kSettings);
    const QStringList pricesWanted = sharedfolder::listLines(u"Piatto", 1);
    const QStringList tablesWanted = sharedfolder::listLines(u"Tavolo", 1);
    QVERIFY(writeListFile(prices, pricesWanted));
    QVERIFY(writeListFile(tables, tablesWanted));
    QVERIFY(iniWriteString(settings, sharedfolder::kSettingsSection, sharedfolder::kSettingsKey, u"1"_s));
    QCOMPARE(WriteStoredPassword(folder, sharedfolder::password(1)), WritePasswordResult::Written);

    QProcess till;
    till.start(QStringLiteral(SHAREDFOLDER_HELPER),
               {u"replace"_s, folder, QString::number(setting("BRISELLA_REPLACE_ROUNDS", 40))});
    QVERIFY(till.waitForStarted());
    QVERIFY(till.waitForReadyRead(30000));

    const auto statusName = [](FileReadStatus status) {
        switch (status) {
        case FileReadStatus::Read:
            return u"read, other content"_s;
        case FileReadStatus::Missing:
            return u"missing"_s;
        case FileReadStatus::Unreadable:
            return u"unreadable"_s;
        case FileReadStatus::TooBig:
            return u"too big"_s;
        }
        return QString();
    };
    QMap<QString, int> wrong; // what a reader was told instead of the file -> how often
    int rounds = 0;
    while (!till.waitForFinished(0)) {
        ++rounds;
        for (const auto &[path, wanted] : {std::pair{prices, pricesWanted}, std::pair{tables, tablesWanted}}) {
            const TextFileRead read = readListFileChecked(path);
            if (read.status != FileReadStatus::Read || read.lines != wanted)
                ++wrong[QFileInfo(path).fileName() + u": "_s + statusName(read.status)];
        }
        if (iniReadString(settings, sharedfolder::kSettingsSection, sharedfolder::kSettingsKey) != u"1")
            ++wrong[sharedfolder::kSettings];
        const PasswordCheck login = checkPassword(folder, sharedfolder::password(1));
        if (login != PasswordCheck::Match)
            ++wrong[login == PasswordCheck::NoMatch ? u"login: password errata"_s : u"login: read error"_s];
    }
    QCOMPARE(till.exitStatus(), QProcess::NormalExit);
    const QByteArray output = till.readAllStandardOutput();
    QVERIFY2(till.exitCode() == 0 && output.contains("done"), output.constData());
    QStringList told;
    for (auto it = wrong.cbegin(); it != wrong.cend(); ++it)
        told.append(u"%1 (%2 times)"_s.arg(it.key()).arg(it.value()));
    QVERIFY2(told.isEmpty(), qPrintable(u"in %1 rounds of reads: "_s.arg(rounds) + told.join(u", "_s)));
    qInfo("%d rounds of reads of 4 files while another till saved them again", rounds);
}

// Two tills' accounts share the program folder through their group, the folder set up as
// docs/data.md tells (group-writable and setgid). Each till's account has the usual umask 022,
// which alone would make every new file read-only for the other account.
void TestSharedFolder::groupFolderFilesStayWritableForTheGroup()
{
#ifndef Q_OS_UNIX
    QSKIP("accounts and groups are a Unix matter here");
#else
    if (::geteuid() != 0)
        QSKIP("running the tills as two accounts needs root");
    const QString setpriv = QStandardPaths::findExecutable(u"setpriv"_s);
    if (setpriv.isEmpty())
        QSKIP("setpriv is not installed");
    constexpr gid_t kTills = 64100; // the group of the tills' accounts
    const QList<std::pair<uid_t, QString>> accounts{{64101, u"A"_s}, {64102, u"B"_s}};

    QTemporaryDir root;
    QVERIFY(::chmod(QFile::encodeName(root.path()).constData(), 0755) == 0);
    // The helper from a copy that the tills' accounts can run wherever the build lives.
    const QString helper = root.filePath(u"sharedfolder_helper"_s);
    QVERIFY(QFile::copy(QStringLiteral(SHAREDFOLDER_HELPER), helper));
    QVERIFY(::chmod(QFile::encodeName(helper).constData(), 0755) == 0);
    const QString folder = root.filePath(u"Cassa"_s);
    const QByteArray native = QFile::encodeName(folder);
    QVERIFY(QDir().mkdir(folder));
    QVERIFY(::chown(native.constData(), 0, kTills) == 0);
    QVERIFY(::chmod(native.constData(), 02775) == 0);

    for (const auto &[uid, till] : accounts) {
        QProcess process;
        process.setChildProcessModifier([] { ::umask(022); });
        process.start(setpriv, {u"--reuid=%1"_s.arg(uid), u"--regid=%1"_s.arg(uid), u"--groups=%1"_s.arg(kTills),
                                helper, u"saveall"_s, folder, till});
        QVERIFY(process.waitForFinished(60000));
        const QByteArray output = process.readAllStandardOutput() + process.readAllStandardError();
        QVERIFY2(process.exitCode() == 0 && output == "saved\n",
                 qPrintable(u"till %1: "_s.arg(till) + QString::fromUtf8(output)));

        // Every file of the folder, made by this till or by the other, the group's to save.
        for (const QString &name : everything(folder)) {
            struct stat st
            {};
            QVERIFY(::lstat(QFile::encodeName(QDir(folder).filePath(name)).constData(), &st) == 0);
            QVERIFY2((st.st_mode & (S_IRGRP | S_IWGRP)) == (S_IRGRP | S_IWGRP),
                     qPrintable(u"%1 after till %2: mode %3"_s.arg(name, till).arg(st.st_mode & 07777, 4, 8)));
            QCOMPARE(st.st_gid, kTills);
            QCOMPARE(st.st_mode & S_IWOTH, mode_t(0)); // the group's, not everybody's
        }
    }
    // The second till's saves replaced the first's.
    QCOMPARE(readListFile(QDir(folder).filePath(sharedfolder::kPriceList)), sharedfolder::listLines(u"B", 1));
    QCOMPARE(iniReadString(QDir(folder).filePath(sharedfolder::kSettings), sharedfolder::kSettingsSection,
                           sharedfolder::kSettingsKey),
             u"B"_s);
    QCOMPARE(checkPassword(folder, u"PWB"_s), PasswordCheck::Match);
    QCOMPARE(ListArchiveFiles(folder).size(), 2);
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
