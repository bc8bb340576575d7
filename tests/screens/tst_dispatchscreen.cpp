#include "support/ScreenCatalogue.h"

#include "support/ReadOnlyFolder.h"
#include "support/TestFiles.h"

#include "core/Dispatch.h"
#include "core/OrderLine.h"
#include "screens/orders/DispatchScreen.h"

#include <QClipboard>
#include <QDir>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

using namespace brisella;

namespace {

const QString kNoNumber = u"Attenzione: per inviare la comanda tramite WhatsApp è necessario indicare il numero di "
                          "cellulare del destinatario."_s;
const QString kNoSubject = u"Attenzione: per inviare la comanda tramite WhatsApp è necessario indicare l'oggetto."_s;
const QString kNoText =
    u"Attenzione: per inviare la comanda WhatsApp e-mail è necessario scrivere il testo del messaggio."_s;

const QString kSettingsFile = u"Comande_Ristorante.ini"_s;
const QString kSubject = u"Ordinazione tavolo 12 del giorno 15/12/2026 alle ore 20:05"_s;
const QString kMessage = u"ELENCO PORTATE: --- 2   Bruschetta al pomodoro --- 1   Acqua naturale"_s;

QByteArray settingsWithNumber(const QByteArray &number)
{
    return "[Destinatario Comande]\r\nNumero Cellulare=" + number + "\r\n";
}

QLineEdit *numberField(QWidget *screen)
{
    return field(screen, u"txtDestinatari"_s);
}
QLineEdit *subjectField(QWidget *screen)
{
    return field(screen, u"txtOggetto"_s);
}
QPlainTextEdit *messageField(QWidget *screen)
{
    return child<QPlainTextEdit>(screen, u"txtMessaggio"_s);
}

// Opens the dispatch screen over the order screen as its send command does, lets `drive` work
// on it, and closes it afterwards when drive left it open (a failed check included).
template <typename Drive>
int runDispatch(Program &program, const QString &subject, const QString &message, Drive drive)
{
    QTimer::singleShot(0, program.registry.get(), [&] {
        QWidget *screen = QApplication::activeModalWidget();
        if (!screen)
            return;
        // The screen lives on until its exec() returns, which is after this callback.
        drive(screen);
        if (screen->isVisible())
            screen->close();
    });
    return openModal<DispatchScreen>(program.registry->frmOrdinazioni(), *program.context, subject, message);
}

} // namespace

