#include "screens/frame/StrayClickGuard.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>
#include <QWindow>

namespace brisella {

StrayClickGuard::StrayClickGuard(QObject *parent) : QObject(parent)
{}

void StrayClickGuard::install()
{
    QCoreApplication *application = QCoreApplication::instance();
    if (!application || application->findChild<StrayClickGuard *>(QString(), Qt::FindDirectChildrenOnly))
        return;
    application->installEventFilter(new StrayClickGuard(application));
}

bool StrayClickGuard::isStrayPress(QWindow *window, const QMouseEvent *press) const
{
    // A screen that has been hidden takes no click, whatever the platform still sends it.
    if (!window->isVisible())
        return true;
    if (!m_hasPress || m_pressWindow == window)
        return false;
    const QStyleHints *hints = QGuiApplication::styleHints();
    const quint64 interval = static_cast<quint64>(hints->mouseDoubleClickInterval());
    if (press->timestamp() < m_pressTime || press->timestamp() - m_pressTime >= interval)
        return false;
    return (press->globalPosition() - m_pressPosition).manhattanLength() <= hints->mouseDoubleClickDistance();
}

bool StrayClickGuard::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick && type != QEvent::MouseButtonRelease)
        return false;
    // Only the window's own copy: the widget inside gets it from there, so the decision
    // is taken once per press.
    if (watched->isWidgetType() || !watched->isWindowType())
        return false;
    auto *window = static_cast<QWindow *>(watched);
    // Menus and drop-down lists open on a press and take its release by design.
    if (window->type() == Qt::Popup)
        return false;
    const auto *mouse = static_cast<const QMouseEvent *>(event);

    switch (type) {
    case QEvent::MouseButtonPress:
        if (isStrayPress(window, mouse)) {
            m_dropping = true;
            return true;
        }
        m_dropping = false;
        m_hasPress = true;
        m_pressWindow = window;
        m_pressPosition = mouse->globalPosition();
        m_pressTime = mouse->timestamp();
        return false;
    case QEvent::MouseButtonDblClick:
        return m_dropping;
    default:
        return m_dropping || (m_hasPress && m_pressWindow != window);
    }
}

} // namespace brisella
