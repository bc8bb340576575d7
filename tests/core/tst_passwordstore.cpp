/*
 * Tests a password store that scrambles a password into hex digits with a three-part key,
 * upper-cases and trims what is typed, and keeps the scrambled value under the Valore key of the
 * Accesso section of a file in a program folder. Most slots are fed by QTest data rows and check
 * EncryptToHex and DecryptFromHex both ways, or write a file into a QTemporaryDir and then call
 * WriteStoredPassword, ReadStoredPassword and checkPassword. The failure cases cover malformed
 * hex, passwords the store refuses, folders that cannot be written and a simulated full disk.
 * Where the write is refused, or fails for a missing folder or a full disk, the test checks that
 * the existing file keeps its bytes.
 */
#include "core/IniFile.h"
#include "core/PasswordStore.h"
#include "support/TestFiles.h"

#include "support/DiskFull.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace brisella;
using namespace Qt::StringLiterals;

// Registering both result enums with the meta-type system lets them serve as QTest data columns
// read back with QFETCH.
Q_DECLARE_METATYPE(brisella::PasswordCheck)
Q_DECLARE_METATYPE(brisella::WritePasswordResult)

namespace {

// The first password of every installation, scrambled with the default key.
const QString kFirstPasswordHex = u"41EA607C5A26F958A003293B1AEC"_s;

// Builds text of consecutive UTF-16 code units from `from` to `to` inclusive; for example,
// codes(0, 127) gives 128 characters, and `from` above `to` gives an empty text.
QString codes(int from, int to)
{
    QString text;
    for (int c = from; c <= to; ++c)
        text.append(QChar(static_cast<char16_t>(c)));
    return text;
}

// Unscrambled text, or a marker that no password can equal, for readable comparisons.
QString orFailed(const std::optional<QString> &text)
{
    // The marker also keeps a failed decode apart from an empty result, because an empty password
    // unscrambles to an empty text rather than to std::nullopt.
    return text.value_or(u"<not unscrambled>"_s);
}

// The value of the password file's key as stored, or a null text without one.
QString storedHex(const QString &folder)
{
    // Reads the raw hex as stored, without unscrambling it, from the same file name, section and
    // key that the tests write by hand.
    return iniReadString(QDir(folder).filePath(u"unins000.dll"_s), u"Accesso", u"Valore");
}

} // namespace

// QTest runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot of the same name without the suffix.
class TestPasswordStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void scramblesKnownVectors_data();
    void scramblesKnownVectors();
    void roundTrips_data();
    void roundTrips();
    void unscramblesHexText_data();
    void unscramblesHexText();
    void normalisesPassword_data();
    void normalisesPassword();
    void checksPassword_data();
    void checksPassword();
    void checksStoredValue_data();
    void checksStoredValue();
    void writeKeepsRestOfFile();
    void refusesUnstorablePassword_data();
    void refusesUnstorablePassword();
    void reportsUnwritableLocation_data();
    void reportsUnwritableLocation();
    void keepsOldPasswordWhenDiskIsFull();
    void acceptsShippedFirstPassword_data();
    void acceptsShippedFirstPassword();
};

void TestPasswordStore::scramblesKnownVectors_data()
{
    // The three key parts are int columns here and are narrowed to 16 bits when the key is built.
    QTest::addColumn<QString>("plain");
    QTest::addColumn<int>("startKey");
    QTest::addColumn<int>("multiplier");
    QTest::addColumn<int>("addend");
    QTest::addColumn<QString>("hex");

    // This row ties EncryptToHex under the default key to kFirstPasswordHex, so a change to the
    // default key or to the scrambling breaks this row and the shipped-file test together.
    QTest::newRow("first password, default key") << u"BENVENUTOCASSA"_s << 981 << 12674 << 35891 << kFirstPasswordHex;
    // With all three key parts at 0xFFFF, the row pins the result of the 16-bit key arithmetic at
    // its largest values.
    QTest::newRow("every step wraps") << u"BENVENUTOCASSA"_s << 0xFFFF << 0xFFFF << 0xFFFF
                                      << u"BDBA4EA9BAB1AAABB0BCBEACACBE"_s;
    // Latin-1 letters and the blank each still give exactly two hex digits: seven characters give
    // fourteen.
    QTest::newRow("Latin-1 letters and blank") << u"CAFFÈ À"_s << 981 << 12674 << 35891 << u"40E282F43D4790"_s;
    // Building the text from a QStringView with an explicit length keeps the code-zero character,
    // and the expected pair shows that a small value keeps its leading zero digit.
    QTest::newRow("code zero, leading zero digit")
        << QStringView(u"\0", 1).toString() << 981 << 12674 << 35891 << u"03"_s;
    // Empty plain text gives empty hex, and empty hex unscrambles back to empty text, not to a
    // failure.
    QTest::newRow("empty") << QString() << 981 << 12674 << 35891 << QString();
}

