/*
 * Tests the production services against the real Qt machinery: message boxes from
 * QtMessageService, font and palette handling from look, opening targets through QDesktopServices,
 * and the command-line parser with its help text. Each message-box test queues a zero-delay timer
 * before calling show or choose. The timer runs inside the box's modal event loop, inspects the
 * box, then clicks, types or closes it so the call returns with an answer. initTestCase applies
 * the start-up conventions once, and the style-sheet tests depend on the application state that
 * call leaves behind.
 */
#include "app/CommandLine.h"
#include "app/DesktopOpenService.h"
#include "app/QtMessageService.h"
#include "app/Startup.h"
#include "look/Look.h"
#include "look/Scale.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QFontInfo>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>

using namespace brisella;
using namespace Qt::Literals::StringLiterals;

// Stands in for the desktop's URL handling. Once registered as a scheme handler, QDesktopServices
// delivers the URL to catchUrl instead of launching anything.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    // URLs in the order they were handed over, so the test can check both content and sequence.
    QStringList urls;
public Q_SLOTS:
    // FullyEncoded keeps percent escapes as escapes. A path with a space is therefore recorded as
    // %20, and an already escaped query stays byte for byte.
    void catchUrl(const QUrl &url) { urls.append(url.toString(QUrl::FullyEncoded)); }
};

