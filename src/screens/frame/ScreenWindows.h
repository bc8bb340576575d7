#pragma once

#include "look/Look.h"
#include "look/Scale.h"

#include <QColor>
#include <QGuiApplication>
#include <QWidget>

class QScrollArea;

namespace brisella {

// The one way a window paints its background: a vertical gradient between two colours, the
// program's blue to white unless the window asks for others.
class WindowBackground
{
public:
    void set(QColor top, QColor bottom);
    void paint(QWidget *window) const;

private:
    QColor m_top = look::steelBlue();
    QColor m_bottom = Qt::white;
};

// Every window base (maximised, fixed and modal screens) is one of these over its Qt class:
// the window paints its WindowBackground from its paintEvent.
template <typename Base>
class BackgroundWindow : public Base
{
public:
    using Base::Base;

    // The window's background: a vertical gradient between the two colours.
    void setBackground(QColor top, QColor bottom)
    {
        m_background.set(top, bottom);
        this->update();
    }

protected:
    void paintEvent(QPaintEvent *) override { m_background.paint(this); }

private:
    WindowBackground m_background;
};

// What every screen that fills the desktop looks like, persistent or opened modally: one
// panel `panContainer` that the screen lays out and that fills the window. The window takes
// the scale at which the design desktop fills it, so its words, pictures and touch targets
// grow with the display; below the smallest scale the panel keeps the size at which
// everything fits and scrolls inside the window instead of cutting anything off. The window
// calls fit() from its resizeEvent.
class DesktopFrame
{
public:
    static constexpr QSize kContentSize = look::kDesignDesktop;

    explicit DesktopFrame(QWidget *window);

    QWidget *container() const { return m_container; }
    void fit();

private:
    QWidget *m_window;
    QScrollArea *m_scrollArea;
    QWidget *m_container;
    bool m_scaled = false;
};

// A screen that fills the desktop: the window is maximised with the usual title-bar
// buttons and its content sits on the panel of a DesktopFrame.
class MaximisedScreen : public BackgroundWindow<QWidget>
{
    Q_OBJECT
public:
    static constexpr QSize kContentSize = DesktopFrame::kContentSize;

    MaximisedScreen(const QString &objectName, const QString &caption, QWidget *parent = nullptr);

    QWidget *container() const { return m_frame.container(); }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    DesktopFrame m_frame;
};

// A small window of fixed size: centred on the screen, not resizable, no title-bar buttons.
// Its size, given in design pixels, is scaled once to the display it opens on when it is
// first shown: with the display's scale, but never larger than the display.
class FixedWindow : public BackgroundWindow<QWidget>
{
    Q_OBJECT
public:
    FixedWindow(const QString &objectName, const QString &caption, QSize clientSize, QWidget *parent = nullptr);

    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QSize m_designSize;
    bool m_scaled = false;
};

// The scale of a fixed window of the design size on the display the window is on: the scale
// of a maximised screen there, made smaller where the window would not fit the display.
qreal fixedWindowScale(const QWidget *window, QSize designSize);
// Scales a fixed window to its display and fixes its size.
void scaleFixedWindow(QWidget *window, QSize designSize);

// Window flags of a fixed window without title-bar buttons, of the given type (a window, or
// a dialog for modal screens), as the windowing platform honours them: Windows draws a
// caption without buttons when asked, while X11 window managers such as Openbox draw their
// buttons on every title bar they draw (they read the program's wish for no close or
// minimise button as advice at most), so there the window asks for no title bar at all.
Qt::WindowFlags fixedWindowFlags(Qt::WindowType type = Qt::Window,
                                 const QString &platform = QGuiApplication::platformName());

// Enter and the keypad's Enter press the button, picture or tile that has the focus, as the
// space bar does. Buttons leave these keys to their window, and a control with a rule of its
// own for Enter (a field, a pick list) takes the key before it gets here. A held key
// repeats nothing: the next screen's focused button is not pressed by the same key.
// Returns whether the key was taken.
bool pressFocusedButton(QWidget *window, QKeyEvent *event);

// Centres a window on the screen it will appear on.
void centreOnScreen(QWidget *window);

} // namespace brisella
