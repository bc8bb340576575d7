#pragma once

// A whole program under test and the routes a cashier walks through it: log in, open the
// order screen, the archive, a price list. Each screen test asserts what it is about and
// leaves the walking to these.

#include "support/FakeMessageService.h"
#include "support/FakeServices.h"

#include "core/CourseCategory.h"
#include "printing/SystemTicketTransport.h"
#include "report/PdfReportPrinter.h"
#include "screens/archive/ArchiveBrowserScreen.h"
#include "screens/frame/ScreenRegistry.h"
#include "screens/launcher/LauncherScreen.h"
#include "screens/login/ChangePasswordScreen.h"
#include "screens/login/LoginScreen.h"
#include "screens/orders/OrderScreen.h"
#include "screens/orders/OrdersMenuScreen.h"
#include "screens/pricelists/PriceListMenuScreen.h"
#include "screens/pricelists/PriceListScreen.h"
#include "screens/pricelists/TableListScreen.h"
#include "services/AppContext.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QLineEdit>
#include <QListWidget>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

using namespace Qt::Literals::StringLiterals;

// A whole program without an event loop of its own: fake services, a temporary program
// folder holding the first password file, and the seven persistent screens.
struct Program
{
    QTemporaryDir folder;
    FakeMessageService messages;
    RecordingOpener opener;
    FixedClock clock;
    // Printouts land in one PDF beside the program folder, where tests read them back.
    QTemporaryDir printouts;
    brisella::PdfReportPrinter printer{printouts.path() + QStringLiteral("/stampa.pdf")};
    // Tickets for the roll printers go out for real, to printers of the test's own on loopback.
    brisella::SystemTicketTransport tickets;
    std::unique_ptr<brisella::AppContext> context;
    std::unique_ptr<brisella::ScreenRegistry> registry;
    int endings = 0;

    // How the screens are made: all before the login shows (most tests), or as the program
    // itself does, the login first and the others once it is on screen.
    enum class Start { AllScreens, LoginFirst };

    explicit Program(Start start = Start::AllScreens)
    {
        QFile::copy(QStringLiteral(BRISELLA_SOURCE_DIR "/resources/firstrun/unins000.dll"),
                    path(QStringLiteral("unins000.dll")));
        QFile(path(QStringLiteral("unins000.dll"))).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        context = std::make_unique<brisella::AppContext>(brisella::AppContext{
            messages, opener, clock, printer, folder.path() + QStringLiteral("/"), brisella::AppSettings{}});
        context->tickets = &tickets;
        registry = std::make_unique<brisella::ScreenRegistry>(*context);
        QObject::connect(registry.get(), &brisella::ScreenRegistry::programEnded, [this] { ++endings; });
        if (start == Start::AllScreens)
            registry->createScreens();
        else
            registry->createLoginScreen();
        registry->start();
    }

    QString path(const QString &name) const { return folder.path() + QStringLiteral("/") + name; }

    // The one persistent screen on view; fails when there are none or several.
    QWidget *visibleScreen() const
    {
        QWidget *shown = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (!w->isVisible() || !w->objectName().startsWith(QStringLiteral("frm")))
                continue;
            if (shown)
                return nullptr;
            shown = w;
        }
        return shown;
    }
    QString visibleName() const
    {
        QWidget *w = visibleScreen();
        return w ? w->objectName() : QStringLiteral("<none or several>");
    }
};

// The persistent screen of that name ("frmAvvio", "frmOrdinazioni"...).
inline QWidget *persistentScreen(const Program &program, const QString &name)
{
    const brisella::ScreenRegistry &screens = *program.registry;
    for (QWidget *screen : std::initializer_list<QWidget *>{
             screens.frmPassword(), screens.frmCambiaPassword(), screens.frmAvvio(), screens.frmMenuListini(),
             screens.frmMenuOrdinazioni(), screens.frmOrdinazioni(), screens.frmApriOrdinazioni()}) {
        if (screen->objectName() == name)
            return screen;
    }
    qFatal("no persistent screen %s", qPrintable(name));
}

// The persistent screen of that name put on view in place of the one there, as the program
// moves between its screens, without the clicks that lead there.
inline QWidget *showPersistentScreen(Program &program, const QString &name)
{
    QWidget *target = persistentScreen(program, name);
    if (!target->isVisible())
        program.registry->switchScreen(program.visibleScreen(), target);
    return target;
}

template <typename T>
T *child(QWidget *screen, const QString &name)
{
    T *found = screen->findChild<T *>(name);
    if (!found)
        qFatal("no child %s in %s", qPrintable(name), qPrintable(screen->objectName()));
    return found;
}

inline void click(QWidget *screen, const QString &name)
{
    QTest::mouseClick(child<QAbstractButton>(screen, name), Qt::LeftButton);
}

inline QLineEdit *field(QWidget *screen, const QString &name)
{
    return child<QLineEdit>(screen, name);
}

