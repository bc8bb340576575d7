#include "screens/widgets/EntryField.h"

#include "core/OrderArchive.h"
#include "core/TextHelpers.h"
#include "core/Windows1252.h"

#include <QKeyEvent>
#include <QPointer>
#include <QValidator>

#include <algorithm>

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

// Units of the first `characters` characters of text (a surrogate pair is one character).
qsizetype unitsOfCharacters(QStringView text, qsizetype characters)
{
    qsizetype units = 0;
    for (qsizetype n = 0; n < characters && units < text.size(); ++n)
        units += text[units].isHighSurrogate() && units + 1 < text.size() && text[units + 1].isLowSurrogate() ? 2 : 1;
    return units;
}

// An edit that made the text too long, with its insertion cut to the room left.
struct Fitted
{
    QString text;
    qsizetype cursor = 0;   // just after what was kept of the insertion
    qsizetype inserted = 0; // characters the edit brought
    qsizetype kept = 0;     // of those, the ones that fit
};

// The insertion is what stands between the start and the end that the text shares with the
// text before the edit; whatever it replaced is gone either way.
Fitted fitInsertion(const QString &text, const QString &before, qsizetype maxLength)
{
    qsizetype head = 0;
    while (head < text.size() && head < before.size() && text[head] == before[head])
        ++head;
    if (head > 0 && text[head - 1].isHighSurrogate())
        --head;
    qsizetype tail = 0;
    while (tail < text.size() - head && tail < before.size() - head
           && text[text.size() - 1 - tail] == before[before.size() - 1 - tail])
        ++tail;
    if (tail > 0 && text[text.size() - tail].isLowSurrogate())
        --tail;
    const QStringView start = QStringView(text).first(head);
    const QStringView end = QStringView(text).last(tail);
    const QStringView insertion = QStringView(text).sliced(head, text.size() - head - tail);
    const qsizetype room = std::max<qsizetype>(0, maxLength - characterCount(start) - characterCount(end));
    const QStringView kept = insertion.first(unitsOfCharacters(insertion, room));
    return {start.toString() + kept.toString() + end.toString(), head + kept.size(), characterCount(insertion),
            characterCount(kept)};
}

} // namespace

// QLineEdit's own maximum length cuts a long paste silently, counting UTF-16 units; this
// limit counts characters and says what it cut. A validator that calls a change Invalid
// makes the field undo that whole change, whatever its source, and one that changes the
// text has the field take the changed text. It compares with the text before the change, so
// a text that is already longer than the limit, or already holds characters that could not
// be typed, may still be shortened.
class EntryField::InsertionLimit : public QValidator
{
public:
    InsertionLimit(int maxLength, Overflow overflow, EntryField *field)
        : QValidator(field), m_maxLength(maxLength), m_overflow(overflow), m_field(field)
    {}

    State validate(QString &input, int &cursor) const override
    {
        for (QChar &c : input) {
            if (c.category() == QChar::Other_Control)
                c = u' ';
        }
        const qsizetype length = characterCount(input);
        QString cut;
        if (length > m_maxLength && length > characterCount(m_previous)) {
            if (m_overflow == Overflow::Refuse)
                return Invalid;
            const Fitted fitted = fitInsertion(input, m_previous, m_maxLength);
            // A key typed into a full field is simply not taken.
            if (fitted.inserted <= 1)
                return Invalid;
            cut = EntryField::cutMessage(m_maxLength, fitted.kept, fitted.inserted - fitted.kept);
            if (fitted.kept == 0) {
                tell(input, cut);
                return Invalid;
            }
            input = fitted.text;
            cursor = static_cast<int>(fitted.cursor);
        }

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
        if (message.isEmpty()) {
            if (!cut.isEmpty())
                tell({}, cut);
            return Acceptable;
        }
        tell(input, message);
        return Invalid;
    }

    void setPrevious(const QString &text) { m_previous = text; }
    bool storableOnly = false;
    bool tableNameOnly = false;

private:
    // The message box must not open inside the field's own edit, which is still under way
    // here: it goes out from the event loop. A refused text still in the field by then was
    // set by the program, which a validator cannot refuse, so there is nothing to tell (a
    // cut insertion, refused given as null, is always told).
    void tell(const QString &refused, const QString &message) const
    {
        QPointer<EntryField> field = m_field;
        QMetaObject::invokeMethod(
            m_field,
            [field, refused, message] {
                if (field && (refused.isNull() || field->text() != refused))
                    Q_EMIT field->insertionRefused(message);
            },
            Qt::QueuedConnection);
    }

    int m_maxLength;
    Overflow m_overflow;
    EntryField *m_field;
    QString m_previous;
};

EntryField::EntryField(const QString &objectName, int maxLength, QWidget *parent, Overflow overflow)
    : QLineEdit(parent), m_maxLength(maxLength), m_limit(new InsertionLimit(maxLength, overflow, this))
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

QString EntryField::cutMessage(int maxLength, qsizetype kept, qsizetype cut)
{
    const QString limit = QStringLiteral("Attenzione: il testo inserito è troppo lungo per il campo, che contiene al "
                                         "massimo %1 caratteri: ")
                              .arg(maxLength);
    if (kept == 0)
        return limit + QStringLiteral("il campo è già pieno e il testo non è stato inserito.");
    const QString keptText = kept == 1 ? QStringLiteral("è stato inserito il primo carattere")
                                       : QStringLiteral("sono stati inseriti i primi %1 caratteri").arg(kept);
    const QString cutText = cut == 1 ? QStringLiteral("l'ultimo carattere è stato tagliato")
                                     : QStringLiteral("gli altri %1 sono stati tagliati").arg(cut);
    return limit + keptText + QStringLiteral(" e ") + cutText + u'.';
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
        // One that no table name may hold goes on to be refused as a paste of it is, with a
        // word: a key that silently does nothing looks like a broken keyboard.
        if (!(m_limit->tableNameOnly && !refusedTableNameCharacters(typed).isEmpty())) {
            event->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

} // namespace brisella
