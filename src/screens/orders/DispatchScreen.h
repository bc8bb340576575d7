#pragma once

#include "screens/frame/ModalScreen.h"

class QKeyEvent;
class QLineEdit;
class QPlainTextEdit;
class QVBoxLayout;

namespace brisella {

struct AppContext;

// frmInvioEmail: the cashier's last look at a kitchen order before it leaves through
// WhatsApp Web. The order screen opens it with the subject and message already composed;
// the recipient's number comes from the settings file on every show and goes back into it
// on every close, whatever closed the screen, so the next order finds it there.
class DispatchScreen : public ModalScreen
{
    Q_OBJECT
public:
    static constexpr QSize kClientSize{862, 560};

    inline static const QString kNoNumberMessage = QStringLiteral(
        "Attenzione: per inviare la comanda tramite WhatsApp è necessario indicare il numero di cellulare del "
        "destinatario.");
    inline static const QString kNoSubjectMessage =
        QStringLiteral("Attenzione: per inviare la comanda tramite WhatsApp è necessario indicare l'oggetto.");
    inline static const QString kNoTextMessage = QStringLiteral(
        "Attenzione: per inviare la comanda WhatsApp e-mail è necessario scrivere il testo del messaggio.");

    DispatchScreen(AppContext &context, const QString &subject, const QString &message, QWidget *owner);

public Q_SLOTS:
    void btnWhatsAppClick();
    void cmdChiudiClick();
    void cmdGuidaClick();
    // Every way out passes here: it stores the number before the screen goes.
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    // Escape leaves as "Chiudi" does; the number is kept on the way out all the same.
    void escapePressed() override { cmdChiudiClick(); }

private:
    // Each builds its controls on the panel and adds them to the panel's column.
    void buildPictures(QWidget *panel, QVBoxLayout *column);
    void buildFields(QWidget *panel, QVBoxLayout *column);
    void buildCommands(QWidget *panel, QVBoxLayout *column);
    // Makes the window taller, up to the display's room, when the message needs more lines.
    void growForTheMessage();

    // Each answers whether the key was swallowed.
    bool txtDestinatariKeyDown(const QKeyEvent &event);
    bool txtOggettoKeyDown(const QKeyEvent &event);
    bool txtMessaggioKeyDown(const QKeyEvent &event);
    void txtDestinatariEdited();

    AppContext &m_context;
    QLineEdit *m_txtDestinatari = nullptr;
    QLineEdit *m_txtOggetto = nullptr;
    QPlainTextEdit *m_txtMessaggio = nullptr;
    // The number field's text before the edit being handled, to tell what an edit brought in.
    QString m_numberBeforeEdit;
};

} // namespace brisella
