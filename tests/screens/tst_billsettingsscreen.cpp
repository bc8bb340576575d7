/*
 * Tests the bill settings screen against Impostazioni_Conto.ini in the program folder. It checks
 * the values the screen loads into its fields, the exact bytes it writes on saving, the input it
 * refuses and the question it asks before unsaved changes are lost. Most tests seed the file with
 * kTrattoria, open the screen through openScreen, type with retype and then compare the file's
 * bytes. Expected messages are registered before the action that shows them. One test reaches the
 * screen as a modal from the price-list menu's link.
 */
#include "support/ProgramDriver.h"
#include "support/ReadOnlyFolder.h"
#include "support/TestFiles.h"

#include "core/BillSettings.h"
#include "screens/pricelists/BillSettingsScreen.h"
#include "screens/widgets/TextLink.h"

#include <QPushButton>

using namespace brisella;

namespace {

const QString kFile = u"Impostazioni_Conto.ini"_s;
// CR LF line ends, comma decimals and empty Intestazione3 and Intestazione4; Arrotondamento=0,10
// appears as the 010 rounding button.
const QByteArray kTrattoria = "[Conto]\r\nIntestazione1=Trattoria da Mario\r\nIntestazione2=Via Roma 1\r\n"
                              "Intestazione3=\r\nIntestazione4=\r\nCoperto=2,00\r\nServizio=10\r\n"
                              "Chiusura=Grazie\r\nArrotondamento=0,10\r\n"_ba;

std::unique_ptr<BillSettingsScreen> openScreen(Program &program)
{
    auto screen = std::make_unique<BillSettingsScreen>(*program.context, nullptr);
    screen->show();
    // A failed activation only warns, and the test goes on.
    if (!activate(screen.get()))
        qWarning("the screen did not become active");
    return screen;
}

// Replaces the field's text by typing, as the owner does.
void retype(QLineEdit *edit, const QString &text)
{
    // Focus comes first so that the typed keys go to this field.
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

} // namespace

// The bill's settings screen of the price-list app: what it shows of the file, what it writes,
// the input it refuses and the question before changes are lost.
class TestBillSettingsScreen : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // From the price-list menu's link, typed at the keyboard, saved in the documented bytes.
    void settingsTypedFromTheMenuAreSavedInTheFileFormat()
    {
        Program program;
        PriceListMenuScreen *menu = openPriceListMenu(program);
        bool closed = false;
        onNextModal(
            [&](QWidget *modal) {
                QCOMPARE(modal->objectName(), u"frmImpostazioniConto"_s);
                QVERIFY(activate(modal));
                // A new installation: nothing set, shares to the cent, no question on leaving.
                QCOMPARE(field(modal, u"txtCoperto"_s)->text(), u"0,00"_s);
                QCOMPARE(field(modal, u"txtServizio"_s)->text(), u"0"_s);
                QVERIFY(child<QPushButton>(modal, u"optArrotondamento001"_s)->isChecked());
                QCOMPARE(QApplication::focusWidget(), field(modal, u"txtIntestazione1"_s));

                QTest::keyClicks(field(modal, u"txtIntestazione1"_s), u"Trattoria da Mario"_s);
                // Return moves the focus to the next heading field.
                QTest::keyClick(field(modal, u"txtIntestazione1"_s), Qt::Key_Return);
                QCOMPARE(QApplication::focusWidget(), field(modal, u"txtIntestazione2"_s));
                QTest::keyClicks(field(modal, u"txtIntestazione2"_s), u"Via Roma 1"_s);
                QTest::keyClicks(field(modal, u"txtIntestazione4"_s), u"P. IVA 01234567890"_s);
                // "2,5" is saved as Coperto=2,50, while the service keeps its typed form, 12,5.
                retype(field(modal, u"txtCoperto"_s), u"2,5"_s);
                retype(field(modal, u"txtServizio"_s), u"12,5"_s);
                QTest::keyClicks(field(modal, u"txtChiusura"_s), u"Grazie e arrivederci"_s);
                click(modal, u"optArrotondamento050"_s);
                click(modal, u"cmdSalva"_s);
            },
            &closed);
        QTest::mouseClick(child<TextLink>(menu, u"lnkConto"_s), Qt::LeftButton);
        QVERIFY(closed);
        QVERIFY2(program.messages.problems().isEmpty(), qPrintable(program.messages.problems()));
        // Intestazione3 was never touched and is still written, empty.
        QCOMPARE(readBytes(program.path(kFile)),
                 "[Conto]\r\nIntestazione1=Trattoria da Mario\r\nIntestazione2=Via Roma 1\r\nIntestazione3=\r\n"
                 "Intestazione4=P. IVA 01234567890\r\nCoperto=2,50\r\nServizio=12,5\r\nChiusura=Grazie e "
                 "arrivederci\r\nArrotondamento=0,50\r\n"_ba);
        // Saving closes the modal and leaves the menu showing.
        QCOMPARE(program.visibleScreen(), menu);
    }

