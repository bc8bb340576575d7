#pragma once

#include <QColor>
#include <QRectF>
#include <QString>
#include <QStringList>

class QPainter;

// The program's own pictures, drawn with QPainter so they stay sharp at any size and carry
// their words as real text. Category photos are colour emoji on a soft gradient.
namespace brisella::art {

enum class Icon { Info, Help, Copyright, Exit, Table, Padlock, Back };

// A round badge with a white symbol.
void paintIcon(QPainter &painter, const QRectF &area, Icon icon);
// A white card with an icon and its word underneath ("Guida", "Esci").
void paintCaptionedIcon(QPainter &painter, const QRectF &area, Icon icon, const QString &word);
// A white card with an emoji and its word underneath: the command pictures of the work screens.
void paintCaptionedEmoji(QPainter &painter, const QRectF &area, const QString &emoji, const QString &word);

// A rounded button face: an optional emoji at the left, then the words, on a soft gradient.
void paintWordButton(QPainter &painter, const QRectF &area, const QString &emoji, const QString &words, QColor fill,
                     QColor text, int pixelSize);

// A rounded "photograph": one or two emoji on a gradient.
void paintPhoto(QPainter &painter, const QRectF &area, const QString &emoji, QColor top, QColor bottom,
                const QString &secondEmoji = QString());
// A strip with words in white capitals.
void paintBanner(QPainter &painter, const QRectF &area, const QString &words, QColor fill, int pixelSize);
// Words as a title, with a soft shadow.
void paintTitle(QPainter &painter, const QRectF &area, const QString &words, int pixelSize, QColor colour,
                Qt::Alignment alignment = Qt::AlignCenter);
// Padlock, heading and a few lines: the pictures at the top of the password screens.
void paintPadlockLogo(QPainter &painter, const QRectF &area, const QString &heading, const QStringList &lines);

// The emoji and the two gradient colours of a category's photo, by category key.
QString categoryEmoji(const QString &key);
QColor categoryTint(const QString &key);

} // namespace brisella::art
