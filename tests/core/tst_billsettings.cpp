/*
 * Tests how bill settings are read from and written to the Impostazioni_Conto.ini file in a
 * folder, and how they are checked. readBillSettings returns the settings or no value with an
 * error message. Its optional third argument receives whatever could still be read, even when the
 * read fails. writeBillSettings first checks the settings with billSettingsProblem and refuses,
 * with that same message, anything it reports. Otherwise it rewrites only the [Conto] keys, in a
 * fixed order with CRLF line ends, and keeps every other line of the file. A failed read or write
 * leaves the bytes on disk unchanged.
 */
#include "core/BillSettings.h"
#include "support/ReadOnlyFolder.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace brisella;
using namespace Qt::StringLiterals;

namespace {

// Unchecked dereference: every literal passed here must parse as Money.
Money money(const char *text)
{
    return *Money::fromText(QString::fromLatin1(text));
}

// Fills every field, including a blank heading line between two others; 50 cents is written as
// Arrotondamento=0,50.
BillSettings trattoria()
{
    BillSettings settings;
    settings.headingLines = {u"Trattoria Peppè"_s, u"Via Roma 1 - Bologna"_s, QString(), u"P. IVA 01234567890"_s};
    settings.coverCharge = money("2,50");
    settings.servicePercent = money("12,5");
    settings.closingLine = u"Grazie e arrivederci €"_s;
    settings.roundingUnitCents = 50;
    return settings;
}

} // namespace

// Registers BillSettings with the meta-type system so it can be a QTest column and be read with
// QFETCH.
Q_DECLARE_METATYPE(brisella::BillSettings)

class TestBillSettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsFile_data();
    void readsFile();
    void reportsDamagedValues_data();
    void reportsDamagedValues();
    void writesExactBytes();
    void roundTrips_data();
    void roundTrips();
    void keepsOtherLinesOfTheFile();
    void refusesSettingsOutOfRule_data();
    void refusesSettingsOutOfRule();
    void reportsFileThatCannotBeReadOrWritten();
};

void TestBillSettings::readsFile_data()
{
    // The sentinel text is compared in readsFile to skip creating the file, since an empty array
    // must still produce an empty file.
    QTest::addColumn<QByteArray>("content"); // "<missing>": no file at all
    QTest::addColumn<BillSettings>("expected");

    QTest::newRow("missing file is the defaults") << "<missing>"_ba << BillSettings();
    QTest::newRow("empty file is the defaults") << QByteArray() << BillSettings();
    // Only the [Conto] section is read; keys under any other section are ignored.
    QTest::newRow("other section only") << "[Altro]\r\nCoperto=3,00\r\n"_ba << BillSettings();

    QTest::newRow("every key") << "[Conto]\r\nIntestazione1=Trattoria Pepp\xE8\r\nIntestazione2=Via Roma 1 - "
                                  "Bologna\r\nIntestazione3=\r\nIntestazione4=P. IVA 01234567890\r\nCoperto=2,50\r\n"
                                  "Servizio=12,5\r\nChiusura=Grazie e arrivederci \x80\r\nArrotondamento=0,50\r\n"_ba
                               << trattoria();

    BillSettings cover;
    cover.coverCharge = money("2");
    // Section and key names match in any case, and blanks around '=' are ignored.
    QTest::newRow("one key, the others their default") << "[conto]\r\ncoperto = 2\r\n"_ba << cover;

    BillSettings blanks;
    // An empty value leaves the field at its default instead of being an error.
    QTest::newRow("blank values are none")
        << "[Conto]\r\nIntestazione1=\r\nCoperto=\r\nServizio=\r\nChiusura=\r\nArrotondamento=\r\n"_ba << blanks;

    BillSettings spaced;
    spaced.headingLines = {QString(), u"Seconda"_s};
    spaced.servicePercent = money("10");
    spaced.roundingUnitCents = 10;
    // Headings are numbered slots. A blank slot before a filled one stays as an empty line, while
    // blank slots after the last filled one are dropped, and a value of only spaces counts as
    // blank. Servizio=10,00 reads as 10 and Arrotondamento=0,1 as 10 cents.
    QTest::newRow("blank heading before a line kept, after dropped")
        << "[Conto]\r\nIntestazione2=Seconda\r\nIntestazione4=  \r\nServizio=10,00\r\nArrotondamento=0,1\r\n"_ba
        << spaced;

    BillSettings quoted;
    quoted.headingLines = {u"\"Da Mario\""_s};
    quoted.closingLine = u"Arrivederci"_s;
    // A value wrapped in quotes loses the outer pair, and a doubled quote inside stands for one
    // quote.
    QTest::newRow("quotes") << "[Conto]\r\nIntestazione1=\"\"Da Mario\"\"\r\nChiusura=\"Arrivederci\"\r\n"_ba << quoted;

    BillSettings whole;
    whole.roundingUnitCents = 100;
    whole.servicePercent = money("100");
    whole.coverCharge = money("9999,99");
    // Upper limits still accepted: rounding of 1 euro is 100 cents, service 100 percent, cover
    // 9999,99.
    QTest::newRow("limits") << "[Conto]\r\nArrotondamento=1\r\nServizio=100\r\nCoperto=9999,99\r\n"_ba << whole;
}

