#pragma once

#include "FakeMessageService.h"
#include "report/PdfReportPrinter.h"
#include "screens/archive/ArchiveBrowserScreen.h"
#include "screens/frame/ScreenRegistry.h"
#include "screens/launcher/LauncherScreen.h"
#include "screens/login/ChangePasswordScreen.h"
#include "screens/login/LoginScreen.h"
#include "screens/orders/OrderScreen.h"
#include "screens/orders/OrdersMenuScreen.h"
#include "screens/pricelists/PriceListMenuScreen.h"
#include "services/AppContext.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QLineEdit>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

using namespace Qt::Literals::StringLiterals;

// The open service of the tests: remembers what it was asked to open.
class RecordingOpener final : public brisella::OpenService
{
public:
    void open(const QString &target) override { opened.append(target); }
    QStringList opened;
};

class FixedClock final : public brisella::Clock
{
public:
    QDateTime now() const override { return moment; }
    QDateTime moment = QDateTime(QDate(2026, 12, 15), QTime(20, 5, 42));
};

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
    std::unique_ptr<brisella::AppContext> context;
    std::unique_ptr<brisella::ScreenRegistry> registry;
    int endings = 0;

    Program()
    {
        QFile::copy(QStringLiteral(BRISELLA_SOURCE_DIR "/resources/firstrun/unins000.dll"),
                    path(QStringLiteral("unins000.dll")));
        QFile(path(QStringLiteral("unins000.dll"))).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        context = std::make_unique<brisella::AppContext>(brisella::AppContext{
            messages, opener, clock, printer, folder.path() + QStringLiteral("/"), brisella::AppSettings{}});
        registry = std::make_unique<brisella::ScreenRegistry>(*context);
        QObject::connect(registry.get(), &brisella::ScreenRegistry::programEnded, [this] { ++endings; });
        registry->createScreens();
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

// Puts the screen's window in front with the keyboard focus, as a user would see it.
inline bool activate(QWidget *screen)
{
    screen->activateWindow();
    return QTest::qWaitForWindowActive(screen);
}

// The order screen as the cashier reaches it: launcher, orders menu, "Crea nuova comanda".
inline brisella::OrderScreen *openOrderScreen(Program &program)
{
    brisella::ScreenRegistry &screens = *program.registry;
    if (!screens.frmAvvio()->isVisible())
        screens.switchScreen(screens.frmPassword(), screens.frmAvvio());
    click(screens.frmAvvio(), u"imgApp02"_s);
    click(screens.frmMenuOrdinazioni(), u"btnCrea"_s);
    if (program.visibleScreen() != screens.frmOrdinazioni())
        qFatal("the order screen did not open: %s", qPrintable(program.visibleName()));
    return screens.frmOrdinazioni();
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
