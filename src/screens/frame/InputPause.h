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
        if (m_controls)
            m_controls->setEnabled(true);
        if (m_focus && m_focus->isEnabled() && m_focus->isVisible())
            m_focus->setFocus(Qt::OtherFocusReason);
    }

private:
    QPointer<QWidget> m_controls;
    QPointer<QWidget> m_focus;
};

} // namespace brisella