void TestBillSettings::readsFile()
{
    QFETCH(QByteArray, content);
    QFETCH(BillSettings, expected);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    if (content != "<missing>")
        QVERIFY(writeBytes(folder.filePath(kBillSettingsFile.toString()), content));

    // Both outputs start with stale content, so the test shows a successful read clears the error
    // and overwrites the whole partial result.
    QString error = u"stale"_s;
    BillSettings partial;
    partial.closingLine = u"stale"_s;
    const std::optional<BillSettings> settings = readBillSettings(folder.path(), error, &partial);
    QVERIFY2(settings, qPrintable(error));
    QCOMPARE(error, QString());
    QCOMPARE(*settings, expected);
    QCOMPARE(partial, expected);
}

void TestBillSettings::reportsDamagedValues_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<BillSettings>("partial");

    BillSettings service;
    service.servicePercent = money("10");
    // Each fault message quotes the raw value. The partial result still holds every valid key, and
    // a damaged key stays at its default.
    QTest::newRow("cover charge not money")
        << "[Conto]\r\nCoperto=due euro\r\nServizio=10\r\n"_ba
        << u"il coperto \"due euro\" non è un importo da 0,00 a 9999,99 euro"_s << service;
    // Amounts use a decimal comma and whole cents, so 2.50, 2,005, negative values and anything
    // above 9999,99 are refused.
    QTest::newRow("cover charge with a point")
        << "[Conto]\r\nCoperto=2.50\r\nServizio=10\r\n"_ba << u"il coperto \"2.50\" non è"_s << service;
    QTest::newRow("negative cover charge")
        << "[Conto]\r\nCoperto=-2,00\r\nServizio=10\r\n"_ba << u"il coperto \"-2,00\""_s << service;
    QTest::newRow("cover charge of fractions of a cent")
        << "[Conto]\r\nCoperto=2,005\r\nServizio=10\r\n"_ba << u"il coperto \"2,005\""_s << service;
    QTest::newRow("cover charge beyond the limit")
        << "[Conto]\r\nCoperto=10000\r\nServizio=10\r\n"_ba << u"il coperto \"10000\""_s << service;

    BillSettings cover;
    cover.coverCharge = money("2");
    // Service is a percentage of at most 100 with up to two decimals and no percent sign.
    QTest::newRow("service beyond 100") << "[Conto]\r\nCoperto=2\r\nServizio=101\r\n"_ba
                                        << u"il servizio \"101\" non è una percentuale da 0 a 100"_s << cover;
    QTest::newRow("service with a percent sign")
        << "[Conto]\r\nCoperto=2\r\nServizio=10%\r\n"_ba << u"il servizio \"10%\""_s << cover;
    QTest::newRow("service of three decimals")
        << "[Conto]\r\nCoperto=2\r\nServizio=12,345\r\n"_ba << u"il servizio \"12,345\""_s << cover;
    // Only rounding units of 0,01, 0,10, 0,50 and 1,00 are accepted, so 0,20 and 0 are both
    // refused.
    QTest::newRow("rounding unit not offered")
        << "[Conto]\r\nCoperto=2\r\nArrotondamento=0,20\r\n"_ba
        << u"l'arrotondamento \"0,20\" non è uno di 0,01, 0,10, 0,50 e 1,00"_s << cover;
    QTest::newRow("rounding unit of nothing")
        << "[Conto]\r\nCoperto=2\r\nArrotondamento=0\r\n"_ba << u"l'arrotondamento \"0\""_s << cover;

    BillSettings heading = cover;
    heading.headingLines = {QString(), u"Via Roma"_s};
    QTest::newRow("heading line too long")
        << "[Conto]\r\nIntestazione1="_ba + QByteArray(61, 'x') + "\r\nIntestazione2=Via Roma\r\nCoperto=2\r\n"_ba
        << u"la riga 1 dell'intestazione può contenere al massimo 60 caratteri"_s << heading;
    // The file in this row is read as UTF-8, so the message can name the character that the
    // printout cannot hold.
    QTest::newRow("character no printout holds, in a UTF-8 file")
        << "\xEF\xBB\xBF[Conto]\r\nChiusura=Grazie \xF0\x9F\x8D\x95\r\nCoperto=2\r\n"_ba
        << u"la riga di chiusura non può contenere il carattere 🍕"_s << cover;
}

