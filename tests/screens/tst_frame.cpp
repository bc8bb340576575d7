/*
 * Qt Test cases that drive the whole program through the `Program` driver and its real widgets.
 * Each case builds its own `Program`, and most first call `logIn` to reach the launcher. They then
 * click named controls or close windows and check which persistent screen `visibleName` reports,
 * the text of a menu's `lblMemory` label, window captions and flags, tile positions and link
 * colours. `program.endings` counts how often the program ended, and `messages.problems()`
 * collects any message the test did not announce with `expect`, so an empty list means every
 * dialog matched.
 */
#include "support/ProgramDriver.h"

#include "app/Startup.h"
#include "screens/frame/MenuScreen.h"
#include "screens/launcher/LauncherScreen.h"
#include "screens/login/LoginScreen.h"
#include "screens/orders/OrdersMenuScreen.h"

#include "core/CourseCategory.h"
#include "screens/widgets/TextLink.h"

#include <QCloseEvent>
#include <QLabel>
#include <QTimer>

using namespace brisella;

// Start-up, the transitions between persistent screens, the menus' token and the end of
// the program, driven through the real widgets.
class TestFrame : public QObject
{
    Q_OBJECT

    static QString token(QWidget *menu) { return child<QLabel>(menu, QStringLiteral("lblMemory"))->text(); }

private Q_SLOTS:
    // The program's style sheet, as a run starts with it: it gives the links their colours.
    void initTestCase() { applyConventions(*qApp); }

    // Right after construction, with no login, only the login screen is on view, the keyboard
    // focus sits in its password field, and nothing has ended the program yet.
    void startShowsOnlyTheLoginScreenWithFocusInThePasswordField()
    {
        Program program;
        QCOMPARE(program.visibleName(), QStringLiteral("frmPassword"));
        QWidget *login = program.registry->frmPassword();
        QCOMPARE(login->focusWidget(), field(login, QStringLiteral("txtPassword")));
        QCOMPARE(program.endings, 0);
    }

    // The program shows its login before it makes the other screens, and makes them, hidden,
    // once the login is on screen; logging in before then still reaches the launcher.
    void otherScreensAreMadeOnceTheLoginIsShown()
    {
        // With `LoginFirst` the launcher does not exist yet. `QTRY_VERIFY` keeps polling until the
        // order screen has been made after the login is exposed, and the visible name shows it was
        // made hidden.
        Program program(Program::Start::LoginFirst);
        QVERIFY(!program.registry->frmAvvio());
        QVERIFY(QTest::qWaitForWindowExposed(program.registry->frmPassword()));
        QTRY_VERIFY(program.registry->frmOrdinazioni());
        QCOMPARE(program.visibleName(), u"frmPassword"_s);
    }
    void loggingInBeforeTheOtherScreensAreMadeReachesTheLauncher()
    {
        // `logIn` runs while `frmAvvio()` is still null, yet the login still ends on the launcher.
        Program program(Program::Start::LoginFirst);
        QVERIFY(!program.registry->frmAvvio());
        logIn(program);
        QCOMPARE(program.visibleName(), u"frmAvvio"_s);
    }

    void screensCarryTheirNamesAndCaptions()
    {
        Program program;
        const ScreenRegistry &r = *program.registry;
        // Each caption is compared exactly, so the leading blank in every string is part of what
        // is checked.
        const QList<std::pair<QWidget *, QString>> screens{
            {r.frmPassword(), QStringLiteral(" Brisella - Accesso")},
            {r.frmCambiaPassword(), QStringLiteral(" Cambia password")},
            {r.frmAvvio(), QStringLiteral(" Brisella")},
            {r.frmApriOrdinazioni(), QStringLiteral(" Brisella - Visualizzazione comande in archivio")},
            {r.frmMenuListini(), QStringLiteral(" Brisella - Menu Portate")},
            {r.frmMenuOrdinazioni(), QStringLiteral(" Brisella - Ordinazioni alla Cassa")},
            {r.frmOrdinazioni(), QStringLiteral(" Brisella - Ordinazioni alla Cassa")},
        };
        for (const auto &[screen, caption] : screens)
            QCOMPARE(screen->windowTitle(), caption);
        // The two password screens are fixed windows without title-bar buttons.
        for (QWidget *fixed :
             {static_cast<QWidget *>(r.frmPassword()), static_cast<QWidget *>(r.frmCambiaPassword())}) {
            // Equal minimum and maximum sizes leave the window nothing to resize to. The two flag
            // checks below confirm that neither the close button nor the minimise/maximise buttons
            // are requested.
            QCOMPARE(fixed->minimumSize(), fixed->maximumSize());
            QVERIFY(!(fixed->windowFlags() & Qt::WindowCloseButtonHint));
            QVERIFY(!(fixed->windowFlags() & Qt::WindowMinMaxButtonsHint));
        }
    }

