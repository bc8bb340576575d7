/*
 * Tests the INI helpers at two levels: reading a value from bytes and producing new bytes with one
 * key set, then reading and writing a file on disk. The content-level rows compare exact bytes,
 * and each written result is read back with the reader, so both functions must agree on how they
 * find sections, keys, quotes, line ends and encodings. The file-level tests check that a refused
 * or failed write leaves the folder and any existing file as they were. The disk-full test relies
 * on a per-process file size limit set by the DiskFull helper.
 */
#include "core/IniFile.h"
#include "support/TestFiles.h"

#include "support/DiskFull.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

using namespace brisella;
using namespace Qt::StringLiterals;

namespace {} // namespace

// Each slot is declared here and defined below; every _data slot fills the table that its namesake
// reads with QFETCH.
class TestIniFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsValue_data();
    void readsValue();
    void writesContent_data();
    void writesContent();
    void keepsByteOrderMarkedEncoding_data();
    void keepsByteOrderMarkedEncoding();
    void survivesBadInput_data();
    void survivesBadInput();
    void writesAndReadsFile();
    void refusesValueThatWouldAddLines_data();
    void refusesValueThatWouldAddLines();
    void reportsUnwritableLocation_data();
    void reportsUnwritableLocation();
    void keepsOldFileWhenDiskIsFull();
};

void TestIniFile::readsValue_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");

    // Every row reads through a default of "default", so a row that expects it means that no k was
    // found in section A.
    const QString a = u"A"_s;
    const QString k = u"k"_s;
    QTest::newRow("plain") << "[A]\r\nk=v\r\n"_ba << a << k << u"v"_s;
    // Section and key names match without regard to case.
    QTest::newRow("names in other case") << "[destinatario COMANDE]\r\nNUMERO cellulare=333\r\n"_ba
                                         << u"Destinatario Comande"_s << u"Numero Cellulare"_s << u"333"_s;
    // Blanks and tabs around the brackets, the names, the equals sign and the value are trimmed,
    // but the blank inside "v w" is kept.
    QTest::newRow("blanks around names and value") << "  [ A ]  \r\n \t k \t=  v w \t\r\n"_ba << a << k << u"v w"_s;
    QTest::newRow("asked names with blanks") << "[A]\r\nk=v\r\n"_ba << u" A "_s << u"\tk "_s << u"v"_s;
    // Quotes are removed only after trimming, so the blanks inside them survive: the value reads
    // as two blanks, v, two blanks.
    QTest::newRow("double quotes dropped, inside kept") << "[A]\r\nk= \"  v  \" \r\n"_ba << a << k << u"  v  "_s;
    QTest::newRow("single quotes dropped") << "[A]\r\nk='v'\r\n"_ba << a << k << u"v"_s;
    // Only the outer pair goes, so ""v"" reads as "v".
    QTest::newRow("only one pair of quotes dropped") << "[A]\r\nk=\"\"v\"\"\r\n"_ba << a << k << u"\"v\""_s;
    QTest::newRow("unbalanced quote kept") << "[A]\r\nk=\"v\r\n"_ba << a << k << u"\"v"_s;
    // The value starts after the first equals sign, so any later ones belong to it.
    QTest::newRow("equals sign inside the value") << "[A]\r\nk=a=b\r\n"_ba << a << k << u"a=b"_s;
    // A key that is present but empty reads as an empty string, not as the default.
    QTest::newRow("present but empty is not the default") << "[A]\r\nk=\r\n"_ba << a << k << QString();
    QTest::newRow("missing key") << "[A]\r\nx=1\r\n"_ba << a << k << u"default"_s;
    // Names must match whole: kk, k2 and [AB] are not k or [A].
    QTest::newRow("key is not a prefix match") << "[A]\r\nkk=1\r\nk2=2\r\n"_ba << a << k << u"default"_s;
    QTest::newRow("section is not a prefix match") << "[AB]\r\nk=1\r\n"_ba << a << k << u"default"_s;
    QTest::newRow("key of another section") << "[B]\r\nk=1\r\n[A]\r\nx=2\r\n"_ba << a << k << u"default"_s;
    QTest::newRow("lines before the first section belong to none")
        << "k=1\r\n[A]\r\nx=2\r\n"_ba << a << k << u"default"_s;
    // After the first [A] ends, a later [a] is not searched even though it holds k; the next row
    // shows the same rule returning 1 from the first [A].
    QTest::newRow("only the first section of a name counts")
        << "[A]\r\nx=1\r\n[B]\r\n[a]\r\nk=2\r\n"_ba << a << k << u"default"_s;
    QTest::newRow("first section wins over a later one")
        << "[A]\r\nk=1\r\n[B]\r\n[A]\r\nk=2\r\n"_ba << a << k << u"1"_s;
    QTest::newRow("first of two keys") << "[A]\r\nk=1\r\nk=2\r\n"_ba << a << k << u"1"_s;
    // None of the junk lines ends section A or is taken for key k, so the k=v line after them is
    // still found.
    QTest::newRow("junk lines ignored") << "[A]\r\nno equals sign\r\n; k=comment\r\n\r\n]]\r\nk=v\r\n"_ba << a << k
                                        << u"v"_s;
    // CR LF, a lone LF and a lone CR each end a line, so [A] here starts after a lone CR.
    QTest::newRow("LF and lone CR line ends") << "[B]\nk=1\r[A]\nx=2\rk=v"_ba << a << k << u"v"_s;
    QTest::newRow("no line end at the end") << "[A]\r\nk=v"_ba << a << k << u"v"_s;
    // Content without a byte order mark is decoded as Windows-1252, and a UTF-8 mark switches
    // decoding to UTF-8.
    QTest::newRow("Windows-1252 value") << "[A]\r\nk=\x80 3,50 caff\xE8\r\n"_ba << a << k << u"€ 3,50 caffè"_s;
    QTest::newRow("UTF-8 with mark") << "\xEF\xBB\xBF[A]\r\nk=\xE2\x82\xAC caff\xC3\xA8\r\n"_ba << a << k
                                     << u"€ caffè"_s;
    QTest::newRow("empty content") << QByteArray() << a << k << u"default"_s;
}

