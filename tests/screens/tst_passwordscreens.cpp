/*
 * Drives the login screen and the change-password screen through a fresh Program for each test,
 * typing into their fields, pressing OK or Enter, then checking which screen is visible, what the
 * fields hold, where the focus lies and what the password file contains. A message a step must
 * show is registered with messages.expect before the click or key that raises it, and problems()
 * must be empty afterwards. A fresh Program's stored password is matched by "benvenutocassa" in
 * any case and reads back as "BENVENUTOCASSA". The change screen is only reached through the login
 * screen's btnCambiaPassword button, by way of openChangePassword.
 */
#include "support/ProgramDriver.h"

#include "support/ReadOnlyFolder.h"
#include "support/TestFiles.h"

#include "core/IniFile.h"
#include "core/PasswordStore.h"

#include <QLabel>
#include <QPushButton>

using namespace brisella;

namespace {

// Shown both for a mismatch and when no password is stored at all, so a missing file or a missing
// value lets nobody in.
const QString kWrongPassword = QStringLiteral("Attenzione: password errata.");
// Shown when the stored value cannot be read as hexadecimal; unlike a wrong password, the typed
// text stays in the field.
const QString kReadError =
    QStringLiteral("Attenzione: si è verificato un errore durante la procedura di lettura della password. "
                   "Si consiglia di reinstallare il software.");
// Reported ahead of a bad confirmation: only this message appears when both are wrong.
const QString kWrongOld = QStringLiteral("Attenzione: vecchia password errata.");
// The new password and its confirmation differ; both of those fields are emptied and the old one
// kept.
const QString kNotConfirmed = QStringLiteral(
    "Attenzione: la nuova password non è stata confermata correttamente. E' necessario reinserire entrambi i valori.");
const QString kChanged = QStringLiteral("Modifica della password completata con successo.");
// Shown when the stored value is unreadable or the folder refuses the write; the fields and the
// stored file stay as they were.
const QString kChangeError =
    QStringLiteral("Attenzione: si è verificato un errore durante la procedura di modifica della password. "
                   "Si consiglia di reinstallare il software.");

// Both screens name their OK button cmdOK, so this one helper serves either screen.
bool okEnabled(QWidget *screen)
{
    return child<QPushButton>(screen, QStringLiteral("cmdOK"))->isEnabled();
}

} // namespace

// The login and change-password screens: what enables OK, the Enter key, every message
// and where the focus goes after it.
class TestPasswordScreens : public QObject
{
    Q_OBJECT

    static void openChangePassword(Program &program)
    {
        // The login screen must be the one in front, since the button is clicked on it; the check
        // confirms the change screen took its place.
        click(program.registry->frmPassword(), QStringLiteral("btnCambiaPassword"));
        QCOMPARE(program.visibleName(), QStringLiteral("frmCambiaPassword"));
    }