void TestBillSettings::reportsDamagedValues()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, fault);
    QFETCH(BillSettings, partial);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(writeBytes(folder.filePath(kBillSettingsFile.toString()), content));

    QString error;
    BillSettings readable;
    QVERIFY(!readBillSettings(folder.path(), error, &readable));
    // The message has a fixed prefix and suffix around the list of faults; only the fault itself
    // is checked with contains.
    QVERIFY2(error.startsWith(u"Attenzione: il file Impostazioni_Conto.ini contiene valori non validi: "_s),
             qPrintable(error));
    QVERIFY2(error.contains(fault), qPrintable(error));
    QVERIFY2(error.endsWith(u"Correggerli in \"Impostazioni del conto\"."_s), qPrintable(error));
    QCOMPARE(readable, partial);
    // Reading never touches the file.
    QCOMPARE(readBytes(folder.filePath(kBillSettingsFile.toString())), content);
}

void TestBillSettings::writesExactBytes()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QString error;
    QVERIFY2(writeBillSettings(folder.path(), trattoria(), error), qPrintable(error));
    // The whole file is compared byte for byte: keys in fixed order, CRLF after each line, the
    // cover with two decimals, the service without trailing zeros.
    QCOMPARE(readBytes(folder.filePath(u"Impostazioni_Conto.ini"_s)),
             "[Conto]\r\nIntestazione1=Trattoria Pepp\xE8\r\nIntestazione2=Via Roma 1 - Bologna\r\nIntestazione3=\r\n"
             "Intestazione4=P. IVA 01234567890\r\nCoperto=2,50\r\nServizio=12,5\r\nChiusura=Grazie e arrivederci "
             "\x80\r\nArrotondamento=0,50\r\n"_ba);

    // The defaults are written out in full, so the owner sees every key in the file.
    QVERIFY2(writeBillSettings(folder.path(), BillSettings(), error), qPrintable(error));
    // Defaults write as cover 0,00, service 0 and a rounding unit of 0,01, so a default
    // BillSettings has 1 cent as its rounding.
    QCOMPARE(readBytes(folder.filePath(u"Impostazioni_Conto.ini"_s)),
             "[Conto]\r\nIntestazione1=\r\nIntestazione2=\r\nIntestazione3=\r\nIntestazione4=\r\nCoperto=0,00\r\n"
             "Servizio=0\r\nChiusura=\r\nArrotondamento=0,01\r\n"_ba);
}