void TestIniFile::readsValue()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, expected);

    QCOMPARE(iniReadFromContent(content, section, key, u"default"_s), expected);
}

void TestIniFile::writesContent_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("after");

    const QString a = u"A"_s;
    const QString k = u"k"_s;
    // Empty input gets a new section holding the key, and every line written ends in CR LF.
    QTest::newRow("empty content") << QByteArray() << a << k << u"v"_s << "[A]\r\nk=v\r\n"_ba;
    // Only the key's line is rewritten; other lines, including one with blanks around its equals
    // sign, keep their bytes.
    QTest::newRow("key line replaced, others kept") << "; top\r\n[A]\r\nx=1\r\nk=old\r\ny = 2 \r\n"_ba << a << k
                                                    << u"new"_s << "; top\r\n[A]\r\nx=1\r\nk=new\r\ny = 2 \r\n"_ba;
    // The rewritten line uses the name that was asked for and no blanks, while the header keeps
    // its own spelling: "  K  = old " becomes "K=new" under "[ a ]".
    QTest::newRow("key found in other case and with blanks")
        << "[ a ]\r\n  K  = old \r\n"_ba << a << u"K"_s << u"new"_s << "[ a ]\r\nK=new\r\n"_ba;
    // A new key goes right after the section's last non-blank line, so the blank lines that
    // separate sections stay after it.
    QTest::newRow("new key after the section's last line")
        << "[A]\r\nx=1\r\n\r\n\r\n[B]\r\ny=2\r\n"_ba << a << k << u"v"_s
        << "[A]\r\nx=1\r\nk=v\r\n\r\n\r\n[B]\r\ny=2\r\n"_ba;
    QTest::newRow("new key in a section with no lines")
        << "[A]\r\n\r\n[B]\r\n"_ba << a << k << u"v"_s << "[A]\r\nk=v\r\n\r\n[B]\r\n"_ba;
    QTest::newRow("new key after a junk line")
        << "[A]\r\njunk\r\n"_ba << a << k << u"v"_s << "[A]\r\njunk\r\nk=v\r\n"_ba;
    // A missing section is appended after one blank line.
    QTest::newRow("section appended after a blank line")
        << "[B]\r\ny=2\r\n"_ba << a << k << u"v"_s << "[B]\r\ny=2\r\n\r\n[A]\r\nk=v\r\n"_ba;
    // The key goes into the first [A] and k=old in the second is left alone, matching the read
    // rule that only the first section of a name counts.
    QTest::newRow("first section of a name gets the key")
        << "[A]\r\nx=1\r\n[B]\r\n[A]\r\nk=old\r\n"_ba << a << k << u"v"_s
        << "[A]\r\nx=1\r\nk=v\r\n[B]\r\n[A]\r\nk=old\r\n"_ba;
    // A k=old above every section belongs to no section, so a new k is added to [A].
    QTest::newRow("key before the first section untouched")
        << "k=old\r\n[A]\r\nx=1\r\n"_ba << a << k << u"v"_s << "k=old\r\n[A]\r\nx=1\r\nk=v\r\n"_ba;
    // Every line end in the output becomes CR LF, and a missing final line end is added.
    QTest::newRow("line ends become CR LF")
        << "[A]\nx=1\ry=2"_ba << a << k << u"v"_s << "[A]\r\nx=1\r\ny=2\r\nk=v\r\n"_ba;
    QTest::newRow("empty value") << "[A]\r\nk=old\r\n"_ba << a << k << QString() << "[A]\r\nk=\r\n"_ba;
    QTest::newRow("value in Windows-1252")
        << QByteArray() << a << k << u"€ 3,50 caffè"_s << "[A]\r\nk=\x80 3,50 caff\xE8\r\n"_ba;

    // Every byte from 0x80 up, the five the code page leaves undefined included.
    QByteArray high;
    for (int b = 0x80; b <= 0xFF; ++b)
        high.append(static_cast<char>(b));
    // The high bytes sit in another section, so rewriting k must copy them unchanged, including
    // those with no character in the code page.
    QTest::newRow("Windows-1252 bytes of other lines kept")
        << "[Note]\r\ntesto=\x80 caff\xE8\r\n"_ba + high + "\r\n[A]\r\nk=old\r\n"_ba << a << k << u"new"_s
        << "[Note]\r\ntesto=\x80 caff\xE8\r\n"_ba + high + "\r\n[A]\r\nk=new\r\n"_ba;
    // The NUL sits in an earlier section; the content must not be cut there, and the new section
    // still follows one blank line.
    QTest::newRow("NUL in another line kept")
        << "[B]\r\nx=a\0b\r\n"_ba << a << k << u"v"_s << "[B]\r\nx=a\0b\r\n\r\n[A]\r\nk=v\r\n"_ba;
}