// The WhatsApp dispatch screen: its fields, the three refusals, the address it hands to the
// open service, the stored recipient number and the keys of its fields.
class TestDispatchScreen : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The screen opens with the order's texts and the stored number as it was stored;
    // closing it, by its button or by the system (Alt+F4), writes the number back, creating
    // the file when there was none.
    void opensWithOrderTextsAndStoredNumber_data()
    {
        QTest::addColumn<QByteArray>("stored"); // null: no settings file
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QByteArray>("afterClose");
        QTest::addColumn<bool>("byButton");
        QTest::newRow("no settings file") << QByteArray() << QString() << settingsWithNumber("") << true;
        QTest::newRow("stored number, closed by the system")
            << settingsWithNumber("3331234567") << u"3331234567"_s << settingsWithNumber("3331234567") << false;
        QTest::newRow("number stored elsewhere with plus and blanks")
            << "; cassa 2\r\n[Destinatario Comande]\r\nNumero Cellulare= +39 333 1234567 \r\n"_ba
            << u"+39 333 1234567"_s << "; cassa 2\r\n[Destinatario Comande]\r\nNumero Cellulare=+39 333 1234567\r\n"_ba
            << true;
    }
    void opensWithOrderTextsAndStoredNumber()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, shown);
        QFETCH(QByteArray, afterClose);
        QFETCH(bool, byButton);
        Program program;
        if (!stored.isNull())
            QVERIFY(writeBytes(program.path(kSettingsFile), stored));

        bool driven = false;
        const int result = runDispatch(program, kSubject, kMessage, [&](QWidget *screen) {
            driven = true;
            QCOMPARE(screen->objectName(), u"frmInvioEmail"_s);
            QCOMPARE(screen->windowTitle(), u" Invio comanda in cucina tramite WhatsApp"_s);
            QCOMPARE(screen->parentWidget(), program.registry->frmOrdinazioni());
            QCOMPARE(subjectField(screen)->text(), kSubject);
            QCOMPARE(messageField(screen)->toPlainText(), kMessage);
            QCOMPARE(numberField(screen)->text(), shown);
            QCOMPARE(screen->focusWidget(), numberField(screen));
            if (byButton)
                click(screen, u"cmdChiudi"_s);
            else
                screen->close();
            QVERIFY(!screen->isVisible());
        });
        QVERIFY(driven);
        QCOMPARE(result, int(QDialog::Rejected));
        QCOMPARE(readBytes(program.path(kSettingsFile)), afterClose);
        QVERIFY(program.opener.opened.isEmpty());
        QVERIFY2(program.messages.problems().isEmpty(), qPrintable(program.messages.problems()));
    }

    // Each missing field is refused in turn, with the focus taken to it; blanks count as
    // missing. Once all three hold something, the order goes.
    void refusesMissingFieldsInOrder()
    {
        Program program;
        program.messages.expect(MessageKind::Warning, kNoNumber, MessageAnswer::Ok);
        program.messages.expect(MessageKind::Warning, kNoSubject, MessageAnswer::Cancel);
        program.messages.expect(MessageKind::Warning, kNoText, MessageAnswer::Ok);
        runDispatch(program, u"   "_s, u" \r\n\t "_s, [&](QWidget *screen) {
            messageField(screen)->setFocus();
            click(screen, u"btnWhatsApp"_s);
            QCOMPARE(program.messages.shown().size(), 1);
            QCOMPARE(screen->focusWidget(), numberField(screen));

            QTest::keyClicks(numberField(screen), u"3331234567"_s);
            messageField(screen)->setFocus();
            click(screen, u"btnWhatsApp"_s);
            QCOMPARE(program.messages.shown().size(), 2);
            QCOMPARE(screen->focusWidget(), subjectField(screen));

            QTest::keyClicks(subjectField(screen), u"Tavolo 4"_s);
            numberField(screen)->setFocus();
            click(screen, u"btnWhatsApp"_s);
            QCOMPARE(program.messages.shown().size(), 3);
            QCOMPARE(screen->focusWidget(), messageField(screen));
            QVERIFY(screen->isVisible());
            QVERIFY(program.opener.opened.isEmpty());

            QTest::keyClicks(messageField(screen), u"Acqua"_s);
            click(screen, u"btnWhatsApp"_s);
            QVERIFY(!screen->isVisible());
        });
        QVERIFY2(program.messages.problems().isEmpty(), qPrintable(program.messages.problems()));
        QCOMPARE(program.opener.opened,
                 QStringList{u"https://web.whatsapp.com/send?phone=3331234567&text=Tavolo%204%20-%20Acqua"_s});
        QCOMPARE(LoadRecipientNumber(program.context->programFolder), u"3331234567"_s);
    }

    // The send hands one address to the open service, built from the trimmed fields and the
    // installation's WhatsApp address, and closes the screen. A dish name with characters
    // that mean something in an address reaches the browser intact.
    void sendHandsTheAddressAndCloses()
    {
        Program program;
        program.context->settings.whatsAppBaseUrl = u"https://wa.example.test"_s;
        QVERIFY(writeBytes(program.path(kSettingsFile), settingsWithNumber("3331234567")));
        const QString subject = BuildDispatchSubject(u"7", u"15/12/2026", u"20:05");
        const QString message = BuildDispatchMessage({buildOrderLine(u"2", u"Pasta & fagioli #1", u"18,00"),
                                                      buildOrderLine(u"1", u"Caffè 100% +grappa €", u"2,50")});

        const int result = runDispatch(program, subject, message, [&](QWidget *screen) {
            subjectField(screen)->setText(u"  "_s + subject + u" "_s);
            messageField(screen)->setPlainText(u"\n"_s + message + u"\t \r\n"_s);
            click(screen, u"btnWhatsApp"_s);
            QVERIFY(!screen->isVisible());
        });
        QCOMPARE(result, int(QDialog::Accepted));
        QVERIFY2(program.messages.problems().isEmpty(), qPrintable(program.messages.problems()));
        QCOMPARE(program.opener.opened,
                 QStringList{u"https://wa.example.test/send?phone=3331234567&text="
                             "Ordinazione%20tavolo%207%20del%20giorno%2015%2F12%2F2026%20alle%20ore%2020%3A05%20-%20"
                             "ELENCO%20PORTATE%3A%20---%202%20%20%20Pasta%20%26%20fagioli%20%231%20---%20"
                             "1%20%20%20Caff%C3%A8%20100%25%20%2Bgrappa%20%E2%82%AC"_s});

        const QUrlQuery query{QUrl(program.opener.opened.value(0), QUrl::StrictMode)};
        QCOMPARE(query.queryItemValue(u"phone"_s, QUrl::FullyDecoded), u"3331234567"_s);
        QCOMPARE(query.queryItemValue(u"text"_s, QUrl::FullyDecoded), subject + u" - "_s + message);
        QCOMPARE(LoadRecipientNumber(program.context->programFolder), u"3331234567"_s);
    }

    // The message field takes no Enter, but a paste can bring line breaks of any system: each
    // reaches the phone as CR LF.
    void pastedLineBreaksGoAsCrLf()
    {
        Program program;
        QVERIFY(writeBytes(program.path(kSettingsFile), settingsWithNumber("3331234567")));
        runDispatch(program, u"Tavolo 4"_s, u"Acqua"_s, [&](QWidget *screen) {
            QPlainTextEdit *message = messageField(screen);
            message->moveCursor(QTextCursor::End);
            QGuiApplication::clipboard()->setText(u"\nsenza ghiaccio\r\nsubito\rgrazie"_s);
            message->paste();
            click(screen, u"btnWhatsApp"_s);
        });
        QCOMPARE(program.opener.opened,
                 QStringList{u"https://web.whatsapp.com/send?phone=3331234567&text="
                             "Tavolo%204%20-%20Acqua%0D%0Asenza%20ghiaccio%0D%0Asubito%0D%0Agrazie"_s});
    }

    // An emptied number is stored empty: the next screen opens without one and refuses to
    // send until a number is typed.
    void emptiedNumberIsStoredEmpty()
    {
        Program program;
        QVERIFY(writeBytes(program.path(kSettingsFile), settingsWithNumber("3331234567")));
        runDispatch(program, kSubject, kMessage, [&](QWidget *screen) {
            QLineEdit *number = numberField(screen);
            for (int i = 0; i < 10; ++i)
                QTest::keyClick(number, Qt::Key_Backspace);
            QCOMPARE(number->text(), QString());
            click(screen, u"cmdChiudi"_s);
        });
        QCOMPARE(readBytes(program.path(kSettingsFile)), settingsWithNumber(""));

        program.messages.expect(MessageKind::Warning, kNoNumber, MessageAnswer::Ok);
        runDispatch(program, kSubject, kMessage, [&](QWidget *screen) {
            QCOMPARE(numberField(screen)->text(), QString());
            click(screen, u"btnWhatsApp"_s);
            QVERIFY(screen->isVisible());
            QVERIFY(program.opener.opened.isEmpty());
            QTest::keyClicks(numberField(screen), u"3470001122"_s);
            click(screen, u"btnWhatsApp"_s);
            QVERIFY(!screen->isVisible());
        });
        QVERIFY2(program.messages.problems().isEmpty(), qPrintable(program.messages.problems()));
        QCOMPARE(program.opener.opened.size(), 1);
        QVERIFY(program.opener.opened.value(0).contains(u"?phone=3470001122&"_s));
        QCOMPARE(readBytes(program.path(kSettingsFile)), settingsWithNumber("3470001122"));
    }

    // A settings file that cannot be read or written costs the stored number and nothing
    // else: no box, and the order still goes.
    void unusableSettingsFileIsSilent_data()
    {
        QTest::addColumn<bool>("readOnlyFolder"); // otherwise a folder holds the file's name
        QTest::addColumn<bool>("send");
        QTest::newRow("read-only folder, closed") << true << false;
        QTest::newRow("read-only folder, sent") << true << true;
        QTest::newRow("folder in the file's place, sent") << false << true;
    }
    void unusableSettingsFileIsSilent()
    {
        QFETCH(bool, readOnlyFolder);
        QFETCH(bool, send);
        Program program;
        if (!readOnlyFolder)
            QVERIFY(QDir(program.folder.path()).mkdir(kSettingsFile));
        std::unique_ptr<ReadOnlyFolder> locked;
        if (readOnlyFolder) {
            locked = std::make_unique<ReadOnlyFolder>(program.folder.path());
            if (!locked->active())
                QSKIP("the folder cannot be made read-only here");
        }
        runDispatch(program, kSubject, kMessage, [&](QWidget *screen) {
            QCOMPARE(numberField(screen)->text(), QString());
            QTest::keyClicks(numberField(screen), u"3331234567"_s);
            click(screen, send ? u"btnWhatsApp"_s : u"cmdChiudi"_s);
            QVERIFY(!screen->isVisible());
        });
        locked.reset();
        QVERIFY(program.messages.shown().isEmpty());
        QCOMPARE(program.opener.opened.size(), send ? 1 : 0);
        QCOMPARE(QFileInfo(program.path(kSettingsFile)).isDir(), !readOnlyFolder);
        QVERIFY(!QFileInfo(program.path(kSettingsFile)).isFile());
    }

    // The number field takes digits and the four editing keys; every other key is lost but
    // Tab and Enter, which move on. The field starts as "1234" with the cursor after "12".
    void numberFieldKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("cursor");
        const int none = Qt::NoModifier;
        const int ctrl = Qt::ControlModifier;
        const int shift = Qt::ShiftModifier;
        QTest::newRow("digit") << int(Qt::Key_5) << none << u"12534"_s << 3;
        QTest::newRow("keypad digit") << int(Qt::Key_7) << int(Qt::KeypadModifier) << u"12734"_s << 3;
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << none << u"134"_s << 1;
        QTest::newRow("Delete") << int(Qt::Key_Delete) << none << u"124"_s << 2;
        QTest::newRow("Left") << int(Qt::Key_Left) << none << u"1234"_s << 1;
        QTest::newRow("Right") << int(Qt::Key_Right) << none << u"1234"_s << 3;
        QTest::newRow("letter") << int(Qt::Key_A) << none << u"1234"_s << 2;
        QTest::newRow("capital letter") << int(Qt::Key_B) << shift << u"1234"_s << 2;
        QTest::newRow("blank") << int(Qt::Key_Space) << none << u"1234"_s << 2;
        QTest::newRow("plus") << int(Qt::Key_Plus) << none << u"1234"_s << 2;
        QTest::newRow("minus") << int(Qt::Key_Minus) << none << u"1234"_s << 2;
        QTest::newRow("Home") << int(Qt::Key_Home) << none << u"1234"_s << 2;
        QTest::newRow("End") << int(Qt::Key_End) << none << u"1234"_s << 2;
        QTest::newRow("Up") << int(Qt::Key_Up) << none << u"1234"_s << 2;
        QTest::newRow("Down") << int(Qt::Key_Down) << none << u"1234"_s << 2;
        QTest::newRow("Ctrl+V") << int(Qt::Key_V) << ctrl << u"1234"_s << 2;
        QTest::newRow("Shift+Insert") << int(Qt::Key_Insert) << shift << u"1234"_s << 2;
        QTest::newRow("Ctrl+A") << int(Qt::Key_A) << ctrl << u"1234"_s << 2;
        QTest::newRow("Ctrl+digit") << int(Qt::Key_9) << ctrl << u"1234"_s << 2;
    }
    void numberFieldKeys()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        QFETCH(int, cursor);
        Program program;
        QGuiApplication::clipboard()->setText(u"99"_s);
        runDispatch(program, kSubject, kMessage, [&](QWidget *screen) {
            QLineEdit *number = numberField(screen);
            number->setText(u"1234"_s);
            number->setCursorPosition(2);
            number->setFocus();
            QTest::keyClick(number, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
            QCOMPARE(number->text(), text);
            QCOMPARE(number->cursorPosition(), cursor);
            QVERIFY(!number->hasSelectedText());
            QCOMPARE(screen->focusWidget(), number);
            QCOMPARE(subjectField(screen)->text(), kSubject);
        });
        QVERIFY(program.messages.shown().isEmpty());
    }

    // Text that comes in without a key (paste from the menu, a drop, an input method) brings
    // only its digits; what the field held before, non-digits included, stays.
    void otherInputBringsOnlyDigits_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("paste from the menu") << u"paste"_s;
        QTest::newRow("drop") << u"drop"_s;
        QTest::newRow("input method") << u"input method"_s;
    }
    void otherInputBringsOnlyDigits()
    {
        QFETCH(QString, how);
        Program program;
        QVERIFY(writeBytes(program.path(kSettingsFile), settingsWithNumber("+39 12")));
        const QString brought = u"3 a+4"_s;
        runDispatch(program, kSubject, kMessage, [&](QWidget *screen) {
            QLineEdit *number = numberField(screen);
            QCOMPARE(number->text(), u"+39 12"_s);
            number->end(false);
            if (how == u"paste"_s) {
                QGuiApplication::clipboard()->setText(brought);
                number->paste();
            } else if (how == u"drop"_s) {
                QMimeData data;
                data.setText(brought);
                const QPoint end(number->width() - 4, number->height() / 2);
                QDragEnterEvent enter(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(number, &enter);
                QVERIFY(enter.isAccepted());
                QDropEvent drop(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(number, &drop);
            } else {
                QInputMethodEvent input;
                input.setCommitString(brought);
                QApplication::sendEvent(number, &input);
            }
            QCOMPARE(number->text(), u"+39 1234"_s);
            QCOMPARE(number->cursorPosition(), 8);
            // Typing goes on from there as usual.
            QTest::keyClick(number, Qt::Key_5);
            QTest::keyClick(number, Qt::Key_Left);
            QTest::keyClick(number, Qt::Key_Backspace);
            QCOMPARE(number->text(), u"+39 1235"_s);
        });
        QCOMPARE(LoadRecipientNumber(program.context->programFolder), u"+39 1235"_s);
    }

    // Enter in the number moves to the subject, Enter in the subject sends; Enter in the
    // message never breaks its line and goes back to the number.
    void enterMovesOnAndSends_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
        QTest::newRow("Shift+Return") << int(Qt::Key_Return) << int(Qt::ShiftModifier);
    }
    void enterMovesOnAndSends()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        Program program;
        QVERIFY(writeBytes(program.path(kSettingsFile), settingsWithNumber("3331234567")));
        const int result = runDispatch(program, kSubject, kMessage, [&](QWidget *screen) {
            const auto enter = [&] {
                QTest::keyClick(screen->focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
            };
            QPlainTextEdit *message = messageField(screen);
            QTextCursor middle = message->textCursor();
            middle.setPosition(10);
            message->setTextCursor(middle);
            message->setFocus();
            enter();
            QCOMPARE(screen->focusWidget(), numberField(screen));
            QCOMPARE(message->toPlainText(), kMessage);
            QCOMPARE(message->blockCount(), 1);
            enter();
            QCOMPARE(screen->focusWidget(), subjectField(screen));
            QVERIFY(program.opener.opened.isEmpty());
            enter();
            QVERIFY(!screen->isVisible());
        });
        QCOMPARE(result, int(QDialog::Accepted));
        QCOMPARE(program.opener.opened.size(), 1);
        QVERIFY(program.opener.opened.first().contains(u"phone=3331234567&"_s));
        QVERIFY(program.messages.shown().isEmpty());
    }

    // No key traps the keyboard: Tab goes from the number through the subject and the
    // message to "Invia messaggio", "Guida" and "Chiudi", and Shift+Tab back; on "Invia
    // messaggio" Enter sends.
    void tabReachesEveryCommand()
    {
        Program program;
        QVERIFY(writeBytes(program.path(kSettingsFile), settingsWithNumber("3331234567")));
        const int result = runDispatch(program, kSubject, kMessage, [&](QWidget *screen) {
            const QStringList chain{u"txtDestinatari"_s, u"txtOggetto"_s, u"txtMessaggio"_s,
                                    u"btnWhatsApp"_s,    u"cmdGuida"_s,   u"cmdChiudi"_s};
            QCOMPARE(screen->focusWidget()->objectName(), chain.first());
            for (qsizetype i = 1; i < chain.size(); ++i) {
                QTest::keyClick(screen->focusWidget(), Qt::Key_Tab);
                QCOMPARE(screen->focusWidget()->objectName(), chain.at(i));
            }
            for (qsizetype i = chain.size() - 2; i >= 0; --i) {
                QTest::keyClick(screen->focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
                QCOMPARE(screen->focusWidget()->objectName(), chain.at(i));
            }
            QCOMPARE(numberField(screen)->text(), u"3331234567"_s);
            for (int i = 0; i < 3; ++i)
                QTest::keyClick(screen->focusWidget(), Qt::Key_Tab);
            QCOMPARE(screen->focusWidget()->objectName(), u"btnWhatsApp"_s);
            QVERIFY(program.opener.opened.isEmpty());
            QTest::keyClick(screen->focusWidget(), Qt::Key_Return);
            QVERIFY(!screen->isVisible());
        });
        QCOMPARE(result, int(QDialog::Accepted));
        QCOMPARE(program.opener.opened.size(), 1);
        QVERIFY(program.messages.shown().isEmpty());
    }

    // Ctrl+Enter sends from wherever the focus is, "Guida" and "Chiudi" included; with a
    // field missing it is refused as the button refuses it.
    void ctrlEnterSendsFromAnywhere_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<bool>("keypad");
        QTest::addColumn<QString>("number");
        for (const QString &focus :
             {u"txtDestinatari"_s, u"txtOggetto"_s, u"txtMessaggio"_s, u"btnWhatsApp"_s, u"cmdGuida"_s, u"cmdChiudi"_s})
            QTest::addRow("%s", qPrintable(focus)) << focus << false << u"3331234567"_s;
        QTest::newRow("keypad Enter in the message") << u"txtMessaggio"_s << true << u"3331234567"_s;
        QTest::newRow("no number, from Chiudi") << u"cmdChiudi"_s << false << QString();
    }
    void ctrlEnterSendsFromAnywhere()
    {
        QFETCH(QString, focus);
        QFETCH(bool, keypad);
        QFETCH(QString, number);
        Program program;
        QVERIFY(writeBytes(program.path(kSettingsFile), settingsWithNumber(number.toLatin1())));
        if (number.isEmpty())
            program.messages.expect(MessageKind::Warning, kNoNumber, MessageAnswer::Ok);
        bool stayed = false;
        const int result = runDispatch(program, kSubject, kMessage, [&](QWidget *screen) {
            QWidget *target = child<QWidget>(screen, focus);
            target->setFocus(Qt::TabFocusReason);
            QTest::keyClick(target, keypad ? Qt::Key_Enter : Qt::Key_Return,
                            Qt::ControlModifier | (keypad ? Qt::KeypadModifier : Qt::NoModifier));
            stayed = screen->isVisible();
            if (stayed)
                QCOMPARE(screen->focusWidget(), numberField(screen));
            QCOMPARE(messageField(screen)->blockCount(), 1);
        });
        QVERIFY2(program.messages.problems().isEmpty(), qPrintable(program.messages.problems()));
        QCOMPARE(stayed, number.isEmpty());
        QCOMPARE(result, int(number.isEmpty() ? QDialog::Rejected : QDialog::Accepted));
        QCOMPARE(program.opener.opened.size(), number.isEmpty() ? 0 : 1);
    }

    // A long order's message takes the height the display has: the window grows until the
    // whole message shows, or to the display's room, and stays on the display. A short one
    // keeps the window as it is.
    void aLongOrderTakesTheRoomThereIs()
    {
        Program program;
        const auto measure = [&](const QString &message) {
            QSize window;
            QRect frame;
            bool whole = false;
            runDispatch(program, kSubject, message, [&](QWidget *screen) {
                window = screen->size();
                frame = screen->frameGeometry();
                whole = messageField(screen)->verticalScrollBar()->maximum() == 0;
            });
            return std::tuple{window, frame, whole};
        };
        const auto [shortWindow, shortFrame, shortWhole] = measure(kMessage);
        const auto [longWindow, longFrame, longWhole] = measure(longKitchenMessage());
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY(shortWhole);
        QCOMPARE(longWindow.width(), shortWindow.width());
        QVERIFY2(available.contains(longFrame), qPrintable(u"%1 %2"_s.arg(longFrame.height()).arg(available.height())));
        // Either the whole message shows, or the window took the display's whole height.
        QVERIFY2(longWhole || longWindow.height() >= available.height() - 48,
                 qPrintable(u"%1 of %2"_s.arg(longWindow.height()).arg(available.height())));
        QVERIFY(longWindow.height() > shortWindow.height() || shortWindow.height() >= available.height() - 48);
    }

    // A window coming back from the minimised state is shown again by the system: the
    // number being typed is not replaced by the stored one.
    void restoringFromMinimisedKeepsTheTypedNumber()
    {
        Program program;
        QVERIFY(writeBytes(program.path(kSettingsFile), settingsWithNumber("3331234567")));
        runDispatch(program, kSubject, kMessage, [&](QWidget *screen) {
            QLineEdit *number = numberField(screen);
            QTest::keyClick(number, Qt::Key_Backspace);
            QTest::keyClick(number, Qt::Key_8);
            screen->setWindowState(Qt::WindowMinimized);
            screen->setWindowState(Qt::WindowNoState);
            QVERIFY(screen->isVisible());
            QCOMPARE(number->text(), u"8"_s);
        });
    }

    // The help is the dispatch help in an information box; the screen stays as it was.
    void helpShowsItsTextAndLeavesTheScreenAlone()
    {
        Program program;
        program.messages.expect(MessageKind::Information, dispatchHelpText(), MessageAnswer::Cancel);
        runDispatch(program, kSubject, kMessage, [&](QWidget *screen) {
            QTest::keyClicks(numberField(screen), u"333"_s);
            subjectField(screen)->setFocus();
            click(screen, u"cmdGuida"_s);
            QVERIFY2(program.messages.problems().isEmpty(), qPrintable(program.messages.problems()));
            QVERIFY(screen->isVisible());
            QCOMPARE(screen->focusWidget(), subjectField(screen));
            QCOMPARE(numberField(screen)->text(), u"333"_s);
            QCOMPARE(subjectField(screen)->text(), kSubject);
            QCOMPARE(messageField(screen)->toPlainText(), kMessage);
            QVERIFY(!QFile::exists(program.path(kSettingsFile)));
        });
        QVERIFY(program.opener.opened.isEmpty());
    }
};

QTEST_MAIN(TestDispatchScreen)
#include "tst_dispatchscreen.moc"