    // Sets all three texts directly, with no key events or focus moves; the enabling checks that
    // follow show the screen reacts to set text as well as to typing.
    static void fill(QWidget *screen, const QString &old, const QString &fresh, const QString &confirmation)
    {
        field(screen, QStringLiteral("txtPasswordOld"))->setText(old);
        field(screen, QStringLiteral("txtPasswordNew"))->setText(fresh);
        field(screen, QStringLiteral("txtConferma"))->setText(confirmation);
    }

private Q_SLOTS:
    // Empty or blank-only text disables OK; a single non-blank character, even among blanks,
    // enables it.
    void okFollowsTheFieldHoldingMoreThanBlanks_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("blanks") << QStringLiteral("   ") << false;
        QTest::newRow("one letter") << QStringLiteral("a") << true;
        QTest::newRow("letter among blanks") << QStringLiteral("  a ") << true;
    }
    void okFollowsTheFieldHoldingMoreThanBlanks()
    {
        QFETCH(QString, typed);
        QFETCH(bool, enabled);
        Program program;
        QWidget *login = program.registry->frmPassword();
        QLineEdit *password = field(login, QStringLiteral("txtPassword"));
        QTest::keyClicks(password, typed);
        QCOMPARE(okEnabled(login), enabled);
        // Enter does nothing on a blank field; with text it runs the check.
        if (!enabled) {
            // Return on a blank field must neither submit nor show any message, and the login
            // screen stays in front.
            QTest::keyClick(password, Qt::Key_Return);
            QCOMPARE(program.visibleName(), QStringLiteral("frmPassword"));
            QVERIFY(program.messages.shown().isEmpty());
        }
        // Appending a letter always leaves non-blank text whatever the row typed, so OK must be
        // enabled; select-all and Backspace then empty the field and disable it again.
        QTest::keyClick(password, Qt::Key_A);
        QVERIFY(okEnabled(login));
        password->selectAll();
        QTest::keyClick(password, Qt::Key_Backspace);
        QVERIFY(!okEnabled(login));
    }

    void firstPasswordOpensTheLauncher_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("withEnter");
        // Case and surrounding blanks do not matter at login: each row opens the launcher, two by
        // OK and two by Enter.
        QTest::newRow("lower case, OK") << QStringLiteral("benvenutocassa") << false;
        QTest::newRow("upper case, OK") << QStringLiteral("BENVENUTOCASSA") << false;
        QTest::newRow("mixed case, Enter") << QStringLiteral("BenvenutoCassa") << true;
        QTest::newRow("blanks around, Enter") << QStringLiteral("  benvenutocassa   ") << true;
    }
    void firstPasswordOpensTheLauncher()
    {
        QFETCH(QString, typed);
        QFETCH(bool, withEnter);
        Program program;
        QWidget *login = program.registry->frmPassword();
        QLineEdit *password = field(login, QStringLiteral("txtPassword"));
        // The field masks what is typed.
        QCOMPARE(password->echoMode(), QLineEdit::Password);
        QTest::keyClicks(password, typed);
        if (withEnter)
            QTest::keyClick(password, Qt::Key_Return);
        else
            click(login, QStringLiteral("cmdOK"));
        // frmAvvio in front means the password was accepted.
        QCOMPARE(program.visibleName(), QStringLiteral("frmAvvio"));
        QVERIFY2(program.messages.problems().isEmpty(), qPrintable(program.messages.problems()));
    }

    void wrongPasswordEmptiesTheField()
    {
        Program program;
        QWidget *login = program.registry->frmPassword();
        // The window is activated so that the focus check after the message has meaning.
        QVERIFY(activate(login));
        QLineEdit *password = field(login, QStringLiteral("txtPassword"));
        QTest::keyClicks(password, QStringLiteral("benvenuto"));
        program.messages.expect(MessageKind::Plain, kWrongPassword, MessageAnswer::Ok);
        click(login, QStringLiteral("cmdOK"));
        QVERIFY2(program.messages.problems().isEmpty(), qPrintable(program.messages.problems()));
        QCOMPARE(program.visibleName(), QStringLiteral("frmPassword"));
        // After a wrong password the field is empty, holds the focus and, being empty, leaves OK
        // disabled.
        QVERIFY(password->text().isEmpty());
        QVERIFY(password->hasFocus());
        QVERIFY(!okEnabled(login));
    }

    void passwordFileProblems_data()
    {
        // An empty array stands for no password file at all; otherwise the bytes are written as
        // the file.
        QTest::addColumn<QByteArray>("content"); // empty: no file at all
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("keepsText");
        QTest::newRow("value not hexadecimal") << QByteArray("[Accesso]\r\nValore=4190ZZ32\r\n") << kReadError << true;
        // keepsText is false here: no file and no value both count as a wrong password and empty
        // the field.
        QTest::newRow("no file: nobody gets in") << QByteArray() << kWrongPassword << false;
        QTest::newRow("no value: nobody gets in") << QByteArray("[Accesso]\r\n") << kWrongPassword << false;
    }
    void passwordFileProblems()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        QFETCH(bool, keepsText);
        Program program;
        // The file is removed first so that the no-file row really has none; the other rows write
        // their own content afresh.
        QFile::remove(program.path(QStringLiteral("unins000.dll")));
        if (!content.isEmpty())
            writeBytes(program.path(QStringLiteral("unins000.dll")), content);
        QWidget *login = program.registry->frmPassword();
        QTest::keyClicks(field(login, QStringLiteral("txtPassword")), QStringLiteral("benvenutocassa"));
        program.messages.expect(MessageKind::Plain, message, MessageAnswer::Ok);
        click(login, QStringLiteral("cmdOK"));
        QVERIFY2(program.messages.problems().isEmpty(), qPrintable(program.messages.problems()));
        QCOMPARE(program.visibleName(), QStringLiteral("frmPassword"));
        QCOMPARE(field(login, QStringLiteral("txtPassword"))->text(),
                 keepsText ? QStringLiteral("benvenutocassa") : QString());
    }

    // Each frame shows while its field has the focus, around the field wherever the window's
    // layout has put it.
    void highlightFramesFollowTheFocus()
    {
        Program program;
        QWidget *login = program.registry->frmPassword();
        QVERIFY(activate(login));
        QWidget *frame = child<QWidget>(login, QStringLiteral("effPassword"));
        QVERIFY(frame->isVisible());
        // The true argument asks for strict containment: the frame must enclose the field without
        // sharing an edge.
        QVERIFY(frame->geometry().contains(field(login, QStringLiteral("txtPassword"))->geometry(), true));
        // Taking the focus away hides the frame.
        field(login, QStringLiteral("txtPassword"))->clearFocus();
        QVERIFY(!frame->isVisible());

        openChangePassword(program);
        QWidget *change = program.registry->frmCambiaPassword();
        QVERIFY(activate(change));
        // Each suffix pairs a field, "txt" plus suffix, with its frame, "eff" plus suffix.
        const QStringList fields = {QStringLiteral("PasswordOld"), QStringLiteral("PasswordNew"),
                                    QStringLiteral("Conferma")};
        for (const QString &focused : fields) {
            field(change, QStringLiteral("txt") + focused)->setFocus();
            QVERIFY(child<QWidget>(change, QStringLiteral("eff") + focused)
                        ->geometry()
                        .contains(field(change, QStringLiteral("txt") + focused)->geometry(), true));
            // Exactly one frame is visible at a time: the focused field's.
            for (const QString &name : fields)
                QCOMPARE(child<QWidget>(change, QStringLiteral("eff") + name)->isVisible(), name == focused);
        }
    }

    void changeStartsEmptyAndEnablesOkWithAllThreeFields()
    {
        Program program;
        openChangePassword(program);
        QWidget *change = program.registry->frmCambiaPassword();
        // The screen opens with the focus on the old-password field and OK disabled.
        QCOMPARE(change->focusWidget(), field(change, QStringLiteral("txtPasswordOld")));
        QVERIFY(!okEnabled(change));
        // A blank-only confirmation keeps OK disabled: all three fields must hold more than
        // blanks.
        fill(change, QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("  "));
        QVERIFY(!okEnabled(change));
        field(change, QStringLiteral("txtConferma"))->setText(QStringLiteral("c"));
        QVERIFY(okEnabled(change));
        field(change, QStringLiteral("txtPasswordOld"))->clear();
        QVERIFY(!okEnabled(change));

        // Leaving and coming back finds the fields empty again.
        fill(change, QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"));
        // Leaving with cmdEsci and reopening through the login screen must find all three fields
        // emptied.
        click(change, QStringLiteral("cmdEsci"));
        openChangePassword(program);
        for (const QString &name :
             {QStringLiteral("txtPasswordOld"), QStringLiteral("txtPasswordNew"), QStringLiteral("txtConferma")})
            QVERIFY(field(change, name)->text().isEmpty());
    }

    void enterMovesRoundTheFieldsAndNeverChanges()
    {
        Program program;
        openChangePassword(program);
        QWidget *change = program.registry->frmCambiaPassword();
        QVERIFY(activate(change));
        // All three values would make a valid change, yet Enter only moves the focus and never
        // submits.
        fill(change, QStringLiteral("benvenutocassa"), QStringLiteral("nuova"), QStringLiteral("nuova"));
        field(change, QStringLiteral("txtPasswordOld"))->setFocus();
        const QStringList order = {QStringLiteral("txtPasswordNew"), QStringLiteral("txtConferma"),
                                   QStringLiteral("txtPasswordOld")};
        // Enter cycles Old to New to Conferma and back to Old.
        for (const QString &next : order) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), field(change, next));
        }
        QCOMPARE(program.visibleName(), QStringLiteral("frmCambiaPassword"));
        QVERIFY(program.messages.shown().isEmpty());
        // The stored password is untouched and still reads back in upper case.
        QCOMPARE(ReadStoredPassword(program.context->programFolder),
                 std::optional<QString>(QStringLiteral("BENVENUTOCASSA")));
    }

    void fullChangeThenOnlyTheNewPasswordOpens()
    {
        Program program;
        QWidget *login = program.registry->frmPassword();
        // Text left in the login field must be gone when the change completes and the login screen
        // returns.
        field(login, QStringLiteral("txtPassword"))->setText(QStringLiteral("left over"));
        openChangePassword(program);
        QWidget *change = program.registry->frmCambiaPassword();
        // Old password in any case with blanks; new one with blanks against a bare confirmation.
        fill(change, QStringLiteral("  BenvenutoCASSA "), QStringLiteral("  trattoria22  "),
             QStringLiteral("trattoria22"));
        program.messages.expect(MessageKind::Plain, kChanged, MessageAnswer::Ok);
        click(change, QStringLiteral("cmdOK"));
        QVERIFY2(program.messages.problems().isEmpty(), qPrintable(program.messages.problems()));
        QCOMPARE(program.visibleName(), QStringLiteral("frmPassword"));
        QLineEdit *password = field(login, QStringLiteral("txtPassword"));
        QVERIFY(password->text().isEmpty());
        QVERIFY(child<QLabel>(login, QStringLiteral("lblMemory"))->text().isEmpty());
        QCOMPARE(login->focusWidget(), password);
        // The stored value is EncryptToHex of the new password trimmed and upper-cased, so "
        // trattoria22  " is stored as TRATTORIA22.
        QCOMPARE(iniReadString(program.path(QStringLiteral("unins000.dll")), QStringLiteral("Accesso"),
                               QStringLiteral("Valore"), QString()),
                 EncryptToHex(u"TRATTORIA22"));

        // One expected message covers the first Enter with the old password; the wrong-password
        // message empties the field, so the second typing starts clean and, in mixed case, opens
        // the launcher.
        program.messages.expect(MessageKind::Plain, kWrongPassword, MessageAnswer::Ok);
        QTest::keyClicks(password, QStringLiteral("benvenutocassa"));
        QTest::keyClick(password, Qt::Key_Return);
        QTest::keyClicks(password, QStringLiteral("TrattoriA22"));
        QTest::keyClick(password, Qt::Key_Return);
        QVERIFY2(program.messages.problems().isEmpty(), qPrintable(program.messages.problems()));
        QCOMPARE(program.visibleName(), QStringLiteral("frmAvvio"));
    }

    void refusedChanges_data()
    {
        QTest::addColumn<QString>("old");
        QTest::addColumn<QString>("fresh");
        QTest::addColumn<QString>("confirmation");
        QTest::addColumn<QString>("message");
        // The expected texts of the old, new and confirmation fields once the message is
        // dismissed.
        QTest::addColumn<QStringList>("afterwards"); // old, new, confirmation
        QTest::addColumn<QString>("focused");
        // A wrong old password empties only that field and takes the focus there; the new and
        // confirmation texts stay.
        QTest::newRow("wrong old, bad confirmation too: only the old one is told")
            << u"sbagliata"_s << u"abc"_s << u"abd"_s << kWrongOld << QStringList{u""_s, u"abc"_s, u"abd"_s}
            << u"txtPasswordOld"_s;
        // Unlike the old password, the confirmation is compared with case: abc against ABC is
        // refused.
        QTest::newRow("confirmation differs in case")
            << u"benvenutocassa"_s << u"abc"_s << u"ABC"_s << kNotConfirmed
            << QStringList{u"benvenutocassa"_s, u""_s, u""_s} << u"txtPasswordNew"_s;
        // A new password the store cannot hold gets the same treatment as a failed confirmation:
        // both new fields emptied and the focus on the new field.
        QTest::newRow("euro sign cannot be stored")
            << u"benvenutocassa"_s << QStringLiteral("caff\u00E8\u20AC") << QStringLiteral("caff\u00E8\u20AC")
            << QStringLiteral("Attenzione: la nuova password contiene caratteri non ammessi o supera i 255 caratteri. "
                              "E' necessario reinserire entrambi i valori.")
            << QStringList{u"benvenutocassa"_s, u""_s, u""_s} << u"txtPasswordNew"_s;
    }
    void refusedChanges()
    {
        QFETCH(QString, old);
        QFETCH(QString, fresh);
        QFETCH(QString, confirmation);
        QFETCH(QString, message);
        QFETCH(QStringList, afterwards);
        QFETCH(QString, focused);
        Program program;
        // The file's bytes are taken before the change so the test can prove no refused change
        // writes it.
        const QByteArray before = readBytes(program.path(QStringLiteral("unins000.dll")));
        openChangePassword(program);
        QWidget *change = program.registry->frmCambiaPassword();
        QVERIFY(activate(change));
        fill(change, old, fresh, confirmation);
        program.messages.expect(MessageKind::Plain, message, MessageAnswer::Ok);
        click(change, QStringLiteral("cmdOK"));
        QVERIFY2(program.messages.problems().isEmpty(), qPrintable(program.messages.problems()));
        QCOMPARE(program.visibleName(), QStringLiteral("frmCambiaPassword"));
        QCOMPARE(field(change, QStringLiteral("txtPasswordOld"))->text(), afterwards.at(0));
        QCOMPARE(field(change, QStringLiteral("txtPasswordNew"))->text(), afterwards.at(1));
        QCOMPARE(field(change, QStringLiteral("txtConferma"))->text(), afterwards.at(2));
        QCOMPARE(QApplication::focusWidget(), field(change, focused));
        // A refused change leaves the change screen in front and the password file byte for byte
        // as before.
        QCOMPARE(readBytes(program.path(QStringLiteral("unins000.dll"))), before);
    }

    void failuresKeepTheFieldsAndTheOldPassword_data()
    {
        QTest::addColumn<bool>("unreadable");
        QTest::newRow("stored value unreadable") << true;
        QTest::newRow("folder refuses the write") << false;
    }
    void failuresKeepTheFieldsAndTheOldPassword()
    {
        QFETCH(bool, unreadable);
        Program program;
        const QString file = program.path(QStringLiteral("unins000.dll"));
        if (unreadable)
            writeBytes(file, "[Accesso]\r\nValore=XYZ1\r\n");
        const QByteArray before = readBytes(file);
        openChangePassword(program);
        QWidget *change = program.registry->frmCambiaPassword();
        fill(change, QStringLiteral("benvenutocassa"), QStringLiteral("nuova"), QStringLiteral("nuova"));
        program.messages.expect(MessageKind::Plain, kChangeError, MessageAnswer::Ok);
        {
            // The pointer is destroyed at the closing brace, so the read-only folder is held only
            // while OK is pressed.
            std::unique_ptr<ReadOnlyFolder> locked;
            if (!unreadable)
                locked = std::make_unique<ReadOnlyFolder>(program.folder.path());
            click(change, QStringLiteral("cmdOK"));
        }
        QVERIFY2(program.messages.problems().isEmpty(), qPrintable(program.messages.problems()));
        QCOMPARE(program.visibleName(), QStringLiteral("frmCambiaPassword"));
        QCOMPARE(field(change, QStringLiteral("txtPasswordOld"))->text(), QStringLiteral("benvenutocassa"));
        QCOMPARE(field(change, QStringLiteral("txtPasswordNew"))->text(), QStringLiteral("nuova"));
        QCOMPARE(field(change, QStringLiteral("txtConferma"))->text(), QStringLiteral("nuova"));
        // Both failures keep the old stored password: the file is byte for byte as before.
        QCOMPARE(readBytes(file), before);
    }

    void closingWritesNothingAndEmptiesTheLoginField()
    {
        Program program;
        const QByteArray before = readBytes(program.path(QStringLiteral("unins000.dll")));
        QWidget *login = program.registry->frmPassword();
        field(login, QStringLiteral("txtPassword"))->setText(QStringLiteral("qualcosa"));
        openChangePassword(program);
        QWidget *change = program.registry->frmCambiaPassword();
        fill(change, QStringLiteral("benvenutocassa"), QStringLiteral("x"), QStringLiteral("x"));
        // Leaving the change screen returns to the login screen with its field emptied and OK
        // disabled.
        click(change, QStringLiteral("cmdEsci"));
        QCOMPARE(program.visibleName(), QStringLiteral("frmPassword"));
        QVERIFY(field(login, QStringLiteral("txtPassword"))->text().isEmpty());
        QVERIFY(!okEnabled(login));
        QCOMPARE(readBytes(program.path(QStringLiteral("unins000.dll"))), before);
        QVERIFY(program.messages.shown().isEmpty());
        // Leaving the change screen shows no message and does not raise program.endings above
        // zero.
        QCOMPARE(program.endings, 0);
    }
};

// QTEST_MAIN builds the application and runs every private slot; the moc include is needed because
// the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestPasswordScreens)
#include "tst_passwordscreens.moc"
