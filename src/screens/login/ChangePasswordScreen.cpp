/*
 * Builds the password change window. It holds three masked fields for the old password, the new
 * one and its confirmation, with OK and Chiudi under them. OK becomes usable only once all three
 * fields hold more than blanks. cmdOKClick then checks the old password against the stored one,
 * compares the new password with its confirmation, writes it, and reports each outcome through the
 * context's messages. showEvent empties the fields each time the window appears, so the window
 * never shows an earlier entry. Every way of closing, whether by OK, Chiudi, Escape or the title
 * bar, goes through closeEvent back to the login screen.
 */
#include "screens/login/ChangePasswordScreen.h"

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
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace brisella {

namespace {

// The width the padlock picture is drawn for: the panel less the band's insets.
constexpr qreal kLogoWidth = 361;
// Three fields share the room the login screen gives its one.
constexpr int kPasswordHeight = 36;

} // namespace

ChangePasswordScreen::ChangePasswordScreen(AppContext &context, ScreenRegistry &registry)
    : FixedWindow(QStringLiteral("frmCambiaPassword"), QStringLiteral(" Cambia password"), QSize(411, 418)),
      m_context(context), m_registry(registry)
{
    const PasswordCard card = addPasswordCard(this, QStringLiteral("Cambia password"),
                                              {QStringLiteral("Compila i campi qui sotto e premi OK.")},
                                              {kLogoWidth, 10, 18, QMargins(6, 5, 6, 5)});
    GradientPanel *panel = card.panel;
    QVBoxLayout *column = card.column;

    // The three fields, each under its caption, then the two commands.
    m_fields = new QVBoxLayout;
    // The fields are inset 29 design pixels on each side, with 8 between each caption-and-field
    // pair.
    look::setDesignSpacing(m_fields, 8, QMargins(29, 0, 29, 0));
    column->addLayout(m_fields);
    m_txtPasswordOld = addField(panel, QStringLiteral("txtPasswordOld"), QStringLiteral("Vecchia password:"),
                                QStringLiteral("lblRigo05"), QStringLiteral("effPasswordOld"));
    m_txtPasswordNew = addField(panel, QStringLiteral("txtPasswordNew"), QStringLiteral("Nuova password:"),
                                QStringLiteral("lblRigo06"), QStringLiteral("effPasswordNew"));
    m_txtConferma = addField(panel, QStringLiteral("txtConferma"), QStringLiteral("Conferma nuova password:"),
                             QStringLiteral("lblRigo07"), QStringLiteral("effConferma"));

    m_cmdOK = new QPushButton(QStringLiteral("OK"), panel);
    m_cmdOK->setObjectName(QStringLiteral("cmdOK"));
    // OK stays disabled until fieldsChange finds all three fields filled.
    m_cmdOK->setEnabled(false);
    auto *cmdEsci = new QPushButton(QStringLiteral("Chiudi"), panel);
    cmdEsci->setObjectName(QStringLiteral("cmdEsci"));
    auto *buttons = new QHBoxLayout;
    look::setDesignSpacing(buttons, 11, QMargins(23, 4, 23, 0));
    buttons->addWidget(m_cmdOK, 1);
    buttons->addWidget(cmdEsci, 1);
    column->addLayout(buttons);
    for (QPushButton *button : {m_cmdOK, cmdEsci}) {
        // With TabFocus only, a click on a button does not take the focus away from the field
        // being typed in.
        button->setFocusPolicy(Qt::TabFocus);
        look::setDesignMinimumSize(button, QSize(-1, look::kCommandHeight));
        look::setTouchTarget(button);
    }

    m_lblMemory = addMemoryLabel(panel);

    // Enter moves round the three fields; it never runs the change.
    connect(m_txtPasswordOld, &QLineEdit::returnPressed, this, [this] { m_txtPasswordNew->setFocus(); });
    connect(m_txtPasswordNew, &QLineEdit::returnPressed, this, [this] { m_txtConferma->setFocus(); });
    // From the confirmation field, Enter wraps round to the old password.
    connect(m_txtConferma, &QLineEdit::returnPressed, this, [this] { m_txtPasswordOld->setFocus(); });
    connect(m_cmdOK, &QPushButton::clicked, this, &ChangePasswordScreen::cmdOKClick);
    connect(cmdEsci, &QPushButton::clicked, this, &ChangePasswordScreen::cmdEsciClick);
}

QLineEdit *ChangePasswordScreen::addField(QWidget *panel, const QString &name, const QString &label,
                                          const QString &labelName, const QString &frameName)
{
    QLabel *caption = makeLabel(labelName, label, look::roleFont(look::FontRole::Emphasis), panel);

    auto *field = new QLineEdit(panel);
    field->setObjectName(name);
    // The caption doubles as the accessible name, because a masked field offers no readable text
    // of its own.
    field->setAccessibleName(label);
    field->setEchoMode(QLineEdit::Password);
    field->setFont(look::roleFont(look::FontRole::Heading));
    // The limit is one above what can be stored, so a text that is too long is not silently cut to
    // a length that fits. It reaches WriteStoredPassword whole instead.
    field->setMaxLength(static_cast<int>(kMaxPasswordLength) + 1);
    look::setDesignMinimumSize(field, QSize(-1, kPasswordHeight));
    new HighlightFrame(frameName, field, 4);
    // Every edit to any of the three fields re-evaluates whether OK is enabled.
    connect(field, &QLineEdit::textChanged, this, [this] { fieldsChange(); });

    auto *pair = new QVBoxLayout;
    look::setDesignSpacing(pair, 2);
    pair->addWidget(caption);
    pair->addWidget(field);
    m_fields->addLayout(pair);
    return field;
}

void ChangePasswordScreen::showEvent(QShowEvent *event)
{
    // The base class handles the show first, and then the fields and the memory label are emptied,
    // so the window starts empty each time it appears.
    FixedWindow::showEvent(event);
    m_txtPasswordOld->clear();
    m_txtPasswordNew->clear();
    m_txtConferma->clear();
    m_lblMemory->clear();
    // The window is activated before the focus is set, so the focus lands in the old password
    // field of the window now in front.
    activateWindow();
    m_txtPasswordOld->setFocus(Qt::OtherFocusReason);
}

void ChangePasswordScreen::fieldsChange()
{
    // Blanks alone do not count as an entry. For example, an old password of "abc", a new one of "
    // " and a confirmation of "x" keep OK disabled, because the trimmed new password is empty.
    m_cmdOK->setEnabled(!trimBlanks(m_txtPasswordOld->text()).isEmpty()
                        && !trimBlanks(m_txtPasswordNew->text()).isEmpty()
                        && !trimBlanks(m_txtConferma->text()).isEmpty());
}

void ChangePasswordScreen::cmdOKClick()
{
    // A read error leaves all three fields as they are, while a wrong old password clears only
    // that field and puts the focus back in it.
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
    // When the write fails, the fields keep their text and the window stays open.
    case WritePasswordResult::WriteFailed:
        m_context.messages.plain(kChangeErrorMessage);
        return;
    }

    m_context.messages.plain(kChangedMessage);
    // Closing runs closeEvent, which sends the user back to the login screen.
    close();
}

void ChangePasswordScreen::cmdEsciClick()
{
    close();
}

void ChangePasswordScreen::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        // Auto-repeat events are skipped, so holding Escape closes the window once. They are still
        // accepted, so they never reach the base class.
        if (!event->isAutoRepeat())
            cmdEsciClick();
        event->accept();
        return;
    }
    FixedWindow::keyPressEvent(event);
}

void ChangePasswordScreen::closeEvent(QCloseEvent *event)
{
    // Every path that closes the window passes through here, so the return to login cannot be
    // bypassed.
    m_registry.backToLogin();
    event->accept();
}

} // namespace brisella
