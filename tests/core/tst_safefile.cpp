#include "core/IniFile.h"
#include "core/ListFile.h"
#include "core/OrderArchive.h"
#include "core/PasswordStore.h"
#include "core/SafeFile.h"
#include "core/TextFile.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <functional>
#include <thread>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

using namespace brisella;
using namespace Qt::Literals::StringLiterals;

namespace {

const QString kArchiveName = u"Comanda al tavolo 7 del giorno 06.11.2023 alle ore 20.15.07.eur"_s;

// Every kind of data file with the program's own writer and reader for it. The reader
// answers what it read, or "<unread>" when it refused.
struct Kind
{
    QString fileName;
    std::function<bool(const QString &folder)> save;
    std::function<QString(const QString &folder)> read;
};

Kind kindOf(const QString &which)
{
    if (which == u"price list")
        return {u"Listino_Primi.lst"_s,
                [](const QString &f) { return writeListFile(f + u"/Listino_Primi.lst"_s, {u"nuovo"_s}); },
                [](const QString &f) {
                    const TextFileRead r = readListFileChecked(f + u"/Listino_Primi.lst"_s);
                    return r.status == FileReadStatus::Read ? r.lines.join(u'|') : u"<unread>"_s;
                }};
    if (which == u"settings")
        return {u"Comande_Ristorante.ini"_s,
                [](const QString &f) {
                    return iniWriteString(f + u"/Comande_Ristorante.ini"_s, u"Destinatario Comande",
                                          u"Numero Cellulare", u"3331234567");
                },
                [](const QString &f) {
                    return iniReadStringChecked(f + u"/Comande_Ristorante.ini"_s, u"Destinatario Comande",
                                                u"Numero Cellulare")
                        .value_or(u"<unread>"_s);
                }};
    if (which == u"password")
        return {kPasswordFile.toString(),
                [](const QString &f) { return WriteStoredPassword(f, u"nuova") == WritePasswordResult::Written; },
                [](const QString &f) { return ReadStoredPassword(f).value_or(u"<unread>"_s); }};
    // An order saved again by its till replaces its file; a first save creates one.
    const QString own = which == u"order" ? kArchiveName : QString();
    return {kArchiveName,
            [own](const QString &f) {
                return saveOrder(f, {u"7"_s, u"06/11/2023"_s, u"20:15:07"_s}, {u"1   Caffè"_s}, own).result
                       == SaveOrderResult::Saved;
            },
            [](const QString &f) {
                const TextFileRead r = readArchiveFileChecked(f + u'/' + kArchiveName);
                return r.status == FileReadStatus::Read ? r.lines.join(u'|') : u"<unread>"_s;
            }};
}

const QStringList kReplacedKinds{u"price list"_s, u"settings"_s, u"password"_s, u"order"_s};
const QStringList kKinds = kReplacedKinds + QStringList{u"new order"_s};

// Everything in the folder, links shown with their targets, so a test sees any change.
QStringList snapshot(const QString &folder)
{
    QStringList all;
    for (const QFileInfo &info : QDir(folder).entryInfoList(
             QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name)) {
        if (info.isSymLink())
            all.append(info.fileName() + u" -> "_s + info.symLinkTarget());
        else if (info.isFile())
            all.append(info.fileName() + u' ' + QString::fromLatin1(readBytes(info.filePath()).toHex()));
        else
            all.append(info.fileName() + u" (special)"_s); // opening a FIFO here would hang
    }
    return all;
}

QStringList everythingIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

#ifdef Q_OS_UNIX
// Sets a file's change time back, as if it had been left there long ago.
bool age(const QString &path, int seconds)
{
    struct stat st
    {};
    const QByteArray p = QFile::encodeName(path);
    if (::lstat(p.constData(), &st) != 0)
        return false;
    const timeval times[2] = {{st.st_atime - seconds, 0}, {st.st_mtime - seconds, 0}};
    return ::lutimes(p.constData(), times) == 0;
}
#endif

} // namespace

