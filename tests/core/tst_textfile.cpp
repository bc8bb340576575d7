/*
 * Checks the text-file layer: Windows-1252 encoding and decoding, byte-order-mark detection when
 * decoding a file, line splitting with trimming, reading lines from devices and paths, and writing
 * CR LF Windows-1252 output to devices and files. Each data-driven slot pairs a _data method,
 * which QTest runs first to fill the rows, with a slot that fetches one row and compares. Writing
 * tests go through QBuffer and QTemporaryDir, so no fixed path is touched. FailingDevice and a
 * writer that returns false imitate a full disk, to check that failures are reported and the old
 * file survives.
 */
#include "core/TextFile.h"
#include "core/Windows1252.h"
#include "support/FailingDevice.h"
#include "support/TestFiles.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace brisella;

class TestTextFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void windows1252RoundTripsEveryByte();
    void windows1252Encoding_data();
    void windows1252Encoding();
    void decoding_data();
    void decoding();
    void splitting_data();
    void splitting();
    void garbageAndHugeLinesRead();
    void writingIsCrLfWindows1252();
    void firstLineLikeAByteOrderMarkReadsBack_data();
    void firstLineLikeAByteOrderMarkReadsBack();
    void failingDeviceReportsFailure();
    void atomicSaveKeepsOldFileOnFailure();
    void saveIntoMissingFolderFails();
};

void TestTextFile::windows1252RoundTripsEveryByte()
{
    // Index i holds byte i, so decoding must give one character per byte and encoding must give
    // back the identical array, with no byte lost in either direction.
    QByteArray all(256, Qt::Uninitialized);
    for (int i = 0; i < 256; ++i)
        all[i] = static_cast<char>(i);
    const QString text = decodeWindows1252(all);
    QCOMPARE(text.size(), 256);
    // 0x80 and 0x9F lie in the range where Windows-1252 differs from Latin-1, while 0xE8 is the
    // same in both.
    QCOMPARE(text[0x80], QChar(u'\u20AC'));
    QCOMPARE(text[0x9F], QChar(u'\u0178'));
    QCOMPARE(text[0xE8], QChar(u'è'));
    QCOMPARE(encodeWindows1252(text), all);
}

void TestTextFile::windows1252Encoding_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");

    // Column order matters: each row supplies text first, then the bytes it must encode to.
    QTest::newRow("euro is one byte") << u"  \u20AC "_qs << QByteArray("  \x80 ");
    QTest::newRow("accents") << u"Caffè Tiramisù"_qs << QByteArray("Caff\xE8 Tiramis\xF9");
    QTest::newRow("typographic quotes") << u"\u201Cx\u201D \u2013"_qs << QByteArray("\x93x\x94 \x96");
    // Characters with no Windows-1252 byte become '?'. The literal is split because 'd' right
    // after \xF3 would be read as another hex digit of the escape.
    QTest::newRow("outside the code page") << u"\u0141\u00F3d\u017A"_qs
                                           << QByteArray("?\xF3"
                                                         "d?");
    // The emoji is two UTF-16 units but must become a single '?', not two.
    QTest::newRow("emoji is one character") << u"a\U0001F355b"_qs << QByteArray("a?b");
}

void TestTextFile::windows1252Encoding()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(encodeWindows1252(text), bytes);
}

void TestTextFile::decoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    // Without a byte-order mark the bytes are read as Windows-1252.
    QTest::newRow("windows-1252") << QByteArray("2,50 \x80") << u"2,50 \u20AC"_qs;
    // The UTF-8 mark is stripped and the rest is decoded as UTF-8. The split keeps '2' from
    // joining the \xBF escape.
    QTest::newRow("utf-8 with mark") << QByteArray("\xEF\xBB\xBF"
                                                   "2,50 \xE2\x82\xAC")
                                     << u"2,50 \u20AC"_qs;
    // UTF-8 is not guessed without the mark, so each of the three bytes decodes as its own
    // Windows-1252 character.
    QTest::newRow("utf-8 without mark is 1252") << QByteArray("\xE2\x82\xAC") << u"\u00E2\u201A\u00AC"_qs;
    // The explicit length 6 is needed because the data contains NUL bytes that would otherwise end
    // the literal.
    QTest::newRow("utf-16 le") << QByteArray("\xFF\xFE"
                                             "A\x00\xAC\x20",
                                             6)
                               << u"A\u20AC"_qs;
    QTest::newRow("utf-16 be") << QByteArray("\xFE\xFF\x00"
                                             "A\x20\xAC",
                                             6)
                               << u"A\u20AC"_qs;
    // A cut-off sequence decodes to U+FFFD rather than failing or being dropped.
    QTest::newRow("truncated utf-8") << QByteArray("\xEF\xBB\xBF"
                                                   "ab\xE2")
                                     << u"ab\uFFFD"_qs;
    // A trailing odd byte in UTF-16 becomes one replacement character after the last whole unit.
    QTest::newRow("odd utf-16 byte") << QByteArray("\xFF\xFE"
                                                   "A\x00"
                                                   "B",
                                                   5)
                                     << u"A\uFFFD"_qs;
    // Text stops at the first NUL and everything after it is dropped. In UTF-16 the NUL is a whole
    // two-byte unit.
    QTest::newRow("NUL ends the text") << QByteArray("ab\0cd", 5) << u"ab"_qs;
    QTest::newRow("NUL in utf-16") << QByteArray("\xFF\xFE"
                                                 "A\x00\x00\x00"
                                                 "B\x00",
                                                 8)
                                   << u"A"_qs;
    // A mark with nothing after it gives the same empty string as empty input.
    QTest::newRow("mark only") << QByteArray("\xEF\xBB\xBF") << QString();
    QTest::newRow("empty") << QByteArray() << QString();
}