void TestIniFile::writesContent()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QByteArray, after);

    // Each result is read back with the same section and key, so the writer and reader must agree;
    // for the empty-value row the read gives an empty string.
    const QByteArray written = iniContentWith(before, section, key, value);
    QCOMPARE(written, after);
    QCOMPARE(iniReadFromContent(written, section, key, u"default"_s), value);
}

void TestIniFile::keepsByteOrderMarkedEncoding_data()
{
    QTest::addColumn<int>("encoding");
    QTest::addColumn<QByteArray>("mark");

    // Each row pairs an encoding with its byte order mark; a file that starts with a mark must
    // keep both the mark and the encoding after a write.
    QTest::newRow("UTF-8") << int(QStringEncoder::Utf8) << "\xEF\xBB\xBF"_ba;
    QTest::newRow("UTF-16 LE") << int(QStringEncoder::Utf16LE) << "\xFF\xFE"_ba;
    QTest::newRow("UTF-16 BE") << int(QStringEncoder::Utf16BE) << "\xFE\xFF"_ba;
}

void TestIniFile::keepsByteOrderMarkedEncoding()
{
    QFETCH(int, encoding);
    QFETCH(QByteArray, mark);
    // The mark is prepended by hand because the encoder is built without the flag that writes one.
    const auto encode = [encoding, &mark](const QString &text) {
        QStringEncoder encoder(static_cast<QStringEncoder::Encoding>(encoding));
        return mark + QByteArray(encoder.encode(text));
    };

    const QByteArray before = encode(u"[Note]\r\ntesto=Città ő €\r\n[A]\r\nk=old\r\n"_s);
    QCOMPARE(iniReadFromContent(before, u"Note", u"testo"), u"Città ő €"_s);

    // The new value holds characters that Windows-1252 cannot store, one of them outside the BMP
    // and stored as a surrogate pair in UTF-16, so it survives only if the writer keeps the file's
    // own encoding.
    const QByteArray after = iniContentWith(before, u"A", u"k", u"ž ő 🍕");
    QCOMPARE(after, encode(u"[Note]\r\ntesto=Città ő €\r\n[A]\r\nk=ž ő 🍕\r\n"_s));
    QCOMPARE(iniReadFromContent(after, u"A", u"k"), u"ž ő 🍕"_s);
}