// The rules every data file is read and written by: links that lead out of the program
// folder, special and huge files, write protection, exclusive creation and the temporary
// files a crash leaves.
class TestSafeFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void linksOutOfTheFolderAreRefused_data();
    void linksOutOfTheFolderAreRefused();
    void linksWithinTheFolderAreFollowed();
    void specialFilesAreNeverOpened_data();
    void specialFilesAreNeverOpened();
    void sizeLimit();
    void nulCutIsTold_data();
    void nulCutIsTold();
    void writeProtectionHoldsForEveryUser_data();
    void writeProtectionHoldsForEveryUser();
    void anotherUsersFiles();
    void replacementKeepsModeAndGroup();
    void createNewNeverReplaces();
    void refusedWritesSayWhy();
    void orderTakesTheNextFreeSecond_data();
    void orderTakesTheNextFreeSecond();
    void staleTempFilesAreRemoved();
    void readersWaitForASaveUnderWay_data();
    void readersWaitForASaveUnderWay();
    void saveBesideAnotherSaveOfTheSameFile();
};

void TestSafeFile::linksOutOfTheFolderAreRefused_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("depth"); // links between the file's name and the file outside
    for (const QString &kind : kKinds) {
        QTest::newRow(qPrintable(kind + u", one link"_s)) << kind << 1;
        QTest::newRow(qPrintable(kind + u", link to a link in the folder"_s)) << kind << 2;
        QTest::newRow(qPrintable(kind + u", dangling link"_s)) << kind << 0;
    }
}

void TestSafeFile::linksOutOfTheFolderAreRefused()
{
#ifndef Q_OS_UNIX
    QSKIP("symbolic links are a Unix matter here");
#else
    QFETCH(QString, kind);
    QFETCH(int, depth);
    const Kind k = kindOf(kind);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString folder = root.filePath(u"cassa"_s);
    QVERIFY(QDir().mkdir(folder));
    // Outside: what a planted link would have the till read and rewrite.
    const QString outside = root.filePath(u"passwd"_s);
    QVERIFY(writeBytes(outside, "root:x:0:0\n[Accesso]\r\nValore=41\r\n"));
    const QString target = depth == 0 ? root.filePath(u"nowhere"_s) : outside;
    if (depth == 2) {
        QVERIFY(QFile::link(outside, folder + u"/hop"_s));
        QVERIFY(QFile::link(u"hop"_s, folder + u'/' + k.fileName));
    } else {
        QVERIFY(QFile::link(target, folder + u'/' + k.fileName));
    }
    const QStringList before = snapshot(folder);

    QCOMPARE(k.read(folder), u"<unread>"_s);
    QVERIFY(!k.save(folder));
    QCOMPARE(readBytes(outside), QByteArray("root:x:0:0\n[Accesso]\r\nValore=41\r\n"));
    QVERIFY(!QFile::exists(root.filePath(u"nowhere"_s)));
    QCOMPARE(snapshot(folder), before);

    // Deleting an archived order that is such a link removes the link alone.
    if (kind == u"order" && depth == 1) {
        QCOMPARE(deleteArchiveFile(folder, kArchiveName), DeleteArchiveResult::Deleted);
        QCOMPARE(everythingIn(folder), QStringList());
        QCOMPARE(readBytes(outside), QByteArray("root:x:0:0\n[Accesso]\r\nValore=41\r\n"));
    }
#endif
}

void TestSafeFile::linksWithinTheFolderAreFollowed()
{
#ifdef Q_OS_UNIX
    // A link to another file of the same folder is harmless: read and written through,
    // and it stays a link.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString real = dir.filePath(u"Listino_Primi.originale.lst"_s);
    QVERIFY(writeBytes(real, "vecchio\r\n"));
    QVERIFY(QFile::link(u"Listino_Primi.originale.lst"_s, dir.filePath(u"Listino_Primi.lst"_s)));
    QCOMPARE(readListFile(dir.filePath(u"Listino_Primi.lst"_s)), QStringList{u"vecchio"_s});
    QVERIFY(writeListFile(dir.filePath(u"Listino_Primi.lst"_s), {u"nuovo"_s}));
    QVERIFY(QFileInfo(dir.filePath(u"Listino_Primi.lst"_s)).isSymLink());
    QCOMPARE(readBytes(real), QByteArray("nuovo\r\n"));
#endif
}

void TestSafeFile::specialFilesAreNeverOpened_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("special");
    // (A first save of an order simply takes the next second when its name is taken.)
    for (const QString &kind : kReplacedKinds) {
        QTest::newRow(qPrintable(kind + u", FIFO"_s)) << kind << u"fifo"_s;
        QTest::newRow(qPrintable(kind + u", link to /dev/zero"_s)) << kind << u"zero"_s;
        QTest::newRow(qPrintable(kind + u", folder"_s)) << kind << u"folder"_s;
    }
}

