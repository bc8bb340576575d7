/*
 * Drives the archive browser screen inside a whole program instance and checks its listing,
 * opening, deleting and searching against order files written into the program's folder. Each test
 * builds a fresh Program, writes orders as Windows-1252 lines ending in CR LF, opens the browser
 * with openArchive, and acts through clicks, keys and list item texts reached by object name.
 * Every message the screen should raise is queued beforehand with program.messages.expect,
 * together with the answer to give, and every test ends by requiring messages.problems() to be
 * empty. Dish searches end asynchronously, so results are read through found(), which waits for
 * isSearchingDishes() to turn false.
 */
#include "support/ProgramDriver.h"

#include "core/OrderArchive.h"
#include "core/OrderLine.h"
#include "core/TextHelpers.h"
#include "core/Windows1252.h"
#include "look/Scale.h"
#include "support/TestFiles.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimer>

#include <functional>

using namespace brisella;

namespace {

// Order file names carry the table, then the day and time. The expected listings sort by that day
// and time, newest first, and not by when the test wrote the file.
const QString kTable7 = u"Comanda al tavolo 7 del giorno 06.11.2023 alle ore 20.15.07.eur"_s;
const QString kSala2 = u"Comanda al tavolo Sala 2 del giorno 06.11.2023 alle ore 21.02.33.eur"_s;
// Compared exactly, including the CR LF pairs, so any change to the confirmation wording or its
// line breaks must be made here too.
const QString kQuestion = u"Si sta per eliminare la comanda selezionata. Si ricorda che il file cancellato non "
                          u"potrà essere recuperato.\r\n\r\nSi conferma l'eliminazione della comanda?"_s;
// Only written in listingAtEveryShowing, where it is the newest order of the later day and so
// heads that listing.
const QString kBancone = u"Comanda al tavolo Bancone del giorno 07.11.2023 alle ore 12.41.55.eur"_s;

// An archive to search: tables with digits, blanks and accents over two days, and two
// orders with a Fiorentina under different names.
const QString kTable12 = u"Comanda al tavolo 12 del giorno 07.11.2023 alle ore 13.05.00.eur"_s;
// Holds the digits 12 like kTable12 but falls on the earlier day, so a search for 12 restricted to
// one day tells the two apart.
const QString kTerrazza12 = u"Comanda al tavolo Terrazza 12 del giorno 06.11.2023 alle ore 19.30.10.eur"_s;
// The accented table name lets the searches check that case and accents are ignored on both sides.
const QString kCittaAlta = u"Comanda al tavolo Città Alta del giorno 07.11.2023 alle ore 20.00.00.eur"_s;
// Separator between a file name and the dish that matched, in the rows of orders found by dish;
// searchingByDish splits on it to get back the file name.
const QString kMark = u" \u2014 "_s;

// The counter label text for the whole archive. It keeps the plural wording even for one order, as
// listingAtEveryShowing checks.
QString counter(int count)
{
    return u"Sono state archiviate "_s + QString::number(count) + u" comande."_s;
}

} // namespace

// The archive browser: listing at every showing, opening an order in the viewer, deleting.
class TestArchiveBrowser : public QObject
{
    Q_OBJECT

    static QListWidget *files(QWidget *browser) { return child<QListWidget>(browser, u"lstFiles"_s); }
    // The counter always counts the whole archive, whatever the search shows.
    static QString counterText(QWidget *browser) { return child<QLabel>(browser, u"lblCreati"_s)->text(); }

    // Item texts in list order, top first, so comparisons check both content and order.
    static QStringList listed(QWidget *browser) { return itemTexts(files(browser)); }
    // Selects the row whose text matches exactly. Rows found by dish therefore need the mark and
    // the dish name too.
    static void pick(QWidget *browser, const QString &name) { clickItem(files(browser), name); }

    // The search field is found by object name on every call, so the helpers keep working after
    // the browser is opened again.
    static QLineEdit *searchField(QWidget *browser) { return field(browser, u"txtCerca"_s); }
    static QString shownLine(QWidget *browser)
    {
        auto *label = child<QLabel>(browser, u"lblMostrate"_s);
        // A hidden label counts as no line at all. The tests expect it hidden when no filter is
        // active, for instance right after opening or after Azzera.
        return label->isVisible() ? label->text() : QString();
    }
    static void search(QWidget *browser, const QString &text)
    {
        // Selecting everything first makes the typed text replace what was there, so each call
        // stands for fresh words. With empty text nothing is typed and the old text stays, only
        // selected; the tests pass empty text only to a fresh, empty field.
        searchField(browser)->selectAll();
        QTest::keyClicks(searchField(browser), text);
    }
    // A day picked on the field's calendar.
    static void chooseDay(QWidget *browser, QDate day)
    {
        // An invalid day means no day was picked: "all days" stays checked, which
        // searchingByTableAndDay verifies through chkTuttiGiorni. A valid day is delivered as the
        // calendar's clicked signal, as if tapped, without opening the popup.
        if (day.isValid())
            Q_EMIT child<QDateEdit>(browser, u"dtpGiorno"_s)->calendarWidget()->clicked(day);
    }
    // The list once every dish search has ended.
    static QStringList found(ArchiveBrowserScreen *browser)
    {
        // qWaitFor gives up after its default timeout. The returned one-item list then makes the
        // caller's QCOMPARE fail with a readable reason instead of comparing a half-finished list.
        if (!QTest::qWaitFor([browser] { return !browser->isSearchingDishes(); }))
            return {u"the dish search never ended"_s};
        return listed(browser);
    }

