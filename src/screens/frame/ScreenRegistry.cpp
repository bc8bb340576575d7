/*
 * Creates, shows and switches the persistent screens. They can be made all at once, or the login
 * screen first and the rest one per event-loop turn, which starts after the login's first paint
 * through an event filter and zero-delay timers. createNextScreen fixes the order. goToLauncher
 * and goToChangePassword finish creation before they switch, in case the chain is still running.
 * The takings screen is made on its first show.
 */
#include "screens/frame/ScreenRegistry.h"

// The screens' own headers only for holding them (showing them as widgets, deleting them):
// they are made by the makers the registry is given.
#include "screens/archive/ArchiveBrowserScreen.h"
#include "screens/launcher/LauncherScreen.h"
#include "screens/login/ChangePasswordScreen.h"
#include "screens/login/LoginScreen.h"
#include "screens/orders/OrderScreen.h"
#include "screens/orders/OrdersMenuScreen.h"
#include "screens/pricelists/PriceListMenuScreen.h"
#include "screens/takings/TakingsScreen.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QTimer>

namespace brisella {

ScreenRegistry::ScreenRegistry(AppContext &context, PersistentScreenMakers makers)
    : m_context(context), m_makers(std::move(makers))
{}

// The takings screen may never have been made; deleting its null pointer does nothing.
ScreenRegistry::~ScreenRegistry()
{
    // Reverse creation order; none of them has a parent.
    delete m_riepilogoIncassi;
    delete m_ordinazioni;
    delete m_menuOrdinazioni;
    delete m_menuListini;
    delete m_apriOrdinazioni;
    delete m_avvio;
    delete m_cambiaPassword;
    delete m_password;
}

void ScreenRegistry::createScreens()
{
    createLoginScreen();
    createRemainingScreens();
}

void ScreenRegistry::createLoginScreen()
{
    // The guard keeps createScreens, called after createLoginScreen, from making a second login
    // screen.
    if (!m_password)
        m_password = m_makers.login(m_context, *this);
}

void ScreenRegistry::createRemainingScreens()
{
    // Makes each missing screen in turn; returns at once when all exist.
    while (createNextScreen()) {
    }
}

// Each call makes exactly one screen: with only the login screen made, the first call makes
// change-password, the second the launcher, and the seventh returns false.
bool ScreenRegistry::createNextScreen()
{
    if (!m_cambiaPassword)
        m_cambiaPassword = m_makers.changePassword(m_context, *this);
    else if (!m_avvio)
        m_avvio = m_makers.launcher(m_context, *this);
    else if (!m_apriOrdinazioni)
        m_apriOrdinazioni = m_makers.archiveBrowser(m_context, *this);
    else if (!m_menuListini)
        m_menuListini = m_makers.priceListMenu(m_context, *this);
    else if (!m_menuOrdinazioni)
        m_menuOrdinazioni = m_makers.ordersMenu(m_context, *this);
    else if (!m_ordinazioni)
        m_ordinazioni = m_makers.order(m_context, *this);
    else
        return false;
    return true;
}

void ScreenRegistry::createScreensInTurn()
{
    // Reschedules itself with a zero timer, so each screen is made on its own turn and keys typed
    // into the login field are handled in between. A synchronous createRemainingScreens meanwhile
    // only makes the chain end sooner.
    if (createNextScreen())
        QTimer::singleShot(0, this, &ScreenRegistry::createScreensInTurn);
}

void ScreenRegistry::start()
{
    // The order screen is the last one createNextScreen makes, so a non-null one means nothing is
    // left to make. m_password must already exist.
    if (!m_ordinazioni)
        m_password->installEventFilter(this);
    showScreen(m_password);
}

bool ScreenRegistry::eventFilter(QObject *watched, QEvent *event)
{
    // The first paint removes the filter, so this runs once. Creation is scheduled rather than
    // done during the paint.
    if (watched == m_password && event->type() == QEvent::Paint) {
        m_password->removeEventFilter(this);
        QTimer::singleShot(0, this, &ScreenRegistry::createScreensInTurn);
    }
    return QObject::eventFilter(watched, event);
}

void ScreenRegistry::showScreen(QWidget *screen)
{
    // The show style is chosen by type: maximised screens are shown maximised.
    if (qobject_cast<MaximisedScreen *>(screen))
        screen->showMaximized();
    else
        screen->show();
    // The offscreen platform of the tests cannot raise windows and says so at every call.
    if (QGuiApplication::platformName() != QStringLiteral("offscreen"))
        screen->raise();
    screen->activateWindow();
}

void ScreenRegistry::switchScreen(QWidget *from, QWidget *to)
{
    // Show before hide, so no moment passes without a visible screen.
    showScreen(to);
    from->hide();
}

void ScreenRegistry::goToLauncher(QWidget *from)
{
    // The chain may not have reached the launcher yet; the remaining screens are made here first.
    createRemainingScreens();
    switchScreen(from, m_avvio);
}

void ScreenRegistry::goToChangePassword(QWidget *from)
{
    createRemainingScreens();
    switchScreen(from, m_cambiaPassword);
}

void ScreenRegistry::goToPriceListMenu(QWidget *from)
{
    // Unlike goToLauncher, these two switch without creating anything, so their target must
    // already exist.
    switchScreen(from, m_menuListini);
}

void ScreenRegistry::goToOrdersMenu(QWidget *from)
{
    switchScreen(from, m_menuOrdinazioni);
}

void ScreenRegistry::showLauncher()
{
    showScreen(m_avvio);
}

void ScreenRegistry::showOrderScreen()
{
    showScreen(m_ordinazioni);
}

void ScreenRegistry::showArchiveBrowser()
{
    showScreen(m_apriOrdinazioni);
}

void ScreenRegistry::showTakings()
{
    // Made on first use and kept for later shows.
    if (!m_riepilogoIncassi)
        m_riepilogoIncassi = m_makers.takings(m_context, *this);
    showScreen(m_riepilogoIncassi);
}

void ScreenRegistry::backToLogin()
{
    // The field is cleared before the show and focused after it.
    m_password->clearForReturn();
    showScreen(m_password);
    m_password->focusPassword();
}

void ScreenRegistry::endProgram()
{
    // Only emits; the quitting is left to whatever is connected to programEnded.
    Q_EMIT programEnded();
}

} // namespace brisella
