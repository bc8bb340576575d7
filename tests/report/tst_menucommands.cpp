/*
 * Tests the two print commands of the price-list menu screen as a user meets them: each test
 * builds a Program, writes the pizza list, its allergen file and the bill settings into the
 * program folder, opens the screen and clicks or presses a link. Every message the screen must
 * show is queued on program.messages before the click, with the answer to give, and an empty
 * problems() is asserted afterwards. What was printed is read back from the PDF at
 * program.printer's file path, and the web page from the path the save picker returned.
 */
#include "support/PdfText.h"
#include "support/ProgramDriver.h"
#include "support/TestFiles.h"

#include "core/AllergenFile.h"
#include "core/BillSettings.h"
#include "core/CourseCategory.h"
#include "core/ListFile.h"
#include "screens/widgets/TextLink.h"

#include <QDir>
#include <QStandardPaths>

using namespace brisella;

namespace {

// The pizzas of the example trattoria, two of them with their allergens marked, one not yet.
void writePizzas(Program &program, const QStringList &extraAllergenLines = {})
{
    // Dereferenced unchecked, so the Pizze category must exist. Three dishes go in the price list
    // but only two get allergen lines below, which leaves the third one not stated.
    const CourseCategory &pizze = *findCourseCategory(u"Pizze");
    QVERIFY(writeListFile(priceListPath(program.context->programFolder, pizze),
                          {buildPriceListLine(u"Margherita", u"6,00"), buildPriceListLine(u"Marinara", u"5,00"),
                           buildPriceListLine(u"Pizza del giorno", u"8,50")}));
    DishAllergens margherita;
    margherita.set(1, true);
    margherita.set(7, true);
    QStringList lines = {buildAllergenLine(u"Margherita", margherita), buildAllergenLine(u"Marinara", {})};
    lines.append(extraAllergenLines);
    QVERIFY(writeListFile(allergensPath(program.context->programFolder, pizze), lines));
    QString error;
    // The heading line and the cover charge are what the printed menu shows at its top; fromText
    // is dereferenced, so its text must parse.
    BillSettings bill;
    bill.headingLines = {u"Trattoria da Mario"_s};
    bill.coverCharge = *Money::fromText(u"2,00");
    QVERIFY2(writeBillSettings(program.context->programFolder, bill, error), qPrintable(error));
}

PriceListMenuScreen *menuScreen(Program &program)
{
    showPersistentScreen(program, u"frmMenuListini"_s);
    return program.registry->frmMenuListini();
}

// A failed QVERIFY here returns only from this helper: the test is marked failed, but its body
// goes on to the following checks.
void clickLink(QWidget *screen, const QString &link)
{
    auto *found = screen->findChild<TextLink *>(link);
    QVERIFY2(found && found->isVisible(), qPrintable(link));
    QTest::mouseClick(found, Qt::LeftButton);
}

QString printed(const Program &program)
{
    return program.printer.filePath();
}

} // namespace

class TestMenuCommands : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void stampaMenuOffersPaperOrWebPage_data();
    void stampaMenuOffersPaperOrWebPage();
    void problemsAreToldBeforePrinting_data();
    void problemsAreToldBeforePrinting();
    void registroAllergeniPrintsTheRegister();
    void nothingToPrintIsTold_data();
    void nothingToPrintIsTold();
    void commandsAreNamedAndReachedByKeyboard();
};

// choice is the index of the button answered to the menu question: 0 prints through the PDF
// printer, 1 saves the web page, 2 cancels; pdf and page tell which file must then exist.
void TestMenuCommands::stampaMenuOffersPaperOrWebPage_data()
{
    QTest::addColumn<int>("choice");
    QTest::addColumn<bool>("pdf");
    QTest::addColumn<bool>("page");

    QTest::newRow("stampa o PDF") << 0 << true << false;
    QTest::newRow("pagina web") << 1 << false << true;
    QTest::newRow("annulla") << 2 << false << false;
}