void TestIniFile::survivesBadInput_data()
{
    QTest::addColumn<QByteArray>("content");

    // A fixed seed makes the 8 KB of garbage the same on every run, so a failure can be repeated;
    // bounded(256) yields every byte value from 0 to 255.
    QRandomGenerator random(1252);
    QByteArray garbage(8192, Qt::Uninitialized);
    for (char &c : garbage)
        c = static_cast<char>(random.bounded(256));
    QTest::newRow("binary garbage") << garbage;
    QTest::newRow("a lone NUL") << "\0"_ba;
    QTest::newRow("NUL in an earlier line") << "[B]\r\nx=a\0b\r\ny=2\r\n"_ba;
    // One megabyte with no line end at all.
    QTest::newRow("one line of 1 MB") << QByteArray(1024 * 1024, 'x');
    QTest::newRow("no sections") << "k=1\r\nx=2\r\n"_ba;
    QTest::newRow("line ends only") << "\r\r\n\n\r"_ba;
    QTest::newRow("brackets only") << "[\r\n]\r\n[]\r\n"_ba;
    QTest::newRow("UTF-16 mark only") << "\xFF\xFE"_ba;
    // The last byte is half of a UTF-16 code unit.
    QTest::newRow("UTF-16 with an odd byte") << "\xFF\xFE[\0B\0]\0\r\0\n\0x"_ba;
    QTest::newRow("UTF-8 mark with invalid bytes") << "\xEF\xBB\xBF\xC3\x28\xFF\xFE\r\n"_ba;
}

void TestIniFile::survivesBadInput()
{
    QFETCH(QByteArray, content);

    // None of these contents holds k in section A, so the read must fall back to the default.
    QCOMPARE(iniReadFromContent(content, u"A", u"k", u"default"_s), u"default"_s);
    // A value stored into a damaged file must read back.
    const QByteArray written = iniContentWith(content, u"A", u"k", u"v");
    QCOMPARE(iniReadFromContent(written, u"A", u"k", u"default"_s), u"v"_s);
}

void TestIniFile::writesAndReadsFile()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(u"Impostazioni.ini"_s);

    // A missing file reads as the default.
    QCOMPARE(iniReadString(path, u"A", u"k", u"default"_s), u"default"_s);
    QVERIFY(iniWriteString(path, u"Destinatario Comande", u"Numero Cellulare", u"3331234567"));
    // The first write creates the file with just the section and the key.
    QCOMPARE(readBytes(path), "[Destinatario Comande]\r\nNumero Cellulare=3331234567\r\n"_ba);
    QVERIFY(iniWriteString(path, u"Accesso", u"Valore", u"€"));
    // The second section follows a blank line, and the value is stored as one Windows-1252 byte
    // because the file has no mark.
    QCOMPARE(readBytes(path),
             "[Destinatario Comande]\r\nNumero Cellulare=3331234567\r\n\r\n[Accesso]\r\nValore=\x80\r\n"_ba);
    // Names given in another case still find the stored value.
    QCOMPARE(iniReadString(path, u"destinatario comande", u"numero cellulare"), u"3331234567"_s);
    QCOMPARE(iniReadString(path, u"Accesso", u"Valore"), u"€"_s);

    // A folder where the file should be is no file.
    const QString folderPath = folder.filePath(u"Cartella.ini"_s);
    QVERIFY(QDir(folder.path()).mkdir(u"Cartella.ini"_s));
    // A folder at the file's path reads as the default instead of failing.
    QCOMPARE(iniReadString(folderPath, u"A", u"k", u"default"_s), u"default"_s);
}