    // The searchable archive, written into the program's folder.
    static void writeSearchArchive(Program &program)
    {
        // Five orders over two days. Fiorentina appears in table 12 and, in capitals, in table 7.
        // Capricciosa appears in Terrazza 12 and Sala 2, both on the earlier day. The newest-first
        // listing is Città Alta, 12, Sala 2, 7, Terrazza 12.
        writeOrder(program, kTable12,
                   {buildOrderLine(u"1", u"Fiorentina", u"45,00"), buildOrderLine(u"2", u"Acqua", u"3,00")});
        writeOrder(program, kTerrazza12, {buildOrderLine(u"2", u"Capricciosa", u"21,00")});
        writeOrder(program, kCittaAlta, {buildOrderLine(u"1", u"Tagliata di manzo", u"22,00")});
        writeOrder(program, kTable7,
                   {buildOrderLine(u"1", u"Caffè espresso", u"1,30"),
                    buildOrderLine(u"1", u"Bistecca alla FIORENTINA", u"40,00")});
        writeOrder(program, kSala2, {buildOrderLine(u"3", u"Capricciosa", u"31,50")});
    }

    // Empty when nothing, or more than one row, is selected, so a check against a name also proves
    // the selection is single.
    static QString selected(QWidget *browser)
    {
        const QList<QListWidgetItem *> items = files(browser)->selectedItems();
        return items.size() == 1 ? items.first()->text() : QString();
    }

    static void writeOrder(Program &program, const QString &name, const QStringList &lines)
    {
        // Each line is encoded on its own and ended with CR LF, so the bytes match the format the
        // viewer reads back line by line.
        QByteArray bytes;
        for (const QString &line : lines)
            bytes += encodeWindows1252(line) + "\r\n";
        // Being inside a void helper, a failed write records the failure and returns from this
        // helper only; the calling test goes on.
        QVERIFY(writeBytes(program.path(name), bytes));
    }

private Q_SLOTS:
    // Each slot named with _data supplies rows that QtTest runs, one by one, through the slot of
    // the same name without the suffix.
    void emptyArchive();
    void listingAtEveryShowing();
    void selectionWarnings();
    void openingShowsTheOrderReadOnly_data();
    void openingShowsTheOrderReadOnly();
    void openingAVanishedOrder();
    void aFileNameShowsAsWrittenNeverAsMarkup();
    void deletingAsksFirst();
    void deletingWhatCannotBeDeleted_data();
    void deletingWhatCannotBeDeleted();
    void deletingTheFileItLists();
    void searchingByTableAndDay_data();
    void searchingByTableAndDay();
    void searchingByDish_data();
    void searchingByDish();
    void aWordFindsTablesAndDishesAlike();
    void typingADay();
    void aDishSearchTellsWhatItCouldNotRead();
    void typingOnDropsTheSearchBefore();
    void keyboardPathFromTheSearchField();
    void deletingFromAFilteredList_data();
    void deletingFromAFilteredList();
    void everyShowingStartsUnfiltered();
};

void TestArchiveBrowser::emptyArchive()
{
    Program program;
    // The counter label already reads zero on a browser that has not been shown yet.
    QCOMPARE(counterText(program.registry->frmApriOrdinazioni()), counter(0)); // before the first listing
    ArchiveBrowserScreen *browser = openArchive(program);
    QCOMPARE(files(browser)->count(), 0);
    QCOMPARE(counterText(browser), counter(0));
    // lblFile starts at the program folder; after an order is opened or deleted it shows that
    // file's full path.
    QCOMPARE(child<QLabel>(browser, u"lblMemory"_s)->text(), u"avvio"_s);
    QCOMPARE(child<QLabel>(browser, u"lblFile"_s)->text(), program.context->programFolder);

    // Both buttons meet the same empty-archive warning. The second expectation answers Cancel to
    // show that the answer given to it changes nothing.
    program.messages.expect(MessageKind::Warning, ArchiveBrowserScreen::kArchiveEmptyMessage.toString(),
                            MessageAnswer::Ok);
    program.messages.expect(MessageKind::Warning, ArchiveBrowserScreen::kArchiveEmptyMessage.toString(),
                            MessageAnswer::Cancel);
    click(browser, u"btnApri"_s);
    click(browser, u"btnElimina"_s);
    // No box is left open once both warnings have been answered.
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(program.messages.problems(), QString());
}

void TestArchiveBrowser::listingAtEveryShowing()
{
    Program program;
    writeOrder(program, kTable7, {buildOrderLine(u"1", u"Caffè espresso", u"1,30")});
    ArchiveBrowserScreen *browser = openArchive(program);
    QCOMPARE(listed(browser), QStringList{kTable7});
    // Comparing with counter(1) pins the plural sentence even for a single order.
    QCOMPARE(counterText(browser), counter(1)); // the same wording for one order
    QCOMPARE(selected(browser), QString());
    // Rows a finger can pick.
    QVERIFY(files(browser)->visualItemRect(files(browser)->item(0)).height() >= look::touchRow(files(browser)));

    // Orders saved meanwhile by another till show at the next showing, newest first; other
    // files, sub-folders and the files in them never show.
    writeOrder(program, kBancone, {buildOrderLine(u"1", u"Caffè corretto", u"2,50")});
    // Sala 2 has the earlier day but is written after Bancone, so the later listing proves the
    // order follows the name and not the write time.
    writeOrder(program, kSala2, {buildOrderLine(u"3", u"Capricciosa", u"31,50")});
    // Upper-case EUR still counts as an order file; .lst and .eur.bak do not.
    QVERIFY(writeBytes(program.path(u"appunti.EUR"_s), "x"));
    QVERIFY(writeBytes(program.path(u"Listino_Pizze.lst"_s), "x"));
    QVERIFY(writeBytes(program.path(u"copia.eur.bak"_s), "x"));
    // A folder whose name ends in .eur, and the order file inside it, must both stay out of the
    // listing.
    QVERIFY(QDir(program.folder.path()).mkpath(u"vecchie.eur"_s));
    QVERIFY(writeBytes(program.path(u"vecchie.eur/"_s + kTable7), "x"));
    // Files written while the browser is shown stay out of view until the next showing.
    QCOMPARE(listed(browser), QStringList{kTable7}); // nothing cached, nothing watched either
    click(browser, u"btnAnnulla"_s);
    QCOMPARE(program.visibleName(), u"frmAvvio"_s);
    browser = openArchive(program);
    // appunti.EUR carries no day or time in its name and is expected after every dated order.
    QCOMPARE(listed(browser), (QStringList{kBancone, kSala2, kTable7, u"appunti.EUR"_s}));
    QCOMPARE(counterText(browser), counter(4));

    // Every order removed by someone else: empty again at the next showing.
    browser->close();
    for (const QString &name : {kBancone, kSala2, kTable7, u"appunti.EUR"_s})
        QVERIFY(QFile::remove(program.path(name)));
    browser = openArchive(program);
    QCOMPARE(files(browser)->count(), 0);
    QCOMPARE(counterText(browser), counter(0));
    QCOMPARE(program.messages.problems(), QString());
}