void TestMenuCommands::stampaMenuOffersPaperOrWebPage()
{
    QFETCH(int, choice);
    QFETCH(bool, pdf);
    QFETCH(bool, page);
    Program program;
    writePizzas(program);
    PriceListMenuScreen *screen = menuScreen(program);
    // The picker answers with this path without an extension; the saved file and the message both
    // carry it with .html added.
    const QString pagePath = program.printouts.filePath(u"Sito/menu-del-giorno"_s);
    QVERIFY(QDir().mkpath(program.printouts.filePath(u"Sito"_s)));
    QString proposed;
    // Replaces the save dialog: it records the path the screen proposes and answers with pagePath,
    // so proposed stays empty unless the web-page choice asked for a file.
    screen->setSavePathPicker([&](QWidget *, const QString &path) {
        proposed = path;
        return pagePath;
    });
    program.messages.expectChoice(PriceListMenuScreen::kMenuChoiceQuestion.toString(),
                                  PriceListMenuScreen::menuChoiceButtons(), choice);
    // Only the web-page choice ends with an information box, naming the saved file in native
    // separators.
    if (page)
        program.messages.expect(MessageKind::Information,
                                PriceListMenuScreen::kPageSavedMessage.toString() + u'\n'
                                    + QDir::toNativeSeparators(pagePath + u".html"_s),
                                MessageAnswer::Ok);

    clickLink(screen, u"lnkStampaMenu"_s);
    QVERIFY2(program.messages.problems().isEmpty(), qPrintable(program.messages.problems()));

    QCOMPARE(QFile::exists(printed(program)), pdf);
    if (pdf) {
        QCOMPARE(pdfInfo(printed(program), u"Page size"_s), u"595 x 842 pts (A4)"_s);
        const QStringList lines = textLines(pdfPages(printed(program)).value(0));
        for (const QString &line : {u"Trattoria da Mario"_s, u"Coperto € 2,00 a persona"_s, u"PIZZE"_s,
                                    u"Margherita € 6,00"_s, u"Allergeni: 1, 7"_s, u"Marinara € 5,00"_s,
                                    u"Senza allergeni"_s, u"Pizza del giorno € 8,50"_s, u"allergeni non indicati"_s})
            QVERIFY2(lines.contains(line), qPrintable(line + u" in\n"_s + lines.join(u'\n')));
    }

    QCOMPARE(QFile::exists(pagePath + u".html"_s), page);
    QCOMPARE(proposed.isEmpty(), !page);
    if (page) {
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QCOMPARE(QFileInfo(proposed).fileName(), u"Menu.html"_s);
        // The proposed folder is compared only where the documents folder exists on this machine.
        if (QDir(documents).exists())
            QCOMPARE(QFileInfo(proposed).absolutePath(), QDir(documents).absolutePath());
        const QString html = QString::fromUtf8(readBytes(pagePath + u".html"_s));
        QVERIFY(html.contains(u">Margherita<"_s) && html.contains(u">€ 8,50<"_s)
                && html.contains(u">Allergeni: 1, 7<"_s));
    }
}

// Ok to the warning leads on to the menu question, answered with the paper choice; Cancel stops
// before that question is asked.
void TestMenuCommands::problemsAreToldBeforePrinting_data()
{
    QTest::addColumn<MessageAnswer>("answer");
    QTest::addColumn<bool>("printedAnyway");

    QTest::newRow("ok prints what was read") << MessageAnswer::Ok << true;
    QTest::newRow("annulla prints nothing") << MessageAnswer::Cancel << false;
}

// A damaged line of an allergen file is told, with its number, before anything is printed.
void TestMenuCommands::problemsAreToldBeforePrinting()
{
    QFETCH(MessageAnswer, answer);
    QFETCH(bool, printedAnyway);
    Program program;
    DishAllergens gluten;
    gluten.set(1, true);
    // Allergen 99 is none of the fourteen: line 3 cannot be read.
    writePizzas(program, {buildAllergenLine(u"Capricciosa", gluten).replace(u" | 1 |"_s, u" | 1,99 |"_s)});
    PriceListMenuScreen *screen = menuScreen(program);

    const QString problem = badAllergenLinesMessage(u"Allergeni_Pizze.lst"_s, {{3, {}}});
    program.messages.expect(MessageKind::Warning,
                            problem + u"\n\n"_s + PriceListMenuScreen::kPrintAnywayWords.toString(), answer);
    if (printedAnyway)
        program.messages.expectChoice(PriceListMenuScreen::kMenuChoiceQuestion.toString(),
                                      PriceListMenuScreen::menuChoiceButtons(), 0);
    clickLink(screen, u"lnkStampaMenu"_s);
    QVERIFY2(program.messages.problems().isEmpty(), qPrintable(program.messages.problems()));
    // The warning must be the first message shown, and its text must carry the line number.
    QVERIFY2(program.messages.shown().value(0).text.contains(u"3"_s),
             qPrintable(program.messages.shown().value(0).text));
    QCOMPARE(QFile::exists(printed(program)), printedAnyway);
}

