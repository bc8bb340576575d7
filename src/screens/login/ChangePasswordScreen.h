#pragma once

#include "screens/frame/ScreenWindows.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace brisella {

struct AppContext;
class ScreenRegistry;

// frmCambiaPassword: the current password once, the new one twice. Whatever way it closes,
// it goes back to the login screen with an empty password field.
class ChangePasswordScreen : public FixedWindow
{
    Q_OBJECT
public:
    inline static const QString kWrongOldPasswordMessage = QStringLiteral("Attenzione: vecchia password errata.");
    inline static const QString kNotConfirmedMessage =
        QStringLiteral("Attenzione: la nuova password non è stata confermata correttamente. "
                       "E' necessario reinserire entrambi i valori.");
    inline static const QString kChangedMessage = QStringLiteral("Modifica della password completata con successo.");
    inline static const QString kChangeErrorMessage =
        QStringLiteral("Attenzione: si è verificato un errore durante la procedura di modifica della password. "
                       "Si consiglia di reinstallare il software.");
    // The password file keeps one byte per character: longer passwords, or characters such as
    // the euro sign, could not be read back as typed.
    inline static const QString kNotStorableMessage =
        QStringLiteral("Attenzione: la nuova password contiene caratteri non ammessi o supera i 255 caratteri. "
                       "E' necessario reinserire entrambi i valori.");

    ChangePasswordScreen(AppContext &context, ScreenRegistry &registry);

public Q_SLOTS:
    void cmdOKClick();
    void cmdEsciClick();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    // Escape leaves as "Chiudi" does: nothing has been changed yet.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void fieldsChange();
    // A caption and its masked field, added under the fields before it.
    QLineEdit *addField(QWidget *panel, const QString &name, const QString &label, const QString &labelName,
                        const QString &frameName);

    AppContext &m_context;
    ScreenRegistry &m_registry;
    QLineEdit *m_txtPasswordOld = nullptr;
    QLineEdit *m_txtPasswordNew = nullptr;
    QLineEdit *m_txtConferma = nullptr;
    QPushButton *m_cmdOK = nullptr;
    QLabel *m_lblMemory = nullptr;
    QVBoxLayout *m_fields = nullptr;
};

} // namespace brisella