void TestArchiveBrowser::selectionWarnings()
{
    Program program;
    writeOrder(program, kTable7, {buildOrderLine(u"1", u"Caffè espresso", u"1,30")});
    ArchiveBrowserScreen *browser = openArchive(program);
    // Queued in the order the two buttons are clicked below, each with the exact wording it must
    // have.
    program.messages.expect(MessageKind::Warning,
                            u"Attenzione: selezionare l'ordinazione dall'elenco prima di premere il pulsante "
                            u"Visualizza comanda."_s,
                            MessageAnswer::Ok);
    program.messages.expect(MessageKind::Warning,
                            u"Attenzione: selezionare dall'elenco la comanda da eliminare prima di premere il "
                            u"pulsante di cancellazione."_s,
                            MessageAnswer::Ok);
    click(browser, u"btnApri"_s);
    click(browser, u"btnElimina"_s);
    // The warning on delete must leave the file in place.
    QVERIFY(QFile::exists(program.path(kTable7)));
    QCOMPARE(program.messages.problems(), QString());
}

void TestArchiveBrowser::openingShowsTheOrderReadOnly_data()
{
    QTest::addColumn<QString>("how");
    // The row names are labels only; the how column selects the branch in the test.
    QTest::newRow("Visualizza comanda") << u"button"_s;
    QTest::newRow("double click") << u"double click"_s;
    QTest::newRow("Enter on the list") << u"Enter"_s;
}

void TestArchiveBrowser::openingShowsTheOrderReadOnly()
{
    QFETCH(QString, how);
    Program program;
    const QStringList lines{buildOrderLine(u"2", u"Bruschetta al pomodoro", u"11,00"),
                            buildOrderLine(u"1", u"Filetto al pepe verde", u"26,00"),
                            buildOrderLine(u"2", u"Caffè espresso", u"2,60")};
    writeOrder(program, kTable7, lines);
    writeOrder(program, kSala2, {buildOrderLine(u"3", u"Capricciosa", u"31,50")});
    // Bytes and modification time are taken before opening so the end of the test can prove the
    // viewer never wrote to the file.
    const QByteArray bytes = readBytes(program.path(kTable7));
    const QDateTime modified = QFileInfo(program.path(kTable7)).lastModified();
    ArchiveBrowserScreen *browser = openArchive(program);
    pick(browser, kTable7);

    QString viewerName, heading, path, total;
    QStringList shown;
    // onNextModal runs the callback inside the viewer's modal loop; everything about the viewer is
    // read there, before it closes and the browser resumes.
    onNextModal([&](QWidget *viewer) {
        // Puts the viewer in its normal window state before its widgets are read and clicked.
        viewer->setWindowState(Qt::WindowNoState);
        viewerName = viewer->objectName();
        heading = child<QLabel>(viewer, u"lblNome"_s)->text();
        path = child<QLabel>(viewer, u"lblFile"_s)->text();
        shown = itemTexts(child<QListWidget>(viewer, u"lstRecords"_s));
        // The total is read only after btnTotale is pressed. For the three lines it is 11,00 +
        // 26,00 + 2,60 = 39,60.
        click(viewer, u"btnTotale"_s);
        total = field(viewer, u"txtTotale"_s)->text();
    });
    QListWidget *list = files(browser);
    if (how == u"button") {
        click(browser, u"btnApri"_s);
    } else if (how == u"double click") {
        // Double-clicks the centre of table 7's own row, located by exact text, in the list's
        // viewport.
        const QRect row = list->visualItemRect(list->findItems(kTable7, Qt::MatchExactly).first());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row.center());
    } else {
        // The Return key needs the focus on the list.
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Return);
    }

    QCOMPARE(viewerName, u"frmComanda_in_Lettura"_s);
    // The heading is the file name without its last four characters, the .eur extension.
    QCOMPARE(heading, u"Comanda al tavolo 7 del giorno 06.11.2023 alle ore 20.15.07"_s);
    QCOMPARE(path, program.context->programFolder + kTable7);
    // Opening also leaves the browser's lblFile on the opened file's full path.
    QCOMPARE(child<QLabel>(browser, u"lblFile"_s)->text(), path);
    // Lines are shown with blanks trimmed, as trimBlanks gives them.
    QCOMPARE(shown, (QStringList{trimBlanks(lines[0]), trimBlanks(lines[1]), trimBlanks(lines[2])}));
    QCOMPARE(total, u"39,60"_s);
    // Back in the browser: list and selection as they were, the file untouched.
    QCOMPARE(listed(browser), (QStringList{kSala2, kTable7}));
    QCOMPARE(selected(browser), kTable7);
    QCOMPARE(readBytes(program.path(kTable7)), bytes);
    QCOMPARE(QFileInfo(program.path(kTable7)).lastModified(), modified);
    QCOMPARE(program.messages.problems(), QString());
}

