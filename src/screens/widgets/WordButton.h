#pragma once

#include <QColor>
#include <QString>

class QWidget;

namespace brisella {

class PictureButton;

// How a word button looks: its face, the colour of its words, their size in design pixels
// and the button's height. The two kinds most screens use are named.
struct WordButtonStyle
{
    QColor fill;
    QColor ink;
    int pixelSize;
    qreal height;
};
// A strong command in the program's blue, white words.
WordButtonStyle primaryWordButton(int pixelSize, qreal height);
// A quiet command on the light grey face, dark words.
WordButtonStyle plainWordButton(int pixelSize, qreal height);

// A picture button showing an optional emoji and its words on a rounded face, as large as
// they need. A screen reader says `accessibleName`, or the words when it is empty.
PictureButton *makeWordButton(const QString &objectName, const QString &emoji, const QString &words,
                              const WordButtonStyle &style, QWidget *parent, const QString &accessibleName = QString());

} // namespace brisella
