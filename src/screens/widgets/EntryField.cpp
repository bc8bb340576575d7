#include "screens/widgets/EntryField.h"

#include "core/OrderArchive.h"
#include "core/TextHelpers.h"
#include "core/Windows1252.h"

#include <QKeyEvent>
#include <QPointer>
#include <QValidator>

namespace brisella {

namespace {

// The characters of `text` that `offending` finds more often than in `before`: what an
// edit brought in, not what the field already held.
QString broughtIn(const QString &text, const QString &before, QString (*offending)(QStringView))
{
    const QString found = offending(text);
    if (found.isEmpty())
        return {};
    QString added;
    for (qsizetype i = 0; i < found.size();) {
        const qsizetype units =
            found[i].isHighSurrogate() && i + 1 < found.size() && found[i + 1].isLowSurrogate() ? 2 : 1;
        const QStringView character = QStringView(found).sliced(i, units);
        if (text.count(character) > before.count(character))
            added.append(character);
        i += units;
    }
    return added;
}

QString tableNameRefusals(QStringView text)
{
    return refusedTableNameCharacters(text);
}

QString storableRefusals(QStringView text)
{
    return charactersOutsideWindows1252(text);
}

} // namespace

// QLineEdit's own maximum length cuts a long paste to fit; the list screens refuse it whole.
// A validator that calls a change Invalid makes the field undo that whole change, whatever
// its source. It compares with the text before the change, so a text that is already
// longer than the limit, or already holds characters that could not be typed, may still be
// shortened.
class EntryField::InsertionLimit : public QValidator
{
public:
    InsertionLimit(int maxLength, EntryField *field) : QValidator(field), m_maxLength(maxLength), m_field(field) {}

    State validate(QString &input, int &) const override
    {
        for (QChar &c : input) {
            if (c.category() == QChar::Other_Control)
                c = u' ';
        }
        const qsizetype length = characterCount(input);
        if (length > m_maxLength && length > characterCount(m_previous))
            return Invalid;

        QString message;
        if (tableNameOnly) {
            const QString refused = broughtIn(input, m_previous, tableNameRefusals);
            if (!refused.isEmpty())
                message = tableNameRefusedMessage(refused);
        }
        if (message.isEmpty() && storableOnly) {
            const QString refused = broughtIn(input, m_previous, storableRefusals);
            if (!refused.isEmpty())
                message = EntryField::notStorableMessage(refused);
        }
        if (message.isEmpty())
            return Acceptable;
        tell(input, message);
        return Invalid;
    }

    void setPrevious(const QString &text) { m_previous = text; }
    bool storableOnly = false;
    bool tableNameOnly = false;

private:
    // The message box must not open inside the field's own edit, which is still under way
    // here: it goes out from the event loop. A text still in the field by then was set by
    // the program, which a validator cannot refuse, so there is nothing to tell.
    void tell(const QString &input, const QString &message) const
    {
        QPointer<EntryField> field = m_field;
        QMetaObject::invokeMethod(
            m_field,
            [field, input, message] {
                if (field && field->text() != input)
                    Q_EMIT field->insertionRefused(message);
            },
            Qt::QueuedConnection);
    }

    int m_maxLength;
    EntryField *m_field;
    QString m_previous;
};

EntryField::EntryField(const QString &objectName, int maxLength, QWidget *parent)
    : QLineEdit(parent), m_maxLength(maxLength), m_limit(new InsertionLimit(maxLength, this))
{
    setObjectName(objectName);
    setValidator(m_limit);
    connect(this, &QLineEdit::textChanged, this, [this](const QString &text) { m_limit->setPrevious(text); });
}

void EntryField::setStorableOnly(bool on)
{
    m_limit->storableOnly = on;
}

void EntryField::setTableNameOnly(bool on)
{
    m_limit->tableNameOnly = on;
}

QString EntryField::notStorableMessage(QStringView characters)
{
    const QString named = describeCharacters(characters);
    if (characterCount(characters) == 1)
        return QStringLiteral("Attenzione: il carattere ") + named
               + QStringLiteral(" non può essere salvato nei file del programma e non è stato inserito.");
    return QStringLiteral("Attenzione: i caratteri ") + named
           + QStringLiteral(" non possono essere salvati nei file del programma e non sono stati inseriti.");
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
