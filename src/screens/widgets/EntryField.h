#pragma once

#include <QLineEdit>
#include <QString>

namespace brisella {

// A single-line field of the list screens. It holds at most maxLength characters typed,
// pasted or dropped: an insertion that would make the text longer is refused whole,
// never cut to fit. Enter moves the focus to the control set with setNextOnEnter (as Tab
// would, so a field reached this way has its text selected) and never acts by itself;
// characters set with setRefusedCharacters cannot be typed.
//
// Control characters that arrive with a paste become blanks: the field's text ends up as
// one line of a list file, where a line break would split the entry in two and a NUL
// would end the file early for every reader.
class EntryField : public QLineEdit
{
    Q_OBJECT
public:
    EntryField(const QString &objectName, int maxLength, QWidget *parent);

    int maxLength() const { return m_maxLength; }
    void setNextOnEnter(QWidget *next) { m_next = next; }
    void setRefusedCharacters(const QString &characters) { m_refused = characters; }

    // Replaces the text even when it is longer than maxLength (a normalised price can be);
    // the field then refuses only what would make it longer still.
    void replaceText(const QString &text);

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
