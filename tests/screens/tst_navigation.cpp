#include "support/ProgramDriver.h"

#include "core/CourseCategory.h"
#include "core/Dispatch.h"
#include "core/OrderArchive.h"
#include "report/OrderPrint.h"
#include "screens/frame/ScreenWindows.h"
#include "screens/orders/DispatchScreen.h"
#include "screens/widgets/PickList.h"
#include "screens/widgets/SortedListBox.h"
#include "screens/widgets/SortedListView.h"
#include "screens/widgets/TextLink.h"

#include <QCloseEvent>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QStyleHints>
#include <QWindow>

using namespace brisella;

// The mouse as the window system drives it: every press and release goes to the window
// under the pointer at that moment, with the window system's own timestamps, so Qt itself
// decides what is a double click. (The test runs on an offscreen desktop of the size the
// maximised screens are laid out for, so modal screens open centred over their content.)
class TestNavigation : public QObject
{
    Q_OBJECT

    // Counts the mouse presses, double clicks and releases that reach the widgets of one window.
    struct MouseSpy : QObject
    {
        QPointer<QWidget> window;
        int events = 0;
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            const QEvent::Type type = event->type();
            if ((type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick
                 || type == QEvent::MouseButtonRelease)
                && watched->isWidgetType() && window && static_cast<QWidget *>(watched)->window() == window)
                ++events;
            return false;
        }
    };

    struct SecondClick
    {
        bool done = false;
        QString window; // the window under the pointer when the second press came
        bool modal = false;
        int eventsReachingIt = 0;
    };

    // The window the window system hands a press at `global` to: a modal screen on top
    // when the point is on it, else the persistent screen on view.
    static QWidget *windowAt(QPoint global)
    {
        if (QWidget *modal = QApplication::activeModalWidget(); modal && modal->frameGeometry().contains(global))
            return modal;
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && !window->isModal() && window->frameGeometry().contains(global))
                return window;
        }
        return nullptr;
    }

    static void send(QWidget *window, QPoint global, QEvent::Type type, Qt::MouseButtons buttons, int timestamp)
    {
        QWindow *handle = window->windowHandle();
        qt_handleMouseEvent(handle, handle->mapFromGlobal(QPointF(global)), QPointF(global), buttons, Qt::LeftButton,
                            type, Qt::NoModifier, timestamp);
    }

    // A double click on `control`: press and release, then, once the first click has done
    // its work (inside the loop of a modal screen it opened, if any), press and release
    // again on whatever window is under the pointer by then, well inside the double-click
    // interval.
    static SecondClick doubleClick(QWidget *control)
    {
        static int clock = 1000000;
        clock += 100000;
        const int start = clock;
        const int step = QGuiApplication::styleHints()->mouseDoubleClickInterval() / 5;
        const QPoint global = control->mapToGlobal(control->rect().center());
        SecondClick second;
        MouseSpy spy;
        qApp->installEventFilter(&spy);
        // What is still queued when this double click is over is dropped with it.
        QObject scope;
        QMetaObject::invokeMethod(
            &scope,
            [&] {
                if (QWidget *window = windowAt(global)) {
                    second.window = window->objectName();
                    second.modal = window->isModal();
                    spy.window = window;
                    // Should the second click open a modal screen after all, it must not hang the test.
                    QPointer<QWidget> before = QApplication::activeModalWidget();
                    QMetaObject::invokeMethod(
                        &scope,
                        [before] {
                            if (QWidget *opened = QApplication::activeModalWidget(); opened && opened != before)
                                opened->close();
                        },
                        Qt::QueuedConnection);
                    send(window, global, QEvent::MouseButtonPress, Qt::LeftButton, start + 2 * step);
                    send(window, global, QEvent::MouseButtonRelease, Qt::NoButton, start + 3 * step);
                    second.eventsReachingIt = spy.events;
                }
                second.done = true;
                // A modal screen that the double click opened is closed again.
                if (QWidget *modal = QApplication::activeModalWidget())
                    modal->close();
            },
            Qt::QueuedConnection);
        QWidget *first = control->window();
        send(first, global, QEvent::MouseButtonPress, Qt::LeftButton, start);
        send(first, global, QEvent::MouseButtonRelease, Qt::NoButton, start + step);
        for (int round = 0; round < 20 && !second.done; ++round)
            QCoreApplication::processEvents();
        qApp->removeEventFilter(&spy);
        return second;
    }

    // The window in front: a modal screen when one is open, else the persistent screen on view.
    static QWidget *frontWindow(const Program &program)
    {
        if (QWidget *modal = QApplication::activeModalWidget())
            return modal;
        return program.visibleScreen();
    }

    // The control the keyboard types into: the focus of the window in front, which the
    // window system makes the active one.
    static QWidget *keyboardTarget(const Program &program)
    {
        QWidget *window = frontWindow(program);
        if (!window)
            qFatal("no window in front: %s", qPrintable(program.visibleName()));
        if (!window->isActiveWindow() && !activate(window))
            qWarning("%s did not become active", qPrintable(window->objectName()));
        return window->focusWidget() ? window->focusWidget() : window;
    }

    static QString focusName(const Program &program) { return keyboardTarget(program)->objectName(); }

    static void press(const Program &program, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(keyboardTarget(program), key, modifiers);
    }

    static void type(const Program &program, const QString &text) { QTest::keyClicks(keyboardTarget(program), text); }

    // Tab until the control of that name has the focus; false when it never comes.
    static bool tabTo(const Program &program, const QString &name)
    {
        for (int tabs = 0; tabs < 100; ++tabs) {
            if (focusName(program) == name)
                return true;
            press(program, Qt::Key_Tab);
        }
        return false;
    }

    // The names of the controls Tab goes through, once round the window from the focus.
    static QStringList tabRound(QWidget *window)
    {
        QStringList round;
        if (!window->focusWidget())
            QTest::keyClick(window, Qt::Key_Tab);
        QWidget *start = window->focusWidget();
        if (!start)
            return round;
        round.append(start->objectName());
        for (int tabs = 0; tabs < 200; ++tabs) {
            QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
            if (window->focusWidget() == start)
                break;
            round.append(window->focusWidget()->objectName());
        }
        return round;
    }