void TestArchiveBrowser::aFileNameShowsAsWrittenNeverAsMarkup()
{
    // A name given on another system (or by hand) may hold what a label would take for markup.
    const QString name = u"Comanda al tavolo <font color=red size=7>Sala del giorno 06.11.2023 alle ore 20.15.07.eur"_s;
    Program program;
    writeOrder(program, name, {buildOrderLine(u"1", u"Caffè espresso", u"1,30")});
    ArchiveBrowserScreen *browser = openArchive(program);
    pick(browser, name);
    QString heading;
    Qt::TextFormat format = Qt::AutoText;
    onNextModal([&](QWidget *viewer) {
        auto *lblNome = child<QLabel>(viewer, u"lblNome"_s);
        heading = lblNome->text();
        format = lblNome->textFormat();
    });
    click(browser, u"btnApri"_s);
    QCOMPARE(heading, name.chopped(4));
    // Proves the heading really would be taken as markup by a label left on AutoText, so the
    // PlainText check below is what keeps it literal.
    QVERIFY(Qt::mightBeRichText(heading));
    QCOMPARE(format, Qt::PlainText);
    QCOMPARE(program.messages.problems(), QString());
}

void TestArchiveBrowser::openingAVanishedOrder()
{
    // Deleted by another till after the listing: the viewer opens empty, without a message.
    Program program;
    writeOrder(program, kTable7, {buildOrderLine(u"1", u"Caffè espresso", u"1,30")});
    ArchiveBrowserScreen *browser = openArchive(program);
    pick(browser, kTable7);
    // Removed after the selection and before opening, so the browser still lists a file that is
    // gone.
    QVERIFY(QFile::remove(program.path(kTable7)));
    int rows = -1;
    QString heading;
    onNextModal([&](QWidget *viewer) {
        rows = child<QListWidget>(viewer, u"lstRecords"_s)->count();
        heading = child<QLabel>(viewer, u"lblNome"_s)->text();
    });
    click(browser, u"btnApri"_s);
    QCOMPARE(rows, 0);
    // The heading still comes from the listed name even though there is nothing left to read.
    QCOMPARE(heading, kTable7.chopped(4));
    // Opening must not create the missing file again.
    QVERIFY(!QFile::exists(program.path(kTable7)));
    QCOMPARE(program.messages.problems(), QString());
}

void TestArchiveBrowser::deletingAsksFirst()
{
    Program program;
    writeOrder(program, kTable7, {buildOrderLine(u"1", u"Caffè espresso", u"1,30")});
    writeOrder(program, kSala2, {buildOrderLine(u"3", u"Capricciosa", u"31,50")});
    ArchiveBrowserScreen *browser = openArchive(program);

    // No: nothing deleted, the list as it was.
    pick(browser, kTable7);
    // An explicit No is the one answer that keeps the file; the list and the selection stay
    // untouched.
    program.messages.expect(MessageKind::DestructiveConfirmation, kQuestion, MessageAnswer::No);
    click(browser, u"btnElimina"_s);
    QVERIFY(QFile::exists(program.path(kTable7)));
    QCOMPARE(listed(browser), (QStringList{kSala2, kTable7}));
    QCOMPARE(selected(browser), kTable7);

    // Yes (here by the Delete key): gone, announced, listed anew without a selection.
    program.messages.expect(MessageKind::DestructiveConfirmation, kQuestion, MessageAnswer::Yes);
    program.messages.expect(MessageKind::Information, u"La comanda è stata eliminata con successo."_s,
                            MessageAnswer::Ok);
    files(browser)->setFocus();
    // The Delete key on the focused list asks the same question as btnElimina.
    QTest::keyClick(files(browser), Qt::Key_Delete);
    QVERIFY(!QFile::exists(program.path(kTable7)));
    QCOMPARE(listed(browser), QStringList{kSala2});
    QCOMPARE(counterText(browser), counter(1));
    QCOMPARE(selected(browser), QString());
    // After a deletion lblFile keeps the full path of the removed file.
    QCOMPARE(child<QLabel>(browser, u"lblFile"_s)->text(), program.context->programFolder + kTable7);

    // Closing the box of the question in any other way goes on too.
    pick(browser, kSala2);
    // Cancel is handled like Yes: the file goes and the success notice follows.
    program.messages.expect(MessageKind::DestructiveConfirmation, kQuestion, MessageAnswer::Cancel);
    program.messages.expect(MessageKind::Information, u"La comanda è stata eliminata con successo."_s,
                            MessageAnswer::Ok);
    click(browser, u"btnElimina"_s);
    QVERIFY(!QFile::exists(program.path(kSala2)));
    QCOMPARE(counterText(browser), counter(0));
    QCOMPARE(program.messages.problems(), QString());
}

void TestArchiveBrowser::deletingWhatCannotBeDeleted_data()
{
    QTest::addColumn<QString>("obstacle");
    QTest::addColumn<QString>("message");
    // listedAfter is the listing expected after the failed delete: a vanished file drops out, a
    // protected one stays.
    QTest::addColumn<QStringList>("listedAfter");
    QTest::newRow("deleted by another till") << u"vanished"_s
                                             << u"Attenzione: la comanda selezionata non si trova più nell'archivio."
                                                u"\n\r\n\rPotrebbe essere stata eliminata da un'altra postazione."_s
                                             << QStringList{kSala2};
    QTest::newRow("write-protected") << u"read-only"_s
                                     << u"Attenzione: il sistema non permette di eliminare la comanda selezionata."
                                        u"\n\r\n\rAccertarsi che il file non sia protetto da scrittura o già aperto."_s
                                     << QStringList{kSala2, kTable7};
}