void TestPasswordStore::scramblesKnownVectors()
{
    QFETCH(QString, plain);
    QFETCH(int, startKey);
    QFETCH(int, multiplier);
    QFETCH(int, addend);
    QFETCH(QString, hex);
    // Every value in the key columns fits in uint16, 0xFFFF included, so the casts lose nothing.
    const ScramblerKey key{static_cast<std::uint16_t>(startKey), static_cast<std::uint16_t>(multiplier),
                           static_cast<std::uint16_t>(addend)};

    QCOMPARE(EncryptToHex(plain, key), hex);
    // Unscrambling with the same key must give the plain text back, which checks the inverse for
    // keys other than the default.
    QCOMPARE(orFailed(DecryptFromHex(hex, key)), plain);
}

void TestPasswordStore::roundTrips_data()
{
    QTest::addColumn<QString>("plain");

    QTest::newRow("empty") << QString();
    QTest::newRow("one character") << u"x"_s;
    QTest::newRow("codes 0 to 127") << codes(0, 127);
    QTest::newRow("codes 128 to 255") << codes(128, 255);
    // The lambda reverses codes 1 to 255, giving 255 characters in descending order with no code
    // zero.
    QTest::newRow("codes 255 down to 1") << [] {
        QString text = codes(1, 255);
        std::reverse(text.begin(), text.end());
        return text;
    }();
    // This row sits exactly at kMaxPasswordLength characters.
    QTest::newRow("255 characters") << QString(kMaxPasswordLength, u'A');
    // Scrambling does no trimming: the blanks and the tab survive the round trip, because only
    // NormalisePassword trims.
    QTest::newRow("blanks inside and around") << u"  a b\t"_s;
}

void TestPasswordStore::roundTrips()
{
    QFETCH(QString, plain);

    // The one-argument overload uses the default key.
    const QString hex = EncryptToHex(plain);
    // Each character becomes exactly two hex digits, so 255 characters give 510 digits.
    QCOMPARE(hex.size(), plain.size() * 2);
    // The anchors \A and \z make the whole text consist of upper-case hex digits, and the * lets
    // the empty row pass.
    QVERIFY2(QRegularExpression(u"\\A[0-9A-F]*\\z"_s).match(hex).hasMatch(), qPrintable(hex));
    // Scrambling the same text twice must give the same hex: the output is fully determined by the
    // text and the key.
    QCOMPARE(EncryptToHex(plain), hex);
    QCOMPARE(orFailed(DecryptFromHex(hex)), plain);
}

