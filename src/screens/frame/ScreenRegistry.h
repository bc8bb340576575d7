#pragma once

#include <QObject>

#include <functional>

class QWidget;

namespace brisella {

struct AppContext;
class LoginScreen;
class ChangePasswordScreen;
class LauncherScreen;
class ArchiveBrowserScreen;
class PriceListMenuScreen;
class OrdersMenuScreen;
class OrderScreen;
class TakingsScreen;
class ScreenRegistry;

// How the persistent screens are made: the program's catalogue (app/ScreenCatalogue) knows
// the concrete screens; the registry only makes them when they are due, shows and switches
// them.
struct PersistentScreenMakers
{
    template <typename Screen>
    using Maker = std::function<Screen *(AppContext &, ScreenRegistry &)>;
    Maker<LoginScreen> login;
    Maker<ChangePasswordScreen> changePassword;
    Maker<LauncherScreen> launcher;
    Maker<ArchiveBrowserScreen> archiveBrowser;
    Maker<PriceListMenuScreen> priceListMenu;
    Maker<OrdersMenuScreen> ordersMenu;
    Maker<OrderScreen> order;
    Maker<TakingsScreen> takings;
};

// The persistent screens: created once, hidden, in start-up order, and switched by showing
// the target first and then hiding the current one. Every screen reaches the others
// through here.
class ScreenRegistry : public QObject
{
    Q_OBJECT
public:
    ScreenRegistry(AppContext &context, PersistentScreenMakers makers);
    // With the program's own screens: defined beside the catalogue, in app/, so that only
    // what links the program's wiring makes them.
    explicit ScreenRegistry(AppContext &context);
    ~ScreenRegistry() override;

    // Creates the seven screens, all hidden; the login screen first, as the main screen.
    void createScreens();
    // The same in two steps: the login screen alone, then the six others (once; later calls
    // do nothing).
    void createLoginScreen();
    void createRemainingScreens();
    // Shows the login screen with the focus in its password field. Screens not made yet are
    // made once the login screen has been painted, one at each turn of the event loop, so
    // the field takes what the cashier types between them: the login appears and answers
    // without waiting for them, and every way out of it makes what is left first.
    void start();

    LoginScreen *frmPassword() const { return m_password; }
    ChangePasswordScreen *frmCambiaPassword() const { return m_cambiaPassword; }
    LauncherScreen *frmAvvio() const { return m_avvio; }
    ArchiveBrowserScreen *frmApriOrdinazioni() const { return m_apriOrdinazioni; }
    PriceListMenuScreen *frmMenuListini() const { return m_menuListini; }
    OrdersMenuScreen *frmMenuOrdinazioni() const { return m_menuOrdinazioni; }
    OrderScreen *frmOrdinazioni() const { return m_ordinazioni; }
    // The takings summary, made the first time it is shown (none until then): most runs of
    // the till never open it, and start-up need not build it.
    TakingsScreen *frmRiepilogoIncassi() const { return m_riepilogoIncassi; }

    // Shows a persistent screen as it is meant to be seen (maximised or fixed).
    void showScreen(QWidget *screen);
    // Shows `to`, then hides `from`: there is never a moment without a visible screen.
    void switchScreen(QWidget *from, QWidget *to);

    // Where a screen goes, said by intent: the screens need not know each other. The go*
    // calls show the target and then hide `from`; the show* calls come from close handlers,
    // where the closing screen hides itself once its close is accepted.
    void goToLauncher(QWidget *from);
    void goToChangePassword(QWidget *from);
    void goToPriceListMenu(QWidget *from);
    void goToOrdersMenu(QWidget *from);
    void showLauncher();
    // The order screen, whose showing starts a new order.
    void showOrderScreen();
    void showArchiveBrowser();
    void showTakings();
    // The change-password screen's way back: the login screen with an empty password field
    // and the focus in it.
    void backToLogin();
    // Ends the run: the application quits when this is emitted.
    void endProgram();

Q_SIGNALS:
    void programEnded();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Makes the first persistent screen not made yet; false when all are.
    bool createNextScreen();
    void createScreensInTurn();

    AppContext &m_context;
    PersistentScreenMakers m_makers;
    LoginScreen *m_password = nullptr;
    ChangePasswordScreen *m_cambiaPassword = nullptr;
    LauncherScreen *m_avvio = nullptr;
    ArchiveBrowserScreen *m_apriOrdinazioni = nullptr;
    PriceListMenuScreen *m_menuListini = nullptr;
    OrdersMenuScreen *m_menuOrdinazioni = nullptr;
    OrderScreen *m_ordinazioni = nullptr;
    TakingsScreen *m_riepilogoIncassi = nullptr;
};

} // namespace brisella