void TestArchiveBrowser::deletingWhatCannotBeDeleted()
{
    QFETCH(QString, obstacle);
    QFETCH(QString, message);
    QFETCH(QStringList, listedAfter);
    Program program;
    writeOrder(program, kTable7, {buildOrderLine(u"1", u"Caffè espresso", u"1,30")});
    writeOrder(program, kSala2, {buildOrderLine(u"3", u"Capricciosa", u"31,50")});
    ArchiveBrowserScreen *browser = openArchive(program);
    pick(browser, kTable7);
    if (obstacle == u"vanished")
        QVERIFY(QFile::remove(program.path(kTable7)));
    else
        QVERIFY(QFile::setPermissions(program.path(kTable7), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));

    program.messages.expect(MessageKind::DestructiveConfirmation, kQuestion, MessageAnswer::Yes);
    // A Plain box with the reason, queued after the confirmation. No Information expectation
    // follows, so a success notice would show up as a problem.
    program.messages.expect(MessageKind::Plain, message, MessageAnswer::Ok); // and no success notice
    click(browser, u"btnElimina"_s);
    QCOMPARE(listed(browser), listedAfter);
    // The counter follows the new listing: 1 for a vanished file, 2 for a protected one.
    QCOMPARE(counterText(browser), counter(int(listedAfter.size())));
    QVERIFY(QFile::exists(program.path(kSala2)));
    QCOMPARE(program.messages.problems(), QString());
}

void TestArchiveBrowser::deletingTheFileItLists()
{
    // A name with a leading blank is that file and no other: deleting it keeps its twin.
    Program program;
    // Different contents, x and y, show afterwards which of the two twins survived.
    QVERIFY(writeBytes(program.path(u"ordine.eur"_s), "x"));
    QVERIFY(writeBytes(program.path(u" ordine.eur"_s), "y"));
    ArchiveBrowserScreen *browser = openArchive(program);
    pick(browser, u" ordine.eur"_s);
    program.messages.expect(MessageKind::DestructiveConfirmation, kQuestion, MessageAnswer::Yes);
    program.messages.expect(MessageKind::Information, u"La comanda è stata eliminata con successo."_s,
                            MessageAnswer::Ok);
    click(browser, u"btnElimina"_s);
    // The name without the blank remains, and its contents are still x.
    QCOMPARE(listed(browser), QStringList{u"ordine.eur"_s});
    QCOMPARE(readBytes(program.path(u"ordine.eur"_s)), QByteArray("x"));
    QCOMPARE(program.messages.problems(), QString());
}

void TestArchiveBrowser::searchingByTableAndDay_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("line");
    const QDate sixth(2023, 11, 6), seventh(2023, 11, 7);
    // Singular wording for one order, with the split between table and dish matches; the same row
    // is reused by several cases.
    const QString oneByTable = u"Mostrata 1 comanda su 5: 1 per tavolo, 0 per piatto."_s;
    // Both 12 and Terrazza 12 hold the digits; table 7 does not, even though its day and time
    // contain digits too.
    QTest::newRow("digits find every table holding them") << u"12"_s << QDate() << QStringList{kTable12, kTerrazza12}
                                                          << u"Mostrate 2 comande su 5: 2 per tavolo, 0 per piatto."_s;
    QTest::newRow("case") << u"TERRAZZA"_s << QDate() << QStringList{kTerrazza12} << oneByTable;
    QTest::newRow("no accent typed") << u"citta"_s << QDate() << QStringList{kCittaAlta} << oneByTable;
    QTest::newRow("accent and capitals typed") << u"CITTÀ A"_s << QDate() << QStringList{kCittaAlta} << oneByTable;
    // Blanks alone filter nothing, so the whole archive is listed and the line stays hidden.
    QTest::newRow("blanks only filter nothing")
        << u"   "_s << QDate() << QStringList{kCittaAlta, kTable12, kSala2, kTable7, kTerrazza12} << QString();
    // With no words, the line drops the split by table and dish.
    QTest::newRow("a day") << QString() << seventh << QStringList{kCittaAlta, kTable12}
                           << u"Mostrate 2 comande su 5."_s;
    // Table 12 itself falls on the later day, so on the earlier day only Terrazza 12 is left.
    QTest::newRow("a table on a day") << u"12"_s << sixth << QStringList{kTerrazza12} << oneByTable;
    QTest::newRow("a table not served that day")
        << u"sala"_s << seventh << QStringList{} << u"Mostrate 0 comande su 5: 0 per tavolo, 0 per piatto."_s;
    // Per its row name, this is the day the field shows already, so picking it leaves the value
    // unchanged and the filter must still apply.
    QTest::newRow("the day the field shows already")
        << QString() << QDate(2026, 12, 15) << QStringList{} << u"Mostrate 0 comande su 5."_s;
    QTest::newRow("a day without orders")
        << QString() << QDate(2023, 11, 8) << QStringList{} << u"Mostrate 0 comande su 5."_s;
}

void TestArchiveBrowser::searchingByTableAndDay()
{
    QFETCH(QString, text);
    QFETCH(QDate, day);
    QFETCH(QStringList, shown);
    QFETCH(QString, line);
    Program program;
    writeSearchArchive(program);
    ArchiveBrowserScreen *browser = openArchive(program);
    QCOMPARE(shownLine(browser), QString());
    // Words first, then the day; searchingByDish does the opposite, so both orders are covered.
    search(browser, text);
    chooseDay(browser, day);
    // Picking a day unchecks "all days"; with no day picked it stays checked.
    QCOMPARE(child<QCheckBox>(browser, u"chkTuttiGiorni"_s)->isChecked(), !day.isValid());
    QCOMPARE(found(browser), shown);
    QCOMPARE(shownLine(browser), line);
    // The counter keeps counting all five orders whatever the filter shows.
    QCOMPARE(counterText(browser), counter(5)); // the whole archive still

    // Azzera: the whole archive again, and the counter's line alone.
    click(browser, u"btnAzzera"_s);
    QCOMPARE(searchField(browser)->text(), QString());
    QVERIFY(child<QCheckBox>(browser, u"chkTuttiGiorni"_s)->isChecked());
    QCOMPARE(listed(browser), (QStringList{kCittaAlta, kTable12, kSala2, kTable7, kTerrazza12}));
    QCOMPARE(shownLine(browser), QString());
    QCOMPARE(program.messages.problems(), QString());
}