void TestPasswordStore::unscramblesHexText_data()
{
    QTest::addColumn<QString>("hex");
    QTest::addColumn<QString>("plain");

    const QString first = u"BENVENUTOCASSA"_s;
    // This marker is the expected plain text of every row where DecryptFromHex must fail.
    const QString failed = orFailed(std::nullopt);
    QTest::newRow("upper-case digits") << kFirstPasswordHex << first;
    QTest::newRow("lower-case digits") << kFirstPasswordHex.toLower() << first;
    QTest::newRow("mixed-case digits") << u"4190a0324A450c03D240C6BBeF94"_s << first;
    // An unpaired last character is dropped before decoding, even one that is no hex digit, while
    // a bad digit inside a full pair fails the whole text.
    QTest::newRow("last unpaired digit ignored") << kFirstPasswordHex + u"7"_s << first;
    QTest::newRow("last unpaired non-digit ignored") << kFirstPasswordHex + u"Z"_s << first;
    QTest::newRow("empty") << QString() << QString();
    // A single digit has no full pair, so it gives empty text rather than a failure.
    QTest::newRow("one digit") << u"4"_s << QString();
    QTest::newRow("letter beyond F") << u"4190A0G2"_s << failed;
    QTest::newRow("non-hex pair at the start") << u"zz90A0"_s << failed;
    // Only the ASCII characters 0-9, A-F and a-f count as digits: a blank, a sign or a full-width
    // digit inside a pair fails the decode.
    QTest::newRow("blank inside") << u"41 0A0"_s << failed;
    QTest::newRow("sign") << u"+1"_s << failed;
    QTest::newRow("full-width digits") << u"４１"_s << failed;
}

void TestPasswordStore::unscramblesHexText()
{
    QFETCH(QString, hex);
    QFETCH(QString, plain);

    QCOMPARE(orFailed(DecryptFromHex(hex)), plain);
}

void TestPasswordStore::normalisesPassword_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("normalised");

    // Only the ASCII letters a to z are upper-cased.
    QTest::newRow("a to z upper-cased") << u"abcdefghijklmnopqrstuvwxyz"_s << u"ABCDEFGHIJKLMNOPQRSTUVWXYZ"_s;
    // Accented letters stay lower-case, so "càffè" becomes "CàFFè" rather than being upper-cased
    // in full.
    QTest::newRow("accented letters unchanged") << u"càffè"_s << u"CàFFè"_s;
    QTest::newRow("other scripts unchanged") << u"ßıøœ"_s << u"ßıøœ"_s;
    QTest::newRow("digits and signs unchanged") << u"0-9_+€"_s << u"0-9_+€"_s;
    // Trimming removes blanks only at the two ends; the double blank inside stays.
    QTest::newRow("blanks around removed, inside kept") << u"  pass  word  "_s << u"PASS  WORD"_s;
    // Control characters such as codes 1 and 0x1F count as blanks at the ends, just like the tab,
    // CR, LF and the space.
    QTest::newRow("tabs and control characters around") << u"\t\r\n\x01x\x1F\x20"_s << u"X"_s;
    // The no-break space and the em space are trimmed at the ends too.
    QTest::newRow("no-break spaces around are blanks too") << u"\u00A0x\u2003\u00A0"_s << u"X"_s;
    QTest::newRow("no-break space inside kept") << u"x\u00A0y"_s << u"X\u00A0Y"_s;
    // A text of blanks only normalises to empty.
    QTest::newRow("blank only") << u" \t "_s << QString();
}

void TestPasswordStore::normalisesPassword()
{
    QFETCH(QString, typed);
    QFETCH(QString, normalised);

    QCOMPARE(NormalisePassword(typed), normalised);
}

