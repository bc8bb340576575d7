#include "screens/login/LoginScreen.h"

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
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

namespace brisella {

LoginScreen::LoginScreen(AppContext &context, ScreenRegistry &registry)
    : FixedWindow(QStringLiteral("frmPassword"), QStringLiteral(" Brisella - Accesso"), QSize(388, 405)),
      m_context(context), m_registry(registry)
{
    auto *panel = new GradientPanel(QStringLiteral("panContainer"), Qt::white, Qt::white, this);
    panel->setGeometry(18, 18, 352, 369);
    panel->setRadius(10);
    panel->setBorder(look::panelBorder());

    auto *shpSfondo = new GradientPanel(QStringLiteral("shpSfondo"), look::steelBlue().lighter(150), Qt::white, panel);
    shpSfondo->setGeometry(1, 1, 350, 124);
    shpSfondo->setRadius(9);
    auto *imgLogo = new PaintedPicture(
        QStringLiteral("imgLogo"), QStringLiteral("Password"),
        [](QPainter &painter, const QRectF &area) {
            art::paintPadlockLogo(painter, area, QStringLiteral("Password"),
                                  {QStringLiteral("Proteggi l'accesso all'app con una password scelta da te."),
                                   QStringLiteral("Al primo accesso usa la password "
                                                  "benvenutocassa, senza virgolette.")});
        },
        shpSfondo);
    imgLogo->setGeometry(6, 8, 338, 110);

    auto *shpTitolo = new GradientPanel(QStringLiteral("shpTitolo"), look::lightBlue(), Qt::white, panel);
    shpTitolo->setGeometry(14, 134, 324, 114);
    shpTitolo->setRadius(8);

    auto *lblRigo05 = new QLabel(QStringLiteral("Immetti la password e premi OK."), shpTitolo);
    lblRigo05->setObjectName(QStringLiteral("lblRigo05"));
    lblRigo05->setTextFormat(Qt::PlainText);
    lblRigo05->setFont(look::verdana(10, true));
    lblRigo05->setGeometry(16, 10, 292, 24);

    m_txtPassword = new QLineEdit(shpTitolo);
    m_txtPassword->setObjectName(QStringLiteral("txtPassword"));
    m_txtPassword->setAccessibleName(QStringLiteral("Password"));
    m_txtPassword->setEchoMode(QLineEdit::Password);
    m_txtPassword->setFont(look::verdana(16, true));
    m_txtPassword->setMaxLength(static_cast<int>(kMaxPasswordLength));
    m_txtPassword->setGeometry(22, 50, 280, 42);
    new HighlightFrame(QStringLiteral("effPassword"), m_txtPassword);

    m_cmdOK = new QPushButton(QStringLiteral("OK"), panel);
    m_cmdOK->setObjectName(QStringLiteral("cmdOK"));
    m_cmdOK->setGeometry(24, 262, 304, 40);
    m_cmdOK->setEnabled(false);

    auto *btnCambiaPassword = new QPushButton(QStringLiteral("Cambia password"), panel);
    btnCambiaPassword->setObjectName(QStringLiteral("btnCambiaPassword"));
    btnCambiaPassword->setGeometry(24, 314, 148, 38);

    auto *cmdEsci = new QPushButton(QStringLiteral("Esci"), panel);
    cmdEsci->setObjectName(QStringLiteral("cmdEsci"));
    cmdEsci->setGeometry(180, 314, 148, 38);

    m_lblMemory = new QLabel(panel);
    m_lblMemory->setObjectName(QStringLiteral("lblMemory"));
    m_lblMemory->setTextFormat(Qt::PlainText);
    m_lblMemory->hide();

    // Buttons take no focus from a click, so the focus stays in the field the user types in.
    for (QPushButton *button : {m_cmdOK, btnCambiaPassword, cmdEsci})
        button->setFocusPolicy(Qt::TabFocus);

    connect(m_txtPassword, &QLineEdit::textChanged, this, [this] { txtPasswordChange(); });
    connect(m_txtPassword, &QLineEdit::returnPressed, this, [this] { txtPasswordKeyDown(); });
    connect(m_cmdOK, &QPushButton::clicked, this, &LoginScreen::cmdOKClick);
    connect(btnCambiaPassword, &QPushButton::clicked, this, &LoginScreen::btnCambiaPasswordClick);
    connect(cmdEsci, &QPushButton::clicked, this, &LoginScreen::cmdEsciClick);
}

void LoginScreen::showEvent(QShowEvent *event)
{
    FixedWindow::showEvent(event);
    focusPassword();
}

void LoginScreen::focusPassword()
{
    activateWindow();
    m_txtPassword->setFocus(Qt::OtherFocusReason);
}

void LoginScreen::clearForReturn()
{
    m_txtPassword->clear();
    m_lblMemory->clear();
}

void LoginScreen::txtPasswordChange()
{
    m_cmdOK->setEnabled(!trimBlanks(m_txtPassword->text()).isEmpty());
}

void LoginScreen::txtPasswordKeyDown()
{
    if (!trimBlanks(m_txtPassword->text()).isEmpty())
        cmdOKClick();
}

void LoginScreen::cmdOKClick()
{
    switch (checkPassword(m_context.programFolder, m_txtPassword->text(), m_context.settings.scramblerKey)) {
    case PasswordCheck::Match:
        m_registry.goToLauncher(this);
        return;
    case PasswordCheck::NoMatch:
        m_context.messages.plain(kWrongPasswordMessage);
        m_txtPassword->clear();
        focusPassword();
        return;
    case PasswordCheck::ReadError:
        m_context.messages.plain(kReadErrorMessage);
        return;
    }
}

void LoginScreen::btnCambiaPasswordClick()
{
    m_registry.goToChangePassword(this);
}

void LoginScreen::cmdEsciClick()
{
    close();
}

void LoginScreen::closeEvent(QCloseEvent *event)
{
    // The main screen closing (its "Esci", or the window manager's own close) ends the run.
    event->accept();
    m_registry.endProgram();
}

} // namespace brisella
