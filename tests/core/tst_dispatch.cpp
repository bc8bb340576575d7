/*
 * Checks the text and link used to send an order to the kitchen, and the stored recipient number.
 * BuildDispatchSubject and BuildDispatchMessage make the subject and a single-line message from
 * the table, date, time and order lines. BuildWhatsAppSendUrl joins them as "subject - message",
 * normalises line breaks to CR LF and percent-encodes number and text into a send link. The URL
 * rows run twice: once against exact strings, and once decoded with QUrl and QUrlQuery against a
 * localhost base, to show the text survives the round trip. LoadRecipientNumber and
 * SaveRecipientNumber keep the number in Comande_Ristorante.ini, and dispatchHelpText is compared
 * word for word.
 */
#include "core/Dispatch.h"
#include "core/OrderLine.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QUrlQuery>

using namespace brisella;
using namespace Qt::StringLiterals;

namespace {

// Expected output of the "table number" subject row and input to the "order" URL row, so the two
// tests share one text.
const QString kSubject = u"Ordinazione tavolo 12 del giorno 06/11/2023 alle ore 20:15"_s;
// Expected output of the one-line message row and input to the "order" URL row.
const QString kMessage = u"ELENCO PORTATE: --- 2   Bruschetta al pomodoro"_s;

} // namespace

class TestDispatch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void buildsSubject_data();
    void buildsSubject();
    void buildsMessage_data();
    void buildsMessage();
    void buildsSendUrl_data();
    void buildsSendUrl();
    void sendUrlCarriesTextIntact_data();
    void sendUrlCarriesTextIntact();
    void loadsMissingNumberAsEmpty();
    void savesNumberIntoFreshFile();
    void savesNumberKeepingOtherLines();
    void savesEmptyNumber();
    void reportsUnstorableNumber_data();
    void reportsUnstorableNumber();
    void helpTextIsFourParagraphsWithOneEmptyLineBetween();
};

void TestDispatch::buildsSubject_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("expected");

    // The table name is inserted raw, including '&'; encoding happens only when the link is built.
    QTest::newRow("table number") << u"12"_s << u"06/11/2023"_s << u"20:15"_s << kSubject;
    QTest::newRow("table name") << u"Terrazza & giardino"_s << u"31/12/2024"_s << u"23:59"_s
                                << u"Ordinazione tavolo Terrazza & giardino del giorno 31/12/2024 alle ore 23:59"_s;
}

void TestDispatch::buildsSubject()
{
    QFETCH(QString, table);
    QFETCH(QString, date);
    QFETCH(QString, time);
    QFETCH(QString, expected);

    QCOMPARE(BuildDispatchSubject(table, date, time), expected);
}

void TestDispatch::buildsMessage_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("expected");

    // Must be exactly kOrderNameWidth characters, which the next line asserts, so the row tests a
    // name that fills the name column.
    const QString fiftyCharacters = u"Spaghetti alle vongole veraci con bottarga di mugg"_s;
    QCOMPARE(fiftyCharacters.size(), kOrderNameWidth);

    // The quantity fills a four-character column: "2" plus three spaces, then the name.
    QTest::newRow("one line") << QStringList{buildOrderLine(u"2", u"Bruschetta al pomodoro", u"9,00")} << kMessage;
    // Items are joined with " --- ", and "10" gets two spaces of padding.
    QTest::newRow("several lines, one and two digit quantities")
        << QStringList{buildOrderLine(u"2", u"Bruschetta al pomodoro", u"9,00"),
                       buildOrderLine(u"10", u"Acqua naturale 0,5 l", u"15,00"),
                       buildOrderLine(u"1", u"Tiramisù", u"5,50")}
        << u"ELENCO PORTATE: --- 2   Bruschetta al pomodoro --- 10  Acqua naturale 0,5 l --- 1   Tiramisù"_s;
    // Only the quantity and name columns are taken, so the amount never appears, however long it
    // is.
    QTest::newRow("name of full width, nothing of the amount")
        << QStringList{buildOrderLine(u"3", fiftyCharacters, u"1234567,89")}
        << u"ELENCO PORTATE: --- 3   "_s + fiftyCharacters;
    // A four-digit quantity fills its column with no space left before the name.
    QTest::newRow("four digit quantity touches the name")
        << QStringList{buildOrderLine(u"1000", u"Grissini", u"0,10")} << u"ELENCO PORTATE: --- 1000Grissini"_s;
    // A line shorter than the columns is taken whole, with its outer blanks trimmed.
    QTest::newRow("short line taken whole and trimmed")
        << QStringList{u"  1   Caffè  "_s} << u"ELENCO PORTATE: --- 1   Caffè"_s;
    // With no lines the message is just the prefix and its trailing space.
    QTest::newRow("no lines") << QStringList{} << u"ELENCO PORTATE: "_s;
}

