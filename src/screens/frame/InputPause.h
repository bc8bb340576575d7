#pragma once

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace brisella {

// Holds a screen's controls while a printer answers: the window keeps painting, nothing can be
// typed or pressed meanwhile, and once the answer is in the controls take input again with the
// focus back where it was, so a cashier on the keyboard goes on from the same button.
class InputPause
{
public:
    explicit InputPause(QWidget *controls) : m_controls(controls), m_focus(QApplication::focusWidget())
    {
        controls->setEnabled(false);
    }

    void resume()
    {
        // Each pointer read once: a widget gone meanwhile is null here, and nothing else.
        if (QWidget *controls = m_controls.data(); controls != nullptr)
            controls->setEnabled(true);
        QWidget *focus = m_focus.data();
        if (focus != nullptr && focus->isEnabled() && focus->isVisible())
            focus->setFocus(Qt::OtherFocusReason);
    }

private:
    QPointer<QWidget> m_controls;
    QPointer<QWidget> m_focus;
};

} // namespace brisella