void TestPasswordStore::checksPassword_data()
{
    QTest::addColumn<QString>("saved");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<PasswordCheck>("expected");

    QTest::newRow("same text") << u"cassa"_s << u"cassa"_s << PasswordCheck::Match;
    QTest::newRow("upper case") << u"cassa"_s << u"CASSA"_s << PasswordCheck::Match;
    QTest::newRow("mixed case") << u"CaSsA"_s << u"cAsSa"_s << PasswordCheck::Match;
    // Both the saved and the typed side are trimmed and upper-cased, so blanks and case differ
    // here yet still match.
    QTest::newRow("blanks around when saving and typing") << u"  cassa\t"_s << u"\tCassa  "_s << PasswordCheck::Match;
    QTest::newRow("blank inside must be typed") << u"cassa uno"_s << u"cassauno"_s << PasswordCheck::NoMatch;
    QTest::newRow("blank inside typed") << u"cassa uno"_s << u"CASSA UNO"_s << PasswordCheck::Match;
    QTest::newRow("wrong password") << u"cassa"_s << u"cassa1"_s << PasswordCheck::NoMatch;
    QTest::newRow("prefix") << u"cassa"_s << u"cass"_s << PasswordCheck::NoMatch;
    QTest::newRow("accented letter kept") << u"città"_s << u"CITTà"_s << PasswordCheck::Match;
    // Since À is not lowered and à is not raised, a typed "cittÀ" never equals the stored "CITTà".
    QTest::newRow("accented letter in other case") << u"città"_s << u"cittÀ"_s << PasswordCheck::NoMatch;
    // Codes 33 to 255 cover every non-blank ASCII and Latin-1 code, and starting at 33 means no
    // trimmable character sits at either end.
    QTest::newRow("all Latin-1 codes") << codes(33, 255) << codes(33, 255) << PasswordCheck::Match;
    // A typed blank normalises to empty and so cannot match a non-empty saved password.
    QTest::newRow("blank typed") << u"cassa"_s << u"   "_s << PasswordCheck::NoMatch;
}

void TestPasswordStore::checksPassword()
{
    QFETCH(QString, saved);
    QFETCH(QString, typed);
    QFETCH(PasswordCheck, expected);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());

    QCOMPARE(WriteStoredPassword(folder.path(), saved), WritePasswordResult::Written);
    // What is stored is the normalised form of the saved text, not the text as given.
    QCOMPARE(orFailed(ReadStoredPassword(folder.path())), NormalisePassword(saved));
    QCOMPARE(checkPassword(folder.path(), typed), expected);
}

void TestPasswordStore::checksStoredValue_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<PasswordCheck>("expected");

    const QByteArray first = kFirstPasswordHex.toLatin1();
    // A null byte array makes checksStoredValue write no file at all.
    QTest::newRow("no file") << QByteArray() << u"BENVENUTOCASSA"_s << PasswordCheck::NoMatch;
    // A wrong section gives NoMatch, not ReadError: a missing value is not treated as damage.
    QTest::newRow("no section") << "[Altro]\r\nValore="_ba + first + "\r\n"_ba << u"BENVENUTOCASSA"_s
                                << PasswordCheck::NoMatch;
    QTest::newRow("empty value") << "[Accesso]\r\nValore=\r\n"_ba << u"BENVENUTOCASSA"_s << PasswordCheck::NoMatch;
    // An empty stored value does not match even a typed blank, although both normalise to empty.
    QTest::newRow("empty value, blank typed") << "[Accesso]\r\nValore=\r\n"_ba << u" "_s << PasswordCheck::NoMatch;
    QTest::newRow("lower-case digits") << "[Accesso]\r\nValore="_ba + first.toLower() + "\r\n"_ba << u"benvenutocassa"_s
                                       << PasswordCheck::Match;
    // The extra F leaves an odd digit count, and as in unscramblesHexText that unpaired last digit
    // is ignored.
    QTest::newRow("odd digit count") << "[Accesso]\r\nValore="_ba + first + "F\r\n"_ba << u"benvenutocassa"_s
                                     << PasswordCheck::Match;
    // The INI reader matches section and key names without regard to case and drops the blanks
    // around '=' and the quotes around the value.
    QTest::newRow("names in other case, quoted value")
        << "[ACCESSO]\r\nvalore = \""_ba + first + "\"\r\n"_ba << u"benvenutocassa"_s << PasswordCheck::Match;
    // Non-hex pairs give ReadError, which is kept apart from NoMatch.
    QTest::newRow("non-hex value") << "[Accesso]\r\nValore=4190XX\r\n"_ba << u"benvenutocassa"_s
                                   << PasswordCheck::ReadError;
    // ReadError wins even when the typed text is null, so damage in the file is reported whatever
    // is typed.
    QTest::newRow("non-hex value, blank typed")
        << "[Accesso]\r\nValore=ZZ\r\n"_ba << QString() << PasswordCheck::ReadError;
    // Only the typed side is upper-cased: a stored lower-case password (never
    // written by this program) cannot be matched.
    QTest::newRow("stored side not upper-cased")
        << "[Accesso]\r\nValore="_ba + EncryptToHex(u"cassa").toLatin1() + "\r\n"_ba << u"cassa"_s
        << PasswordCheck::NoMatch;
    // The stored side is trimmed before comparison, including the tab, the blanks and code 1.
    QTest::newRow("stored side trimmed") << "[Accesso]\r\nValore="_ba + EncryptToHex(u"\t CASSA \x01").toLatin1()
                                                + "\r\n"_ba
                                         << u"cassa"_s << PasswordCheck::Match;
}