void TestDispatch::buildsMessage()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, expected);

    const QString message = BuildDispatchMessage(lines);
    QCOMPARE(message, expected);
    // No euro sign and no line break ever reach the message.
    QVERIFY(!message.contains(u'€'));
    QVERIFY(!message.contains(u'\r') && !message.contains(u'\n'));
}

void TestDispatch::buildsSendUrl_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("expected");

    // Subject and message are joined by " - ", and '/' and ':' are encoded as well as blanks.
    QTest::newRow("order") << u"3331234567"_s << kSubject << kMessage
                           << u"https://web.whatsapp.com/send?phone=3331234567&text="
                              "Ordinazione%20tavolo%2012%20del%20giorno%2006%2F11%2F2023%20alle%20ore%2020%3A15"
                              "%20-%20ELENCO%20PORTATE%3A%20---%202%20%20%20Bruschetta%20al%20pomodoro"_s;
    // '&', '#', '%', '+', '?' and '=' are all encoded, so the text cannot end the parameter or add
    // new ones.
    QTest::newRow("query characters in a dish name")
        << u"39333"_s << u"T"_s << u"Pasta & fagioli #1 100% +pepe?a=b"_s
        << u"https://web.whatsapp.com/send?phone=39333&text=T%20-%20Pasta%20%26%20fagioli%20%231%20100%25%20%2Bpepe%3Fa%3Db"_s;
    QTest::newRow("euro, accents and line break")
        << u"1"_s << u"Conto"_s << u"€ 3,50 caffè\r\nÀ"_s
        << u"https://web.whatsapp.com/send?phone=1&text=Conto%20-%20%E2%82%AC%203%2C50%20caff%C3%A8%0D%0A%C3%80"_s;
    // Whatever system the text came from, each line break goes as CR LF, and a CR LF as one.
    QTest::newRow("line feed") << u"1"_s << u"a\nb"_s << u"c\n"_s
                               << u"https://web.whatsapp.com/send?phone=1&text=a%0D%0Ab%20-%20c%0D%0A"_s;
    QTest::newRow("carriage return") << u"1"_s << u"a"_s << u"\rb\rc"_s
                                     << u"https://web.whatsapp.com/send?phone=1&text=a%20-%20%0D%0Ab%0D%0Ac"_s;
    // Each CR LF, lone LF and lone CR counts as one break: "\r\n\n", "\n\r" and "\r\r\n" each give
    // two CR LF pairs, so blank lines are kept.
    QTest::newRow("breaks of every kind, blank lines kept")
        << u"1"_s << u"a"_s << u"b\r\n\nc\n\rd\r\r\ne"_s
        << u"https://web.whatsapp.com/send?phone=1&text=a%20-%20b%0D%0A%0D%0Ac%0D%0A%0D%0Ad%0D%0A%0D%0Ae"_s;
    // Only letters, digits and "-._~" stay as they are; every other printable character is
    // percent-encoded.
    QTest::newRow("unreserved characters kept, others encoded")
        << u"1"_s << u"AZaz09-._~"_s << u"!*'()/:;@[]\"<>\\^`{|}"_s
        << u"https://web.whatsapp.com/send?phone=1&text=AZaz09-._~%20-%20"
           "%21%2A%27%28%29%2F%3A%3B%40%5B%5D%22%3C%3E%5C%5E%60%7B%7C%7D"_s;
    // A character outside the BMP becomes the four percent-encoded bytes of its UTF-8 form, not
    // two encoded surrogates.
    QTest::newRow("character beyond the BMP")
        << u"1"_s << u"🍕"_s << u"x"_s << u"https://web.whatsapp.com/send?phone=1&text=%F0%9F%8D%95%20-%20x"_s;
    // The number is encoded too, so "&text=x" typed into it stays inside the phone value.
    QTest::newRow("number as typed with plus and blank")
        << u"+39 333&text=x"_s << u"a"_s << u"b"_s
        << u"https://web.whatsapp.com/send?phone=%2B39%20333%26text%3Dx&text=a%20-%20b"_s;
    // Even with everything empty, both parameters and the " - " separator are present.
    QTest::newRow("all empty") << QString() << QString() << QString()
                               << u"https://web.whatsapp.com/send?phone=&text=%20-%20"_s;
}