void TestBillSettings::roundTrips_data()
{
    QTest::addColumn<BillSettings>("settings");

    QTest::newRow("defaults") << BillSettings();
    QTest::newRow("trattoria") << trattoria();
    BillSettings quotes;
    // The values include quotes at the start and end, a lone quote and an equals sign; all of them
    // must come back unchanged through the file's quoting.
    quotes.headingLines = {u"\"Da Mario\""_s, u"'Osteria'"_s, u"\"a"_s, u"\""_s};
    quotes.closingLine = u"Chiusura = \"sempre\""_s;
    quotes.coverCharge = money("0,01");
    quotes.servicePercent = money("0,05");
    quotes.roundingUnitCents = 10;
    QTest::newRow("texts in quotes and with equals signs") << quotes;
    BillSettings full;
    // A 60-character heading is the longest allowed, and the non-ASCII characters must survive
    // encoding and decoding.
    full.headingLines = {QString(60, u'à'), u"Ristorante «Il Gallo» – dal 1960"_s};
    full.coverCharge = money("9999,99");
    full.servicePercent = money("100");
    full.roundingUnitCents = 100;
    QTest::newRow("longest texts and largest amounts") << full;
}

void TestBillSettings::roundTrips()
{
    QFETCH(BillSettings, settings);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QString error;
    QVERIFY2(writeBillSettings(folder.path(), settings, error), qPrintable(error));
    const std::optional<BillSettings> read = readBillSettings(folder.path(), error);
    QVERIFY2(read, qPrintable(error));
    QCOMPARE(*read, settings);
}

void TestBillSettings::keepsOtherLinesOfTheFile()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(kBillSettingsFile.toString());
    // The file holds a comment line, an unknown key inside [Conto], a blank line and another
    // section, none of which writeBillSettings manages.
    QVERIFY(
        writeBytes(path, "; scritto a mano\r\n[Conto]\r\nCoperto=1,00\r\nNota=caff\xE8\r\n\r\n[Altro]\r\nx=1\r\n"_ba));

    BillSettings settings;
    settings.coverCharge = money("3");
    QString error;
    QVERIFY2(writeBillSettings(folder.path(), settings, error), qPrintable(error));
    // Coperto is updated where it stood. The missing keys are appended in their fixed order after
    // the last [Conto] line and before the blank line. The comment, the unknown key and the
    // [Altro] section stay byte-identical.
    QCOMPARE(readBytes(path), "; scritto a mano\r\n[Conto]\r\nCoperto=3,00\r\nNota=caff\xE8\r\nIntestazione1=\r\n"
                              "Intestazione2=\r\nIntestazione3=\r\nIntestazione4=\r\nServizio=0\r\nChiusura=\r\n"
                              "Arrotondamento=0,01\r\n\r\n[Altro]\r\nx=1\r\n"_ba);
}