void TestTextFile::decoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(decodeTextFile(bytes), text);
}

void TestTextFile::splitting_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("crlf") << u"a\r\nb\r\n"_qs << QStringList{u"a"_qs, u"b"_qs};
    QTest::newRow("last line without end") << u"a\r\nb"_qs << QStringList{u"a"_qs, u"b"_qs};
    QTest::newRow("lone lf and lone cr") << u"a\nb\rc"_qs << QStringList{u"a"_qs, u"b"_qs, u"c"_qs};
    // LF followed by CR is two line ends with an empty line between; only CR followed by LF counts
    // as one end.
    QTest::newRow("lf cr is two ends") << u"a\n\rb"_qs << QStringList{u"a"_qs, QString(), u"b"_qs};
    // A final line end starts no extra line, so three ends give three empty lines, not four.
    QTest::newRow("only line ends") << u"\r\n\r\n\r\n"_qs << QStringList{QString(), QString(), QString()};
    QTest::newRow("lone cr") << u"\r"_qs << QStringList{QString()};
    // Lines are trimmed at both ends while inner blanks stay. A line of blanks becomes empty and
    // is kept.
    QTest::newRow("trimmed, inner blanks kept") << u"  Sala 2 \t\r\n"_qs << QStringList{u"Sala 2"_qs};
    QTest::newRow("blank lines kept") << u"a\r\n   \r\nb\r\n"_qs << QStringList{u"a"_qs, QString(), u"b"_qs};
    QTest::newRow("only lone crs") << u"a\rb\r\rc\r"_qs << QStringList{u"a"_qs, u"b"_qs, QString(), u"c"_qs};
    QTest::newRow("only lone lfs") << u"a\nb\n\nc"_qs << QStringList{u"a"_qs, u"b"_qs, QString(), u"c"_qs};
    QTest::newRow("crlf after lone ends") << u"a\rb\nc\r\nd"_qs << QStringList{u"a"_qs, u"b"_qs, u"c"_qs, u"d"_qs};
    // Empty text gives no lines at all, not one empty line.
    QTest::newRow("empty") << QString() << QStringList{};
}

void TestTextFile::splitting()
{
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    // splitTrimmedLines works on the decoded QString. The next check feeds the encoded bytes to
    // the byte-level splitter, and both must give the same list.
    QCOMPARE(splitTrimmedLines(text), lines);
    // The same rule on the bytes of a Windows-1252 file, where the line ends are searched for.
    QCOMPARE(splitTextFileLines(encodeWindows1252(text)), lines);
}

void TestTextFile::garbageAndHugeLinesRead()
{
    // 64 KiB of pseudo-random bytes come from a fixed-seed linear congruential step, so every run
    // reads the same data. The top eight bits of the state become each byte.
    QByteArray garbage(64 * 1024, Qt::Uninitialized);
    quint32 state = 12345;
    for (char &b : garbage) {
        state = state * 1103515245u + 12345u;
        b = static_cast<char>(state >> 24);
    }
    garbage[0] = 'x'; // no accidental byte-order mark
    QBuffer garbageBuffer(&garbage);
    QVERIFY(garbageBuffer.open(QIODevice::ReadOnly));
    const QStringList garbageLines = readTextLines(garbageBuffer);
    // Only that reading finishes and yields some line is checked, not what the lines contain.
    QVERIFY(!garbageLines.isEmpty());

    // A single 10 MiB line, with its only line end near the very end, checks that line length has
    // no limit.
    QByteArray huge(10 * 1024 * 1024, 'x');
    huge.append("\r\nend");
    QBuffer hugeBuffer(&huge);
    QVERIFY(hugeBuffer.open(QIODevice::ReadOnly));
    const QStringList hugeLines = readTextLines(hugeBuffer);
    QCOMPARE(hugeLines.size(), 2);
    QCOMPARE(hugeLines[0].size(), 10 * 1024 * 1024);
    QCOMPARE(hugeLines[1], u"end"_qs);

    // An unreadable path gives an empty list rather than an error.
    QCOMPARE(readTextLines(u"/nonexistent/folder/file.lst"_qs), QStringList());
}