void TestDispatch::buildsSendUrl()
{
    QFETCH(QString, number);
    QFETCH(QString, subject);
    QFETCH(QString, message);
    QFETCH(QString, expected);

    QCOMPARE(BuildWhatsAppSendUrl(number, subject, message), expected);
}

void TestDispatch::sendUrlCarriesTextIntact_data()
{
    // Reuses the URL rows so both tests always cover the same inputs.
    buildsSendUrl_data();
}

// What a browser decodes from the address is exactly the number and the text.
void TestDispatch::sendUrlCarriesTextIntact()
{
    QFETCH(QString, number);
    QFETCH(QString, subject);
    QFETCH(QString, message);

    // The fourth argument replaces the default base with a local one. StrictMode makes QUrl reject
    // malformed percent-encoding rather than repair it.
    const QUrl url(BuildWhatsAppSendUrl(number, subject, message, u"http://localhost:8080"_s), QUrl::StrictMode);
    QVERIFY2(url.isValid(), qPrintable(url.errorString()));
    QCOMPARE(url.host(), u"localhost"_s);
    QCOMPARE(url.port(), 8080);
    QCOMPARE(url.path(), u"/send"_s);
    const QUrlQuery query(url);
    const QList<std::pair<QString, QString>> items = query.queryItems(QUrl::FullyDecoded);
    // Exactly two items show that nothing in the number or text split off a parameter of its own.
    QCOMPARE(items.size(), 2);
    QCOMPARE(items[0].first, u"phone"_s);
    QCOMPARE(items[0].second, number);
    QCOMPARE(items[1].first, u"text"_s);
    // Line breaks arrive as CR LF, however they were written.
    QString text = subject + u" - "_s + message;
    // CR LF is turned into LF first so it is not counted twice; then lone CR becomes LF, and
    // finally every LF becomes CR LF. For example "\r\n" becomes "\n" and then "\r\n" again.
    text.replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n').replace(u"\n"_s, u"\r\n"_s);
    QCOMPARE(items[1].second, text);
}

void TestDispatch::loadsMissingNumberAsEmpty()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // With no file at all the number is empty.
    QCOMPARE(LoadRecipientNumber(folder.path()), QString());

    // The file is there, but not the section or the key.
    QVERIFY(writeBytes(folder.filePath(u"Comande_Ristorante.ini"_s), "[Altro]\r\nNumero Cellulare=999\r\n"_ba));
    // The key counts only under its own section, [Destinatario Comande], so a match in [Altro] is
    // ignored.
    QCOMPARE(LoadRecipientNumber(folder.path()), QString());
}

void TestDispatch::savesNumberIntoFreshFile()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());

    // Blanks and tabs around the number are trimmed before it is stored, and a new file gets CR LF
    // line ends.
    QVERIFY(SaveRecipientNumber(folder.path(), u" \t3331234567 "));
    QCOMPARE(readBytes(folder.filePath(u"Comande_Ristorante.ini"_s)),
             "[Destinatario Comande]\r\nNumero Cellulare=3331234567\r\n"_ba);
    QCOMPARE(LoadRecipientNumber(folder.path()), u"3331234567"_s);
}