// The production services: the real message boxes with Qt's Italian buttons, and the
// command line.
class TestServices : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs once before every test function. The style-sheet checks below read the application's
    // style sheet as it stands after this call.
    void initTestCase() { applyConventions(*qApp); }

    void boxesHaveTheirButtonsInItalian_data()
    {
        // Kinds and answers travel as plain ints and are cast back to the enums inside the test.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QString>("press");
        QTest::addColumn<int>("answer");
        // Warning and Information offer the same two captions; the rows differ only in which one
        // is pressed and which answer comes back.
        QTest::newRow("warning") << int(MessageKind::Warning) << QStringList{u"OK"_s, u"Annulla"_s} << u"Annulla"_s
                                 << int(MessageAnswer::Cancel);
        QTest::newRow("information") << int(MessageKind::Information) << QStringList{u"OK"_s, u"Annulla"_s} << u"OK"_s
                                     << int(MessageAnswer::Ok);
        QTest::newRow("confirmation, yes")
            << int(MessageKind::Confirmation) << QStringList{u"Sì"_s, u"No"_s} << u"Sì"_s << int(MessageAnswer::Yes);
        QTest::newRow("confirmation, no")
            << int(MessageKind::Confirmation) << QStringList{u"Sì"_s, u"No"_s} << u"No"_s << int(MessageAnswer::No);
        QTest::newRow("delete question, yes") << int(MessageKind::DestructiveConfirmation)
                                              << QStringList{u"Sì"_s, u"No"_s} << u"Sì"_s << int(MessageAnswer::Yes);
        // Plain is the only kind with a single button, and the last check expects it to be the
        // only kind without an icon.
        QTest::newRow("plain") << int(MessageKind::Plain) << QStringList{u"OK"_s} << u"OK"_s << int(MessageAnswer::Ok);
    }
    void boxesHaveTheirButtonsInItalian()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, buttons);
        QFETCH(QString, press);
        QFETCH(int, answer);
        // These locals are captured by reference, filled while the box is open and compared only
        // after show has returned.
        QStringList seen;
        QString text;
        bool plainIcon = false;
        QStringList tooSmall;
        // The timer fires once the box's own event loop starts processing events, so at that
        // moment the active modal widget is the box under test.
        QTimer::singleShot(0, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            text = box->text();
            plainIcon = box->icon() == QMessageBox::NoIcon;
            QAbstractButton *toPress = nullptr;
            for (QAbstractButton *button : box->findChild<QDialogButtonBox *>()->buttons()) {
                // Mnemonic ampersands are stripped so captions compare equal whatever accelerator
                // marks the box puts in.
                const QString caption = button->text().remove(u'&');
                seen.append(caption);
                // Pressed with a finger like every other command.
                if (qMin(button->width(), button->height()) < look::touchTarget(box))
                    tooSmall.append(u"%1 %2x%3"_s.arg(caption).arg(button->width()).arg(button->height()));
                if (caption == press)
                    toPress = button;
            }
            // When no caption matches, rejecting still closes the box, so show returns and the
            // caption comparison reports the mismatch.
            if (toPress)
                toPress->click();
            else
                box->reject();
        });
        QtMessageService service;
        const MessageAnswer given =
            service.show(static_cast<MessageKind>(kind),
                         u"Attenzione: il sistema non permette di salvare i dati.\n\r\n\rAccertarsi."_s);
        // Both lists are sorted because this test checks which captions appear, not their layout
        // order.
        seen.sort();
        buttons.sort();
        QCOMPARE(seen, buttons);
        QCOMPARE(int(given), answer);
        QVERIFY2(tooSmall.isEmpty(), qPrintable(tooSmall.join(u", "_s)));
        // The paragraph separators show as line breaks, not as stray carriage returns.
        QCOMPARE(text, u"Attenzione: il sistema non permette di salvare i dati.\n\nAccertarsi."_s);
        // Every kind except Plain must show an icon.
        QCOMPARE(plainIcon, kind == int(MessageKind::Plain));
    }

    // Enter answers with the default button: Yes before printing, but No before deleting,
    // so an absent-minded Enter deletes nothing.
    void enterAnswersWithTheDefaultButton_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("answer");
        QTest::newRow("warning") << int(MessageKind::Warning) << int(MessageAnswer::Ok);
        QTest::newRow("print question") << int(MessageKind::Confirmation) << int(MessageAnswer::Yes);
        QTest::newRow("delete question") << int(MessageKind::DestructiveConfirmation) << int(MessageAnswer::No);
    }
    void enterAnswersWithTheDefaultButton()
    {
        QFETCH(int, kind);
        QFETCH(int, answer);
        QStringList seen;
        // Return activates whatever default button the box has.
        QTimer::singleShot(0, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            for (QAbstractButton *button : box->findChild<QDialogButtonBox *>()->buttons())
                seen.append(button->text().remove(u'&'));
            QTest::keyClick(box, Qt::Key_Return);
            // If Return did not close the box, rejecting it lets show return so the comparison can
            // fail instead of blocking.
            if (box->isVisible())
                box->reject();
        });
        QtMessageService service;
        QCOMPARE(int(service.show(static_cast<MessageKind>(kind), u"Si conferma l'eliminazione della comanda?"_s)),
                 answer);
        // The warning row is skipped here because its captions are OK and Annulla, already covered
        // in the test above.
        if (kind != int(MessageKind::Warning)) {
            seen.sort();
            QCOMPARE(seen, (QStringList{u"No"_s, u"Sì"_s}));
        }
    }

    // A question with buttons of its own words shows them left to right in the order given;
    // Enter answers with the default, Escape with the last, which changes nothing.
    void questionsWithTheirOwnButtons_data()
    {
        // A nonzero value is sent to the box as a key code.
        QTest::addColumn<int>("key"); // 0: click the button named by press
        QTest::addColumn<QString>("press");
        QTest::addColumn<int>("answer");
        // The answer is an index into the caption list: No is 1, the default given to choose is 0,
        // and Escape maps to 2, the last caption.
        QTest::newRow("click") << 0 << u"No"_s << 1;
        QTest::newRow("enter") << int(Qt::Key_Return) << QString() << 0;
        QTest::newRow("escape") << int(Qt::Key_Escape) << QString() << 2;
    }
    void questionsWithTheirOwnButtons()
    {
        QFETCH(int, key);
        QFETCH(QString, press);
        QFETCH(int, answer);
        QStringList leftToRight;
        QStringList tooSmall;
        QTimer::singleShot(0, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            QList<QAbstractButton *> buttons = box->findChild<QDialogButtonBox *>()->buttons();
            // Buttons are ordered by the x position of their top-left corner mapped into the box,
            // so the list follows what the user sees, not the order buttons() returns.
            std::sort(buttons.begin(), buttons.end(), [box](QAbstractButton *a, QAbstractButton *b) {
                return a->mapTo(box, QPoint()).x() < b->mapTo(box, QPoint()).x();
            });
            for (QAbstractButton *button : buttons) {
                leftToRight.append(button->text().remove(u'&'));
                if (qMin(button->width(), button->height()) < look::touchTarget(box))
                    tooSmall.append(leftToRight.constLast());
                // Clicking closes the box, but the remaining buttons are still read from the list
                // fetched before the click, so leftToRight always gets all three captions.
                if (key == 0 && leftToRight.constLast() == press)
                    button->click();
            }
            if (key != 0)
                QTest::keyClick(box, Qt::Key(key));
            // Any box still open is ended with result 0 so choose returns.
            if (box->isVisible())
                box->done(0);
        });
        QtMessageService service;
        // The third argument, 0, names Sì as the default button.
        QCOMPARE(service.choose(u"La comanda non è stata salvata. Salvarla prima di chiudere?"_s,
                                {u"Sì"_s, u"No"_s, u"Annulla"_s}, 0),
                 answer);
        QCOMPARE(leftToRight, (QStringList{u"Sì"_s, u"No"_s, u"Annulla"_s}));
        QVERIFY2(tooSmall.isEmpty(), qPrintable(tooSmall.join(u", "_s)));
    }

    // Courier New columns must line up on Linux too: the documented families resolve to
    // installed metric twins.
    void documentedFontsResolveToInstalledTwins()
    {
        // QFontInfo reports the family actually resolved, not the one requested, so these
        // comparisons check the substitution.
        const QFontInfo courier(look::courierNew(12));
        QVERIFY2(courier.fixedPitch(), qPrintable(courier.family()));
        QCOMPARE(courier.family(), u"Liberation Mono"_s);
        QCOMPARE(QFontInfo(look::verdana(10)).family(), u"DejaVu Sans"_s);
        QCOMPARE(QFontInfo(look::tahoma(14)).family(), u"DejaVu Sans"_s);
    }

    // The style sheet names its colours and start-up fills in every one from the palette;
    // each role of a text gets its colour, also when a link changes role while on view.
    void styleSheetColoursTextsByTheirRole_data()
    {
        QTest::addColumn<int>("role");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("on a strip") << int(look::Role::OnStrip) << QColor(0xFF, 0xFF, 0xFF);
        QTest::newRow("total") << int(look::Role::Total) << QColor(0x8B, 0x45, 0x13);
        QTest::newRow("count") << int(look::Role::Count) << QColor(0x00, 0x80, 0x00);
        QTest::newRow("help title") << int(look::Role::Title) << QColor(0xDC, 0x14, 0x3C);
        QTest::newRow("warning") << int(look::Role::Warning) << QColor(0xDC, 0x14, 0x3C);
        QTest::newRow("link") << int(look::Role::Link) << QColor(0x00, 0x00, 0x8B);
        QTest::newRow("pressed link") << int(look::Role::LinkPressed) << QColor(0xFF, 0xA5, 0x00);
    }
    void styleSheetColoursTextsByTheirRole()
    {
        QFETCH(int, role);
        QFETCH(QColor, colour);
        // The presence of a QPushButton rule shows the conventions installed the style sheet. An
        // '@' left over would mean a placeholder the palette could not fill.
        QVERIFY(qApp->styleSheet().contains(u"QPushButton"_s));
        QVERIFY2(!qApp->styleSheet().contains(u'@'), "a colour name the palette lacks");
        QLabel label(u"Sono state archiviate 5 comande."_s);
        // Records is set first so the tested role arrives as a change on a label that already has
        // a role.
        look::setRole(&label, look::Role::Records);
        look::setRole(&label, static_cast<look::Role>(role));
        QCOMPARE(label.palette().color(QPalette::WindowText), colour);
    }

    void paletteFillsOnlyTheNamesItKnows()
    {
        // Known names become their hex colours, while an unknown name is left with its '@'. That
        // leftover is what the check at the start of the role test would catch.
        QCOMPARE(look::fillPalette(u"a { color: @steelBlue; border: 1px solid @crimson; b: @noSuchColour }"_s),
                 u"a { color: #4682B4; border: 1px solid #DC143C; b: @noSuchColour }"_s);
    }

    // The production open service goes through the desktop's URL handling: quotes only
    // delimit the text, addresses keep their escapes, and paths become file URLs.
    void openServiceHandsTheTargetToTheDesktop()
    {
        UrlCatcher catcher;
        // All three schemes are routed to the catcher so no browser, mail client or viewer starts
        // during the test.
        for (const QString &scheme : {u"https"_s, u"mailto"_s, u"file"_s})
            QDesktopServices::setUrlHandler(scheme, &catcher, "catchUrl");
        DesktopOpenService opener;
        opener.open(u"https://web.whatsapp.com/send?phone=39333&text=Pizza%20%26%20Birra"_s);
        opener.open(u"\"mailto:info@brisella.it?subject=Software%20Brisella\""_s);
        opener.open(u"\"/opt/Cassa Ristorante/Guida.pdf\""_s);
        // A blank target produces no URL, which is why four calls yield three entries.
        opener.open(u"  "_s);
        // Handlers are removed before comparing, so a failed comparison cannot leave them
        // registered for later tests.
        for (const QString &scheme : {u"https"_s, u"mailto"_s, u"file"_s})
            QDesktopServices::unsetUrlHandler(scheme);
        QCOMPARE(catcher.urls, (QStringList{u"https://web.whatsapp.com/send?phone=39333&text=Pizza%20%26%20Birra"_s,
                                            u"mailto:info@brisella.it?subject=Software%20Brisella"_s,
                                            u"file:///opt/Cassa%20Ristorante/Guida.pdf"_s}));
    }

    void commandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("error");
        // With no options the program simply runs, with an empty error.
        QTest::newRow("nothing") << QStringList{} << int(CommandLine::Action::Run) << QString();
        QTest::newRow("help") << QStringList{u"--help"_s} << int(CommandLine::Action::ShowHelp) << QString();
        QTest::newRow("short version") << QStringList{u"-v"_s} << int(CommandLine::Action::ShowVersion) << QString();
        QTest::newRow("missing folder") << QStringList{u"--folder"_s, u"/no/such/folder"_s}
                                        << int(CommandLine::Action::Error)
                                        << u"La cartella indicata non esiste: /no/such/folder"_s;
        QTest::newRow("folder without value")
            << QStringList{u"--folder"_s} << int(CommandLine::Action::Error) << u"Manca la cartella dopo --folder."_s;
        QTest::newRow("unknown option") << QStringList{u"--colore"_s} << int(CommandLine::Action::Error)
                                        << u"Opzione sconosciuta: colore"_s;
        QTest::newRow("stray argument") << QStringList{u"cassa"_s} << int(CommandLine::Action::Error)
                                        << u"Argomento non previsto: cassa"_s;
    }
    void commandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, action);
        QFETCH(QString, error);
        // parseCommandLine expects the program name first, so each row lists only what follows it.
        arguments.prepend(u"brisella"_s);
        const CommandLine result = parseCommandLine(arguments);
        QCOMPARE(int(result.action), action);
        QCOMPARE(result.error, error);
        // No row sets a folder, including the nonexistent one, which is an error rather than a
        // stored path.
        QVERIFY(result.programFolder.isEmpty());
    }

    // "--help" speaks of the data folder, says where it is and how to back it up, and fits
    // a terminal of 80 columns.
    void helpTellsWhereTheDataAreAndHowToBackUp()
    {
        const QString text = commandLineHelpText();
        for (const QString &phrase :
             {u"--folder CARTELLA usa CARTELLA come cartella dei dati"_s, u"Informazioni > Cartella dei dati"_s,
              u"~/.local/share/Brisella"_s, u"Copia di sicurezza"_s, u"copiare l'intera cartella dei dati"_s})
            QVERIFY2(text.simplified().contains(phrase), qPrintable(phrase));
        // The help must not use this older wording for the data folder.
        QVERIFY(!text.contains(u"cartella del programma"_s));
        // Every line is checked against the 80-column limit after splitting on newlines.
        for (const QString &line : text.split(u'\n'))
            QVERIFY2(line.size() <= 80, qPrintable(line));
    }

    void folderOptionGivesAnAbsoluteFolderWithItsSeparator()
    {
        QTemporaryDir dir;
        // Example: for a temporary directory /tmp/x, the argument /tmp/x/./ must come back as
        // /tmp/x/. The "." is removed and exactly one trailing separator is kept.
        const CommandLine result = parseCommandLine({u"brisella"_s, u"--folder"_s, dir.path() + u"/./"_s});
        QCOMPARE(int(result.action), int(CommandLine::Action::Run));
        QCOMPARE(result.programFolder, dir.path() + u"/"_s);
    }
};

QTEST_MAIN(TestServices)
#include "tst_services.moc"
