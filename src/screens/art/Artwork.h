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

// A round badge with a white symbol, in the icon's own colour or in the one given.
void paintIcon(QPainter &painter, const QRectF &area, Icon icon);
void paintIcon(QPainter &painter, const QRectF &area, Icon icon, QColor badge);
// A badge with a heading beside it: the tops of the help and information screens.
void paintIconHeading(QPainter &painter, const QRectF &area, Icon icon, const QString &heading, QColor headingColour);
// A sheet with a turned-down corner and a red band with the letters PDF.
void paintPdfIcon(QPainter &painter, const QRectF &area);
// One emoji filling the area: the envelope and the globe beside the links.
void paintEmoji(QPainter &painter, const QRectF &area, const QString &emoji);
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

// The information screen's picture: the orange badge and heading, then the product's
// name, version and a few lines leading to the e-mail link below it.
void paintInformationPicture(QPainter &painter, const QRectF &area, const QString &version);
// The credits: a portrait, the © sign with the maker's name, the web address and the two
// desktop systems the program runs on.
void paintCreditsPicture(QPainter &painter, const QRectF &area, const QString &maker, const QString &webAddress);

// The emoji and the two gradient colours of a category's photo, by category key.
QString categoryEmoji(const QString &key);
QColor categoryTint(const QString &key);

} // namespace brisella::art