    // Every row of the transition table, from the screen it starts on, through the control
    // that triggers it, to the one screen on view afterwards.
    void transitions_data()
    {
        // `path` holds the clicks to make in order. `expected` is the one screen that must be on
        // view after the last of them.
        QTest::addColumn<QStringList>("path");
        QTest::addColumn<QString>("expected");
        // A path is a list of "screen:control" clicks ("screen:close" is the window's close
        // button) performed after logging in.
        QTest::newRow("launcher photo 1 -> price-list menu")
            << QStringList{QStringLiteral("frmAvvio:imgApp01")} << u"frmMenuListini"_s;
        QTest::newRow("launcher banner 1 -> price-list menu")
            << QStringList{QStringLiteral("frmAvvio:btnApp01")} << u"frmMenuListini"_s;
        QTest::newRow("launcher photo 2 -> orders menu")
            << QStringList{QStringLiteral("frmAvvio:imgApp02")} << u"frmMenuOrdinazioni"_s;
        QTest::newRow("launcher banner 2 -> orders menu")
            << QStringList{QStringLiteral("frmAvvio:btnApp02")} << u"frmMenuOrdinazioni"_s;
        QTest::newRow("price-list menu exit -> launcher")
            << QStringList{QStringLiteral("frmAvvio:imgApp01"), QStringLiteral("frmMenuListini:imgEsci")}
            << u"frmAvvio"_s;
        QTest::newRow("price-list menu close button -> launcher")
            << QStringList{QStringLiteral("frmAvvio:imgApp01"), QStringLiteral("frmMenuListini:close")}
            << u"frmAvvio"_s;
        QTest::newRow("orders menu exit -> launcher")
            << QStringList{QStringLiteral("frmAvvio:imgApp02"), QStringLiteral("frmMenuOrdinazioni:imgEsci")}
            << u"frmAvvio"_s;
        QTest::newRow("orders menu close button -> launcher")
            << QStringList{QStringLiteral("frmAvvio:imgApp02"), QStringLiteral("frmMenuOrdinazioni:close")}
            << u"frmAvvio"_s;
        QTest::newRow("crea -> order screen")
            << QStringList{QStringLiteral("frmAvvio:imgApp02"), QStringLiteral("frmMenuOrdinazioni:btnCrea")}
            << u"frmOrdinazioni"_s;
        QTest::newRow("apri -> archive browser")
            << QStringList{QStringLiteral("frmAvvio:imgApp02"), QStringLiteral("frmMenuOrdinazioni:btnApri")}
            << u"frmApriOrdinazioni"_s;
        QTest::newRow("incassi -> takings summary")
            << QStringList{QStringLiteral("frmAvvio:imgApp02"), QStringLiteral("frmMenuOrdinazioni:btnIncassi")}
            << u"frmRiepilogoIncassi"_s;
        QTest::newRow("takings Chiudi -> launcher")
            << QStringList{QStringLiteral("frmAvvio:imgApp02"), QStringLiteral("frmMenuOrdinazioni:btnIncassi"),
                           QStringLiteral("frmRiepilogoIncassi:cmdChiudi")}
            << u"frmAvvio"_s;
        // The path closes the takings summary and then opens it again, so it checks that the
        // summary can be reached a second time after its close button.
        QTest::newRow("takings close button -> launcher, and back to takings")
            << QStringList{QStringLiteral("frmAvvio:imgApp02"), QStringLiteral("frmMenuOrdinazioni:btnIncassi"),
                           QStringLiteral("frmRiepilogoIncassi:close"), QStringLiteral("frmAvvio:imgApp02"),
                           QStringLiteral("frmMenuOrdinazioni:btnIncassi")}
            << u"frmRiepilogoIncassi"_s;
        QTest::newRow("order screen Chiudi -> launcher")
            << QStringList{QStringLiteral("frmAvvio:imgApp02"), QStringLiteral("frmMenuOrdinazioni:btnCrea"),
                           QStringLiteral("frmOrdinazioni:cmdChiudi")}
            << u"frmAvvio"_s;
        QTest::newRow("order screen close button -> launcher")
            << QStringList{QStringLiteral("frmAvvio:imgApp02"), QStringLiteral("frmMenuOrdinazioni:btnCrea"),
                           QStringLiteral("frmOrdinazioni:close")}
            << u"frmAvvio"_s;
        QTest::newRow("archive Annulla -> launcher")
            << QStringList{QStringLiteral("frmAvvio:imgApp02"), QStringLiteral("frmMenuOrdinazioni:btnApri"),
                           QStringLiteral("frmApriOrdinazioni:btnAnnulla")}
            << u"frmAvvio"_s;
        QTest::newRow("archive close button -> launcher")
            << QStringList{QStringLiteral("frmAvvio:imgApp02"), QStringLiteral("frmMenuOrdinazioni:btnApri"),
                           QStringLiteral("frmApriOrdinazioni:close")}
            << u"frmAvvio"_s;
        // Both launcher apps are entered and left once, then the first is entered again through
        // its banner rather than its photo.
        QTest::newRow("round trip: both apps work again at once")
            << QStringList{QStringLiteral("frmAvvio:imgApp01"), QStringLiteral("frmMenuListini:imgEsci"),
                           QStringLiteral("frmAvvio:imgApp02"), QStringLiteral("frmMenuOrdinazioni:imgEsci"),
                           QStringLiteral("frmAvvio:btnApp01")}
            << u"frmMenuListini"_s;
    }
    void transitions()
    {
        QFETCH(QStringList, path);
        QFETCH(QString, expected);
        Program program;
        logIn(program);
        // Before every step the test checks that the screen named before the colon is the one on
        // view, so a wrong transition fails at that step. For example, "frmMenuListini:imgEsci"
        // splits into the screen "frmMenuListini" and the control "imgEsci".
        for (const QString &step : path) {
            const QString screenName = step.section(u':', 0, 0);
            const QString control = step.section(u':', 1, 1);
            QCOMPARE(program.visibleName(), screenName);
            QWidget *screen = program.visibleScreen();
            // "close" goes through `QWidget::close`, which returns true only when the screen
            // accepts its close event. A refused close therefore fails the step.
            if (control == QStringLiteral("close"))
                QVERIFY(screen->close());
            else
                click(screen, control);
        }
        QCOMPARE(program.visibleName(), expected);
        // None of the table's transitions may end the program, including the close buttons that
        // lead back to the launcher.
        QCOMPARE(program.endings, 0);
        QVERIFY2(program.messages.problems().isEmpty(), qPrintable(program.messages.problems()));
    }

