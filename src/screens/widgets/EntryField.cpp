#include "EntryField.h"

#include <QKeyEvent>
#include <QValidator>

namespace brisella {

// QLineEdit's own maximum length cuts a long paste to fit; the list screens refuse it whole.
// A validator that calls a change Invalid makes the field undo that whole change, whatever
// its source. It compares with the text before the change, so a text that is already
// longer than the limit may still be shortened.
class EntryField::InsertionLimit : public QValidator
{
public:
    InsertionLimit(int maxLength, QObject *parent) : QValidator(parent), m_maxLength(maxLength) {}

    State validate(QString &input, int &) const override
    {
        for (QChar &c : input) {
            if (c.unicode() < 32)
                c = u' ';
        }
        if (input.size() > m_maxLength && input.size() > m_previous.size())
            return Invalid;
        return Acceptable;
    }

    void setPrevious(const QString &text) { m_previous = text; }

private:
    int m_maxLength;
    QString m_previous;
};

EntryField::EntryField(const QString &objectName, int maxLength, QWidget *parent)
    : QLineEdit(parent), m_maxLength(maxLength), m_limit(new InsertionLimit(maxLength, this))
{
    setObjectName(objectName);
    setValidator(m_limit);
    connect(this, &QLineEdit::textChanged, this, [this](const QString &text) { m_limit->setPrevious(text); });
}

void EntryField::replaceText(const QString &text)
{
    // Told first, so that the validator sees no growth and the field stays open to edits.
    m_limit->setPrevious(text);
    setText(text);
}

bool EntryField::moveOnEnter(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        return false;
    if (m_next)
        m_next->setFocus(Qt::TabFocusReason);
    event->accept();
    return true;
}

void EntryField::keyPressEvent(QKeyEvent *event)
{
    if (moveOnEnter(event))
        return;
    const QString typed = event->text();
    if (!m_refused.isEmpty() && typed.size() == 1 && m_refused.contains(typed.front())) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

} // namespace brisella