void TestSafeFile::specialFilesAreNeverOpened()
{
#ifndef Q_OS_UNIX
    QSKIP("FIFOs and devices are a Unix matter here");
#else
    QFETCH(QString, kind);
    QFETCH(QString, special);
    const Kind k = kindOf(kind);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(k.fileName);
    if (special == u"fifo")
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
    else if (special == u"zero")
        QVERIFY(QFile::link(u"/dev/zero"_s, path));
    else
        QVERIFY(QDir().mkdir(path));
    const QStringList before = snapshot(dir.path());
    // A blocking open of the FIFO, or reading /dev/zero, would never come back from here.
    QCOMPARE(k.read(dir.path()), u"<unread>"_s);
    QVERIFY(!k.save(dir.path()));
    QCOMPARE(snapshot(dir.path()), before);
#endif
}

void TestSafeFile::sizeLimit()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"Listino_Primi.lst"_s);
    // Sparse files: their size is what counts, and nothing of the larger one is read.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.resize(kMaxDataFileBytes + 1));
    file.close();
    const TextFileRead tooBig = readListFileChecked(path);
    QCOMPARE(tooBig.status, FileReadStatus::TooBig);
    QVERIFY(tooBig.lines.isEmpty());
    QCOMPARE(iniReadStringChecked(path, u"Accesso", u"Valore"), std::nullopt);
    QCOMPARE(iniReadString(path, u"Accesso", u"Valore", u"predefinito"_s), u"predefinito"_s);
    // A setting written into such a file would drop all of it: refused, file untouched.
    QVERIFY(!iniWriteString(path, u"Accesso", u"Valore", u"41"));
    QCOMPARE(QFileInfo(path).size(), kMaxDataFileBytes + 1);

    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.resize(kMaxDataFileBytes));
    QVERIFY(file.seek(0));
    QVERIFY(file.write("primo\r\nsecondo\r\n") > 0);
    file.close();
    const FileReadResult atLimit = readDataFile(path);
    QCOMPARE(atLimit.status, FileReadStatus::Read);
    QCOMPARE(atLimit.bytes.size(), kMaxDataFileBytes);
    QCOMPARE(readDataFile(path, kMaxDataFileBytes - 1).status, FileReadStatus::TooBig);
    QCOMPARE(fileTooBigMessage(u"Listino_Primi.lst"),
             u"Attenzione: il file Listino_Primi.lst supera i 16 MB e non viene letto."_s);
}

void TestSafeFile::nulCutIsTold_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("cut");
    QTest::newRow("whole") << QByteArray("a\r\nb\r\n") << QStringList{u"a"_s, u"b"_s} << false;
    QTest::newRow("NUL inside a line") << QByteArray("a\r\nb\0c\r\nd\r\n", 10) << QStringList{u"a"_s, u"b"_s} << true;
    QTest::newRow("NUL first") << QByteArray("\0a\r\n", 4) << QStringList() << true;
    QTest::newRow("NUL in utf-16") << QByteArray("\xFF\xFE"
                                                 "a\0\r\0\n\0\0\0b\0",
                                                 12)
                                   << QStringList{u"a"_s} << true;
    QTest::newRow("utf-8 whole") << QByteArray("\xEF\xBB\xBF"
                                               "a\r\n")
                                 << QStringList{u"a"_s} << false;
}

void TestSafeFile::nulCutIsTold()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    QFETCH(bool, cut);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(writeBytes(dir.filePath(u"Elenco_Tavoli.lst"_s), bytes));
    const TextFileRead read = readListFileChecked(dir.filePath(u"Elenco_Tavoli.lst"_s));
    QCOMPARE(read.status, FileReadStatus::Read);
    QCOMPARE(read.lines, lines);
    QCOMPARE(read.cutAtNul, cut);
}

void TestSafeFile::writeProtectionHoldsForEveryUser_data()
{
    QTest::addColumn<QString>("kind");
    for (const QString &kind : kReplacedKinds)
        QTest::newRow(qPrintable(kind)) << kind;
}

void TestSafeFile::writeProtectionHoldsForEveryUser()
{
    // Root included: the folder allows replacing the file, but its read-only mode says no,
    // as Windows' read-only attribute does.
    QFETCH(QString, kind);
    const Kind k = kindOf(kind);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(k.fileName);
    const QByteArray old = "[Accesso]\r\nValore=\r\n[Destinatario Comande]\r\nNumero Cellulare=1\r\n";
    QVERIFY(writeBytes(path, old));
    const auto readOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    QVERIFY(QFile::setPermissions(path, readOnly));
    QVERIFY(!k.save(dir.path()));
    QCOMPARE(readBytes(path), old);
    QCOMPARE(QFile::permissions(path) & 0x7077, readOnly); // owner, group and others
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{k.fileName});
}