    // The file's values are what the fields show; leaving unchanged asks nothing and writes nothing.
    void showsTheFileAndLeavesItAsItIs()
    {
        Program program;
        QVERIFY(writeBytes(program.path(kFile), kTrattoria));
        auto screen = openScreen(program);
        QCOMPARE(field(screen.get(), u"txtIntestazione1"_s)->text(), u"Trattoria da Mario"_s);
        QCOMPARE(field(screen.get(), u"txtIntestazione2"_s)->text(), u"Via Roma 1"_s);
        QCOMPARE(field(screen.get(), u"txtCoperto"_s)->text(), u"2,00"_s);
        QCOMPARE(field(screen.get(), u"txtServizio"_s)->text(), u"10"_s);
        QCOMPARE(field(screen.get(), u"txtChiusura"_s)->text(), u"Grazie"_s);
        QVERIFY(child<QPushButton>(screen.get(), u"optArrotondamento010"_s)->isChecked());
        // Escape with nothing changed closes as Rejected without asking.
        QTest::keyClick(screen.get(), Qt::Key_Escape);
        QVERIFY(!screen->isVisible());
        QCOMPARE(screen->result(), int(QDialog::Rejected));
        QVERIFY2(program.messages.problems().isEmpty(), qPrintable(program.messages.problems()));
        QCOMPARE(readBytes(program.path(kFile)), kTrattoria);
    }

    void refusesBadInput_data()
    {
        QTest::addColumn<QString>("fieldName");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");

        const QString cover = BillSettingsScreen::kCoverChargeMessage;
        const QString service = BillSettingsScreen::kServicePercentMessage;
        // The cover charge must be a comma decimal from 0 to 9999,99 with at most two decimals;
        // the service must be a bare number from 0 to 100 with at most two decimals.
        QTest::newRow("cover charge with a decimal point") << u"txtCoperto"_s << u"2.50"_s << cover;
        QTest::newRow("cover charge in words") << u"txtCoperto"_s << u"due"_s << cover;
        QTest::newRow("negative cover charge") << u"txtCoperto"_s << u"-2"_s << cover;
        QTest::newRow("cover charge beyond 9999,99") << u"txtCoperto"_s << u"10000"_s << cover;
        QTest::newRow("cover charge of a fraction of a cent") << u"txtCoperto"_s << u"2,505"_s << cover;
        QTest::newRow("service beyond 100") << u"txtServizio"_s << u"101"_s << service;
        QTest::newRow("service with the percent sign") << u"txtServizio"_s << u"10%"_s << service;
        QTest::newRow("service of three decimals") << u"txtServizio"_s << u"12,345"_s << service;
        QTest::newRow("negative service") << u"txtServizio"_s << u"-5"_s << service;
    }

    // A value out of its rule is named, the field gets the focus, the screen stays and the
    // file is not touched.
    void refusesBadInput()
    {
        QFETCH(QString, fieldName);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        Program program;
        QVERIFY(writeBytes(program.path(kFile), kTrattoria));
        auto screen = openScreen(program);
        retype(field(screen.get(), fieldName), typed);
        program.messages.expect(MessageKind::Warning, message, MessageAnswer::Ok);
        click(screen.get(), u"cmdSalva"_s);
        QVERIFY2(program.messages.problems().isEmpty(), qPrintable(program.messages.problems()));
        QVERIFY(screen->isVisible());
        // The refused field takes the focus back.
        QCOMPARE(QApplication::focusWidget(), field(screen.get(), fieldName));
        QCOMPARE(readBytes(program.path(kFile)), kTrattoria);
    }

    void asksBeforeLosingChanges_data()
    {
        QTest::addColumn<QString>("leaveBy"); // "Chiudi", "Escape"
        QTest::addColumn<int>("answer");      // 0 Sì, 1 No, 2 Annulla
        QTest::addColumn<bool>("closes");
        QTest::addColumn<QByteArray>("file");

        // Typing "3" is saved as Coperto=3,00.
        const QByteArray saved = QByteArray(kTrattoria).replace("Coperto=2,00", "Coperto=3,00");
        QTest::newRow("Chiudi, Sì saves") << u"Chiudi"_s << 0 << true << saved;
        QTest::newRow("Chiudi, No drops") << u"Chiudi"_s << 1 << true << kTrattoria;
        QTest::newRow("Chiudi, Annulla stays") << u"Chiudi"_s << 2 << false << kTrattoria;
        QTest::newRow("Escape, Sì saves") << u"Escape"_s << 0 << true << saved;
        QTest::newRow("Escape, Annulla stays") << u"Escape"_s << 2 << false << kTrattoria;
    }