void TestBillSettings::refusesSettingsOutOfRule_data()
{
    QTest::addColumn<BillSettings>("settings");
    QTest::addColumn<QString>("message");

    BillSettings five;
    five.headingLines = {u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s};
    // Limits checked before writing: at most 4 heading lines of at most 60 characters each.
    QTest::newRow("five heading lines") << five
                                        << u"Attenzione: l'intestazione del conto può avere al massimo 4 righe."_s;
    BillSettings longLine;
    longLine.headingLines = {u"ok"_s, QString(61, u'x')};
    QTest::newRow("heading line too long")
        << longLine << u"Attenzione: la riga 2 dell'intestazione può contenere al massimo 60 caratteri."_s;
    BillSettings lineBreak;
    lineBreak.closingLine = u"Grazie\r\nCoperto=9"_s;
    // A CR or LF in a value would start a new key line in the file, so those characters are
    // refused and named by code point.
    QTest::newRow("line break would add a key")
        << lineBreak << u"Attenzione: la riga di chiusura non può contenere i caratteri U+000D U+000A"_s;
    BillSettings emoji;
    emoji.headingLines = {u"Pizzeria 🍕"_s};
    QTest::newRow("character Windows-1252 lacks")
        << emoji << u"Attenzione: la riga 1 dell'intestazione non può contenere il carattere 🍕."_s;
    BillSettings negative;
    negative.coverCharge = money("-1");
    // The negative cover is shown formatted as -1,00, while the sub-cent cover keeps its written
    // value 1,005.
    QTest::newRow("negative cover charge")
        << negative << u"Attenzione: il coperto \"-1,00\" non è un importo da 0,00 a 9999,99 euro."_s;
    BillSettings fraction;
    fraction.coverCharge = money("1,005");
    QTest::newRow("cover charge of fractions of a cent") << fraction << u"Attenzione: il coperto \"1,005\""_s;
    BillSettings service;
    service.servicePercent = money("100,01");
    QTest::newRow("service beyond 100") << service
                                        << u"Attenzione: il servizio \"100,01\" non è una percentuale da 0 a 100"_s;
    BillSettings unit;
    // 5 cents appears as 0,05 in the message and is not one of the accepted units.
    unit.roundingUnitCents = 5;
    QTest::newRow("rounding unit not offered") << unit << u"Attenzione: l'arrotondamento \"0,05\""_s;
}

void TestBillSettings::refusesSettingsOutOfRule()
{
    QFETCH(BillSettings, settings);
    QFETCH(QString, message);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(kBillSettingsFile.toString());
    const QByteArray before = "[Conto]\r\nCoperto=1,00\r\n"_ba;
    QVERIFY(writeBytes(path, before));

    // startsWith lets each row give only the start of the message. The write must then fail with
    // exactly that text and leave the earlier file bytes unchanged.
    QVERIFY2(billSettingsProblem(settings).startsWith(message), qPrintable(billSettingsProblem(settings)));
    QString error;
    QVERIFY(!writeBillSettings(folder.path(), settings, error));
    QCOMPARE(error, billSettingsProblem(settings));
    QCOMPARE(readBytes(path), before);
}

void TestBillSettings::reportsFileThatCannotBeReadOrWritten()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QString error;

    // A folder in the file's place cannot be read: neither taken for no settings nor replaced.
    const QString path = folder.filePath(kBillSettingsFile.toString());
    // A directory at the file's path counts as a read failure, unlike a missing file, which reads
    // as the defaults.
    QVERIFY(QDir(folder.path()).mkdir(kBillSettingsFile.toString()));
    QVERIFY(!readBillSettings(folder.path(), error));
    QCOMPARE(error, u"Attenzione: il file Impostazioni_Conto.ini non si può leggere: le impostazioni del conto "
                    "non sono disponibili."_s);
    QVERIFY(!writeBillSettings(folder.path(), trattoria(), error));
    QVERIFY2(error.contains(u"non sono state salvate"_s), qPrintable(error));
    // The failed write must not delete or replace the directory.
    QVERIFY(QDir(path).exists());
    QVERIFY(QDir(folder.path()).rmdir(kBillSettingsFile.toString()));

    // A folder that refuses the write leaves the previous file whole.
    const QByteArray before = "[Conto]\r\nCoperto=1,00\r\n"_ba;
    QVERIFY(writeBytes(path, before));
    {
        // The braces bound this object's lifetime; the write inside the scope must fail with the
        // unwritable-file message.
        const ReadOnlyFolder readOnly(folder.path());
        QVERIFY(!writeBillSettings(folder.path(), trattoria(), error));
        QVERIFY2(error.startsWith(u"Attenzione: il file Impostazioni_Conto.ini non si può scrivere ("_s),
                 qPrintable(error));
    }
    // After the scope ends, the file still holds the previous bytes and reads without error.
    QCOMPARE(readBytes(path), before);
    QVERIFY(readBillSettings(folder.path(), error));
}

QTEST_GUILESS_MAIN(TestBillSettings)
#include "tst_billsettings.moc"