void TestPasswordStore::checksStoredValue()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, typed);
    QFETCH(PasswordCheck, expected);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    if (!file.isNull())
        QVERIFY(writeBytes(QDir(folder.path()).filePath(u"unins000.dll"_s), file));

    QCOMPARE(checkPassword(folder.path(), typed), expected);
    // ReadStoredPassword has a value in every case except ReadError: a missing file, a missing
    // section or an empty value all read as a value.
    QCOMPARE(ReadStoredPassword(folder.path()).has_value(), expected != PasswordCheck::ReadError);
}

void TestPasswordStore::writeKeepsRestOfFile()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = QDir(folder.path()).filePath(u"unins000.dll"_s);
    // The fixture pair holds the file before and after the write, so any byte other than the value
    // that changes shows up in the comparison.
    QVERIFY(writeBytes(path, fixtureBytes(u"password-before.dll"_s)));

    QCOMPARE(WriteStoredPassword(folder.path(), u"  nuova Parola  "), WritePasswordResult::Written);
    // Only the value changes: the new password, upper case and trimmed, scrambled.
    QCOMPARE(readBytes(path), fixtureBytes(u"password-after.dll"_s));
    const QString hex = storedHex(folder.path());
    // "nuova Parola" trims to the 12 characters of "NUOVA PAROLA", which gives 24 hex digits.
    QCOMPARE(hex.size(), 2 * 12);
    QVERIFY2(QRegularExpression(u"\\A[0-9A-F]+\\z"_s).match(hex).hasMatch(), qPrintable(hex));
    QCOMPARE(checkPassword(folder.path(), u"NUOVA PAROLA"), PasswordCheck::Match);
}

void TestPasswordStore::refusesUnstorablePassword_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<WritePasswordResult>("expected");

    QTest::newRow("255 characters") << QString(255, u'a') << WritePasswordResult::Written;
    // The length limit applies after trimming: 259 typed characters trim to 255, which is stored.
    QTest::newRow("255 characters and blanks around")
        << u"  "_s + QString(255, u'a') + u"  "_s << WritePasswordResult::Written;
    // Code 255, ÿ, is the highest code that can be stored.
    QTest::newRow("code 255") << u"ÿ"_s << WritePasswordResult::Written;
    QTest::newRow("256 characters") << QString(256, u'a') << WritePasswordResult::NotStorable;
    // A single code above 255 refuses the whole password.
    QTest::newRow("euro sign, code above 255") << u"cassa€"_s << WritePasswordResult::NotStorable;
    QTest::newRow("code 256") << u"\u0100"_s << WritePasswordResult::NotStorable;
    // The emoji is a surrogate pair of two UTF-16 code units, both above 255, so it is refused.
    QTest::newRow("character beyond the BMP") << u"🍕"_s << WritePasswordResult::NotStorable;
}

void TestPasswordStore::refusesUnstorablePassword()
{
    QFETCH(QString, typed);
    QFETCH(WritePasswordResult, expected);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = QDir(folder.path()).filePath(u"unins000.dll"_s);
    const QByteArray original = "[Accesso]\r\nValore="_ba + kFirstPasswordHex.toLatin1() + "\r\n"_ba;
    QVERIFY(writeBytes(path, original));

    QCOMPARE(WriteStoredPassword(folder.path(), typed), expected);
    if (expected == WritePasswordResult::NotStorable) {
        // A refused password leaves the existing file byte for byte.
        QCOMPARE(readBytes(path), original);
    } else {
        QCOMPARE(checkPassword(folder.path(), typed), PasswordCheck::Match);
        // The stored hex has two digits per normalised character, so the row with blanks around
        // gives 510 digits, not 518.
        QCOMPARE(storedHex(folder.path()).size(), 2 * NormalisePassword(typed).size());
    }
}

