#pragma once

#include <QLineEdit>
#include <QString>

namespace brisella {

// A single-line field of the list screens. It holds at most maxLength characters typed,
// pasted or dropped. A pasted or dropped text that would make it longer keeps its first
// characters that fit, and the user is told that the rest was cut (a name pasted from
// somewhere else is rarely meant to be lost whole); a field whose text must never be cut
// (a price: its first digits are another number) refuses such an insertion whole. A key
// typed into a full field does nothing, as in any field. Characters are counted as the
// list files count them, so an emoji is one. Enter moves the focus to the control set with
// setNextOnEnter (as Tab would, so a field reached this way has its text selected) and never
// acts by itself; characters set with setRefusedCharacters cannot be typed (in a field of
// table names, one that no table name may hold is named in a warning, as when pasted).
//
// Control characters that arrive with a paste become blanks: the field's text ends up as
// one line of a list file, where a line break would split the entry in two and a NUL
// would end the file early for every reader.
//
// A field can also refuse, whole and with a word to the user, an insertion that brings
// characters its text may not hold (setStorableOnly, setTableNameOnly): the field then
// emits insertionRefused with the message naming them, once control is back in the event
// loop, and the screen shows it.
class EntryField : public QLineEdit
{
    Q_OBJECT
public:
    // What becomes of a pasted or dropped text too long for the room left.
    enum class Overflow { KeepWhatFits, Refuse };

    EntryField(const QString &objectName, int maxLength, QWidget *parent, Overflow overflow = Overflow::KeepWhatFits);

    int maxLength() const { return m_maxLength; }
    void setNextOnEnter(QWidget *next) { m_next = next; }
    void setRefusedCharacters(const QString &characters) { m_refused = characters; }

    // Only characters that the Windows-1252 files can hold: anything else would be saved
    // as "?" and lost.
    void setStorableOnly(bool on);
    // None of the characters a table's name may not hold, since it becomes part of an
    // archive file name (\ / : * ? " < > |, control and invisible format characters).
    void setTableNameOnly(bool on);

    // Replaces the text even when it is longer than maxLength (a normalised price can be)
    // or holds characters the field would refuse (a name read from a file); the field then
    // refuses only what would make it longer still or bring more of those characters.
    void replaceText(const QString &text);

    // "Attenzione: il carattere … non può essere salvato …", naming the characters.
    static QString notStorableMessage(QStringView characters);
    // "Attenzione: il testo inserito è troppo lungo …": what was kept of an insertion that
    // did not fit in a field of maxLength characters, and how much of it was cut.
    static QString cutMessage(int maxLength, qsizetype kept, qsizetype cut);

Q_SIGNALS:
    void insertionRefused(const QString &message);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    // Enter handling shared with subclasses that filter keys their own way.
    bool moveOnEnter(QKeyEvent *event);

private:
    class InsertionLimit;

    int m_maxLength;
    QWidget *m_next = nullptr;
    QString m_refused;
    InsertionLimit *m_limit;
};

} // namespace brisella