private Q_SLOTS:
    // Every command that leads to another screen, double-clicked: the first click leads
    // there, and the second click, which lands on the new screen (or on the screen a closing
    // modal screen uncovers), does nothing at all.
    void aDoubleClickActsOnceOnTheScreenItStartedOn_data()
    {
        QTest::addColumn<bool>("loggedIn");
        QTest::addColumn<QStringList>("path"); // clicks that reach the starting screen
        QTest::addColumn<QString>("opener");   // a click that opens the modal screen to start on
        QTest::addColumn<QString>("control");  // the command double-clicked
        QTest::addColumn<QString>("landsOn");  // the window under the second click

        const QStringList orders{u"frmAvvio:imgApp02"_s};
        const QStringList lists{u"frmAvvio:imgApp01"_s};
        QTest::newRow("price-list menu Esci") << true << lists << QString() << u"imgEsci"_s << u"frmAvvio"_s;
        QTest::newRow("orders menu Esci") << true << orders << QString() << u"imgEsci"_s << u"frmAvvio"_s;
        QTest::newRow("archive Annulla") << true << (orders + QStringList{u"frmMenuOrdinazioni:btnApri"_s}) << QString()
                                         << u"btnAnnulla"_s << u"frmAvvio"_s;
        QTest::newRow("order screen Chiudi") << true << (orders + QStringList{u"frmMenuOrdinazioni:btnCrea"_s})
                                             << QString() << u"cmdChiudi"_s << u"frmAvvio"_s;
        QTest::newRow("order app photo") << true << QStringList() << QString() << u"imgApp02"_s
                                         << u"frmMenuOrdinazioni"_s;
        QTest::newRow("order app banner")
            << true << QStringList() << QString() << u"btnApp02"_s << u"frmMenuOrdinazioni"_s;
        QTest::newRow("price-list app photo")
            << true << QStringList() << QString() << u"imgApp01"_s << u"frmMenuListini"_s;
        QTest::newRow("price-list app banner")
            << true << QStringList() << QString() << u"btnApp01"_s << u"frmMenuListini"_s;
        QTest::newRow("Crea nuova comanda") << true << orders << QString() << u"btnCrea"_s << u"frmOrdinazioni"_s;
        QTest::newRow("Visualizza comande in archivio")
            << true << orders << QString() << u"btnApri"_s << u"frmApriOrdinazioni"_s;
        QTest::newRow("login Cambia password")
            << false << QStringList() << QString() << u"btnCambiaPassword"_s << u"frmCambiaPassword"_s;
        QTest::newRow("login OK") << false << QStringList{u"frmPassword:txtPassword"_s} << QString() << u"cmdOK"_s
                                  << u"frmAvvio"_s;
        QTest::newRow("archive Visualizza comanda")
            << true << (orders + QStringList{u"frmMenuOrdinazioni:btnApri"_s, u"frmApriOrdinazioni:lstFiles"_s})
            << QString() << u"btnApri"_s << u"frmComanda_in_Lettura"_s;
        QTest::newRow("viewer Chiudi")
            << true << (orders + QStringList{u"frmMenuOrdinazioni:btnApri"_s, u"frmApriOrdinazioni:lstFiles"_s})
            << u"frmApriOrdinazioni:btnApri"_s << u"cmdChiudi"_s << u"frmApriOrdinazioni"_s;
        QTest::newRow("change password Chiudi") << false << QStringList{u"frmPassword:btnCambiaPassword"_s} << QString()
                                                << u"cmdEsci"_s << u"frmPassword"_s;

        // Commands that open a modal screen over theirs, and the modal screens' own closing
        // commands, which uncover the screen underneath.
        QTest::newRow("price-list tile") << true << lists << QString() << u"btnPizze"_s << u"frmListino_Pizze"_s;
        QTest::newRow("price-list tile strip") << true << lists << QString() << u"cmdPizze"_s << u"frmListino_Pizze"_s;
        // The link sits in the menu's bottom row, beyond the table list that opens in the middle.
        QTest::newRow("table-list link") << true << lists << QString() << u"lnkTavoli"_s << u"frmMenuListini"_s;
        QTest::newRow("order screen category") << true << (orders + QStringList{u"frmMenuOrdinazioni:btnCrea"_s})
                                               << QString() << u"btnPrimi"_s << u"frmImportaPrimi"_s;
        QTest::newRow("order screen table pick") << true << (orders + QStringList{u"frmMenuOrdinazioni:btnCrea"_s})
                                                 << QString() << u"impTavolo"_s << u"frmImportaTavoli"_s;
        QTest::newRow("help Chiudi") << true << QStringList() << u"frmAvvio:imgGuida"_s << u"btnChiudi"_s
                                     << u"frmAvvio"_s;
        QTest::newRow("credits Chiudi") << true << QStringList() << u"frmAvvio:imgCopyright"_s << u"btnChiudi"_s
                                        << u"frmAvvio"_s;
        QTest::newRow("price list Salva e chiudi")
            << true << lists << u"frmMenuListini:btnPizze"_s << u"btnChiudi"_s << u"frmMenuListini"_s;
        QTest::newRow("table pick Chiudi") << true << (orders + QStringList{u"frmMenuOrdinazioni:btnCrea"_s})
                                           << u"frmOrdinazioni:impTavolo"_s << u"btnChiudi"_s << u"frmOrdinazioni"_s;
    }
    void aDoubleClickActsOnceOnTheScreenItStartedOn()
    {
        QFETCH(bool, loggedIn);
        QFETCH(QStringList, path);
        QFETCH(QString, opener);
        QFETCH(QString, control);
        QFETCH(QString, landsOn);
        Program program;
        QVERIFY(QFile(program.path(u"Comanda al tavolo 7 del giorno 06.11.2023 alle ore 20.15.07.eur"_s))
                    .open(QIODevice::WriteOnly));
        if (loggedIn)
            logIn(program);
        // A step clicks a button, types the password into a field, or picks a list's first row.
        for (const QString &step : path) {
            QCOMPARE(program.visibleName(), step.section(u':', 0, 0));
            QWidget *target = child<QWidget>(program.visibleScreen(), step.section(u':', 1));
            if (auto *list = qobject_cast<QListWidget *>(target))
                list->setCurrentRow(0);
            else if (auto *text = qobject_cast<QLineEdit *>(target))
                QTest::keyClicks(text, u"benvenutocassa"_s);
            else
                QTest::mouseClick(target, Qt::LeftButton);
        }

        SecondClick second;
        const auto run = [&] {
            QWidget *top = QApplication::activeModalWidget();
            if (!top)
                top = program.visibleScreen();
            second = doubleClick(child<QWidget>(top, control));
        };
        if (opener.isEmpty()) {
            run();
        } else {
            QCOMPARE(program.visibleName(), opener.section(u':', 0, 0));
            onNextModal([&](QWidget *) { run(); });
            click(program.visibleScreen(), opener.section(u':', 1));
        }

        QVERIFY(second.done);
        QCOMPARE(second.window, landsOn);
        QCOMPARE(second.eventsReachingIt, 0);
        QCOMPARE(program.endings, 0);
        if (!second.modal)
            QCOMPARE(program.visibleName(), landsOn);
        QVERIFY2(program.messages.problems().isEmpty(), qPrintable(program.messages.problems()));
    }

    // A double click that stays in its window still works: on an archived order it opens
    // the order, as Qt's own double click on the real window.
    void aDoubleClickWithinOneScreenStillWorks()
    {
        Program program;
        QFile order(program.path(u"Comanda al tavolo 7 del giorno 06.11.2023 alle ore 20.15.07.eur"_s));
        QVERIFY(order.open(QIODevice::WriteOnly));
        order.close();
        logIn(program);
        QWidget *browser = openArchive(program);
        auto *list = child<QListWidget>(browser, u"lstFiles"_s);
        QCOMPARE(list->count(), 1);
        const QPoint onItem = list->viewport()->mapTo(browser, list->visualItemRect(list->item(0)).center());
        QString opened;
        onNextModal([&](QWidget *modal) { opened = modal->objectName(); });
        QTest::mouseDClick(browser->windowHandle(), Qt::LeftButton, Qt::NoModifier, onItem);
        QCOMPARE(opened, u"frmComanda_in_Lettura"_s);
        QCOMPARE(program.visibleName(), u"frmApriOrdinazioni"_s);
    }

    // A link acts on a press and a release on it, never on a release alone.
    void aLinkActsOnlyOnItsOwnClick()
    {
        Program program;
        logIn(program);
        QWidget *link = child<QWidget>(openPriceListMenu(program), u"lnkTavoli"_s);
        QString opened;
        onNextModal([&](QWidget *modal) { opened = modal->objectName(); });
        QTest::mouseRelease(link, Qt::LeftButton);
        QCoreApplication::processEvents();
        QCOMPARE(opened, QString());
        onNextModal([&](QWidget *modal) { opened = modal->objectName(); });
        QTest::mouseClick(link, Qt::LeftButton);
        QCOMPARE(opened, u"frmElenco_Tavoli"_s);
    }

    // Enter and the keypad's Enter press the focused picture, tile, link or button as the
    // space bar does.
    void enterPressesTheFocusedCommand_data()
    {
        QTest::addColumn<QStringList>("path");
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("keypad");
        QTest::addColumn<QString>("leadsTo"); // the persistent screen on view, or the modal screen opened
        const QStringList none;
        const QStringList orders{u"imgApp02"_s};
        const QStringList lists{u"imgApp01"_s};
        QTest::newRow("launcher photo") << none << u"imgApp01"_s << false << u"frmMenuListini"_s;
        QTest::newRow("launcher banner, keypad") << none << u"btnApp02"_s << true << u"frmMenuOrdinazioni"_s;
        QTest::newRow("launcher help") << none << u"imgGuida"_s << false << u"frmGuida"_s;
        QTest::newRow("menu button") << orders << u"btnCrea"_s << false << u"frmOrdinazioni"_s;
        QTest::newRow("menu exit picture, keypad") << orders << u"imgEsci"_s << true << u"frmAvvio"_s;
        QTest::newRow("category tile") << lists << u"btnPizze"_s << false << u"frmListino_Pizze"_s;
        QTest::newRow("category tile, keypad") << lists << u"btnVini"_s << true << u"frmListino_Vini"_s;
        QTest::newRow("table-list link") << lists << u"lnkTavoli"_s << false << u"frmElenco_Tavoli"_s;
        QTest::newRow("archive Annulla") << QStringList{u"imgApp02"_s, u"btnApri"_s} << u"btnAnnulla"_s << false
                                         << u"frmAvvio"_s;
    }
    void enterPressesTheFocusedCommand()
    {
        QFETCH(QStringList, path);
        QFETCH(QString, control);
        QFETCH(bool, keypad);
        QFETCH(QString, leadsTo);
        Program program;
        logIn(program);
        for (const QString &step : path)
            click(program.visibleScreen(), step);
        QWidget *target = child<QWidget>(program.visibleScreen(), control);
        target->setFocus(Qt::TabFocusReason);
        QString opened;
        onNextModal([&](QWidget *modal) { opened = modal->objectName(); });
        QTest::keyClick(target, keypad ? Qt::Key_Enter : Qt::Key_Return, keypad ? Qt::KeypadModifier : Qt::NoModifier);
        // Where no modal screen opened, the watch for one ends here, not in the next test.
        QCoreApplication::processEvents();
        QCOMPARE(opened.isEmpty() ? program.visibleName() : opened, leadsTo);
        QCOMPARE(program.endings, 0);
        QVERIFY2(program.messages.problems().isEmpty(), qPrintable(program.messages.problems()));
    }

    // Escape closes the on-demand screens whose close loses nothing, as their own close
    // command does, and leaves alone the screens where it would lose work.
    void escapeClosesWhatLosesNothing_data()
    {
        QTest::addColumn<QStringList>("path");
        QTest::addColumn<QString>("opener"); // empty: Escape on the persistent screen itself
        QTest::addColumn<bool>("closes");
        QTest::addColumn<QString>("onView"); // the persistent screen on view afterwards
        QTest::newRow("help") << QStringList() << u"imgGuida"_s << true << u"frmAvvio"_s;
        QTest::newRow("information") << QStringList() << u"imgInfo"_s << true << u"frmAvvio"_s;
        QTest::newRow("credits") << QStringList() << u"imgCopyright"_s << true << u"frmAvvio"_s;
        QTest::newRow("menu help") << QStringList{u"imgApp01"_s} << u"imgGuida"_s << true << u"frmMenuListini"_s;
        QTest::newRow("table pick") << QStringList{u"imgApp02"_s, u"btnCrea"_s} << u"impTavolo"_s << true
                                    << u"frmOrdinazioni"_s;
        QTest::newRow("price list") << QStringList{u"imgApp01"_s} << u"btnPizze"_s << false << u"frmMenuListini"_s;
        QTest::newRow("table list") << QStringList{u"imgApp01"_s} << u"lnkTavoli"_s << false << u"frmMenuListini"_s;
        QTest::newRow("order screen") << QStringList{u"imgApp02"_s, u"btnCrea"_s} << QString() << false
                                      << u"frmOrdinazioni"_s;
        QTest::newRow("orders menu") << QStringList{u"imgApp02"_s} << QString() << false << u"frmMenuOrdinazioni"_s;
    }
    void escapeClosesWhatLosesNothing()
    {
        QFETCH(QStringList, path);
        QFETCH(QString, opener);
        QFETCH(bool, closes);
        QFETCH(QString, onView);
        Program program;
        logIn(program);
        for (const QString &step : path)
            click(program.visibleScreen(), step);
        if (opener.isEmpty()) {
            QWidget *screen = program.visibleScreen();
            QTest::keyClick(screen, Qt::Key_Escape);
            QCOMPARE(program.visibleName(), onView);
            return;
        }
        bool closedByEscape = false;
        onNextModal(
            [&](QWidget *modal) {
                QWidget *focus = modal->focusWidget() ? modal->focusWidget() : modal;
                QTest::keyClick(focus, Qt::Key_Escape);
            },
            &closedByEscape);
        QTest::mouseClick(child<QWidget>(program.visibleScreen(), opener), Qt::LeftButton);
        QCOMPARE(closedByEscape, closes);
        QCOMPARE(program.visibleName(), onView);
        QVERIFY2(program.messages.problems().isEmpty(), qPrintable(program.messages.problems()));
    }

    void escapeLeavesTheDispatchScreenAsItsClose()
    {
        Program program;
        QString number;
        bool closedByEscape = false;
        onNextModal(
            [&](QWidget *screen) {
                QLineEdit *recipient = field(screen, u"txtDestinatari"_s);
                recipient->setFocus();
                QTest::keyClicks(recipient, u"3331234567"_s);
                QTest::keyClick(recipient, Qt::Key_Escape);
            },
            &closedByEscape);
        openModal<DispatchScreen>(program.registry->frmOrdinazioni(), *program.context, u"Comanda"_s, u"1 Pizza"_s);
        QVERIFY(closedByEscape);
        // Left as "Chiudi" leaves it: the number typed is kept for the next order.
        QCOMPARE(LoadRecipientNumber(program.context->programFolder), u"3331234567"_s);
        QVERIFY2(program.messages.problems().isEmpty(), qPrintable(program.messages.problems()));
    }

    void escapeOnTheChangePasswordScreenIsChiudi()
    {
        Program program;
        click(program.registry->frmPassword(), u"btnCambiaPassword"_s);
        QWidget *screen = program.registry->frmCambiaPassword();
        QLineEdit *old = field(screen, u"txtPasswordOld"_s);
        QTest::keyClicks(old, u"benvenutocassa"_s);
        QTest::keyClick(old, Qt::Key_Escape);
        QCOMPARE(program.visibleName(), u"frmPassword"_s);
        QCOMPARE(program.endings, 0);
        QVERIFY2(program.messages.problems().isEmpty(), qPrintable(program.messages.problems()));
    }

    // A tile is one Tab stop: a whole round of Tab meets each tile's photo once, in order, and
    // never the words' strip under it.
    void eachTileIsOneTabStop_data()
    {
        QTest::addColumn<QStringList>("path");
        QTest::addColumn<QStringList>("photos");
        QTest::addColumn<QStringList>("strips");
        QTest::newRow("launcher") << QStringList() << QStringList{u"imgApp01"_s, u"imgApp02"_s}
                                  << QStringList{u"btnApp01"_s, u"btnApp02"_s};
        QStringList photos;
        QStringList strips;
        for (const CourseCategory &category : courseCategories()) {
            photos.append(u"btn"_s + category.key);
            strips.append(u"cmd"_s + category.key);
        }
        QTest::newRow("price-list menu") << QStringList{u"imgApp01"_s} << photos << strips;
        QTest::newRow("order screen") << QStringList{u"imgApp02"_s, u"btnCrea"_s} << photos << strips;
    }
    void eachTileIsOneTabStop()
    {
        QFETCH(QStringList, path);
        QFETCH(QStringList, photos);
        QFETCH(QStringList, strips);
        Program program;
        logIn(program);
        for (const QString &step : path)
            click(program.visibleScreen(), step);
        QWidget *screen = program.visibleScreen();
        QVERIFY(activate(screen));
        const QStringList round = tabRound(screen);
        QStringList met;
        for (const QString &name : round) {
            QVERIFY2(!strips.contains(name), qPrintable(name + u" is a Tab stop of its own"_s));
            if (photos.contains(name))
                met.append(name);
        }
        QCOMPARE(met, photos);
    }

    // The menus open on their first choice, so that Enter does what the menu is for, on
    // every opening; "Guida" and "Esci" close the Tab order.
    void menusOpenOnTheirFirstChoice_data()
    {
        QTest::addColumn<QString>("app");
        QTest::addColumn<QString>("first");
        QTest::newRow("orders menu") << u"imgApp02"_s << u"btnCrea"_s;
        QTest::newRow("price-list menu") << u"imgApp01"_s << u"btnAperitivi"_s;
    }
    void menusOpenOnTheirFirstChoice()
    {
        QFETCH(QString, app);
        QFETCH(QString, first);
        Program program;
        logIn(program);
        for (int opening = 0; opening < 2; ++opening) {
            click(program.visibleScreen(), app);
            QWidget *menu = program.visibleScreen();
            QVERIFY(activate(menu));
            QVERIFY(menu->focusWidget());
            QCOMPARE(menu->focusWidget()->objectName(), first);
            const QStringList round = tabRound(menu);
            QVERIFY2(round.endsWith(u"imgEsci"_s), qPrintable(round.join(u' ')));
            QCOMPARE(round.at(round.size() - 2), u"imgGuida"_s);
            // Left with the focus on "Guida": the next opening starts on the first choice again.
            child<QWidget>(menu, u"imgGuida"_s)->setFocus(Qt::TabFocusReason);
            click(menu, u"imgEsci"_s);
            QCOMPARE(program.visibleName(), u"frmAvvio"_s);
        }
    }

    // The whole evening by keys only, as a cashier without a mouse works: log in, open a new
    // order, type the table, pick a pizza and make it two, save, send it to the kitchen,
    // print it, close the order and end the program. Every key goes where the keyboard sends
    // it: to the control with the focus in the window in front.
    void aWholeEveningByKeysOnly()
    {
        Program program;
        QVERIFY(QFile::copy(QStringLiteral(BRISELLA_SOURCE_DIR "/examples/Listino_Pizze.lst"),
                            program.path(u"Listino_Pizze.lst"_s)));
        program.messages.expect(MessageKind::Information, kSaveSucceededMessage.toString(), MessageAnswer::Ok);
        program.messages.expect(MessageKind::Confirmation, kOrderPrintQuestion.toString(), MessageAnswer::Yes);

        QVERIFY(activate(program.registry->frmPassword()));
        QCOMPARE(focusName(program), u"txtPassword"_s);
        type(program, kFirstPassword);
        press(program, Qt::Key_Return);
        QCOMPARE(program.visibleName(), u"frmAvvio"_s);

        QVERIFY(tabTo(program, u"imgApp02"_s));
        press(program, Qt::Key_Return);
        QCOMPARE(program.visibleName(), u"frmMenuOrdinazioni"_s);
        QCOMPARE(focusName(program), u"btnCrea"_s);
        press(program, Qt::Key_Return);
        QCOMPARE(program.visibleName(), u"frmOrdinazioni"_s);

        QCOMPARE(focusName(program), u"txtTavolo"_s);
        type(program, u"12"_s);
        QVERIFY(tabTo(program, u"btnPizze"_s));
        QString picked;
        onNextModal([&](QWidget *modal) {
            QCOMPARE(modal->objectName(), u"frmImportaPizze"_s);
            press(program, Qt::Key_Down);
            press(program, Qt::Key_Plus);
            picked = field(modal, u"txtNome"_s)->text().trimmed();
            press(program, Qt::Key_Return);
        });
        press(program, Qt::Key_Return);
        QVERIFY(!picked.isEmpty());
        const QAbstractItemModel *lines = child<QListView>(program.visibleScreen(), u"lstRecords"_s)->model();
        QCOMPARE(lines->rowCount(), 1);
        const QString line = lines->index(0, 0).data().toString();
        QVERIFY2(line.startsWith(u"2   "_s + picked), qPrintable(line));

        QVERIFY(tabTo(program, u"cmdSalva"_s));
        press(program, Qt::Key_Return);
        QCOMPARE(QDir(program.folder.path()).entryList({u"*.eur"_s}).size(), 1);

        QVERIFY(tabTo(program, u"cmdInvia"_s));
        onNextModal([&](QWidget *modal) {
            QCOMPARE(modal->objectName(), u"frmInvioEmail"_s);
            type(program, u"3331234567"_s);
            press(program, Qt::Key_Return);
            press(program, Qt::Key_Return);
        });
        press(program, Qt::Key_Return);
        QCOMPARE(program.opener.opened.size(), 1);
        QVERIFY(program.opener.opened.first().contains(u"phone=3331234567&"_s));

        QVERIFY(tabTo(program, u"cmdStampa"_s));
        press(program, Qt::Key_Return);
        QVERIFY(QFile::exists(program.printouts.path() + u"/stampa.pdf"_s));

        QVERIFY(tabTo(program, u"cmdChiudi"_s));
        press(program, Qt::Key_Return);
        QCOMPARE(program.visibleName(), u"frmAvvio"_s);
        QVERIFY(tabTo(program, u"imgEsci"_s));
        press(program, Qt::Key_Return);
        QCOMPARE(program.endings, 1);
        QVERIFY2(program.messages.problems().isEmpty(), qPrintable(program.messages.problems()));
    }

    // In a pick list with nothing picked yet (the pick screens' sorted lists, the archive's
    // list of orders), End goes to the last row and PageDown one page down; the other keys
    // start at the top.
    void pickListKeysWithNothingPicked_data()
    {
        QTest::addColumn<bool>("sorted");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("lowest");
        QTest::addColumn<int>("highest");
        for (const bool sorted : {true, false}) {
            const char *kind = sorted ? "sorted list, " : "archive list, ";
            QTest::addRow("%sEnd", kind) << sorted << int(Qt::Key_End) << 199 << 199;
            QTest::addRow("%sPageDown", kind) << sorted << int(Qt::Key_PageDown) << 2 << 30;
            QTest::addRow("%sHome", kind) << sorted << int(Qt::Key_Home) << 0 << 0;
            QTest::addRow("%sDown", kind) << sorted << int(Qt::Key_Down) << 0 << 0;
        }
    }
    void pickListKeysWithNothingPicked()
    {
        QFETCH(bool, sorted);
        QFETCH(int, key);
        QFETCH(int, lowest);
        QFETCH(int, highest);
        QStringList entries;
        for (int row = 0; row < 200; ++row)
            entries.append(u"Voce %1"_s.arg(row, 3, 10, QChar(u'0')));
        std::unique_ptr<PickList> list;
        if (sorted) {
            auto sortedList = std::make_unique<SortedListBox>(u"lstRecords"_s, QFont());
            sortedList->setEntries(entries);
            list = std::move(sortedList);
        } else {
            // As the archive browser lists its orders: nothing current until the cashier picks.
            list = std::make_unique<PickList>();
            list->addItems(entries);
            list->setCurrentIndex(QModelIndex());
        }
        list->resize(400, 300);
        list->show();
        QVERIFY(QTest::qWaitForWindowExposed(list.get()));
        QCOMPARE(list->currentRow(), -1);
        QTest::keyClick(list.get(), Qt::Key(key));
        QVERIFY2(list->currentRow() >= lowest && list->currentRow() <= highest,
                 qPrintable(QString::number(list->currentRow())));
        QVERIFY(list->currentItem()->isSelected());
    }

    // Labels show texts from files, file names and the user; none of them may turn into
    // markup, so every label of every screen, persistent or modal, is plain text.
    void everyLabelOfEveryScreenIsPlainText()
    {
        Program program;
        QVERIFY(QFile(program.path(u"Comanda al tavolo 7 del giorno 06.11.2023 alle ore 20.15.07.eur"_s))
                    .open(QIODevice::WriteOnly));
        QStringList markup;
        const auto check = [&markup](QWidget *screen) {
            for (QLabel *label : screen->findChildren<QLabel *>()) {
                if (label->textFormat() != Qt::PlainText)
                    markup.append(screen->objectName() + u':' + label->objectName());
            }
        };
        const ScreenRegistry &r = *program.registry;
        for (QWidget *screen :
             {static_cast<QWidget *>(r.frmPassword()), static_cast<QWidget *>(r.frmCambiaPassword()),
              static_cast<QWidget *>(r.frmAvvio()), static_cast<QWidget *>(r.frmApriOrdinazioni()),
              static_cast<QWidget *>(r.frmMenuListini()), static_cast<QWidget *>(r.frmMenuOrdinazioni()),
              static_cast<QWidget *>(r.frmOrdinazioni())})
            check(screen);

        const QList<std::pair<QWidget *, QString>> openers{
            {r.frmAvvio(), u"imgGuida"_s},        {r.frmAvvio(), u"imgInfo"_s},
            {r.frmAvvio(), u"imgCopyright"_s},    {r.frmMenuListini(), u"btnPizze"_s},
            {r.frmMenuListini(), u"lnkTavoli"_s}, {r.frmOrdinazioni(), u"btnPrimi"_s},
            {r.frmOrdinazioni(), u"impTavolo"_s}, {r.frmApriOrdinazioni(), u"btnApri"_s},
        };
        for (const auto &[screen, opener] : openers) {
            program.registry->showScreen(screen);
            if (screen == r.frmApriOrdinazioni())
                child<QListWidget>(screen, u"lstFiles"_s)->setCurrentRow(0);
            QString opened;
            onNextModal([&](QWidget *modal) {
                opened = modal->objectName();
                check(modal);
            });
            QTest::mouseClick(child<QWidget>(screen, opener), Qt::LeftButton);
            QVERIFY2(!opened.isEmpty(), qPrintable(opener));
        }
        QVERIFY2(markup.isEmpty(), qPrintable(markup.join(u", "_s)));
    }

    // The price-list and table-list screens keep their unsaved work when the window manager
    // closes them (its button, Alt+F4): they are left through their own two buttons only.
    void listScreensIgnoreTheWindowManagersClose_data()
    {
        QTest::addColumn<QString>("opener");
        QTest::addColumn<QString>("file");
        QTest::newRow("price list") << u"btnPizze"_s << u"Listino_Pizze.lst"_s;
        QTest::newRow("table list") << u"lnkTavoli"_s << u"Elenco_Tavoli.lst"_s;
    }
    void listScreensIgnoreTheWindowManagersClose()
    {
        QFETCH(QString, opener);
        QFETCH(QString, file);
        Program program;
        QFile list(program.path(file));
        QVERIFY(list.open(QIODevice::WriteOnly));
        list.write("Margherita\r\n");
        list.close();
        logIn(program);
        QWidget *menu = openPriceListMenu(program);
        bool stayed = false;
        int entries = -1;
        onNextModal([&](QWidget *screen) {
            QCloseEvent fromWindowManager;
            QCoreApplication::sendEvent(screen->windowHandle(), &fromWindowManager);
            stayed = screen->isVisible();
            entries = child<SortedListView>(screen, u"lstRecords"_s)->count();
            click(screen, u"btnAnnulla"_s);
        });
        QTest::mouseClick(child<QWidget>(menu, opener), Qt::LeftButton);
        QVERIFY(stayed);
        QCOMPARE(entries, 1);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }

    // Fixed screens ask for no title-bar buttons in the way each windowing system honours.
    void fixedScreensAskForNoTitleBarButtons_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<bool>("titleBar");
        QTest::newRow("X11") << u"xcb"_s << false;
        QTest::newRow("Windows") << u"windows"_s << true;
    }
    void fixedScreensAskForNoTitleBarButtons()
    {
        QFETCH(QString, platform);
        QFETCH(bool, titleBar);
        for (Qt::WindowType type : {Qt::Window, Qt::Dialog}) {
            const Qt::WindowFlags flags = fixedWindowFlags(type, platform);
            QCOMPARE(flags & Qt::WindowType_Mask, type);
            QVERIFY(flags & Qt::CustomizeWindowHint);
            QVERIFY(!(flags & (Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint)));
            QCOMPARE(bool(flags & Qt::WindowTitleHint), titleBar);
        }
        Program program;
        QCOMPARE(program.registry->frmPassword()->windowFlags(), fixedWindowFlags());
    }
};

QTEST_MAIN(TestNavigation)
#include "tst_navigation.moc"