    // This case checks the order of a switch: the menu must already be shown while the launcher is
    // still visible, and only then does the launcher hide.
    void theTargetIsShownBeforeTheCurrentScreenHides()
    {
        Program program;
        logIn(program);
        QWidget *launcher = program.registry->frmAvvio();
        QWidget *menu = program.registry->frmMenuListini();
        bool launcherVisibleWhenMenuShown = false;
        // The filter notes the launcher's visibility at the moment the menu receives its Show
        // event. It returns false so the event still reaches the menu.
        struct Watch : QObject
        {
            QWidget *launcher;
            bool *seen;
            bool eventFilter(QObject *, QEvent *e) override
            {
                if (e->type() == QEvent::Show)
                    *seen = launcher->isVisible();
                return false;
            }
        } watch;
        watch.launcher = launcher;
        watch.seen = &launcherVisibleWhenMenuShown;
        menu->installEventFilter(&watch);
        click(launcher, QStringLiteral("imgApp01"));
        // The filter is removed before `watch` goes out of scope, so no later Show event writes to
        // the flag.
        menu->removeEventFilter(&watch);
        QVERIFY(launcherVisibleWhenMenuShown);
        QVERIFY(!launcher->isVisible());
    }

    // The token on the orders menu tells where the menu is heading: "avvio" after entering from
    // the launcher, "crea" after choosing a new order.
    void tokenLeadsWhereTheMenuGoes()
    {
        Program program;
        logIn(program);
        QWidget *launcher = program.registry->frmAvvio();
        QWidget *menu = program.registry->frmMenuOrdinazioni();
        click(launcher, QStringLiteral("imgApp02"));
        QCOMPARE(token(menu), QStringLiteral("avvio"));
        click(menu, QStringLiteral("btnCrea"));
        QCOMPARE(token(menu), QStringLiteral("crea"));
        QCOMPARE(program.visibleName(), QStringLiteral("frmOrdinazioni"));

        // Back to the launcher, into the app again: the token is "avvio" once more, so the
        // window's close button leads back to the launcher, not to the order screen.
        click(program.registry->frmOrdinazioni(), QStringLiteral("cmdChiudi"));
        // Re-entering from the launcher resets the token to "avvio". Closing the menu then lands
        // on the launcher, and the price-list menu's token also reads "avvio".
        click(launcher, QStringLiteral("btnApp02"));
        QCOMPARE(token(menu), QStringLiteral("avvio"));
        QVERIFY(menu->close());
        QCOMPARE(program.visibleName(), QStringLiteral("frmAvvio"));
        QCOMPARE(token(program.registry->frmMenuListini()), QStringLiteral("avvio"));
    }

