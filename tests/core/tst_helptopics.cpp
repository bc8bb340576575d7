/*
 * Checks the help topics the program shows, and the texts that open the user guide, the
 * information mail and short web addresses. It also reads files from the source tree (the manual
 * page, the AppStream metainfo, the packaging script) to check that installed documents say what
 * the help says. Data-driven slots pair a _data table with a test that fetches one row at a time.
 * The helpers in the anonymous namespace turn source files into text that can be searched for
 * phrases. The user-guide test builds real folders in temporary directories, so the guide lookup
 * is exercised on disk.
 */
#include "support/TestFiles.h"

#include "core/BillSettings.h"
#include "core/CourseCategory.h"
#include "core/Dispatch.h"
#include "core/ExternalLinks.h"
#include "core/HelpTopics.h"
#include "core/ListFile.h"
#include "core/OpenTarget.h"
#include "core/PasswordStore.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

#include <utility>

using namespace brisella;
using namespace Qt::StringLiterals;

namespace {

// Reads a file of the source tree as UTF-8; BRISELLA_SOURCE_DIR is a string literal joined to "/"
// at compile time, and relativePath is appended after that slash.
QString sourceText(const QString &relativePath)
{
    return QString::fromUtf8(readBytes(QStringLiteral(BRISELLA_SOURCE_DIR "/") + relativePath));
}

// The manual page's words as a reader meets them, near enough for finding phrases: each
// request loses its name but keeps its words, and lines are joined.
QString manPageWords()
{
    QStringList words;
    // Each line is taken by value so that a request line can be rewritten before it is kept.
    for (QString line : sourceText(u"packaging/brisella.1"_s).split(u'\n')) {
        // A line starting with a dot is a roff request; only the text after its first space is
        // kept, so .B "cartella dei dati" becomes cartella dei dati, and a request with no
        // argument becomes an empty string.
        if (line.startsWith(u'.')) {
            const qsizetype space = line.indexOf(u' ');
            line = space < 0 ? QString() : line.mid(space + 1);
            // In roff, quotes group a request's words and are not part of the printed text.
            line.remove(u'"');
        }
        words.append(line);
    }
    // simplified() folds the empty strings from bare requests and the join spaces into single
    // blanks, so a phrase that is split across source lines still matches.
    return words.join(u' ').simplified();
}

} // namespace

