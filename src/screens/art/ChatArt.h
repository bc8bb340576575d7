#pragma once

#include "look/Scale.h"

#include <QColor>
#include <QRectF>
#include <QSizeF>
#include <QString>

class QPainter;

// The pictures of sending an order by chat, in the chat service's green and teal.
namespace brisella::art {

// Our sign for "send by chat": a round speech bubble with a telephone handset inside.
void paintChatPhone(QPainter &painter, const QRectF &box, QColor bubble, QColor handset);
// The banner at the top: teal, the words in white, the chat sign at both ends.
void paintChatBanner(QPainter &painter, const QRectF &area, const QString &words);
// The words over a field: dark blue, bold, after a short green mark.
void paintMarkedTitle(QPainter &painter, const QRectF &area, const QString &words);
// The send command: a green key with the chat sign and its words. Its corners stay close to
// those of the picture buttons' hover and press shading, which then fits it.
void paintSendKey(QPainter &painter, const QRectF &area, const QString &words);

// What the pictures above need to show their words whole at the given height, in design
// pixels: the words never run under the chat signs or past the key's edges.
look::MeasuredSize chatBannerSize(const QString &words, qreal height);
look::MeasuredSize markedTitleSize(const QString &words, qreal height);
look::MeasuredSize sendKeySize(const QString &words, qreal height);

} // namespace brisella::art
