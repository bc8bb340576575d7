/*
 * Implements the shared behaviour of the modal screens. The constructor sets the window flags and
 * size according to the placement. showEvent removes default buttons, scales a fixed screen on its
 * first show and positions the window. keyPressEvent and closeEvent send Enter, Escape and the
 * window manager's close through pressFocusedButton, escapePressed and mayClose.
 */
#include "screens/frame/ModalScreen.h"

#include "look/Look.h"
#include "screens/frame/ScreenWindows.h"
#include "screens/frame/StrayClickGuard.h"
#include "services/MessageService.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>

namespace brisella {

ModalScreen::ModalScreen(const QString &objectName, const QString &caption, QSize clientSize, QWidget *owner,
                         Placement placement)
    : BackgroundWindow<QDialog>(owner), m_placement(placement), m_designSize(clientSize)
{
    setObjectName(objectName);
    setWindowTitle(caption);
    // The font of every control that has none of its own, scaled with the window.
    setFont(look::roleFont(look::FontRole::Body));
    setModal(true);
    StrayClickGuard::install();
    // A maximised screen keeps the min/max/close buttons and uses the design size only as its
    // normal size. A fixed screen gets fixedWindowFlags and a size it cannot be resized from.
    if (placement == Placement::Maximised) {
        setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                       | Qt::WindowCloseButtonHint);
        resize(clientSize);
    } else {
        setWindowFlags(fixedWindowFlags(Qt::Dialog));
        setFixedSize(clientSize);
    }
}

void ModalScreen::showEvent(QShowEvent *event)
{
    // Buttons added by the screen must not become dialog defaults that Enter would press.
    for (QPushButton *button : findChildren<QPushButton *>()) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    // m_scaled limits scaling to the first show, and it always starts from the kept design size.
    // Maximised screens are never scaled.
    if (!m_scaled && m_placement != Placement::Maximised) {
        m_scaled = true;
        scaleFixedWindow(this, m_designSize);
    }
    switch (m_placement) {
    case Placement::CentredOnScreen:
        centreOnScreen(this);
        break;
    case Placement::CentredOnOwner:
        // Centring uses the frame of the owner's top-level window, so an owner that is a child
        // widget still centres the screen on its window. With no owner, the screen is centred on
        // the display.
        if (QWidget *owner = parentWidget()) {
            const QRect ownerFrame = owner->window()->frameGeometry();
            QRect frame = frameGeometry();
            frame.moveCenter(ownerFrame.center());
            move(frame.topLeft());
        } else {
            centreOnScreen(this);
        }
        break;
    case Placement::Maximised:
        setWindowState(windowState() | Qt::WindowMaximized);
        break;
    }
    QDialog::showEvent(event);
}

void ModalScreen::keyPressEvent(QKeyEvent *event)
{
    // A key the focused button takes goes no further.
    if (pressFocusedButton(this, event))
        return;
    if (event->key() == Qt::Key_Escape) {
        // Holding Escape runs escapePressed once, not once per repeat. The key is accepted either
        // way, so QDialog's own Escape handling (reject) never runs.
        if (!event->isAutoRepeat())
            escapePressed();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void ModalScreen::closeEvent(QCloseEvent *event)
{
    // reject() closes too: only the window manager's close asks here.
    if (event->spontaneous() && !mayClose()) {
        // An ignored close event keeps the window open.
        event->ignore();
        return;
    }
    BackgroundWindow<QDialog>::closeEvent(event);
}

bool ModalScreen::mayLeaveChanges(MessageService &messages, bool changed, const QString &question,
                                  const std::function<bool()> &save)
{
    if (!changed)
        return true;
    const QStringList buttons{QStringLiteral("Sì"), QStringLiteral("No"), QStringLiteral("Annulla")};
    // Index 0, "Sì", is the default. Any index other than 0 or 1, "Annulla" included, keeps the
    // screen open.
    switch (messages.choose(question, buttons, 0)) {
    case 0:
        return save();
    case 1:
        return true;
    default:
        return false;
    }
}

} // namespace brisella