    void asksBeforeLosingChanges()
    {
        QFETCH(QString, leaveBy);
        QFETCH(int, answer);
        QFETCH(bool, closes);
        QFETCH(QByteArray, file);
        Program program;
        QVERIFY(writeBytes(program.path(kFile), kTrattoria));
        auto screen = openScreen(program);
        retype(field(screen.get(), u"txtCoperto"_s), u"3"_s);
        program.messages.expectChoice(BillSettingsScreen::kUnsavedQuestion, BillSettingsScreen::kUnsavedButtons,
                                      answer);
        if (leaveBy == u"Escape")
            QTest::keyClick(screen.get(), Qt::Key_Escape);
        else
            click(screen.get(), u"cmdChiudi"_s);
        QVERIFY2(program.messages.problems().isEmpty(), qPrintable(program.messages.problems()));
        QCOMPARE(!screen->isVisible(), closes);
        QCOMPARE(readBytes(program.path(kFile)), file);
    }

    // A damaged value is told on opening, the field shows its default, and leaving without
    // saving asks, as the damaged file is not what the screen shows.
    void damagedFileIsToldAndLeavingAsks()
    {
        Program program;
        const QByteArray damaged = QByteArray(kTrattoria).replace("Coperto=2,00", "Coperto=2.00");
        QVERIFY(writeBytes(program.path(kFile), damaged));
        QString error;
        // The expected message comes from readBillSettings itself, so the test holds no copy of
        // its wording.
        QVERIFY(!readBillSettings(program.context->programFolder, error));
        program.messages.expect(MessageKind::Plain, error, MessageAnswer::Ok);
        auto screen = openScreen(program);
        QVERIFY2(program.messages.problems().isEmpty(), qPrintable(program.messages.problems()));
        // The unreadable cover charge falls back to 0,00, while readable values such as the
        // service still load.
        QCOMPARE(field(screen.get(), u"txtCoperto"_s)->text(), u"0,00"_s);
        QCOMPARE(field(screen.get(), u"txtServizio"_s)->text(), u"10"_s);

        // The shown 0,00 differs from the damaged file, so leaving asks; answer 2 (Annulla) keeps
        // the screen open.
        program.messages.expectChoice(BillSettingsScreen::kUnsavedQuestion, BillSettingsScreen::kUnsavedButtons, 2);
        click(screen.get(), u"cmdChiudi"_s);
        QVERIFY(screen->isVisible());
        retype(field(screen.get(), u"txtCoperto"_s), u"2"_s);
        click(screen.get(), u"cmdSalva"_s);
        QVERIFY(!screen->isVisible());
        QVERIFY2(program.messages.problems().isEmpty(), qPrintable(program.messages.problems()));
        // Saving 2 writes Coperto=2,00, which turns the damaged file back into kTrattoria byte for
        // byte.
        QCOMPARE(readBytes(program.path(kFile)), kTrattoria);
    }

    // A folder that refuses the write: the owner is told, the screen stays with what was typed.
    void refusedWriteKeepsTheScreenOpen()
    {
        Program program;
        QVERIFY(writeBytes(program.path(kFile), kTrattoria));
        auto screen = openScreen(program);
        retype(field(screen.get(), u"txtServizio"_s), u"12"_s);
        {
            // The folder refuses writes only while readOnly is in scope.
            const ReadOnlyFolder readOnly(program.folder.path());
            click(screen.get(), u"cmdSalva"_s);
        }
        QCOMPARE(program.messages.shown().size(), 1);
        // Only the start of the message is fixed; the rest carries the write error.
        QVERIFY2(program.messages.shown().first().text.startsWith(
                     u"Attenzione: il file Impostazioni_Conto.ini non si può scrivere ("_s),
                 qPrintable(program.messages.shown().first().text));
        QVERIFY(screen->isVisible());
        QCOMPARE(field(screen.get(), u"txtServizio"_s)->text(), u"12"_s);
        QCOMPARE(readBytes(program.path(kFile)), kTrattoria);
    }
};

QTEST_MAIN(TestBillSettingsScreen)
#include "tst_billsettingsscreen.moc"