void TestSafeFile::anotherUsersFiles()
{
#ifndef Q_OS_UNIX
    QSKIP("users are a Unix matter here");
#else
    // A folder every till may write into, holding a list this user may not read and one it
    // may read but not write: the first is unreadable (never an empty list), the second is
    // not replaced, although the folder would let a rename do it.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::Permissions(0x7777)));
    const QString secret = dir.filePath(u"Listino_Primi.lst"_s);
    const QString foreign = dir.filePath(u"Elenco_Tavoli.lst"_s);
    QVERIFY(writeBytes(secret, "Segreto\r\n"));
    QVERIFY(writeBytes(foreign, "1\r\n"));
    QCOMPARE(::chmod(QFile::encodeName(secret).constData(), 0600), 0);
    QCOMPARE(::chmod(QFile::encodeName(foreign).constData(), 0644), 0);
    const auto check = [&] {
        return readListFileChecked(secret).status == FileReadStatus::Unreadable
               && readListFileChecked(foreign).lines == QStringList{u"1"_s} && !writeListFile(foreign, {u"2"_s});
    };
    if (::geteuid() != 0) {
        QVERIFY(check());
    } else {
        // Root reads everything; the check runs as the user "nobody" in a child process.
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0)
            ::_exit(::setgid(65534) == 0 && ::setuid(65534) == 0 && check() ? 0 : 1);
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0);
    }
    QCOMPARE(readBytes(foreign), QByteArray("1\r\n"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
#endif
}

void TestSafeFile::replacementKeepsModeAndGroup()
{
#ifndef Q_OS_UNIX
    QSKIP("modes and groups are a Unix matter here");
#else
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"Elenco_Tavoli.lst"_s);
    QVERIFY(writeBytes(path, "1\r\n"));
    const QByteArray p = QFile::encodeName(path);
    QCOMPARE(::chmod(p.constData(), 0640), 0);
    // A group other than this user's own, where the system lets us choose one.
    struct stat before
    {};
    QCOMPARE(::stat(p.constData(), &before), 0);
    const gid_t group = ::geteuid() == 0 ? 1 : before.st_gid;
    QCOMPARE(::chown(p.constData(), static_cast<uid_t>(-1), group), 0);

    QVERIFY(writeListFile(path, {u"1"_s, u"2"_s}));
    struct stat after
    {};
    QCOMPARE(::stat(p.constData(), &after), 0);
    QCOMPARE(readBytes(path), QByteArray("1\r\n2\r\n"));
    QCOMPARE(after.st_mode & 07777, 0640u);
    QCOMPARE(after.st_gid, group);
    QCOMPARE(after.st_uid, before.st_uid);
    QVERIFY(after.st_ino != before.st_ino); // replaced whole, not written in place
#endif
}

void TestSafeFile::createNewNeverReplaces()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(kArchiveName);
    QCOMPARE(writeDataFile(path, "primo\r\n", FileWriteMode::CreateNew), FileWriteStatus::Written);
    QCOMPARE(writeDataFile(path, "secondo\r\n", FileWriteMode::CreateNew), FileWriteStatus::NameTaken);
    QCOMPARE(readBytes(path), QByteArray("primo\r\n"));
    QCOMPARE(writeDataFile(path, "terzo\r\n", FileWriteMode::Replace), FileWriteStatus::Written);
    QCOMPARE(readBytes(path), QByteArray("terzo\r\n"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{kArchiveName});
}

// A refused write tells why in words a log or a printer's error text can carry, and
// leaves nothing behind.
void TestSafeFile::refusedWritesSayWhy()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const FileWriteResult missingFolder = writeDataFile(dir.filePath(u"manca/Listino_Primi.lst"_s), "x\r\n");
    QCOMPARE(missingFolder.status, FileWriteStatus::Failed);
    QVERIFY(!missingFolder.reason.isEmpty());

    QVERIFY(QDir(dir.path()).mkdir(u"Listino_Vini.lst"_s));
    const FileWriteResult folderOfThatName = writeDataFile(dir.filePath(u"Listino_Vini.lst"_s), "x\r\n");
    QCOMPARE(folderOfThatName.status, FileWriteStatus::Failed);
    QVERIFY(!folderOfThatName.reason.isEmpty());

    const FileWriteResult notMade =
        saveFileAtomically(dir.filePath(u"Listino_Dolci.lst"_s), [](QIODevice &) { return false; });
    QCOMPARE(notMade.status, FileWriteStatus::Failed);
    QVERIFY(!notMade.reason.isEmpty());

    const FileWriteResult written = writeDataFile(dir.filePath(u"Listino_Primi.lst"_s), "x\r\n");
    QVERIFY(written.written());
    QVERIFY(written.reason.isEmpty());
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             (QStringList{u"Listino_Primi.lst"_s, u"Listino_Vini.lst"_s}));
}

