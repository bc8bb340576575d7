#pragma once

#include "screens/frame/ScreenWindows.h"

#include <QColor>
#include <QDialog>

#include <functional>

#include <utility>

namespace brisella {

class MessageService;

// A screen opened on demand over the screen that needs it: owned by that screen, shown
// modally, destroyed when it returns, so nothing survives from one opening to the next.
// Fixed screens are centred (on the screen, or on their owner when asked) with no
// title-bar buttons and are left only through their own buttons; a maximised one keeps
// the usual buttons. No dialog-style default button fires behind the screen's back: Enter
// presses the focused button only, and Escape does what escapePressed() says, nothing
// unless the screen's close loses nothing. A fixed screen's size is given in design pixels
// and scaled to its display when it is first shown.
class ModalScreen : public BackgroundWindow<QDialog>
{
    Q_OBJECT
public:
    enum class Placement { CentredOnScreen, CentredOnOwner, Maximised };

    ModalScreen(const QString &objectName, const QString &caption, QSize clientSize, QWidget *owner,
                Placement placement = Placement::CentredOnScreen);

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    // Escape: screens that can be left without losing anything close as their own close
    // command does.
    virtual void escapePressed() {}
    // Whether the screen may go now; the window manager's close asks it first. Every screen
    // may, unless it says otherwise.
    virtual bool mayClose() { return true; }
    void closeEvent(QCloseEvent *event) override;
    // For a screen that edits settings: true when it may go, having asked about changes not
    // saved. "Sì" saves, and the screen goes only when the save went through; "No" drops
    // them; "Annulla" stays.
    static bool mayLeaveChanges(MessageService &messages, bool changed, const QString &question,
                                const std::function<bool()> &save);

private:
    Placement m_placement;
    QSize m_designSize;
    bool m_scaled = false;
};

// Creates the screen with its owner as the last argument, runs it modally and destroys it.
template <typename Screen, typename... Args>
int openModal(QWidget *owner, Args &&...args)
{
    Screen screen(std::forward<Args>(args)..., owner);
    return screen.exec();
}

} // namespace brisella
