#include "screens/login/ChangePasswordScreen.h"

#include "core/PasswordStore.h"
#include "core/TextHelpers.h"
#include "look/Look.h"
#include "screens/art/Artwork.h"
#include "screens/frame/ScreenRegistry.h"
#include "screens/widgets/GradientPanel.h"
#include "screens/widgets/HighlightFrame.h"
#include "screens/widgets/PaintedPicture.h"
#include "services/AppContext.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

namespace brisella {

ChangePasswordScreen::ChangePasswordScreen(AppContext &context, ScreenRegistry &registry)
    : FixedWindow(QStringLiteral("frmCambiaPassword"), QStringLiteral(" Cambia password"), QSize(411, 418)),
      m_context(context), m_registry(registry)
{
    auto *panel = new GradientPanel(QStringLiteral("panContainer"), Qt::white, Qt::white, this);
    panel->setGeometry(18, 18, 375, 382);
    panel->setRadius(10);
    panel->setBorder(look::panelBorder());

    auto *shpSfondo = new GradientPanel(QStringLiteral("shpSfondo"), look::steelBlue().lighter(150), Qt::white, panel);
    shpSfondo->setGeometry(1, 1, 373, 92);
    shpSfondo->setRadius(9);
    auto *imgLogo = new PaintedPicture(
        QStringLiteral("imgLogo"), QStringLiteral("Cambia password"),
        [](QPainter &painter, const QRectF &area) {
            art::paintPadlockLogo(painter, area, QStringLiteral("Cambia password"),
                                  {QStringLiteral("Compila i campi qui sotto e premi OK.")});
        },
        shpSfondo);
    imgLogo->setGeometry(6, 6, 361, 82);

    m_txtPasswordOld = addField(panel, QStringLiteral("txtPasswordOld"), QStringLiteral("Vecchia password:"),
                                QStringLiteral("lblRigo05"), 102, QStringLiteral("effPasswordOld"));
    m_txtPasswordNew = addField(panel, QStringLiteral("txtPasswordNew"), QStringLiteral("Nuova password:"),
                                QStringLiteral("lblRigo06"), 170, QStringLiteral("effPasswordNew"));
    m_txtConferma = addField(panel, QStringLiteral("txtConferma"), QStringLiteral("Conferma nuova password:"),
                             QStringLiteral("lblRigo07"), 238, QStringLiteral("effConferma"));

    m_cmdOK = new QPushButton(QStringLiteral("OK"), panel);
    m_cmdOK->setObjectName(QStringLiteral("cmdOK"));
    m_cmdOK->setGeometry(24, 322, 158, 40);
    m_cmdOK->setEnabled(false);
    auto *cmdEsci = new QPushButton(QStringLiteral("Chiudi"), panel);
    cmdEsci->setObjectName(QStringLiteral("cmdEsci"));
    cmdEsci->setGeometry(193, 322, 158, 40);
    for (QPushButton *button : {m_cmdOK, cmdEsci})
        button->setFocusPolicy(Qt::TabFocus);

    m_lblMemory = new QLabel(panel);
    m_lblMemory->setObjectName(QStringLiteral("lblMemory"));
    m_lblMemory->setTextFormat(Qt::PlainText);
    m_lblMemory->hide();

    // Enter moves round the three fields; it never runs the change.
    connect(m_txtPasswordOld, &QLineEdit::returnPressed, this, [this] { m_txtPasswordNew->setFocus(); });
    connect(m_txtPasswordNew, &QLineEdit::returnPressed, this, [this] { m_txtConferma->setFocus(); });
    connect(m_txtConferma, &QLineEdit::returnPressed, this, [this] { m_txtPasswordOld->setFocus(); });
    connect(m_cmdOK, &QPushButton::clicked, this, &ChangePasswordScreen::cmdOKClick);
    connect(cmdEsci, &QPushButton::clicked, this, &ChangePasswordScreen::cmdEsciClick);
}

QLineEdit *ChangePasswordScreen::addField(QWidget *panel, const QString &name, const QString &label,
                                          const QString &labelName, int top, const QString &frameName)
{
    auto *caption = new QLabel(label, panel);
    caption->setObjectName(labelName);
    caption->setTextFormat(Qt::PlainText);
    caption->setFont(look::verdana(10, true));
    caption->setGeometry(30, top, 320, 22);

    auto *field = new QLineEdit(panel);
    field->setObjectName(name);
    field->setAccessibleName(label);
    field->setEchoMode(QLineEdit::Password);
    field->setFont(look::verdana(14, true));
    field->setMaxLength(static_cast<int>(kMaxPasswordLength) + 1);
    field->setGeometry(30, top + 24, 315, 36);
    new HighlightFrame(frameName, field, 4);
    connect(field, &QLineEdit::textChanged, this, [this] { fieldsChange(); });
    return field;
}

void ChangePasswordScreen::showEvent(QShowEvent *event)
{
    FixedWindow::showEvent(event);
    m_txtPasswordOld->clear();
    m_txtPasswordNew->clear();
    m_txtConferma->clear();
    m_lblMemory->clear();
    activateWindow();
    m_txtPasswordOld->setFocus(Qt::OtherFocusReason);
}

void ChangePasswordScreen::fieldsChange()
{
    m_cmdOK->setEnabled(!trimBlanks(m_txtPasswordOld->text()).isEmpty()
                        && !trimBlanks(m_txtPasswordNew->text()).isEmpty()
                        && !trimBlanks(m_txtConferma->text()).isEmpty());
}

void ChangePasswordScreen::cmdOKClick()
{
    switch (checkPassword(m_context.programFolder, m_txtPasswordOld->text(), m_context.settings.scramblerKey)) {
    case PasswordCheck::ReadError:
        m_context.messages.plain(kChangeErrorMessage);
        return;
    case PasswordCheck::NoMatch:
        m_context.messages.plain(kWrongOldPasswordMessage);
        m_txtPasswordOld->clear();
        m_txtPasswordOld->setFocus();
        return;
    case PasswordCheck::Match:
        break;
    }

    // Case matters here: "abc" does not confirm "ABC", although both would be stored alike.
    if (trimBlanks(m_txtPasswordNew->text()) != trimBlanks(m_txtConferma->text())) {
        m_context.messages.plain(kNotConfirmedMessage);
        m_txtPasswordNew->clear();
        m_txtConferma->clear();
        m_txtPasswordNew->setFocus();
        return;
    }

    switch (WriteStoredPassword(m_context.programFolder, m_txtPasswordNew->text(), m_context.settings.scramblerKey)) {
    case WritePasswordResult::Written:
        break;
    case WritePasswordResult::NotStorable:
        m_context.messages.plain(kNotStorableMessage);
        m_txtPasswordNew->clear();
        m_txtConferma->clear();
        m_txtPasswordNew->setFocus();
        return;
    case WritePasswordResult::WriteFailed:
        m_context.messages.plain(kChangeErrorMessage);
        return;
    }

    m_context.messages.plain(kChangedMessage);
    close();
}

void ChangePasswordScreen::cmdEsciClick()
{
    close();
}

void ChangePasswordScreen::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        if (!event->isAutoRepeat())
            cmdEsciClick();
        event->accept();
        return;
    }
    FixedWindow::keyPressEvent(event);
}

void ChangePasswordScreen::closeEvent(QCloseEvent *event)
{
    m_registry.backToLogin();
    event->accept();
}

} // namespace brisella