// QTEST_GUILESS_MAIN runs the private slots in order; each slot whose name ends in _data fills the
// table that the slot of the same name without the suffix reads with QFETCH.
class TestHelpTopics : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The index column is the topic's position in allHelpTopics(), not its place in this table:
    // bill and printers are at 4 and 5, after the rows for 6 and 7. firstSentence is only a prefix
    // of the text, so it may stop before the sentence ends.
    void topics_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("paragraphs");
        QTest::addColumn<QString>("firstSentence");

        QTest::newRow("overview") << 0 << QStringLiteral("Uno sguardo a Brisella") << 24
                                  << QStringLiteral(
                                         "Brisella è un software progettato per prendere le ordinazioni dei clienti "
                                         "alla cassa di un ristorante e inviarle in cucina tramite WhatsApp.");
        QTest::newRow("price lists")
            << 1 << QStringLiteral("App Menu Portate") << 5
            << QStringLiteral("L'app Menu Portate è l'ambiente in cui va registrato il listino prezzi "
                              "delle pietanze e delle bevande suddividendole in base all'ordine del pasto.");
        QTest::newRow("orders") << 2 << QStringLiteral("App Ordinazioni alla Cassa") << 13
                                << QStringLiteral(
                                       "L'app Ordinazioni alla Cassa si compone di due ambienti di lavoro che "
                                       "permettono di creare una nuova comanda e di visualizzare quelle salvate in "
                                       "archivio.");
        QTest::newRow("bill settings")
            << 3 << QStringLiteral("Impostazioni del conto") << 7
            << QStringLiteral("Nell'app Menu Portate, il collegamento Conto apre la schermata Impostazioni del "
                              "conto, in cui il gestore imposta una volta per tutte ciò che compare sul conto del "
                              "cliente.");
        QTest::newRow("allergens")
            << 6 << QStringLiteral("Allergeni e menu per i clienti") << 4
            << QStringLiteral("Di ogni pietanza dei listini si indicano i 14 allergeni che la legge chiede di "
                              "dichiarare, numerati da 1 a 14: 1 cereali contenenti glutine,");
        QTest::newRow("data folder")
            << 7 << QStringLiteral("La cartella dei dati") << 8
            << QStringLiteral("Brisella tiene tutti i suoi dati nella cartella dei dati: i dodici listini delle "
                              "portate, l'elenco dei tavoli, le note rapide per la cucina, le comande in archivio, il "
                              "numero WhatsApp della cucina e la password.");
        QTest::newRow("bill") << 4 << QStringLiteral("Il conto") << 4
                              << QStringLiteral(
                                     "Il comando Conto della schermata delle ordinazioni apre il conto della "
                                     "comanda");
        QTest::newRow("printers") << 5 << QStringLiteral("Stampanti") << 7
                                  << QStringLiteral("Nell'app Menu Portate, il collegamento Stampanti apre la "
                                                    "schermata");
    }
    // Each topic's text is its paragraphs with exactly one empty line (CR LF CR LF) between
    // them and none before the first or after the last.
    void topics()
    {
        QFETCH(int, index);
        QFETCH(QString, title);
        QFETCH(int, paragraphs);
        QFETCH(QString, firstSentence);

        // QList::at asserts on an index out of range in debug builds, so every index in the table
        // must be below the number of topics.
        const HelpTopic topic = allHelpTopics().at(index);
        QCOMPARE(topic.title, title);
        QCOMPARE(topic.paragraphs.size(), paragraphs);
        const QString text = helpTopicText(topic);
        QVERIFY(text.startsWith(firstSentence));
        // Splitting on the blank line must give back the paragraphs exactly; a separator before
        // the first or after the last paragraph would add an empty item and fail here.
        QCOMPARE(text.split(QStringLiteral("\r\n\r\n")), topic.paragraphs);
        // n paragraphs have n-1 separators of two CR LF each, so the 24-paragraph overview must
        // hold exactly 46 CR LF pairs, which leaves no room for a line break inside a paragraph.
        QCOMPARE(text.count(QStringLiteral("\r\n")), 2 * (paragraphs - 1));
        // Equal counts of CR and LF rule out a lone CR or a lone LF, which the CR LF count above
        // would miss.
        QCOMPARE(text.count(u'\r'), text.count(u'\n'));
        for (const QString &paragraph : topic.paragraphs) {
            QVERIFY2(!paragraph.contains(u'\r') && !paragraph.contains(u'\n'), qPrintable(paragraph));
            // Trimming also rejects a paragraph with leading or trailing blanks, and the full-stop
            // check below rejects an empty one.
            QCOMPARE(paragraph, paragraph.trimmed());
            QVERIFY2(paragraph.endsWith(u'.'), qPrintable(paragraph));
        }
    }

    // The app topics repeat the overview's paragraphs about each app; only the first step of
    // an order leaves out typing the table by hand.
    void appTopicsRepeatTheOverview()
    {
        // mid(pos, n) takes n paragraphs starting at pos, so the price-list topic must equal
        // overview paragraphs 2 to 6, and the orders topic is compared with paragraphs 7 to 19.
        const QStringList overview = overviewHelpTopic().paragraphs;
        QCOMPARE(priceListHelpTopic().paragraphs, overview.mid(2, 5));

        const QStringList orders = ordersHelpTopic().paragraphs;
        const QStringList overviewOrders = overview.mid(7, 13);
        // Paragraph 2 is the one allowed difference; the checks below require that the topic's
        // version leaves out typing the table name while the overview's version keeps it.
        for (qsizetype i = 0; i < orders.size(); ++i) {
            if (i != 2)
                QCOMPARE(orders.at(i), overviewOrders.at(i));
        }
        QVERIFY(orders.at(2).startsWith(QStringLiteral("Il primo passo")));
        // The stem matches every ending of the word, so no inflected form can remain in the orders
        // topic.
        QVERIFY(!orders.at(2).contains(QStringLiteral("digitat")));
        QVERIFY(overviewOrders.at(2).contains(QStringLiteral("il nome del tavolo può essere digitato")));
    }

    // Paragraphs 20 and 22 are found by position, so inserting a paragraph earlier in the overview
    // breaks this test as well as the paragraph counts and ranges above.
    void quotedParagraphsOfTheOverview()
    {
        const QStringList overview = overviewHelpTopic().paragraphs;
        QCOMPARE(overview.at(20),
                 QStringLiteral("Il software può essere usato anche in una rete locale se si ha necessità "
                                "di condividere gli archivi fra più postazioni di lavoro."));
        QVERIFY(overview.at(22).startsWith(QStringLiteral(
            "L'accesso al software è protetto da una password aggiornabile dall'utente che può essere cambiata tutte "
            "le volte che si desidera. ")));
        QVERIFY(overview.at(22).contains(QStringLiteral("\"benvenutocassa\"")));
    }

    // An installed till keeps its data in the data folder, not beside the program: whatever
    // the owner reads says so, where that folder is and how to back it up.
    void documentsTellWhereTheDataAreAndHowToBackUp_data()
    {
        // One list of phrases is checked against three documents: the overview topic and the data
        // folder topic as the program shows them, and the manual page as flattened by
        // manPageWords.
        QTest::addColumn<QString>("text");
        QTest::newRow("launcher help") << helpTopicText(overviewHelpTopic());
        QTest::newRow("guide's data folder section") << helpTopicText(dataFolderHelpTopic());
        QTest::newRow("manual page") << manPageWords();
    }
    void documentsTellWhereTheDataAreAndHowToBackUp()
    {
        QFETCH(QString, text);
        // Phrases are matched with case, so both capitalisations of the folder's name must appear
        // in each document.
        for (const QString &phrase :
             {u"cartella dei dati"_s, u"Cartella dei dati"_s, u"Informazioni"_s, u".local/share/Brisella"_s,
              u"copia di sicurezza"_s, u"chiudere Brisella e copiare l'intera cartella dei dati"_s})
            QVERIFY2(text.contains(phrase), qPrintable(phrase));
        // No capitalisation of the phrase for the program's own folder may appear in any of the
        // three documents.
        QVERIFY(!text.contains(u"cartella del programma"_s, Qt::CaseInsensitive));
    }

    // The guide leads to the screen that chooses the folder and to the example trattoria
    // where the package puts it, and the guide is typeset from every topic.
    void guideLeadsToTheScreenAndTheExample()
    {
        const QString text = helpTopicText(dataFolderHelpTopic());
        for (const QString &phrase : {u"schermata Cartella dei dati"_s, u"Sfoglia..."_s, u"Cartella predefinita"_s,
                                      u"/usr/share/brisella/examples"_s, u"examples/archivio"_s, u"ripristinare"_s})
            QVERIFY2(text.contains(phrase), qPrintable(phrase));
        // The example path quoted by the guide is checked against the install rule:
        // CMAKE_INSTALL_DATADIR/brisella/examples, which is /usr/share/brisella/examples under the
        // usual /usr prefix.
        const QString packaging = sourceText(u"cmake/BrisellaPackaging.cmake"_s);
        QVERIFY(packaging.contains(u"DESTINATION ${BRISELLA_SHARE_DIR}/examples"_s));
        QVERIFY(packaging.contains(u"set(BRISELLA_SHARE_DIR ${CMAKE_INSTALL_DATADIR}/brisella)"_s));
        // Topics are compared by title, and the data folder topic must be the last one, the same
        // topic as index 7 in topics_data.
        QCOMPARE(allHelpTopics().constLast().title, dataFolderHelpTopic().title);
    }

    // The manual page names every file the program keeps in the data folder and, with the
    // AppStream data, what the program does beyond taking orders.
    void installedDocumentsNameEveryFileAndFeature()
    {
        const QString man = manPageWords();
        QStringList missing;
        // Listino_ stands for the prefix shared by all the price-list files; the variable part of
        // each file name is added next.
        QStringList names{kTableListFile.toString(),         kKitchenNotesListFile.toString(),
                          kRecipientSettingsFile.toString(), kBillSettingsFile.toString(),
                          kPasswordFile.toString(),          u"Listino_"_s};
        for (const CourseCategory &category : courseCategories())
            names.append(category.priceListFile.mid(8).chopped(4)); // Listino_<this>.lst
        // The feature words follow the file names; every miss is collected rather than failing at
        // the first, so one failure lists all the gaps in both documents.
        names += {u"Riepilogo incassi"_s, u"Cerca"_s, u"note per la cucina"_s, u"COPIA DI SICUREZZA"_s};
        for (const QString &name : names) {
            if (!man.contains(name))
                missing.append(u"man: "_s + name);
        }
        // simplified() lets a phrase that wraps across XML lines still match.
        const QString metainfo = sourceText(u"packaging/it.brisella.Brisella.metainfo.xml.in"_s).simplified();
        for (const QString &feature :
             {u"Riepilogo incassi"_s, u"ricerca"_s, u"Note per la cucina"_s, u"cartella dei dati"_s})
            if (!metainfo.contains(feature))
                missing.append(u"metainfo: "_s + feature);
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u", "_s)));
    }

    // Each row says which of the three folders holds a Guida.pdf and whose copy must be chosen.
    // Together the rows set the order: program folder, then the executable's folder, then the
    // installed share folder. When none exists, the program folder's path is still returned.
    void userGuidePath_data()
    {
        QTest::addColumn<bool>("besideExecutable");
        QTest::addColumn<bool>("inProgramFolder");
        QTest::addColumn<bool>("inShareFolder");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("program folder's own guide") << true << true << true << u"data"_s;
        QTest::newRow("only the program folder's") << false << true << false << u"data"_s;
        QTest::newRow("borrowed from the executable's folder") << true << false << true << u"bin"_s;
        QTest::newRow("the installed one last") << false << false << true << u"share"_s;
        QTest::newRow("none anywhere: the program folder's name") << false << false << false << u"data"_s;
    }
    // The guide's path is quoted so that a folder with blanks stays one piece, and the open
    // service turns it into the file it names.
    void userGuidePath()
    {
        QFETCH(bool, besideExecutable);
        QFETCH(bool, inProgramFolder);
        QFETCH(bool, inShareFolder);
        QFETCH(QString, chosen);
        // The folder names contain blanks so that the quoting is tested; QTemporaryDir replaces
        // XXXXXX with random characters to make each name unique.
        QTemporaryDir program(QDir::tempPath() + QStringLiteral("/Cassa del Ristorante XXXXXX"));
        QTemporaryDir installation(QDir::tempPath() + QStringLiteral("/Programmi Brisella XXXXXX"));
        // userGuideOpenText is given only the data and bin paths, so the share path must be
        // derived from bin: bin and share/brisella sit side by side under one installation root.
        const QMap<QString, QString> folders{{u"data"_s, program.path() + u'/'},
                                             {u"bin"_s, installation.path() + u"/bin/"_s},
                                             {u"share"_s, installation.path() + u"/share/brisella/"_s}};
        // Every folder is created, but a guide only where the row asks for one; open(WriteOnly)
        // creates an empty file, and QFile's destructor closes it at the end of each pass.
        for (const auto &[wanted, folder] :
             {std::pair{besideExecutable, folders[u"bin"_s]}, std::pair{inProgramFolder, folders[u"data"_s]},
              std::pair{inShareFolder, folders[u"share"_s]}}) {
            QVERIFY(QDir().mkpath(folder));
            QFile guide(folder + QStringLiteral("Guida.pdf"));
            QVERIFY(!wanted || guide.open(QIODevice::WriteOnly));
        }

        const QString expectedPath = folders[chosen] + QStringLiteral("Guida.pdf");
        const QString text = userGuideOpenText(folders[u"data"_s], folders[u"bin"_s]);
        // The expected text is the whole path wrapped in double quotes, such as "/tmp/Cassa del
        // Ristorante abc123/Guida.pdf", blanks included.
        QCOMPARE(text, u'"' + expectedPath + u'"');
        // openTargetUrl must drop the quotes and give a file URL whose local path is the same
        // path.
        QCOMPARE(openTargetUrl(text).toLocalFile(), expectedPath);
    }

    // The mail program must receive the subject and the body exactly as written.
    void informationEmail()
    {
        // The mailto text is quoted like the guide path; blanks in the subject and body become
        // %20, the comma %2C and the colon %3A.
        const QString text = informationEmailText(QStringLiteral("info@brisella.it"));
        QCOMPARE(text,
                 QStringLiteral("\"mailto:info@brisella.it?subject=Software%20Brisella&body=Salve%2C%20desidererei%20"
                                "avere%20le%20seguenti%20informazioni%20sul%20software%20in%20oggetto%3A\""));
        const QUrl url = openTargetUrl(text);
        QCOMPARE(url.scheme(), QStringLiteral("mailto"));
        QCOMPARE(url.path(), QStringLiteral("info@brisella.it"));
        const QUrlQuery query(url);
        // FullyDecoded undoes the percent-encoding, so the round trip must give back the sentences
        // exactly as written.
        QCOMPARE(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
                 QStringLiteral("Software Brisella"));
        QCOMPARE(query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded),
                 QStringLiteral("Salve, desidererei avere le seguenti informazioni sul software in oggetto:"));
    }

    // Across the rows, shortWebAddress drops the scheme and any number of trailing slashes but
    // keeps the host and path, and it passes an address with no scheme through unchanged.
    void shortWebAddresses_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("shown");
        QTest::newRow("scheme") << QStringLiteral("https://www.brisella.it") << QStringLiteral("www.brisella.it");
        QTest::newRow("trailing slashes")
            << QStringLiteral("http://www.brisella.it//") << QStringLiteral("www.brisella.it");
        QTest::newRow("path kept") << QStringLiteral("https://brisella.it/cassa/")
                                   << QStringLiteral("brisella.it/cassa");
        QTest::newRow("no scheme") << QStringLiteral("www.brisella.it") << QStringLiteral("www.brisella.it");
    }
    void shortWebAddresses()
    {
        QFETCH(QString, address);
        QFETCH(QString, shown);
        QCOMPARE(shortWebAddress(address), shown);
    }
};

QTEST_GUILESS_MAIN(TestHelpTopics)
#include "tst_helptopics.moc"
