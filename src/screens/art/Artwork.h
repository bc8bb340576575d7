#pragma once

#include "look/Scale.h"

#include "screens/art/Badge.h"

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>
#include <QStringList>

class QPainter;

// The program's own pictures, drawn with QPainter so they stay sharp at any size and carry
// their words as real text. Category photos are colour emoji on a soft gradient.
namespace brisella::art {

// The font at its pixel size, or smaller down to the smallest size, until the words fit the room.
QFont shrinkToFit(QFont font, const QString &words, qreal room, int smallestPixelSize);
// Words in the painter's font over a soft shadow `offset` pixels down and right, black of the
// given opacity: the titles, banners and keys of every screen.
void paintShadowedText(QPainter &painter, const QRectF &area, int flags, const QString &words, QColor colour,
                       qreal offset, int shadowAlpha);

// How an instruction line looks on each screen that has one: its backing, the information
// badge at its left and the words beside it.
struct InstructionStyle
{
    enum class Backing { None, PaleStrip, WhiteBand };
    QFont font;
    Backing backing = Backing::None;
    qreal badgeMargin = 0;  // above and below the badge
    qreal largestBadge = 0; // the badge's largest side; 0: as tall as the margins allow
    qreal inset = 0;        // from the left edge to the badge
    qreal gap = 0;          // from the badge to the words
    qreal rightInset = 0;   // from the words to the right edge
    qreal textMargin = 0;   // above and below the words
    bool wrap = false;
    int smallestPixelSize = 0; // long words shrink down to this size; 0: they never shrink
};
// The instructions of the list editors and the settings screens: small words on a white band.
InstructionStyle listInstructionStyle();
// An information badge and the words beside it: the instructions at the top of the work screens.
void paintInstructions(QPainter &painter, const QRectF &area, const QString &words, const InstructionStyle &style);
// What the instructions need to show their lines whole at the style's font, each line on its
// own (not wrapped).
look::MeasuredSize instructionsSize(const QString &words, const InstructionStyle &style);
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
// The launcher's two pictures: the price lists (pasta and a glass of wine on a warm tile, also
// the program's icon) and the orders at the till.
void paintPriceListsPhoto(QPainter &painter, const QRectF &area);
void paintOrdersPhoto(QPainter &painter, const QRectF &area);
// A strip with words in white capitals.
void paintBanner(QPainter &painter, const QRectF &area, const QString &words, QColor fill, int pixelSize);
// Words as a title, with a soft shadow.
void paintTitle(QPainter &painter, const QRectF &area, const QString &words, int pixelSize, QColor colour,
                Qt::Alignment alignment = Qt::AlignCenter);
// A photo of the tint at the left and the heading words beside it: the tops of the pick screens.
void paintPickHeading(QPainter &painter, const QRectF &area, const QString &words, const QString &emoji, QColor tint);
// A white card: a photo at each end and the words between them, as large as they fit: the
// tops of the list editors.
void paintListHeader(QPainter &painter, const QRectF &area, const QString &words, const QString &leftEmoji,
                     QColor leftTint, const QString &rightEmoji, QColor rightTint);
// The list header at the given width and height, wider only where its words would not fit
// even at their smallest size.
look::MeasuredSize listHeaderSize(const QString &words, qreal width, qreal height);
// A heading in large words and the points under it, each after an orange dot.
void paintHeadingWithPoints(QPainter &painter, const QRectF &area, const QString &heading, const QStringList &points);
look::MeasuredSize headingWithPointsSize(const QString &heading, const QStringList &points);
// Padlock, heading and a few lines: the pictures at the top of the password screens.
void paintPadlockLogo(QPainter &painter, const QRectF &area, const QString &heading, const QStringList &lines);

// The information screen's picture: the orange badge and heading, then the product's
// name, version and a few lines leading to the e-mail link below it.
void paintInformationPicture(QPainter &painter, const QRectF &area, const QString &version);
// The credits: a portrait, the © sign with the maker's name, the web address and the two
// desktop systems the program runs on.
void paintCreditsPicture(QPainter &painter, const QRectF &area, const QString &maker, const QString &webAddress);

// What the pictures above need to show their words whole, in design pixels: the design sizes
// that picture buttons and painted pictures ask their layouts for.
look::MeasuredSize wordButtonSize(const QString &emoji, const QString &words, int pixelSize, qreal height);
look::MeasuredSize captionedSize(const QString &word, qreal height);
look::MeasuredSize bannerSize(const QString &words, int pixelSize, qreal height);
look::MeasuredSize titleSize(const QString &words, int pixelSize);
// The pick screens' heading at the given height.
look::MeasuredSize pickHeadingSize(const QString &words, qreal height);
// The padlock picture and the icon heading at the given width or height; the information and
// credits pictures at the width or height their window gives them.
look::MeasuredSize padlockLogoSize(const QString &heading, const QStringList &lines, qreal width);
look::MeasuredSize iconHeadingSize(const QString &heading, qreal height);
look::MeasuredSize informationPictureSize(const QString &version, qreal width);
look::MeasuredSize creditsPictureSize(const QString &maker, const QString &webAddress, qreal height);

// The emoji and the two gradient colours of a category's photo, by category key.
QString categoryEmoji(const QString &key);
QColor categoryTint(const QString &key);

} // namespace brisella::art