void TestArchiveBrowser::searchingByDish_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("line");
    QTest::newRow("in any case, newest first")
        << u"fiorentina"_s << QDate()
        << QStringList{kTable12 + kMark + u"Fiorentina"_s, kTable7 + kMark + u"Bistecca alla FIORENTINA"_s}
        << u"Mostrate 2 comande su 5: 0 per tavolo, 2 per piatto."_s;
    QTest::newRow("accent left out") << u"caffe"_s << QDate() << QStringList{kTable7 + kMark + u"Caffè espresso"_s}
                                     << u"Mostrata 1 comanda su 5: 0 per tavolo, 1 per piatto."_s;
    QTest::newRow("on a day") << u"capricciosa"_s << QDate(2023, 11, 6)
                              << QStringList{kSala2 + kMark + u"Capricciosa"_s, kTerrazza12 + kMark + u"Capricciosa"_s}
                              << u"Mostrate 2 comande su 5: 0 per tavolo, 2 per piatto."_s;
    QTest::newRow("not on that day") << u"capricciosa"_s << QDate(2023, 11, 7) << QStringList{}
                                     << u"Mostrate 0 comande su 5: 0 per tavolo, 0 per piatto."_s;
    QTest::newRow("nowhere") << u"carbonara"_s << QDate() << QStringList{}
                             << u"Mostrate 0 comande su 5: 0 per tavolo, 0 per piatto."_s;
}

void TestArchiveBrowser::searchingByDish()
{
    QFETCH(QString, text);
    QFETCH(QDate, day);
    QFETCH(QStringList, shown);
    QFETCH(QString, line);
    Program program;
    writeSearchArchive(program);
    ArchiveBrowserScreen *browser = openArchive(program);
    // The day first, then the words, the opposite of searchingByTableAndDay.
    chooseDay(browser, day);
    search(browser, text);
    QCOMPARE(found(browser), shown);
    QCOMPARE(shownLine(browser), line);
    // An empty lblRicerca means every file could be read.
    QCOMPARE(child<QLabel>(browser, u"lblRicerca"_s)->text(), QString()); // every file read
    QCOMPARE(counterText(browser), counter(5));
    if (shown.isEmpty())
        return;

    // A marked order opens as its own file.
    pick(browser, shown.first());
    QString heading, path;
    onNextModal([&](QWidget *viewer) {
        heading = child<QLabel>(viewer, u"lblNome"_s)->text();
        path = child<QLabel>(viewer, u"lblFile"_s)->text();
    });
    click(browser, u"btnApri"_s);
    // The file name is the part before the mark; opening uses that name, not the whole row text.
    const QString name = shown.first().section(kMark, 0, 0);
    QCOMPARE(heading, name.chopped(4));
    QCOMPARE(path, program.context->programFolder + name);
    // Opening a dish row leaves the filtered list as it was.
    QCOMPARE(listed(browser), shown);
    QCOMPARE(program.messages.problems(), QString());
}

void TestArchiveBrowser::aWordFindsTablesAndDishesAlike()
{
    // "caffe" names the table Caffè Bar and the espresso of table 7: both are shown, newest
    // first, the dish marked, and the line counts each kind.
    Program program;
    writeSearchArchive(program);
    // Adding this order makes six orders in all, which is why the lines below say su 6.
    const QString caffeBar = u"Comanda al tavolo Caffè Bar del giorno 06.11.2023 alle ore 22.00.00.eur"_s;
    writeOrder(program, caffeBar, {buildOrderLine(u"1", u"Amaro", u"4,00")});
    ArchiveBrowserScreen *browser = openArchive(program);
    search(browser, u"caffe"_s);
    // The table is shown at once, while the dishes are read.
    QCOMPARE(listed(browser), QStringList{caffeBar});
    QCOMPARE(found(browser), (QStringList{caffeBar, kTable7 + kMark + u"Caffè espresso"_s}));
    QCOMPARE(shownLine(browser), u"Mostrate 2 comande su 6: 1 per tavolo, 1 per piatto."_s);

    // An order found by its table is counted once, whatever its dishes hold.
    search(browser, u"7"_s);
    QCOMPARE(found(browser), QStringList{kTable7});
    QCOMPARE(shownLine(browser), u"Mostrata 1 comanda su 6: 1 per tavolo, 0 per piatto."_s);
    QCOMPARE(program.messages.problems(), QString());
}

void TestArchiveBrowser::typingADay()
{
    // A day typed into Giorno narrows the list once it is whole: a click on the day selects
    // it, the digits replace it and go on into the month and the year.
    Program program;
    writeSearchArchive(program);
    ArchiveBrowserScreen *browser = openArchive(program);
    const QStringList all{kCittaAlta, kTable12, kSala2, kTable7, kTerrazza12};
    auto *giorno = child<QDateEdit>(browser, u"dtpGiorno"_s);
    auto *editor = giorno->findChild<QLineEdit *>();
    // A click one digit's width into the editor lands on the day section; the wait until text is
    // selected shows the section is taken, so the eight digits fill day, month and year.
    QTest::mouseClick(editor, Qt::LeftButton, {},
                      QPoint(editor->fontMetrics().horizontalAdvance(u"0"_s), editor->height() / 2));
    QVERIFY(QTest::qWaitFor([editor] { return editor->hasSelectedText(); }));
    QTest::keyClicks(giorno, u"06112023"_s);
    QCOMPARE(giorno->date(), QDate(2023, 11, 6));
    // Not at every digit: the list is the whole archive until the day is chosen.
    QCOMPARE(listed(browser), all);
    // QTRY_COMPARE waits until the filter applies: the three orders of the earlier day.
    QTRY_COMPARE(listed(browser), (QStringList{kSala2, kTable7, kTerrazza12}));
    QVERIFY(!child<QCheckBox>(browser, u"chkTuttiGiorni"_s)->isChecked());

    // Stepping with the arrows: one filter for the day reached, not one for each step.
    QStringList everShown;
    // Records each row ever added to the list, so a filter that ran and was then replaced leaves
    // its trace.
    connect(files(browser)->model(), &QAbstractItemModel::rowsInserted, browser,
            [&](const QModelIndex &, int first, int last) {
                for (int row = first; row <= last; ++row)
                    everShown.append(files(browser)->item(row)->text());
            });
    QTest::mouseClick(editor, Qt::LeftButton, {},
                      QPoint(editor->fontMetrics().horizontalAdvance(u"0"_s), editor->height() / 2));
    // Up, Up, Down reaches the later day, then the next one, then the later day again. The next
    // day has no orders, so a filter at each step would have added the two later orders twice.
    QTest::keyClick(giorno, Qt::Key_Up);
    QTest::keyClick(giorno, Qt::Key_Up);
    QTest::keyClick(giorno, Qt::Key_Down);
    QCOMPARE(giorno->date(), QDate(2023, 11, 7));
    QTRY_COMPARE(listed(browser), (QStringList{kCittaAlta, kTable12}));
    // Only the two rows of the final filter were ever added.
    QCOMPARE(everShown, (QStringList{kCittaAlta, kTable12}));
    QCOMPARE(program.messages.problems(), QString());
}