void TestSafeFile::orderTakesTheNextFreeSecond_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("time");
    QTest::addColumn<int>("taken"); // files of other tills from that second on
    QTest::addColumn<QString>("expectedDate");
    QTest::addColumn<QString>("expectedTime");
    QTest::newRow("free") << u"06/11/2023"_s << u"20:15:07"_s << 0 << u"06/11/2023"_s << u"20:15:07"_s;
    QTest::newRow("taken") << u"06/11/2023"_s << u"20:15:07"_s << 1 << u"06/11/2023"_s << u"20:15:08"_s;
    QTest::newRow("three taken, minute turns")
        << u"06/11/2023"_s << u"20:15:58"_s << 3 << u"06/11/2023"_s << u"20:16:01"_s;
    QTest::newRow("new year at midnight") << u"31/12/2023"_s << u"23:59:59"_s << 1 << u"01/01/2024"_s << u"00:00:00"_s;
}

void TestSafeFile::orderTakesTheNextFreeSecond()
{
    QFETCH(QString, date);
    QFETCH(QString, time);
    QFETCH(int, taken);
    QFETCH(QString, expectedDate);
    QFETCH(QString, expectedTime);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const OrderHeader header{u"12"_s, date, time};
    const QStringList lines{u"1   Pizza"_s};
    // Other tills' orders for the same table, one a second.
    QStringList others;
    for (int i = 0; i < taken; ++i) {
        const QDateTime moment =
            QDateTime(QDate::fromString(date, u"dd/MM/yyyy"_s), QTime::fromString(time, u"HH:mm:ss"_s), Qt::UTC)
                .addSecs(i);
        const QString name =
            archiveFileName({u"12"_s, moment.toString(u"dd/MM/yyyy"_s), moment.toString(u"HH:mm:ss"_s)});
        QVERIFY(writeBytes(dir.filePath(name), "altra cassa\r\n"));
        others.append(name);
    }
    const OrderSave save = saveOrder(dir.path(), header, lines);
    QCOMPARE(save.result, SaveOrderResult::Saved);
    QCOMPARE(save.header.date, expectedDate);
    QCOMPARE(save.header.time, expectedTime);
    QCOMPARE(save.fileName, archiveFileName(save.header));
    QCOMPARE(readBytes(dir.filePath(save.fileName)), QByteArray("1   Pizza\r\n"));
    for (const QString &other : others)
        QCOMPARE(readBytes(dir.filePath(other)), QByteArray("altra cassa\r\n"));

    // Saved again by the same till, its own file is replaced and nothing else.
    const OrderSave again = saveOrder(dir.path(), save.header, {u"2   Pizza"_s}, save.fileName);
    QCOMPARE(again.result, SaveOrderResult::Saved);
    QCOMPARE(again.fileName, save.fileName);
    QCOMPARE(readBytes(dir.filePath(save.fileName)), QByteArray("2   Pizza\r\n"));
    QCOMPARE(ListArchiveFiles(dir.path()).size(), taken + 1);
    for (const QString &other : others)
        QCOMPARE(readBytes(dir.filePath(other)), QByteArray("altra cassa\r\n"));
}