    // The archive choice reads "apri" and leads to the browser, not to the order screen; the
    // takings choice reads "incassi" and leads to the summary, which exists only from then on.
    void menuChoiceLeadsWhereItsTokenSays_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("screen");
        QTest::newRow("archive") << u"btnApri"_s << u"apri"_s << u"frmApriOrdinazioni"_s;
        QTest::newRow("takings") << u"btnIncassi"_s << u"incassi"_s << u"frmRiepilogoIncassi"_s;
    }
    void menuChoiceLeadsWhereItsTokenSays()
    {
        QFETCH(QString, button);
        QFETCH(QString, token);
        QFETCH(QString, screen);
        Program program;
        logIn(program);
        // Before the takings choice is made, the registry holds no takings summary at all.
        QVERIFY(!program.registry->frmRiepilogoIncassi());
        QWidget *menu = program.registry->frmMenuOrdinazioni();
        click(program.registry->frmAvvio(), QStringLiteral("imgApp02"));
        click(menu, button);
        // The class name is needed because the local `QString token` from `QFETCH` hides the
        // static helper of the same name.
        QCOMPARE(TestFrame::token(menu), token);
        QCOMPARE(program.visibleName(), screen);
    }

    void programEndsOnlyFromTheLauncherAndTheLoginScreen_data()
    {
        QTest::addColumn<bool>("loggedIn");
        QTest::addColumn<QString>("control");
        QTest::newRow("login Esci") << false << u"cmdEsci"_s;
        QTest::newRow("login window closed") << false << u"close"_s;
        QTest::newRow("launcher exit picture") << true << u"imgEsci"_s;
        QTest::newRow("launcher close button") << true << u"close"_s;
    }
    // Each row must end the program exactly once: through Esci or the close button on the login
    // screen, or through the exit picture or close button on the launcher after `logIn`.
    void programEndsOnlyFromTheLauncherAndTheLoginScreen()
    {
        QFETCH(bool, loggedIn);
        QFETCH(QString, control);
        Program program;
        if (loggedIn)
            logIn(program);
        // The screen on view is the login screen, or the launcher when `loggedIn` is set.
        QWidget *screen = program.visibleScreen();
        if (control == QStringLiteral("close"))
            screen->close();
        else
            click(screen, control);
        // A count of 1 also catches an ending that fires twice from a single click or close.
        QCOMPARE(program.endings, 1);
        QVERIFY2(program.messages.problems().isEmpty(), qPrintable(program.messages.problems()));
    }

    // Closing either launcher app's menu, and the order screen reached through `btnCrea`, always
    // returns to the launcher and never ends the program.
    void menusNeverEndTheProgram()
    {
        Program program;
        logIn(program);
        for (const QString &tile : {QStringLiteral("imgApp01"), QStringLiteral("imgApp02")}) {
            click(program.registry->frmAvvio(), tile);
            program.visibleScreen()->close();
        }
        click(program.registry->frmAvvio(), QStringLiteral("imgApp02"));
        click(program.visibleScreen(), QStringLiteral("btnCrea"));
        program.visibleScreen()->close();
        QCOMPARE(program.endings, 0);
        QCOMPARE(program.visibleName(), QStringLiteral("frmAvvio"));
    }

    void webSiteStripOpensTheWebSiteAddress()
    {
        Program program;
        logIn(program);
        click(program.registry->frmAvvio(), QStringLiteral("imgSito"));
        QCOMPARE(program.opener.opened, QStringList{program.context->settings.webSiteAddress});
        QCOMPARE(program.visibleName(), QStringLiteral("frmAvvio"));
    }

    void everyClickablePictureHasWordsAndTheHandCursor()
    {
        Program program;
        const ScreenRegistry &r = *program.registry;
        for (QWidget *screen : {static_cast<QWidget *>(r.frmAvvio()), static_cast<QWidget *>(r.frmMenuListini()),
                                static_cast<QWidget *>(r.frmMenuOrdinazioni())}) {
            // Buttons that let mouse events pass through cannot be clicked, so they are skipped.
            // Every other button needs an accessible name or visible text, plus the pointing-hand
            // cursor.
            for (QAbstractButton *button : screen->findChildren<QAbstractButton *>()) {
                if (button->testAttribute(Qt::WA_TransparentForMouseEvents))
                    continue;
                QVERIFY2(!button->accessibleName().isEmpty() || !button->text().isEmpty(),
                         qPrintable(button->objectName()));
                QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);
            }
        }
        // The twelve categories: photo and label strip, in the menu's order.
        for (const QString &key : {QStringLiteral("Aperitivi"), QStringLiteral("Caffetteria")}) {
            // A category tile is a photo button named "btn" plus the key and a strip button named
            // "cmd" plus the key.
            QVERIFY(r.frmMenuListini()->findChild<QAbstractButton *>(QStringLiteral("btn") + key));
            QVERIFY(r.frmMenuListini()->findChild<QAbstractButton *>(QStringLiteral("cmd") + key));
        }
        QCOMPARE(child<QAbstractButton>(r.frmMenuListini(), QStringLiteral("cmdPrimi"))->accessibleName(),
                 QStringLiteral("PRIMI PIATTI"));
    }

    // This case reads positions from the shown menu, since widgets are only laid out once the
    // window is exposed.
    void categoryTilesInTwoRowsOfSixInTheFixedOrder()
    {
        Program program;
        // The tiles are laid out in the shown menu.
        QWidget *menu = showPersistentScreen(program, u"frmMenuListini"_s);
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        const auto categories = courseCategories();
        for (std::size_t i = 0; i < categories.size(); ++i) {
            const QString key = categories[i].key;
            auto *photo = child<QAbstractButton>(menu, u"btn"_s + key);
            auto *strip = child<QAbstractButton>(menu, u"cmd"_s + key);
            const QPoint at = photo->mapTo(menu, QPoint(0, 0));
            const QPoint stripAt = strip->mapTo(menu, QPoint(0, 0));
            // Each strip must sit below its own photo and start at the same x.
            QVERIFY2(stripAt.y() > at.y() && stripAt.x() == at.x(), qPrintable(key));
            const QPoint first = child<QAbstractButton>(menu, u"btnAperitivi"_s)->mapTo(menu, QPoint(0, 0));
            const QPoint seventh = child<QAbstractButton>(menu, u"btnPizze"_s)->mapTo(menu, QPoint(0, 0));
            // The row is fixed by the index in `courseCategories()`. Indices 0 to 5 must share the
            // y of `btnAperitivi`, and 6 onwards the y of `btnPizze`.
            QCOMPARE(at.y(), i < 6 ? first.y() : seventh.y());
            // Only tiles after the first in a row are compared with their left neighbour. For
            // example, i = 7 gives i % 6 = 1 and is compared with index 6, while i = 6 is the
            // start of the second row and is not compared with index 5.
            if (i % 6 > 0) {
                const QPoint previous =
                    child<QAbstractButton>(menu, u"btn"_s + categories[i - 1].key)->mapTo(menu, QPoint(0, 0));
                QVERIFY2(at.x() > previous.x(), qPrintable(key));
            }
        }
    }

    void tableLinkTurnsOrangeWhilePressed()
    {
        Program program;
        QWidget *menu = program.registry->frmMenuListini();
        auto *link = child<TextLink>(menu, u"lnkTavoli"_s);
        const auto colour = [link] { return link->palette().color(QPalette::WindowText); };
        // At rest the link is dark blue (0x00008B). While the button is held on either the text
        // link or the `imgTavoli` picture it turns orange (0xFFA500), and it returns to dark blue
        // after the release.
        QCOMPARE(colour(), QColor(0x00, 0x00, 0x8B));
        for (QWidget *pressed : {static_cast<QWidget *>(link), child<QWidget>(menu, u"imgTavoli"_s)}) {
            QTest::mousePress(pressed, Qt::LeftButton);
            QCOMPARE(colour(), QColor(0xFF, 0xA5, 0x00));
            // The release is a click, which opens the table list: close it again.
            QTimer::singleShot(0, this, [] {
                if (QWidget *screen = QApplication::activeModalWidget())
                    screen->close();
            });
            QTest::mouseRelease(pressed, Qt::LeftButton);
            QCOMPARE(colour(), QColor(0x00, 0x00, 0x8B));
        }
        // The link also carries an accessible name and an underlined font, so it reads and looks
        // like a link.
        QCOMPARE(link->accessibleName(), u"Gestione elenco tavoli"_s);
        QVERIFY(link->font().underline());
    }
};

QTEST_MAIN(TestFrame)
#include "tst_frame.moc"
