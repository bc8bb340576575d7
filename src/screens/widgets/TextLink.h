#pragma once

#include <QLabel>

class QAbstractButton;

namespace brisella {

// An underlined text that acts as a link: dark blue at rest, orange while the mouse button
// is held on it (or on the icon beside it), dark blue again before its action runs. It is
// a touch target: at least as large as a finger needs, its words centred in its height.
class TextLink : public QLabel
{
    Q_OBJECT
public:
    TextLink(const QString &objectName, const QString &text, const QFont &font, QWidget *parent);

    // The icon beside the link shares its press, release and click.
    void attachIcon(QAbstractButton *icon);

    void setPressedLook(bool pressed);

Q_SIGNALS:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void activate();
    void applyLook();

    bool m_pressedLook = false;
    // A click is a press and a release on the link; a release alone (its press went to a
    // window that has gone since) is no click.
    bool m_mouseDown = false;
};

} // namespace brisella
