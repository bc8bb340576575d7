#pragma once

#include "screens/frame/ScreenWindows.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace brisella {

struct AppContext;
class ScreenRegistry;

// frmPassword: the main screen, first shown at start-up. A correct password leads to the
// launcher for the rest of the run.
class LoginScreen : public FixedWindow
{
    Q_OBJECT
public:
    inline static const QString kWrongPasswordMessage = QStringLiteral("Attenzione: password errata.");
    inline static const QString kReadErrorMessage =
        QStringLiteral("Attenzione: si è verificato un errore durante la procedura di lettura della password. "
                       "Si consiglia di reinstallare il software.");

    LoginScreen(AppContext &context, ScreenRegistry &registry);

    // What the change-password screen does on its way back here.
    void clearForReturn();
    void focusPassword();

public Q_SLOTS:
    void cmdOKClick();
    void btnCambiaPasswordClick();
    void cmdEsciClick();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void txtPasswordChange();
    void txtPasswordKeyDown();

    AppContext &m_context;
    ScreenRegistry &m_registry;
    QLineEdit *m_txtPassword;
    QPushButton *m_cmdOK;
    QLabel *m_lblMemory;
};

} // namespace brisella