void TestIniFile::refusesValueThatWouldAddLines_data()
{
    QTest::addColumn<QString>("value");

    // Each value holds a line break or a NUL that would end the key line early; the CR LF row
    // would otherwise add an [Accesso] section with a line of its own.
    QTest::newRow("CR LF") << u"1\r\n[Accesso]\r\nValore=00"_s;
    QTest::newRow("lone LF") << u"1\n2"_s;
    QTest::newRow("lone CR") << u"1\r2"_s;
    QTest::newRow("NUL") << QStringView(u"1\0002", 3).toString();
    QTest::newRow("trailing line end") << u"1\r\n"_s;
}

void TestIniFile::refusesValueThatWouldAddLines()
{
    QFETCH(QString, value);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(u"Impostazioni.ini"_s);
    const QByteArray original = "[A]\r\nk=old\r\n"_ba;
    QVERIFY(writeBytes(path, original));

    // The refusal comes before anything is written: the existing file keeps its bytes and a
    // missing file is not created.
    QVERIFY(!iniWriteString(path, u"A", u"k", value));
    QCOMPARE(readBytes(path), original);

    const QString missing = folder.filePath(u"Nuovo.ini"_s);
    QVERIFY(!iniWriteString(missing, u"A", u"k", value));
    QVERIFY(!QFile::exists(missing));
}

void TestIniFile::reportsUnwritableLocation_data()
{
    QTest::addColumn<QString>("relativePath");

    QTest::newRow("folder does not exist") << u"Manca/Impostazioni.ini"_s;
    QTest::newRow("parent is a file") << u"File.txt/Impostazioni.ini"_s;
    QTest::newRow("path is a folder") << u"Cartella"_s;
}

void TestIniFile::reportsUnwritableLocation()
{
    QFETCH(QString, relativePath);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(writeBytes(folder.filePath(u"File.txt"_s), "testo\r\n"_ba));
    QVERIFY(QDir(folder.path()).mkdir(u"Cartella"_s));
    // The listing taken before the write must match the one after it, so a failed write leaves no
    // temporary or partial file behind.
    const QStringList entriesBefore = QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    QVERIFY(!iniWriteString(folder.filePath(relativePath), u"A", u"k", u"v"));
    QCOMPARE(readBytes(folder.filePath(u"File.txt"_s)), "testo\r\n"_ba);
    QVERIFY(QFileInfo(folder.filePath(u"Cartella"_s)).isDir());
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), entriesBefore);
}

void TestIniFile::keepsOldFileWhenDiskIsFull()
{
#ifdef Q_OS_UNIX
    // A per-process file size limit exists only on Unix-like systems; elsewhere the test is
    // skipped.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(u"Impostazioni.ini"_s);
    const QByteArray original = "[Note]\r\ntesto=caff\xE8\r\n[A]\r\nk=old\r\n"_ba;
    QVERIFY(writeBytes(path, original));

    bool written = true;
    {
        // DiskFull holds the limit for its scope, and the braces end that scope before the file is
        // read back.
        DiskFull full;
        if (!full.active())
            QSKIP("The file size limit cannot be set here");
        written = iniWriteString(path, u"A", u"k", u"new");
    }
    // The write must report failure, leave the original bytes in place and leave no extra file in
    // the folder.
    QVERIFY(!written);
    QCOMPARE(readBytes(path), original);
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{u"Impostazioni.ini"_s});
#else
    QSKIP("Needs a per-process file size limit");
#endif
}

QTEST_GUILESS_MAIN(TestIniFile)
#include "tst_inifile.moc"
