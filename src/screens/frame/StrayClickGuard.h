#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>

class QMouseEvent;
class QWindow;

namespace brisella {

// Keeps the second half of a double click off a window that was not under the first half.
//
// Most commands change the screen on the first click of a double click: the next screen
// (or a modal one, or the screen left behind when a modal one closes) is under the pointer
// when the second press arrives, and that press would act on whatever sits there, e.g.
// "Esci" on a menu lands on the launcher's own "Esci" and ends the program. So a press that
// would count as the second press of a double click (within the double-click time and
// distance of the previous press) is dropped, with its double-click event and its release,
// when it goes to another window than the previous press did or to a window that is no
// longer shown. A release that arrives in another window than its press is dropped too:
// the click it would finish began somewhere else.
//
// One application-wide filter on the windows' own input, where every real press enters
// before any widget sees it, so every button, tile, link and list of every screen is
// covered the same way; each screen base installs it when it is created.
class StrayClickGuard : public QObject
{
    Q_OBJECT
public:
    // Installs the one guard of the application; later calls do nothing.
    static void install();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit StrayClickGuard(QObject *parent);

    bool isStrayPress(QWindow *window, const QMouseEvent *press) const;

    // The last press that was let through: where, when and to which window.
    QPointer<QWindow> m_pressWindow;
    QPointF m_pressPosition;
    quint64 m_pressTime = 0;
    bool m_hasPress = false;
    // Set from a dropped press until the next press: its double-click event and release go too.
    bool m_dropping = false;
};

} // namespace brisella
