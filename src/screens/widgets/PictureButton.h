#pragma once

#include "look/Scale.h"

#include <QAbstractButton>

#include <functional>

namespace brisella {

// A picture used as a button: drawn by a painting function, with the hand cursor, a light
// hover and press effect, and the picture's words as its accessible name so that screen
// readers and automation find every command by what it says.
//
// The painting function draws in design pixels: the button hands it its area divided by the
// window's scale and scales the painter, so words and pictures grow with the window. The
// size the picture needs to show its words whole, in design pixels, is its design size; the
// button never asks for less, nor for less than a finger needs.
class PictureButton : public QAbstractButton
{
    Q_OBJECT
public:
    using Painter = std::function<void(QPainter &, const QRectF &)>;

    PictureButton(const QString &objectName, const QString &accessibleName, Painter painter, QWidget *parent);

    // What the picture needs, in design pixels (art's measuring functions tell it).
    void setDesignSize(QSizeF designSize);
    // Measured when the layout first asks, so a screen made but not shown measures nothing.
    void setDesignSize(const look::MeasuredSize &designSize);
    QSizeF designSize() const { return m_designSize.value(); }

    // Makes this picture one more place to click for `command` (a tile's label strip under
    // its photo): a click here clicks `command`, while the keyboard and screen readers meet
    // the command once, as `command`: this part takes no focus and is left out of the
    // accessible tree.
    void setPartOf(PictureButton *command);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    Painter m_painter;
    look::MeasuredSize m_designSize{[] { return QSizeF(64, 64); }};
    bool m_hovered = false;
    // The focus mark shows only when the keyboard brought the focus here, not when a
    // window hands its first focus to the picture.
    bool m_keyboardFocus = false;
};

} // namespace brisella