void TestDispatch::savesNumberKeepingOtherLines()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(u"Comande_Ristorante.ini"_s);
    // A comment, the section and key in other case with blanks around, and lines after it.
    QVERIFY(writeBytes(path, fixtureBytes(u"settings-before.ini"_s)));
    QCOMPARE(LoadRecipientNumber(folder.path()), u"3330000000"_s);

    QVERIFY(SaveRecipientNumber(folder.path(), u"3471112233"));
    // Only the key's line changes, written with the key's own spelling.
    QCOMPARE(readBytes(path), fixtureBytes(u"settings-after.ini"_s));
    QCOMPARE(LoadRecipientNumber(folder.path()), u"3471112233"_s);
}

void TestDispatch::savesEmptyNumber()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(SaveRecipientNumber(folder.path(), u"3331234567"));

    // A number of only blanks is stored as an empty value, not rejected, and reads back empty.
    QVERIFY(SaveRecipientNumber(folder.path(), u"  "));
    QCOMPARE(readBytes(folder.filePath(u"Comande_Ristorante.ini"_s)),
             "[Destinatario Comande]\r\nNumero Cellulare=\r\n"_ba);
    QCOMPARE(LoadRecipientNumber(folder.path()), QString());
}

void TestDispatch::reportsUnstorableNumber_data()
{
    QTest::addColumn<QString>("relativeFolder");
    QTest::addColumn<QString>("number");

    // The folder is missing, so the save fails and creates nothing.
    QTest::newRow("folder does not exist") << u"Manca"_s << u"3331234567"_s;
    // File.txt, created in every row, is a plain file, so a folder beneath it cannot exist.
    QTest::newRow("parent is a file") << u"File.txt/Cassa"_s << u"3331234567"_s;
    // A number holding a line break, which would add a section of its own, is refused.
    QTest::newRow("line break inside the number") << QString() << u"333\r\n[Accesso]"_s;
}

void TestDispatch::reportsUnstorableNumber()
{
    QFETCH(QString, relativeFolder);
    QFETCH(QString, number);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(writeBytes(folder.filePath(u"File.txt"_s), "testo"_ba));
    // Resolved under the temporary folder, beside the File.txt written just above.
    const QString programFolder = QDir(folder.path()).filePath(relativeFolder);

    QVERIFY(!SaveRecipientNumber(programFolder, number));
    QCOMPARE(LoadRecipientNumber(programFolder), QString());
    // The temporary folder still holds only File.txt, unchanged, so a refused save creates no file
    // or folder.
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{u"File.txt"_s});
    QCOMPARE(readBytes(folder.filePath(u"File.txt"_s)), "testo"_ba);
}

void TestDispatch::helpTextIsFourParagraphsWithOneEmptyLineBetween()
{
    // Four paragraphs separated by a blank line, with CR LF line ends.
    QCOMPARE(dispatchHelpText(),
             u"Completare l'ordinazione del cliente inviando la comanda tramite WhatsApp allo chef o altro personale "
             "di cucina.\r\n\r\n"
             "Indicare il numero di cellulare del capo cuoco o chi per lui, accertarsi che i dati relativi al numero o "
             "nome del tavolo e alle portate ordinate siano corretti e, infine, premere il pulsante Invia messaggio."
             "\r\n\r\n"
             "Il numero di cellulare del capo cuoco si salverà in automatico alla chiusura della finestra e non sarà "
             "necessario reinserirlo quando si dovrà inviare in cucina una nuova comanda tramite WhatsApp.\r\n\r\n"
             "Premendo il pulsante Invia messaggio, si aprirà in automatico il portale di WhatsApp Web e il campo del "
             "messaggio da inviare apparirà già compilato con i dati della comanda, cosicché si dovrà soltanto "
             "confermare l'invio del messaggio."_s);
}

QTEST_GUILESS_MAIN(TestDispatch)
#include "tst_dispatch.moc"