void TestPasswordStore::reportsUnwritableLocation_data()
{
    QTest::addColumn<QString>("relativeFolder");

    QTest::newRow("folder does not exist") << u"Manca"_s;
    QTest::newRow("parent is a file") << u"File.txt/Cassa"_s;
}

void TestPasswordStore::reportsUnwritableLocation()
{
    QFETCH(QString, relativeFolder);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // Creating File.txt makes "File.txt/Cassa" a path under a regular file, which can be neither a
    // folder nor written.
    QVERIFY(writeBytes(folder.filePath(u"File.txt"_s), "testo"_ba));
    const QString programFolder = QDir(folder.path()).filePath(relativeFolder);

    QCOMPARE(WriteStoredPassword(programFolder, u"cassa"), WritePasswordResult::WriteFailed);
    // An unwritable or missing location reads as NoMatch, not ReadError.
    QCOMPARE(checkPassword(programFolder, u"cassa"), PasswordCheck::NoMatch);
    // The failed write must not touch the regular file that sits in the path.
    QCOMPARE(readBytes(folder.filePath(u"File.txt"_s)), "testo"_ba);
}

void TestPasswordStore::keepsOldPasswordWhenDiskIsFull()
{
#ifdef Q_OS_UNIX
    // This test depends on DiskFull, which needs a per-process file size limit, so it only runs on
    // Unix.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = QDir(folder.path()).filePath(u"unins000.dll"_s);
    const QByteArray original = "[Accesso]\r\nValore="_ba + kFirstPasswordHex.toLatin1() + "\r\n"_ba;
    QVERIFY(writeBytes(path, original));

    // Starting from Written means the comparison below passes only if the write actually reported
    // failure.
    WritePasswordResult result = WritePasswordResult::Written;
    {
        DiskFull full;
        if (!full.active())
            QSKIP("The file size limit cannot be set here");
        result = WriteStoredPassword(folder.path(), u"nuova");
    }
    QCOMPARE(result, WritePasswordResult::WriteFailed);
    // The failed write leaves the original bytes in place, so the first password still matches
    // afterwards.
    QCOMPARE(readBytes(path), original);
    QCOMPARE(checkPassword(folder.path(), u"benvenutocassa"), PasswordCheck::Match);
#else
    QSKIP("Needs a per-process file size limit");
#endif
}

void TestPasswordStore::acceptsShippedFirstPassword_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<PasswordCheck>("expected");

    QTest::newRow("lower case") << u"benvenutocassa"_s << PasswordCheck::Match;
    QTest::newRow("mixed case with blanks around") << u" BenvenutoCassa "_s << PasswordCheck::Match;
    // A blank inside is never trimmed, so "benvenuto cassa" differs from the shipped password.
    QTest::newRow("blank inside") << u"benvenuto cassa"_s << PasswordCheck::NoMatch;
}

void TestPasswordStore::acceptsShippedFirstPassword()
{
    QFETCH(QString, typed);
    QFETCH(PasswordCheck, expected);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // BRISELLA_SOURCE_DIR is pasted into the literal at compile time, so the path points to the
    // first-run resource in the source tree.
    const QString shipped = QStringLiteral(BRISELLA_SOURCE_DIR "/resources/firstrun/unins000.dll");
    // If the copy fails, the message shows which path was tried.
    QVERIFY2(QFile::copy(shipped, QDir(folder.path()).filePath(u"unins000.dll"_s)), qPrintable(shipped));

    QCOMPARE(checkPassword(folder.path(), typed), expected);
}

QTEST_GUILESS_MAIN(TestPasswordStore)
#include "tst_passwordstore.moc"