// The texts of the list's entries, top to bottom.
inline QStringList itemTexts(const QListWidget *list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts.append(list->item(row)->text());
    return texts;
}

// A click on the first entry with this text, scrolled into view, as the cashier clicks it.
inline void clickItem(QListWidget *list, const QString &text)
{
    const QList<QListWidgetItem *> found = list->findItems(text, Qt::MatchExactly);
    if (found.isEmpty())
        qFatal("no entry %s in %s", qPrintable(text), qPrintable(list->objectName()));
    list->scrollToItem(found.first());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.first()).center());
}

// Puts the screen's window in front with the keyboard focus, as a user would see it.
inline bool activate(QWidget *screen)
{
    screen->activateWindow();
    return QTest::qWaitForWindowActive(screen);
}

// The password the first password file holds.
inline const QString kFirstPassword = u"benvenutocassa"_s;

// Logs in through the real login screen, typing the first password; the launcher is then on view.
inline brisella::LauncherScreen *logIn(Program &program)
{
    brisella::ScreenRegistry &screens = *program.registry;
    QTest::keyClicks(field(screens.frmPassword(), u"txtPassword"_s), kFirstPassword);
    click(screens.frmPassword(), u"cmdOK"_s);
    if (program.visibleScreen() != screens.frmAvvio())
        qFatal("logging in did not reach the launcher: %s", qPrintable(program.visibleName()));
    return screens.frmAvvio();
}

// The launcher on view, as after logging in, without typing the password.
inline brisella::LauncherScreen *skipLogIn(Program &program)
{
    brisella::ScreenRegistry &screens = *program.registry;
    if (!screens.frmAvvio()->isVisible())
        screens.switchScreen(screens.frmPassword(), screens.frmAvvio());
    return screens.frmAvvio();
}

// The price-list menu as the cashier reaches it: the launcher's price-list photo.
inline brisella::PriceListMenuScreen *openPriceListMenu(Program &program)
{
    click(skipLogIn(program), u"imgApp01"_s);
    if (program.visibleScreen() != program.registry->frmMenuListini())
        qFatal("the price-list menu did not open: %s", qPrintable(program.visibleName()));
    return program.registry->frmMenuListini();
}

// The orders menu's button `button` clicked from the launcher; fails unless `expected` opens.
template <typename Screen>
Screen *throughOrdersMenu(Program &program, const QString &button, Screen *expected, const char *what)
{
    click(skipLogIn(program), u"imgApp02"_s);
    click(program.registry->frmMenuOrdinazioni(), button);
    if (program.visibleScreen() != expected)
        qFatal("the %s did not open: %s", what, qPrintable(program.visibleName()));
    return expected;
}

// The order screen as the cashier reaches it: launcher, orders menu, "Crea nuova comanda".
inline brisella::OrderScreen *openOrderScreen(Program &program)
{
    return throughOrdersMenu(program, u"btnCrea"_s, program.registry->frmOrdinazioni(), "order screen");
}

// The archive browser as the cashier reaches it: launcher, orders menu, "Visualizza comande in archivio".
inline brisella::ArchiveBrowserScreen *openArchive(Program &program)
{
    return throughOrdersMenu(program, u"btnApri"_s, program.registry->frmApriOrdinazioni(), "archive browser");
}

// The price-list screens and the table-list screen, named as the tests' rows name them:
// a category key ("Primi", "Pizze") or kTables for the table list.
inline const QString kTables = u"Tavoli"_s;

// The file the list screen of that name reads and writes.
inline QString fileOf(const QString &which)
{
    return which == kTables ? u"Elenco_Tavoli.lst"_s : brisella::findCourseCategory(which)->priceListFile;
}

// The list screen shown and active, driven as the price-list menu would, without the menu's
// modal loop.
inline std::unique_ptr<brisella::ListEditorScreen> openListScreen(Program &program, const QString &which)
{
    std::unique_ptr<brisella::ListEditorScreen> screen;
    if (which == kTables)
        screen = std::make_unique<brisella::TableListScreen>(*program.context, nullptr);
    else
        screen = std::make_unique<brisella::PriceListScreen>(*program.context, *brisella::findCourseCategory(which),
                                                             nullptr);
    screen->show();
    if (!activate(screen.get()))
        qWarning("the screen did not become active");
    return screen;
}

// Runs `act` on the modal screen that the next call opens. Whatever `act` leaves open is
// closed afterwards, so a failing step cannot hang the test; `closedByAct` says whether
// `act` closed the screen itself.
inline void onNextModal(const std::function<void(QWidget *)> &act, bool *closedByAct = nullptr)
{
    QTimer::singleShot(0, [act, closedByAct] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        // The screen lives on until its exec() returns, which is after this callback.
        act(modal);
        if (closedByAct)
            *closedByAct = !modal->isVisible();
        if (modal->isVisible())
            modal->close();
    });
}