void TestArchiveBrowser::aDishSearchTellsWhatItCouldNotRead()
{
    // A link to a file outside the folder is listed but never read: the search says so
    // instead of passing over it in silence.
    Program program;
    writeSearchArchive(program);
    QTemporaryDir elsewhere;
    const QString outside = elsewhere.filePath(u"fuori.eur"_s);
    // The file outside holds a Fiorentina, so reading it would add a third match.
    QVERIFY(writeBytes(outside, encodeWindows1252(buildOrderLine(u"1", u"Fiorentina", u"45,00")) + "\r\n"));
    const QString link = u"Comanda al tavolo Link del giorno 06.11.2023 alle ore 10.00.00.eur"_s;
    // The symbolic link is created inside the program folder under an order name on the earlier
    // day.
    QVERIFY(QFile::link(outside, program.path(link)));
    ArchiveBrowserScreen *browser = openArchive(program);
    QVERIFY(listed(browser).contains(link));
    search(browser, u"fiorentina"_s);
    QCOMPARE(found(browser),
             (QStringList{kTable12 + kMark + u"Fiorentina"_s, kTable7 + kMark + u"Bistecca alla FIORENTINA"_s}));
    // The unreadable order is reported on lblRicerca instead of being skipped in silence.
    QCOMPARE(child<QLabel>(browser, u"lblRicerca"_s)->text(),
             u"1 comanda non leggibile: esclusa dalla ricerca per piatto."_s);
    // The link counts in the archive, so the line says su 6 while showing two.
    QCOMPARE(shownLine(browser), u"Mostrate 2 comande su 6: 0 per tavolo, 2 per piatto."_s);
    // Other words, a new start: nothing told of the search before.
    search(browser, u"terrazza"_s);
    // A new search starts with an empty notice.
    QCOMPARE(child<QLabel>(browser, u"lblRicerca"_s)->text(), QString());
    QCOMPARE(program.messages.problems(), QString());
}

void TestArchiveBrowser::typingOnDropsTheSearchBefore()
{
    Program program;
    writeSearchArchive(program);
    ArchiveBrowserScreen *browser = openArchive(program);
    QStringList everShown;
    // Every row ever added is recorded, so a stopped search that slipped its rows in would be
    // caught even if they were later removed.
    connect(files(browser)->model(), &QAbstractItemModel::rowsInserted, browser,
            [&](const QModelIndex &, int first, int last) {
                for (int row = first; row <= last; ++row)
                    everShown.append(files(browser)->item(row)->text());
            });
    // Each key starts a search for the words so far and stops the one before; none of the
    // stopped ones shows what it found, whenever it ends.
    search(browser, u"capricc"_s);
    // No table holds capricc, so a dish search is running when the next words are typed.
    QVERIFY(browser->isSearchingDishes());
    search(browser, u"fiorentina"_s);
    QCOMPARE(found(browser),
             (QStringList{kTable12 + kMark + u"Fiorentina"_s, kTable7 + kMark + u"Bistecca alla FIORENTINA"_s}));
    // Every stopped search has ended and anything it sent has been delivered.
    QVERIFY(QThreadPool::globalInstance()->waitForDone(10000));
    QCoreApplication::processEvents();
    // No row with Capricciosa was ever added.
    QCOMPARE(everShown.filter(u"Capricciosa"_s), QStringList());
    // A table typed over a running dish search drops it too.
    search(browser, u"tagliata"_s);
    // No table holds tagliata either, so a dish search is running again when terrazza is typed
    // over it.
    QVERIFY(browser->isSearchingDishes());
    search(browser, u"terrazza"_s);
    // terrazza matches a table and no dish, so the running dish search for tagliata must leave
    // nothing behind.
    QCOMPARE(found(browser), QStringList{kTerrazza12});
    // Every stopped search has ended and anything it sent has been delivered.
    QVERIFY(QThreadPool::globalInstance()->waitForDone(10000));
    QCoreApplication::processEvents();
    QCOMPARE(everShown.filter(u"Tagliata"_s), QStringList());
    QCOMPARE(program.messages.problems(), QString());
}

