// The archive reader for passes over many files gives, for every kind of entry, what the
// safe reader gives for the same name: its quicker path may never let through what the
// shared-folder rules refuse.
#include "core/ArchiveReader.h"
#include "core/SafeFile.h"
#include "core/SafeFileDetail.h"
#include "core/TextFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace brisella;
using namespace Qt::Literals::StringLiterals;

class TestArchiveReader : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void sameAnswersAsTheSafeReader_data();
    void sameAnswersAsTheSafeReader();
    void sizeLimit();
    void grownFileReadToItsEnd();
    void missingFolder();
};

namespace {

// True only when the whole array is written. An empty array writes zero bytes and still counts,
// which vuota.eur needs.
bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

void TestArchiveReader::sameAnswersAsTheSafeReader_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("status"); // FileReadStatus
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("cutAtNul");

    // Lines default to none and cutAtNul to false, the answer for entries that give no text.
    const auto row = [](const char *label, const QString &name, FileReadStatus status, const QStringList &lines = {},
                        bool cut = false) { QTest::newRow(label) << name << int(status) << lines << cut; };
    row("an order", u"ordine.eur"_s, FileReadStatus::Read, {u"1 Caffè  € 1,00"_s, u"2 Acqua  € 3,00"_s});
    // The read stops at the NUL byte, so only the line before it comes back, and cutAtNul is set.
    row("cut at a NUL", u"nul.eur"_s, FileReadStatus::Read, {u"prima"_s}, true);
    row("empty", u"vuota.eur"_s, FileReadStatus::Read);
    row("missing", u"manca.eur"_s, FileReadStatus::Missing);
    // A folder reads as Unreadable, not Missing.
    row("a folder", u"cartella.eur"_s, FileReadStatus::Unreadable);
    row("in a subfolder", u"sotto/ordine.eur"_s, FileReadStatus::Read, {u"sotto"_s});
#ifdef Q_OS_UNIX
    row("a link to a file of the folder", u"collegamento.eur"_s, FileReadStatus::Read,
        {u"1 Caffè  € 1,00"_s, u"2 Acqua  € 3,00"_s});
    // The target exists and holds text, yet a link leading out of the folder is refused.
    row("a link out of the folder", u"fuori.eur"_s, FileReadStatus::Unreadable);
    row("a link to nowhere", u"rotto.eur"_s, FileReadStatus::Unreadable);
    row("a FIFO", u"tubo.eur"_s, FileReadStatus::Unreadable);
#endif
}

void TestArchiveReader::sameAnswersAsTheSafeReader()
{
    QFETCH(QString, name);
    QFETCH(int, status);
    QFETCH(QStringList, lines);
    QFETCH(bool, cutAtNul);

    // Holds the target of fuori.eur, outside the folder the reader is given.
    QTemporaryDir outside;
    QTemporaryDir dir;
    QVERIFY(dir.isValid() && outside.isValid());
    const QDir folder(dir.path());
    // The expected lines show the leading blanks and the CR LF endings gone after reading.
    QVERIFY(writeBytes(folder.filePath(u"ordine.eur"_s), "   1 Caff\xE8  \x80 1,00\r\n   2 Acqua  \x80 3,00\r\n"));
    // The length 15 is passed so the bytes after the NUL are written too.
    QVERIFY(writeBytes(folder.filePath(u"nul.eur"_s), QByteArray("prima\r\n\0dopo\r\n", 15)));
    QVERIFY(writeBytes(folder.filePath(u"vuota.eur"_s), {}));
    QVERIFY(folder.mkdir(u"cartella.eur"_s));
    QVERIFY(folder.mkdir(u"sotto"_s));
    QVERIFY(writeBytes(folder.filePath(u"sotto/ordine.eur"_s), "sotto\r\n"));
#ifdef Q_OS_UNIX
    QVERIFY(writeBytes(QDir(outside.path()).filePath(u"segreto.eur"_s), "segreto\r\n"));
    QVERIFY(QFile::link(u"ordine.eur"_s, folder.filePath(u"collegamento.eur"_s)));
    QVERIFY(QFile::link(QDir(outside.path()).filePath(u"segreto.eur"_s), folder.filePath(u"fuori.eur"_s)));
    QVERIFY(QFile::link(u"nessuno"_s, folder.filePath(u"rotto.eur"_s)));
    QCOMPARE(::mkfifo(QFile::encodeName(folder.filePath(u"tubo.eur"_s)).constData(), 0600), 0);
#endif

    const ArchiveReader reader(dir.path());
    const TextFileRead read = reader.readLines(name);
    QCOMPARE(int(read.status), status);
    QCOMPARE(read.lines, lines);
    QCOMPARE(read.cutAtNul, cutAtNul);

    // readTextFile and readDataFile get the full path, while the reader gets only the name inside
    // its folder; every field must match.
    const TextFileRead safe = readTextFile(folder.filePath(name));
    QCOMPARE(read.status, safe.status);
    QCOMPARE(read.lines, safe.lines);
    QCOMPARE(read.cutAtNul, safe.cutAtNul);
    QCOMPARE(reader.readBytes(name).bytes, readDataFile(folder.filePath(name)).bytes);
}

void TestArchiveReader::sizeLimit()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(writeBytes(QDir(dir.path()).filePath(u"grande.eur"_s), QByteArray(100, 'x')));
    const ArchiveReader reader(dir.path());
    // The limit is inclusive: 100 bytes pass a limit of 100 and fail one of 99.
    QCOMPARE(reader.readBytes(u"grande.eur"_s, 99).status, FileReadStatus::TooBig);
    QCOMPARE(reader.readBytes(u"grande.eur"_s, 100).bytes, QByteArray(100, 'x'));
}

void TestArchiveReader::grownFileReadToItsEnd()
{
#ifdef Q_OS_UNIX
    // Looked at when it had 10 bytes, read when it has 10,000: read whole, never past the limit.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = QDir(dir.path()).filePath(u"cresciuta.eur"_s);
    QByteArray bytes;
    for (int i = 0; i < 10'000; ++i)
        bytes.append(char('a' + i % 26));
    QVERIFY(writeBytes(path, bytes));
    // Opens the file and hands readOpenedFile a size that can differ from the true 10,000, as if
    // the file had been looked at earlier.
    const auto readAsIfOf = [&path](qint64 size, qint64 maxBytes) {
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
        const FileReadResult read = detail::readOpenedFile(fd, size, maxBytes);
        ::close(fd);
        return read;
    };
    // A stated size of 10, 10,000 or 0 each yields the whole file, so the stated size does not cut
    // the read short.
    QCOMPARE(readAsIfOf(10, kMaxDataFileBytes).bytes, bytes);
    QCOMPARE(readAsIfOf(10'000, kMaxDataFileBytes).bytes, bytes);
    QCOMPARE(readAsIfOf(0, kMaxDataFileBytes).bytes, bytes);
    // The limit goes by the bytes actually read. The stated 10 is under 9,999, yet the 10,000 real
    // bytes make it TooBig.
    QCOMPARE(readAsIfOf(10, 9'999).status, FileReadStatus::TooBig);
    QCOMPARE(readAsIfOf(10, 10'000).bytes, bytes);
#endif
}

void TestArchiveReader::missingFolder()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const ArchiveReader reader(QDir(dir.path()).filePath(u"manca"_s));
    // With the folder absent, the name reads as Missing rather than Unreadable.
    QCOMPARE(reader.readLines(u"ordine.eur"_s).status, FileReadStatus::Missing);
}

QTEST_GUILESS_MAIN(TestArchiveReader)
#include "tst_archivereader.moc"
