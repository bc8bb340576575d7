#include "screens/frame/ScreenWindows.h"

#include "look/Look.h"
#include "screens/frame/StrayClickGuard.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>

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

qreal fixedWindowScale(const QWidget *window, QSize designSize)
{
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return 1.0;
    const QSize available = screen->availableGeometry().size();
    // Room for the title bar and borders the window manager adds around the window.
    const QSize room = available - QSize(16, 48);
    const qreal display = look::fitScale(available, look::kDesignDesktop);
    const qreal fit = qMin(qreal(room.width()) / designSize.width(), qreal(room.height()) / designSize.height());
    return qMin(display, fit);
}

void scaleFixedWindow(QWidget *window, QSize designSize)
{
    const qreal scale = fixedWindowScale(window, designSize);
    look::applyScale(window, scale);
    window->setFixedSize(qRound(designSize.width() * scale), qRound(designSize.height() * scale));
}

DesktopFrame::DesktopFrame(QWidget *window)
    : m_window(window), m_scrollArea(new QScrollArea(window)), m_container(new QWidget)
{
    m_container->setObjectName(QStringLiteral("panContainer"));
    m_scrollArea->setObjectName(QStringLiteral("scrContainer"));
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    m_scrollArea->setWidgetResizable(true);
    m_scrollArea->setFocusPolicy(Qt::NoFocus);
    // The window's gradient shows through: neither the area nor its panel paints a background.
    m_scrollArea->setAutoFillBackground(false);
    m_scrollArea->viewport()->setAutoFillBackground(false);
    m_scrollArea->setWidget(m_container);
    // setWidget() asks the panel to fill its background; it must stay see-through.
    m_container->setAutoFillBackground(false);
    m_scrollArea->resize(window->size());
}

void DesktopFrame::fit()
{
    m_scrollArea->setGeometry(m_window->rect());
    // The scale follows the whole window, not the room the scroll bars leave, so that a scroll
    // bar coming or going never changes the scale back and forth.
    const qreal scale = look::fitScale(m_window->size(), kContentSize);
    if (!m_scaled || qAbs(scale - look::scaleOf(m_window)) > 0.005) {
        m_scaled = true;
        look::applyScale(m_window, scale);
        // Every control gets its new size at once, so that a click lands on what the screen
        // shows from the first moment.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }
}

MaximisedScreen::MaximisedScreen(const QString &objectName, const QString &caption, QWidget *parent)
    : BackgroundWindow<QWidget>(parent, Qt::Window), m_frame(this)
{
    setObjectName(objectName);
    setWindowTitle(caption);
    // The font of every control that has none of its own, scaled with the window.
    setFont(look::roleFont(look::FontRole::Body));
    setMinimumSize(640, 480);
    resize(kContentSize);
    StrayClickGuard::install();
}

void MaximisedScreen::resizeEvent(QResizeEvent *event)
{
    m_frame.fit();
    QWidget::resizeEvent(event);
}

void MaximisedScreen::keyPressEvent(QKeyEvent *event)
{
    if (!pressFocusedButton(this, event))
        QWidget::keyPressEvent(event);
}

FixedWindow::FixedWindow(const QString &objectName, const QString &caption, QSize clientSize, QWidget *parent)
    : BackgroundWindow<QWidget>(parent, fixedWindowFlags()), m_designSize(clientSize)
{
    setObjectName(objectName);
    setWindowTitle(caption);
    // The font of every control that has none of its own, scaled with the window.
    setFont(look::roleFont(look::FontRole::Body));
    setFixedSize(clientSize);
    StrayClickGuard::install();
}

void FixedWindow::setVisible(bool visible)
{
    // Scaled before Qt lays the window out to show it, so that the first layout, and the
    // fonts it measures, are those of the scale it is shown at.
    if (visible && !m_scaled) {
        m_scaled = true;
        scaleFixedWindow(this, m_designSize);
    }
    BackgroundWindow<QWidget>::setVisible(visible);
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
