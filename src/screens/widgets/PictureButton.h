#pragma once

#include <QAbstractButton>

#include <functional>

namespace brisella {

// A picture used as a button: drawn by a painting function, with the hand cursor, a light
// hover and press effect, and the picture's words as its accessible name so that screen
// readers and automation find every command by what it says.
class PictureButton : public QAbstractButton
{
    Q_OBJECT
public:
    using Painter = std::function<void(QPainter &, const QRectF &)>;

    PictureButton(const QString &objectName, const QString &accessibleName, Painter painter, QWidget *parent);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    Painter m_painter;
    bool m_hovered = false;
    // The focus mark shows only when the keyboard brought the focus here, not when a
    // window hands its first focus to the picture.
    bool m_keyboardFocus = false;
};

} // namespace brisella