void TestMenuCommands::registroAllergeniPrintsTheRegister()
{
    Program program;
    // Calzone is in the allergen file but not in the price list, so the register shows it as not
    // in the list; the register prints landscape, 842 by 595 points.
    writePizzas(program, {buildAllergenLine(u"Calzone", {})});
    clickLink(menuScreen(program), u"lnkRegistroAllergeni"_s);
    QVERIFY2(program.messages.problems().isEmpty(), qPrintable(program.messages.problems()));

    QCOMPARE(pdfInfo(printed(program), u"Page size"_s), u"842 x 595 pts (A4)"_s);
    const QStringList lines = textLines(pdfPages(printed(program)).value(0));
    const QString all = lines.join(u'\n');
    for (const QString &text : {u"Registro degli allergeni"_s, u"Pizza del giorno allergeni non indicati"_s,
                                u"non in listino"_s, u"Stampato il 15/12/2026 Pagina 1 di 1"_s})
        QVERIFY2(all.contains(text), qPrintable(text + u" in\n"_s + all));
}

void TestMenuCommands::nothingToPrintIsTold_data()
{
    QTest::addColumn<QString>("link");
    QTest::newRow("stampa menu") << u"lnkStampaMenu"_s;
    QTest::newRow("registro allergeni") << u"lnkRegistroAllergeni"_s;
}

// Nothing is written for this Program, so either link finds no dishes, warns, and leaves no PDF.
void TestMenuCommands::nothingToPrintIsTold()
{
    QFETCH(QString, link);
    Program program;
    program.messages.expect(MessageKind::Warning, PriceListMenuScreen::kNoDishesMessage.toString(), MessageAnswer::Ok);
    clickLink(menuScreen(program), link);
    QVERIFY2(program.messages.problems().isEmpty(), qPrintable(program.messages.problems()));
    QVERIFY(!QFile::exists(printed(program)));
}

// Found by their words, as a screen reader finds them, and pressed with the keyboard.
void TestMenuCommands::commandsAreNamedAndReachedByKeyboard()
{
    Program program;
    writePizzas(program);
    PriceListMenuScreen *screen = menuScreen(program);
    // Each command has a text link and a picture button, named by the same suffix and carrying the
    // same accessible name.
    for (const auto &[name, words] :
         {std::pair{u"StampaMenu"_s, u"Stampa menu"_s}, std::pair{u"RegistroAllergeni"_s, u"Registro allergeni"_s}}) {
        auto *link = screen->findChild<TextLink *>(u"lnk"_s + name);
        auto *picture = screen->findChild<QAbstractButton *>(u"img"_s + name);
        QVERIFY(link && picture && picture->isVisible());
        QCOMPARE(link->accessibleName(), words);
        QCOMPARE(picture->accessibleName(), words);
        QVERIFY(link->focusPolicy() & Qt::TabFocus);
    }
    // Return on the focused link must run the command as a click does; the register asks no
    // question, so no message is expected.
    auto *link = screen->findChild<TextLink *>(u"lnkRegistroAllergeni"_s);
    link->setFocus();
    QTest::keyClick(link, Qt::Key_Return);
    QVERIFY2(program.messages.problems().isEmpty(), qPrintable(program.messages.problems()));
    QVERIFY(pdfPages(printed(program)).value(0).contains(u"Registro degli allergeni"_s));
}

QTEST_MAIN(TestMenuCommands)
#include "tst_menucommands.moc"
