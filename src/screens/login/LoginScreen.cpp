/*
 * Builds and runs the password window shown at start-up: a card with text and a picture, a prompt
 * with a single masked field, and the OK, "Cambia password" and "Esci" commands. As the user
 * types, OK is enabled only while the field holds something other than blanks. OK or Enter sends
 * the text to checkPassword with the context's program folder and scrambler key, and the result
 * either hands this window to the registry for the launcher or shows a message. Closing this
 * window by any route ends the program through the registry.
 */
#include "screens/login/LoginScreen.h"

#include "core/PasswordStore.h"
#include "core/TextHelpers.h"
#include "look/Look.h"
#include "look/Scale.h"
#include "screens/frame/PasswordCard.h"
#include "screens/frame/ScreenRegistry.h"
#include "screens/widgets/GradientPanel.h"
#include "screens/widgets/HighlightFrame.h"
#include "screens/widgets/PlainLabel.h"
#include "services/AppContext.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace brisella {

namespace {

// The width the padlock picture is drawn for: the panel less the band's insets.
constexpr qreal kLogoWidth = 338;
// The one field of the screen stands out: taller than the dialogs' fields.
constexpr int kPasswordHeight = 42;

} // namespace

LoginScreen::LoginScreen(AppContext &context, ScreenRegistry &registry)
    : FixedWindow(QStringLiteral("frmPassword"), QStringLiteral(" Brisella - Accesso"), QSize(388, 405)),
      m_context(context), m_registry(registry)
{
    // The card supplies the gradient panel and the column that every later part of the screen is
    // stacked into, in the order it is added.
    const PasswordCard card =
        addPasswordCard(this, QStringLiteral("Password"),
                        {QStringLiteral("Proteggi l'accesso all'app con una password scelta da te."),
                         QStringLiteral("Al primo accesso usa la password benvenutocassa, senza virgolette.")},
                        {kLogoWidth, 12, 16, QMargins(6, 8, 6, 6)});
    GradientPanel *panel = card.panel;
    QVBoxLayout *column = card.column;

    // The prompt and the field, then the three commands, inset from the panel's edges.
    auto *commands = new QVBoxLayout;
    look::setDesignSpacing(commands, 12, QMargins(13, 0, 13, 0));
    column->addLayout(commands);

    // A lighter inset panel that holds the prompt and the field; the three commands sit below it
    // on the outer panel.
    auto *shpTitolo = new GradientPanel(QStringLiteral("shpTitolo"), look::lightBlue(), Qt::white, panel);
    shpTitolo->setRadius(look::kInsetRadius);
    auto *prompt = new QVBoxLayout(shpTitolo);
    look::setDesignSpacing(prompt, 12, QMargins(16, 10, 16, 14));
    commands->addWidget(shpTitolo);

    prompt->addWidget(makeLabel(QStringLiteral("lblRigo05"), QStringLiteral("Immetti la password e premi OK."),
                                look::roleFont(look::FontRole::Emphasis), shpTitolo));

    m_txtPassword = new QLineEdit(shpTitolo);
    m_txtPassword->setObjectName(QStringLiteral("txtPassword"));
    m_txtPassword->setAccessibleName(QStringLiteral("Password"));
    m_txtPassword->setEchoMode(QLineEdit::Password);
    m_txtPassword->setFont(look::roleFont(look::FontRole::Title));
    // Caps typing at kMaxPasswordLength, so the text that reaches checkPassword is never longer.
    m_txtPassword->setMaxLength(static_cast<int>(kMaxPasswordLength));
    look::setDesignMinimumSize(m_txtPassword, QSize(-1, kPasswordHeight));
    // Room on either side for the highlight frame around the field.
    auto *fieldRow = new QHBoxLayout;
    look::setDesignSpacing(fieldRow, 0, QMargins(6, 0, 6, 0));
    fieldRow->addWidget(m_txtPassword);
    prompt->addLayout(fieldRow);
    // The frame is not kept in a member; the screen never refers to it again.
    new HighlightFrame(QStringLiteral("effPassword"), m_txtPassword);

    m_cmdOK = new QPushButton(QStringLiteral("OK"), panel);
    m_cmdOK->setObjectName(QStringLiteral("cmdOK"));
    // Starts disabled because the field starts empty; txtPasswordChange enables it once a
    // non-blank character appears.
    m_cmdOK->setEnabled(false);
    commands->addWidget(m_cmdOK);

    auto *btnCambiaPassword = new QPushButton(QStringLiteral("Cambia password"), panel);
    btnCambiaPassword->setObjectName(QStringLiteral("btnCambiaPassword"));
    auto *cmdEsci = new QPushButton(QStringLiteral("Esci"), panel);
    cmdEsci->setObjectName(QStringLiteral("cmdEsci"));
    auto *lastRow = new QHBoxLayout;
    look::setDesignSpacing(lastRow, look::kGap);
    // Equal stretch factors make the two commands share the row's width evenly.
    lastRow->addWidget(btnCambiaPassword, 1);
    lastRow->addWidget(cmdEsci, 1);
    commands->addLayout(lastRow);

    for (QPushButton *button : {m_cmdOK, btnCambiaPassword, cmdEsci}) {
        look::setDesignMinimumSize(button, QSize(-1, look::kCommandHeight));
        look::setTouchTarget(button);
    }

    // Kept so clearForReturn can empty it along with the field.
    m_lblMemory = addMemoryLabel(panel);

    // Buttons take no focus from a click, so the focus stays in the field the user types in.
    for (QPushButton *button : {m_cmdOK, btnCambiaPassword, cmdEsci})
        button->setFocusPolicy(Qt::TabFocus);

    // textChanged also fires on clear(), so each clearing of the field disables OK again.
    connect(m_txtPassword, &QLineEdit::textChanged, this, [this] { txtPasswordChange(); });
    // returnPressed arrives even while OK is disabled, which is why txtPasswordKeyDown repeats the
    // blank check.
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
    // Raising the window first lets the field receive keyboard focus when this screen comes back
    // from another one.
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
    // Only the enabling test trims: "   " leaves OK disabled, while " a" enables it.
    m_cmdOK->setEnabled(!trimBlanks(m_txtPassword->text()).isEmpty());
}

void LoginScreen::txtPasswordKeyDown()
{
    // Enter with only blanks does nothing, matching the state of the disabled OK button.
    if (!trimBlanks(m_txtPassword->text()).isEmpty())
        cmdOKClick();
}

void LoginScreen::cmdOKClick()
{
    // The text is checked exactly as typed, surrounding blanks included.
    switch (checkPassword(m_context.programFolder, m_txtPassword->text(), m_context.settings.scramblerKey)) {
    case PasswordCheck::Match:
        m_registry.goToLauncher(this);
        return;
    case PasswordCheck::NoMatch:
        // A wrong password empties the field, which disables OK again, and puts the cursor back in
        // it for another try.
        m_context.messages.plain(kWrongPasswordMessage);
        m_txtPassword->clear();
        focusPassword();
        return;
    case PasswordCheck::ReadError:
        // On a read error the field keeps its text and focus is not moved.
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
    // close() runs closeEvent, so "Esci" ends the program the same way the window manager's close
    // does.
    close();
}

void LoginScreen::closeEvent(QCloseEvent *event)
{
    // The main screen closing (its "Esci", or the window manager's own close) ends the run.
    event->accept();
    // The event is accepted before endProgram, so the close always completes.
    m_registry.endProgram();
}

} // namespace brisella