void TestSafeFile::staleTempFilesAreRemoved()
{
#ifndef Q_OS_UNIX
    QSKIP("file times are set with a Unix call here");
#else
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const int hour = 3600;
    struct Entry
    {
        QString name;
        int ageSeconds;
        bool removed;
    };
    const QList<Entry> entries{
        {u".brisella-abcdef0123.tmp"_s, hour, true},  // ours, left by a crash
        {u".brisella-0123456789.tmp"_s, 5, false},    // ours, another till saving now
        {u"Listino_Primi.lst.backup"_s, hour, false}, // perhaps the user's copy
        {u"unins000.dll.x1Y2z3"_s, hour, false},
        {u"Listino_Primi.lst"_s, hour, false}, // the data themselves
        {kArchiveName, hour, false},
        {u"note.txt.abcdef"_s, hour, false}, // someone else's
        {u".brisella-abc.tmp"_s, hour, false},
        {u"Listino_Primi.lst.Ab12Cd7"_s, hour, false},
    };
    for (const Entry &e : entries) {
        QVERIFY(writeBytes(dir.filePath(e.name), "x"));
        QVERIFY(age(dir.filePath(e.name), e.ageSeconds));
    }
    // A link of our name is not ours, and neither is a folder.
    QVERIFY(QFile::link(dir.filePath(u"Listino_Primi.lst"_s), dir.filePath(u".brisella-linklinkli.tmp"_s)));
    QVERIFY(age(dir.filePath(u".brisella-linklinkli.tmp"_s), hour));
    QVERIFY(QDir(dir.path()).mkdir(u".brisella-folderfold.tmp"_s));

    QCOMPARE(removeStaleTempFiles(dir.path()), 1);
    for (const Entry &e : entries)
        QVERIFY2(QFileInfo::exists(dir.filePath(e.name)) != e.removed, qPrintable(e.name));
    QVERIFY(QFileInfo(dir.filePath(u".brisella-linklinkli.tmp"_s)).isSymLink());
    QVERIFY(QFileInfo(dir.filePath(u".brisella-folderfold.tmp"_s)).isDir());
    QVERIFY(QFileInfo::exists(dir.filePath(u"Listino_Primi.lst"_s)));
#endif
}

void TestSafeFile::readersWaitForASaveUnderWay_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<std::function<bool(const QString &)>>("readsWhole"); // folder -> the reader saw the file
    QTest::newRow("price list") << u"Listino_Primi.lst"_s << QByteArray("Lasagne  \x80 10,00\r\n")
                                << std::function([](const QString &folder) {
                                       const TextFileRead read = readListFileChecked(folder + u"/Listino_Primi.lst"_s);
                                       return read.status == FileReadStatus::Read && read.lines.size() == 1;
                                   });
    QTest::newRow("password at the login")
        << kPasswordFile.toString() << (u"[Accesso]\r\nValore="_s + EncryptToHex(u"CASSA"_s) + u"\r\n"_s).toLatin1()
        << std::function(
               [](const QString &folder) { return checkPassword(folder, u"cassa"_s) == PasswordCheck::Match; });
    QTest::newRow("settings") << u"Comande_Ristorante.ini"_s
                              << QByteArray("[Destinatario Comande]\r\nNumero Cellulare=3331234567\r\n")
                              << std::function([](const QString &folder) {
                                     return iniReadStringChecked(folder + u"/Comande_Ristorante.ini"_s,
                                                                 u"Destinatario Comande", u"Numero Cellulare")
                                            == u"3331234567"_s;
                                 });
}

// Another till's save on a share that replaces a file in two steps: its temporary file is
// complete, the old file already gone, the rename still to come. A reader in that moment
// waits for the file instead of taking it for missing.
void TestSafeFile::readersWaitForASaveUnderWay()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(std::function<bool(const QString &)>, readsWhole);
    QTemporaryDir dir;
    const QString temp = dir.filePath(savingTempFileName(name));
    // Of the writer's pattern, so that the start-up sweep removes one a crash left behind.
    QVERIFY(isDataTempFileName(savingTempFileName(name)));
    QVERIFY(writeBytes(temp, bytes));
    std::thread otherTill([&] {
        QThread::msleep(150);
        QFile::rename(temp, dir.filePath(name));
    });
    const bool whole = readsWhole(dir.path());
    otherTill.join();
    QVERIFY(whole);
}

// Two saves of one file at once (or a crash that left the first one's temporary file):
// the second goes through under another temporary name and leaves the first one's alone.
void TestSafeFile::saveBesideAnotherSaveOfTheSameFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Elenco_Tavoli.lst"_s);
    const QString temp = dir.filePath(savingTempFileName(u"Elenco_Tavoli.lst"));
    QVERIFY(writeBytes(temp, "1\r\n"));
    QVERIFY(writeListFile(path, {u"12"_s}));
    QCOMPARE(readBytes(path), QByteArray("12\r\n"));
    QCOMPARE(readBytes(temp), QByteArray("1\r\n"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
    QVERIFY(QFile::remove(temp));
    QVERIFY(writeListFile(path, {u"14"_s}));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"Elenco_Tavoli.lst"_s});
}

QTEST_GUILESS_MAIN(TestSafeFile)
#include "tst_safefile.moc"