void TestTextFile::writingIsCrLfWindows1252()
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::WriteOnly));
    // Every line, the empty one and the last one included, is encoded to Windows-1252 and ended
    // with CR LF.
    QVERIFY(writeTextLines(buffer, {u"Caffè  \u20AC 1,20"_qs, QString(), u"x"_qs}));
    QCOMPARE(bytes, QByteArray("Caff\xE8  \x80 1,20\r\n\r\nx\r\n"));
}

void TestTextFile::firstLineLikeAByteOrderMarkReadsBack_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("UTF-8 mark") << QStringList{u"\u00EF\u00BB\u00BFTavolo 1"_qs, u"Sala \u20AC"_qs};
    QTest::newRow("UTF-16 LE mark") << QStringList{u"\u00FF\u00FE"_qs};
    QTest::newRow("UTF-16 BE mark") << QStringList{u"\u00FE\u00FF2"_qs, QString()};
}

// In Windows-1252 these first characters are the bytes of a byte-order mark, which every
// reader takes as the file's encoding: written so, the entries came back garbled.
void TestTextFile::firstLineLikeAByteOrderMarkReadsBack()
{
    QFETCH(QStringList, lines);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::WriteOnly));
    // Writing to the buffer and reading back must give the same lines, so these first characters
    // may not be mistaken for a mark on reading.
    QVERIFY(writeTextLines(buffer, lines));
    buffer.close();
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    QCOMPARE(readTextLines(buffer), lines);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"Elenco_Tavoli.lst"_qs);
    // Saving to a path must produce exactly the bytes written to the buffer, so device and file
    // writing share one format.
    QVERIFY(writeTextFile(path, lines));
    QCOMPARE(readBytes(path), bytes);
    const QStringList read = readTextLines(path);
    QCOMPARE(read, lines);
    // Saving what was just read must reproduce the file unchanged.
    QVERIFY(writeTextFile(path, read));
    QCOMPARE(readBytes(path), bytes); // a second save changes no byte
}

void TestTextFile::failingDeviceReportsFailure()
{
    // The device takes five bytes and then fails. writeTextLines must report false, and only those
    // five bytes got through.
    FailingDevice device(5);
    QVERIFY(!writeTextLines(device, {u"first line"_qs, u"second line"_qs}));
    QCOMPARE(device.written(), QByteArray("first"));

    // With room for 100 bytes, the 12-byte output fits and the write succeeds.
    FailingDevice roomy(100);
    QVERIFY(writeTextLines(roomy, {u"first line"_qs}));
    QCOMPARE(roomy.written(), QByteArray("first line\r\n"));
}

void TestTextFile::atomicSaveKeepsOldFileOnFailure()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"Listino_Vini.lst"_qs);
    QVERIFY(writeBytes(path, "old content\r\n"));

    // A writer that breaks off halfway, as a full disk does.
    const FileWriteResult saved = saveFileAtomically(path, [](QIODevice &device) {
        device.write("half of the new");
        return false;
    });
    // A failed save must report a non-empty reason, leave the old file byte for byte, and leave no
    // temporary or hidden file beside it.
    QVERIFY(!saved.written());
    QVERIFY(!saved.reason.isEmpty());
    QCOMPARE(readBytes(path), QByteArray("old content\r\n"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"Listino_Vini.lst"_qs});

    // A later save to the same path still succeeds after the failed one.
    QVERIFY(writeTextFile(path, {u"new"_qs}));
    QCOMPARE(readBytes(path), QByteArray("new\r\n"));
}

void TestTextFile::saveIntoMissingFolderFails()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A regular file where the folder should be: no write can succeed there, even as root.
    QVERIFY(writeBytes(dir.filePath(u"notafolder"_qs), "x"));
    // A path through a regular file and a path through a missing folder must both fail. The second
    // must not create the folder.
    QVERIFY(!writeTextFile(dir.filePath(u"notafolder/list.lst"_qs), {u"a"_qs}));
    QVERIFY(!writeTextFile(dir.filePath(u"missing/list.lst"_qs), {u"a"_qs}));
    QVERIFY(!QFile::exists(dir.filePath(u"missing"_qs)));
}

// Builds main() on a QCoreApplication, so the tests need no display.
QTEST_GUILESS_MAIN(TestTextFile)
#include "tst_textfile.moc"
