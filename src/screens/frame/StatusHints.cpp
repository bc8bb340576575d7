#include "screens/frame/StatusHints.h"

#include <QCursor>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace brisella {

StatusHints::StatusHints(QWidget *screen, QLabel *status, QWidget *statusBar)
    : QObject(screen), m_screen(screen), m_status(status), m_statusBar(statusBar)
{
    m_screen->installEventFilter(this);
}

void StatusHints::add(QWidget *control, const QString &hint)
{
    m_hints.insert(control, hint);
    control->installEventFilter(this);
}

void StatusHints::tell(const QString &news)
{
    m_status->setText(news);
    m_newsHeld = true;
    watchWindowForMoves();
}

void StatusHints::showHintAt(QPointF globalPosition)
{
    // Qt tells a panel nothing when the pointer comes back to it from one of its controls,
    // so whoever is under the pointer decides the status text. Off the screen nothing does.
    const QPoint position = m_screen->mapFromGlobal(globalPosition.toPoint());
    if (!m_screen->rect().contains(position))
        return;
    QWidget *under = m_screen->childAt(position);
    for (QWidget *w = under ? under : m_screen; w; w = w->parentWidget()) {
        if (w == m_statusBar || qobject_cast<QLineEdit *>(w))
            return; // edits and the status bar keep the last text
        const auto hint = m_hints.constFind(w);
        if (hint != m_hints.constEnd()) {
            m_status->setText(*hint);
            return;
        }
        if (w == m_screen)
            return;
    }
}

void StatusHints::watchWindowForMoves()
{
    // Widgets hear of the pointer only when it crosses into them, which also happens when a
    // window opens under a pointer that has not moved. Only the window sees every move.
    if (QWindow *window = m_screen->windowHandle())
        window->installEventFilter(this);
}

bool StatusHints::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseMove:
        if ((!m_pointerMoved || m_newsHeld) && watched == m_screen->windowHandle()) {
            m_pointerMoved = true;
            m_newsHeld = false;
            watched->removeEventFilter(this);
            // The pointer may have entered its control before it moved.
            showHintAt(static_cast<QMouseEvent *>(event)->globalPosition());
        }
        break;
    case QEvent::Show:
        if (!m_pointerMoved && watched == m_screen)
            watchWindowForMoves();
        break;
    case QEvent::Enter:
        if (m_pointerMoved && !m_newsHeld) {
            const auto hint = m_hints.constFind(watched);
            if (hint != m_hints.constEnd())
                m_status->setText(*hint);
        }
        break;
    case QEvent::Leave:
        if (m_pointerMoved && !m_newsHeld && watched != m_screen && m_hints.contains(watched))
            showHintAt(QCursor::pos());
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace brisella
