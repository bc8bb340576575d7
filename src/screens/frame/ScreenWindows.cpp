#include "screens/frame/ScreenWindows.h"

#include "look/Look.h"
#include "screens/frame/StrayClickGuard.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>

namespace brisella {

void WindowBackground::set(QColor top, QColor bottom)
{
    m_top = top;
    m_bottom = bottom;
}

void WindowBackground::paint(QWidget *window) const
{
    QPainter painter(window);
    QLinearGradient gradient(0, 0, 0, window->height());
    gradient.setColorAt(0.0, m_top);
    gradient.setColorAt(1.0, m_bottom);
    painter.fillRect(window->rect(), gradient);
}

Qt::WindowFlags fixedWindowFlags(Qt::WindowType type, const QString &platform)
{
    if (platform == QStringLiteral("xcb"))
        return type | Qt::CustomizeWindowHint;
    return type | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
}

bool pressFocusedButton(QWidget *window, QKeyEvent *event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        return false;
    if (!event->isAutoRepeat()) {
        auto *button = qobject_cast<QAbstractButton *>(window->focusWidget());
        if (button && button->isEnabled() && button->isVisible())
            button->click();
    }
    event->accept();
    return true;
}

void centreOnScreen(QWidget *window)
{
    QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    QRect frame = window->frameGeometry();
    frame.moveCenter(available.center());
    window->move(frame.topLeft());
}

DesktopFrame::DesktopFrame(QWidget *window) : m_window(window), m_container(new QWidget(window))
{
    m_container->setObjectName(QStringLiteral("panContainer"));
    m_container->resize(kContentSize);
}

void DesktopFrame::placeContainer()
{
    // Centred when the desktop is larger; pinned to the top left when it is smaller, so the
    // commands at the top never slide out of reach.
    const int x = qMax(0, (m_window->width() - kContentSize.width()) / 2);
    const int y = qMax(0, (m_window->height() - kContentSize.height()) / 2);
    m_container->move(x, y);
}

MaximisedScreen::MaximisedScreen(const QString &objectName, const QString &caption, QWidget *parent)
    : BackgroundWindow<QWidget>(parent, Qt::Window), m_frame(this)
{
    setObjectName(objectName);
    setWindowTitle(caption);
    setMinimumSize(640, 480);
    resize(kContentSize);
    StrayClickGuard::install();
}

void MaximisedScreen::resizeEvent(QResizeEvent *event)
{
    m_frame.placeContainer();
    QWidget::resizeEvent(event);
}

void MaximisedScreen::keyPressEvent(QKeyEvent *event)
{
    if (!pressFocusedButton(this, event))
        QWidget::keyPressEvent(event);
}

FixedWindow::FixedWindow(const QString &objectName, const QString &caption, QSize clientSize, QWidget *parent)
    : BackgroundWindow<QWidget>(parent, fixedWindowFlags())
{
    setObjectName(objectName);
    setWindowTitle(caption);
    setFixedSize(clientSize);
    StrayClickGuard::install();
}

void FixedWindow::showEvent(QShowEvent *event)
{
    centreOnScreen(this);
    QWidget::showEvent(event);
}

void FixedWindow::keyPressEvent(QKeyEvent *event)
{
    if (!pressFocusedButton(this, event))
        QWidget::keyPressEvent(event);
}

} // namespace brisella