void TestArchiveBrowser::keyboardPathFromTheSearchField()
{
    Program program;
    writeSearchArchive(program);
    ArchiveBrowserScreen *browser = openArchive(program);
    QLineEdit *field = searchField(browser);
    QListWidget *list = files(browser);
    field->setFocus();

    // Enter with two orders shown opens none.
    search(browser, u"12"_s);
    QCOMPARE(found(browser).size(), 2);
    // Any viewer opening here fails the test at once.
    onNextModal([](QWidget *) { QFAIL("Enter opened an order among two"); });
    QTest::keyClick(field, Qt::Key_Return);
    // Lets a queued opening happen, if any, before checking that no box is open.
    QCoreApplication::processEvents();
    QCOMPARE(QApplication::activeModalWidget(), nullptr);

    // Down goes to the list's first row, Up to its last.
    QTest::keyClick(field, Qt::Key_Down);
    QCOMPARE(selected(browser), kTable12);
    QCOMPARE(browser->focusWidget(), list);
    field->setFocus();
    // Up selects the last row: with the filter on 12 that is Terrazza 12, the older of the two.
    QTest::keyClick(field, Qt::Key_Up);
    QCOMPARE(selected(browser), kTerrazza12);
    QCOMPARE(browser->focusWidget(), list);

    // Enter with one order shown, found by table or by dish, opens it.
    for (const auto &[words, name] : {std::pair{u"terr"_s, kTerrazza12}, std::pair{u"tagliata"_s, kCittaAlta}}) {
        field->setFocus();
        search(browser, words);
        QCOMPARE(found(browser).size(), 1);
        QString heading;
        onNextModal([&](QWidget *viewer) { heading = child<QLabel>(viewer, u"lblNome"_s)->text(); });
        QTest::keyClick(field, Qt::Key_Enter);
        QCOMPARE(heading, name.chopped(4));
    }
    QCOMPARE(program.messages.problems(), QString());
}

void TestArchiveBrowser::deletingFromAFilteredList_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("pickedText");
    QTest::addColumn<QString>("deleted");
    QTest::addColumn<QStringList>("shownAfter");
    QTest::addColumn<QString>("lineAfter");
    QTest::newRow("found by table") << u"12"_s << kTerrazza12 << kTerrazza12 << QStringList{kTable12}
                                    << u"Mostrata 1 comanda su 4: 1 per tavolo, 0 per piatto."_s;
    // The dish row is picked by its whole text, mark included, while the deleted file is table 7
    // itself.
    QTest::newRow("found by dish") << u"fiorentina"_s << kTable7 + kMark + u"Bistecca alla FIORENTINA"_s << kTable7
                                   << QStringList{kTable12 + kMark + u"Fiorentina"_s}
                                   << u"Mostrata 1 comanda su 4: 0 per tavolo, 1 per piatto."_s;
}

void TestArchiveBrowser::deletingFromAFilteredList()
{
    QFETCH(QString, text);
    QFETCH(QString, pickedText);
    QFETCH(QString, deleted);
    QFETCH(QStringList, shownAfter);
    QFETCH(QString, lineAfter);
    Program program;
    writeSearchArchive(program);
    const QStringList all{kCittaAlta, kTable12, kSala2, kTable7, kTerrazza12};
    ArchiveBrowserScreen *browser = openArchive(program);
    search(browser, text);
    // Both filters show two orders before the deletion.
    QCOMPARE(found(browser).size(), 2);
    pick(browser, pickedText);
    program.messages.expect(MessageKind::DestructiveConfirmation, kQuestion, MessageAnswer::Yes);
    program.messages.expect(MessageKind::Information, u"La comanda è stata eliminata con successo."_s,
                            MessageAnswer::Ok);
    click(browser, u"btnElimina"_s);
    for (const QString &name : all)
        QCOMPARE(QFile::exists(program.path(name)), name != deleted);
    QCOMPARE(child<QLabel>(browser, u"lblFile"_s)->text(), program.context->programFolder + deleted);
    // After a deletion the words stay and the list is filtered again over the four orders left.
    QCOMPARE(searchField(browser)->text(), text);
    QCOMPARE(found(browser), shownAfter);
    QCOMPARE(selected(browser), QString());
    QCOMPARE(shownLine(browser), lineAfter);
    QCOMPARE(counterText(browser), counter(4));
    QCOMPARE(program.messages.problems(), QString());
}

void TestArchiveBrowser::everyShowingStartsUnfiltered()
{
    Program program;
    writeSearchArchive(program);
    ArchiveBrowserScreen *browser = openArchive(program);
    search(browser, u"12"_s);
    chooseDay(browser, QDate(2023, 11, 7));
    // The words 12 with the later day leave table 12 alone.
    QCOMPARE(found(browser), QStringList{kTable12});
    click(browser, u"btnAnnulla"_s);
    // Closed with Annulla and shown again: the words, the day and the line all start over.
    browser = openArchive(program);
    QCOMPARE(searchField(browser)->text(), QString());
    QVERIFY(child<QCheckBox>(browser, u"chkTuttiGiorni"_s)->isChecked());
    QCOMPARE(listed(browser), (QStringList{kCittaAlta, kTable12, kSala2, kTable7, kTerrazza12}));
    QCOMPARE(shownLine(browser), QString());

    // Closed in the middle of a dish search: it stops, and the next showing lists everything.
    search(browser, u"carbonara"_s);
    QVERIFY(browser->isSearchingDishes());
    browser->close();
    // Closing stops the dish search at once, without waiting for it to end.
    QVERIFY(!browser->isSearchingDishes());
    browser = openArchive(program);
    QCOMPARE(listed(browser), (QStringList{kCittaAlta, kTable12, kSala2, kTable7, kTerrazza12}));
    // Every stopped search has ended and anything it sent has been delivered.
    QVERIFY(QThreadPool::globalInstance()->waitForDone(10000));
    QCoreApplication::processEvents();
    // The whole list is still there, so results sent late by the search stopped at closing do not
    // reach the new showing.
    QCOMPARE(listed(browser), (QStringList{kCittaAlta, kTable12, kSala2, kTable7, kTerrazza12}));
    QCOMPARE(program.messages.problems(), QString());
}

// QTEST_MAIN builds the program's main function; the moc include is needed because the Q_OBJECT
// class is declared in this source file.
QTEST_MAIN(TestArchiveBrowser)
#include "tst_archivebrowser.moc"
