#include "screens/art/Artwork.h"

#include "look/Look.h"

#include <QFontMetricsF>
#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace brisella::art {

namespace {

QFont pixelFont(const QString &family, qreal pixelSize, bool bold)
{
    QFont f(family);
    f.setPixelSize(qMax(1, qRound(pixelSize)));
    f.setBold(bold);
    return f;
}

void drawEmoji(QPainter &painter, const QRectF &area, const QString &emoji, qreal pixelSize)
{
    painter.setFont(look::emojiFont(qMax(1, qRound(pixelSize))));
    painter.setPen(Qt::black);
    painter.drawText(area, Qt::AlignCenter, emoji);
}

QColor badgeColour(Icon icon)
{
    switch (icon) {
    case Icon::Info:
        return QColor(0x1E, 0x7F, 0xD0);
    case Icon::Help:
        return QColor(0x2E, 0x9E, 0x5B);
    case Icon::Copyright:
        return QColor(0x6B, 0x7B, 0x8C);
    case Icon::Exit:
        return QColor(0xD0, 0x3B, 0x2F);
    case Icon::Table:
        return QColor(0xB0, 0x7A, 0x3E);
    case Icon::Padlock:
        return QColor(0xE0, 0xA4, 0x1A);
    case Icon::Back:
        return QColor(0x23, 0x5F, 0x9C);
    }
    return Qt::gray;
}

void paintPadlockShape(QPainter &painter, const QRectF &box, QColor body)
{
    const qreal w = box.width();
    const qreal h = box.height();
    QPen shackle(QColor(0x8A, 0x96, 0xA3), w * 0.12, Qt::SolidLine, Qt::RoundCap);
    painter.setPen(shackle);
    painter.setBrush(Qt::NoBrush);
    const QRectF arc(box.left() + w * 0.22, box.top(), w * 0.56, h * 0.7);
    QPainterPath shacklePath;
    shacklePath.moveTo(arc.left(), box.top() + h * 0.48);
    shacklePath.lineTo(arc.left(), arc.center().y());
    shacklePath.arcTo(arc, 180, -180);
    shacklePath.lineTo(arc.right(), box.top() + h * 0.48);
    painter.drawPath(shacklePath);
    const QRectF bodyRect(box.left() + w * 0.08, box.top() + h * 0.42, w * 0.84, h * 0.58);
    QLinearGradient shine(bodyRect.topLeft(), bodyRect.bottomLeft());
    shine.setColorAt(0.0, body.lighter(130));
    shine.setColorAt(1.0, body.darker(115));
    painter.setPen(QPen(body.darker(140), qMax(1.0, w * 0.02)));
    painter.setBrush(shine);
    painter.drawRoundedRect(bodyRect, w * 0.1, w * 0.1);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x4A, 0x3A, 0x10));
    const QPointF hole(bodyRect.center().x(), bodyRect.top() + bodyRect.height() * 0.42);
    painter.drawEllipse(hole, w * 0.07, w * 0.07);
    painter.drawRect(QRectF(hole.x() - w * 0.03, hole.y(), w * 0.06, bodyRect.height() * 0.3));
}

} // namespace

void paintIcon(QPainter &painter, const QRectF &area, Icon icon)
{
    paintIcon(painter, area, icon, badgeColour(icon));
}

void paintIcon(QPainter &painter, const QRectF &area, Icon icon, QColor colour)
{
    const qreal side = qMin(area.width(), area.height());
    const QRectF circle(area.center().x() - side / 2 + 1, area.center().y() - side / 2 + 1, side - 2, side - 2);
    QRadialGradient fill(circle.center() - QPointF(side * 0.15, side * 0.2), side * 0.75);
    fill.setColorAt(0.0, colour.lighter(135));
    fill.setColorAt(1.0, colour.darker(110));
    painter.setPen(QPen(Qt::white, qMax(1.5, side * 0.05)));
    painter.setBrush(fill);
    painter.drawEllipse(circle);

    painter.setPen(Qt::white);
    painter.setBrush(Qt::white);
    switch (icon) {
    case Icon::Info:
        painter.setFont(pixelFont(QStringLiteral("DejaVu Serif"), side * 0.62, true));
        painter.drawText(circle, Qt::AlignCenter, QStringLiteral("i"));
        break;
    case Icon::Help:
        painter.setFont(pixelFont(QStringLiteral("Verdana"), side * 0.6, true));
        painter.drawText(circle, Qt::AlignCenter, QStringLiteral("?"));
        break;
    case Icon::Copyright:
        painter.setFont(pixelFont(QStringLiteral("Verdana"), side * 0.62, true));
        painter.drawText(circle, Qt::AlignCenter, QStringLiteral("\u00A9"));
        break;
    case Icon::Exit: {
        // The power symbol: an open ring and a bar.
        const qreal r = side * 0.24;
        QPen pen(Qt::white, side * 0.09, Qt::SolidLine, Qt::RoundCap);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        const QRectF ring(circle.center().x() - r, circle.center().y() - r + side * 0.04, 2 * r, 2 * r);
        painter.drawArc(ring, 120 * 16, -240 * 16);
        painter.drawLine(QPointF(circle.center().x(), circle.center().y() - side * 0.28),
                         QPointF(circle.center().x(), circle.center().y() + side * 0.02));
        break;
    }
    case Icon::Table: {
        painter.setPen(Qt::NoPen);
        const QPointF c = circle.center();
        painter.drawRoundedRect(QRectF(c.x() - side * 0.3, c.y() - side * 0.14, side * 0.6, side * 0.1), 2, 2);
        painter.drawRect(QRectF(c.x() - side * 0.24, c.y() - side * 0.05, side * 0.06, side * 0.3));
        painter.drawRect(QRectF(c.x() + side * 0.18, c.y() - side * 0.05, side * 0.06, side * 0.3));
        break;
    }
    case Icon::Padlock:
        paintPadlockShape(painter, circle.adjusted(side * 0.25, side * 0.2, -side * 0.25, -side * 0.22), Qt::white);
        break;
    case Icon::Back: {
        QPen pen(Qt::white, side * 0.09, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        painter.setPen(pen);
        const QPointF c = circle.center();
        painter.drawLine(QPointF(c.x() + side * 0.22, c.y()), QPointF(c.x() - side * 0.2, c.y()));
        painter.drawLine(QPointF(c.x() - side * 0.2, c.y()), QPointF(c.x() - side * 0.02, c.y() - side * 0.17));
        painter.drawLine(QPointF(c.x() - side * 0.2, c.y()), QPointF(c.x() - side * 0.02, c.y() + side * 0.17));
        break;
    }
    }
}

void paintCaptionedIcon(QPainter &painter, const QRectF &area, Icon icon, const QString &word)
{
    painter.setPen(QPen(look::panelBorder(), 1.0));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(area.adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    const qreal textHeight = area.height() * 0.3;
    const QRectF iconArea(area.left(), area.top() + area.height() * 0.08, area.width(),
                          area.height() - textHeight - area.height() * 0.08);
    paintIcon(painter, iconArea.adjusted(iconArea.width() * 0.2, 2, -iconArea.width() * 0.2, -2), icon);
    painter.setPen(look::textDark());
    painter.setFont(pixelFont(QStringLiteral("Verdana"), textHeight * 0.6, true));
    painter.drawText(QRectF(area.left(), area.bottom() - textHeight - 2, area.width(), textHeight), Qt::AlignCenter,
                     word);
}

void paintCaptionedEmoji(QPainter &painter, const QRectF &area, const QString &emoji, const QString &word)
{
    painter.setPen(QPen(look::panelBorder(), 1.0));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(area.adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    const qreal textHeight = area.height() * 0.3;
    const QRectF emojiArea(area.left(), area.top() + 2, area.width(), area.height() - textHeight - 2);
    drawEmoji(painter, emojiArea, emoji, emojiArea.height() * 0.62);
    painter.setPen(look::textDark());
    painter.setFont(pixelFont(QStringLiteral("Verdana"), textHeight * 0.6, true));
    painter.drawText(QRectF(area.left(), area.bottom() - textHeight - 2, area.width(), textHeight), Qt::AlignCenter,
                     word);
}

void paintWordButton(QPainter &painter, const QRectF &area, const QString &emoji, const QString &words, QColor fill,
                     QColor text, int pixelSize)
{
    QLinearGradient gradient(area.topLeft(), area.bottomLeft());
    gradient.setColorAt(0.0, fill.lighter(112));
    gradient.setColorAt(1.0, fill.darker(106));
    QPainterPath face;
    face.addRoundedRect(area.adjusted(1, 1, -1, -1), 8, 8);
    painter.fillPath(face, gradient);
    painter.setPen(QPen(fill.darker(130), 1.0));
    painter.drawPath(face);
    QRectF textArea = area.adjusted(10, 0, -10, 0);
    if (!emoji.isEmpty()) {
        const qreal side = area.height() * 0.7;
        drawEmoji(painter, QRectF(area.left() + 8, area.center().y() - side / 2, side, side), emoji, side * 0.8);
        textArea.setLeft(area.left() + 14 + side);
    }
    QFont font = pixelFont(QStringLiteral("Verdana"), pixelSize, true);
    for (int size = pixelSize; size > 8 && QFontMetricsF(font).horizontalAdvance(words) > textArea.width(); --size)
        font.setPixelSize(size - 1);
    painter.setFont(font);
    painter.setPen(text);
    painter.drawText(textArea, Qt::AlignCenter, words);
}

void paintPhoto(QPainter &painter, const QRectF &area, const QString &emoji, QColor top, QColor bottom,
                const QString &secondEmoji)
{
    QPainterPath frame;
    frame.addRoundedRect(area.adjusted(1, 1, -1, -1), 10, 10);
    QLinearGradient fill(area.topLeft(), area.bottomRight());
    fill.setColorAt(0.0, top);
    fill.setColorAt(1.0, bottom);
    painter.fillPath(frame, fill);
    // A soft light spot gives the flat gradient some depth, like a lit table top.
    QRadialGradient glow(area.center() - QPointF(0, area.height() * 0.1), qMax(area.width(), area.height()) * 0.55);
    glow.setColorAt(0.0, QColor(255, 255, 255, 120));
    glow.setColorAt(1.0, QColor(255, 255, 255, 0));
    painter.fillPath(frame, glow);
    const qreal size = qMin(area.width(), area.height());
    if (secondEmoji.isEmpty()) {
        drawEmoji(painter, area, emoji, size * 0.62);
    } else {
        drawEmoji(painter, area.adjusted(-size * 0.18, -size * 0.05, -size * 0.18, -size * 0.05), emoji, size * 0.58);
        drawEmoji(painter, area.adjusted(size * 0.3, size * 0.22, size * 0.1, 0), secondEmoji, size * 0.4);
    }
    painter.setPen(QPen(QColor(255, 255, 255, 200), 2.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(frame);
}

void paintBanner(QPainter &painter, const QRectF &area, const QString &words, QColor fill, int pixelSize)
{
    QLinearGradient gradient(area.topLeft(), area.bottomLeft());
    gradient.setColorAt(0.0, fill.lighter(118));
    gradient.setColorAt(1.0, fill.darker(108));
    QPainterPath strip;
    strip.addRoundedRect(area.adjusted(1, 1, -1, -1), 6, 6);
    painter.fillPath(strip, gradient);
    // Long words shrink until they fit the strip instead of being cut at its ends.
    QFont font = pixelFont(QStringLiteral("Verdana"), pixelSize, true);
    const qreal room = area.width() - 16;
    for (int size = pixelSize; size > 8 && QFontMetricsF(font).horizontalAdvance(words) > room; --size)
        font.setPixelSize(size - 1);
    painter.setFont(font);
    painter.setPen(QColor(0, 0, 0, 70));
    painter.drawText(area.translated(1, 1), Qt::AlignCenter, words);
    painter.setPen(Qt::white);
    painter.drawText(area, Qt::AlignCenter, words);
}

void paintTitle(QPainter &painter, const QRectF &area, const QString &words, int pixelSize, QColor colour,
                Qt::Alignment alignment)
{
    painter.setFont(pixelFont(QStringLiteral("Verdana"), pixelSize, true));
    painter.setPen(QColor(0, 0, 0, 50));
    painter.drawText(area.translated(2, 2), static_cast<int>(alignment), words);
    painter.setPen(colour);
    painter.drawText(area, static_cast<int>(alignment), words);
}

void paintPadlockLogo(QPainter &painter, const QRectF &area, const QString &heading, const QStringList &lines)
{
    const qreal lockSize = qMin(area.height() * 0.8, 64.0);
    const QRectF lock(area.left() + 8, area.top() + (area.height() - lockSize) / 2, lockSize * 0.8, lockSize);
    paintPadlockShape(painter, lock, QColor(0xE0, 0xA4, 0x1A));
    const QRectF textArea(lock.right() + 14, area.top() + 4, area.right() - lock.right() - 20, area.height() - 8);
    painter.setPen(look::deepBlue());
    const QFont headingFont = pixelFont(QStringLiteral("Verdana"), 22, true);
    painter.setFont(headingFont);
    const qreal headingHeight = QFontMetricsF(headingFont).height();
    painter.drawText(QRectF(textArea.left(), textArea.top(), textArea.width(), headingHeight),
                     Qt::AlignLeft | Qt::AlignVCenter, heading);
    painter.setPen(look::textDark());
    painter.setFont(pixelFont(QStringLiteral("Verdana"), 11.5, false));
    painter.drawText(QRectF(textArea.left(), textArea.top() + headingHeight + 4, textArea.width(),
                            textArea.height() - headingHeight - 4),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, lines.join(u'\n'));
}

void paintIconHeading(QPainter &painter, const QRectF &area, Icon icon, const QString &heading, QColor headingColour)
{
    const qreal side = qMin(area.height() - 8, 64.0);
    const QRectF badgeArea(area.left() + 10, area.center().y() - side / 2, side, side);
    paintIcon(painter, badgeArea, icon);
    const QRectF textArea(badgeArea.right() + 14, area.top(), area.right() - badgeArea.right() - 20, area.height());
    QFont font = pixelFont(QStringLiteral("Verdana"), 22, true);
    for (int size = 22; size > 10 && QFontMetricsF(font).horizontalAdvance(heading) > textArea.width(); --size)
        font.setPixelSize(size - 1);
    painter.setFont(font);
    painter.setPen(QColor(0, 0, 0, 40));
    painter.drawText(textArea.translated(1, 1), Qt::AlignLeft | Qt::AlignVCenter, heading);
    painter.setPen(headingColour);
    painter.drawText(textArea, Qt::AlignLeft | Qt::AlignVCenter, heading);
}

void paintPdfIcon(QPainter &painter, const QRectF &area)
{
    const qreal h = qMin(area.height(), area.width() * 1.3) - 2;
    const qreal w = h / 1.3;
    const QRectF sheet(area.center().x() - w / 2, area.center().y() - h / 2, w, h);
    const qreal fold = w * 0.3;
    QPainterPath page;
    page.moveTo(sheet.topLeft());
    page.lineTo(sheet.right() - fold, sheet.top());
    page.lineTo(sheet.right(), sheet.top() + fold);
    page.lineTo(sheet.bottomRight());
    page.lineTo(sheet.bottomLeft());
    page.closeSubpath();
    painter.setPen(QPen(QColor(0x9A, 0xA5, 0xB1), 1.0));
    painter.setBrush(Qt::white);
    painter.drawPath(page);
    QPainterPath corner;
    corner.moveTo(sheet.right() - fold, sheet.top());
    corner.lineTo(sheet.right() - fold, sheet.top() + fold);
    corner.lineTo(sheet.right(), sheet.top() + fold);
    corner.closeSubpath();
    painter.setBrush(QColor(0xDD, 0xE3, 0xEA));
    painter.drawPath(corner);
    // A few grey lines stand for the text of the guide.
    painter.setPen(QPen(QColor(0xC5, 0xCC, 0xD4), qMax(1.0, h * 0.04)));
    for (int i = 0; i < 3; ++i) {
        const qreal y = sheet.top() + h * (0.34 + 0.1 * i);
        painter.drawLine(QPointF(sheet.left() + w * 0.15, y), QPointF(sheet.right() - w * 0.15, y));
    }
    const QRectF band(sheet.left() - w * 0.12, sheet.top() + h * 0.62, w * 0.92, h * 0.26);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xD3, 0x2F, 0x2F));
    painter.drawRoundedRect(band, h * 0.04, h * 0.04);
    painter.setPen(Qt::white);
    painter.setFont(pixelFont(QStringLiteral("Verdana"), band.height() * 0.72, true));
    painter.drawText(band, Qt::AlignCenter, QStringLiteral("PDF"));
}

void paintEmoji(QPainter &painter, const QRectF &area, const QString &emoji)
{
    drawEmoji(painter, area, emoji, qMin(area.width(), area.height()) * 0.8);
}

void paintInformationPicture(QPainter &painter, const QRectF &area, const QString &version)
{
    const qreal side = 100;
    const QRectF badge(area.center().x() - side / 2, area.top() + 30, side, side);
    paintIcon(painter, badge, Icon::Info, look::warmOrange());
    qreal y = badge.bottom() + 18;
    painter.setPen(look::deepBlue());
    painter.setFont(pixelFont(QStringLiteral("Verdana"), 22, true));
    painter.drawText(QRectF(area.left(), y, area.width(), 32), Qt::AlignCenter,
                     QStringLiteral("Informazioni sul programma"));
    y += 52;
    painter.setPen(look::steelBlue());
    painter.setFont(pixelFont(QStringLiteral("Verdana"), 32, true));
    painter.drawText(QRectF(area.left(), y, area.width(), 42), Qt::AlignCenter, QStringLiteral("Brisella"));
    y += 44;
    if (!version.isEmpty()) {
        painter.setPen(look::textDark());
        painter.setFont(pixelFont(QStringLiteral("Verdana"), 13, false));
        painter.drawText(QRectF(area.left(), y, area.width(), 20), Qt::AlignCenter,
                         QStringLiteral("Versione ") + version);
    }
    y += 40;
    painter.setPen(QPen(look::panelBorder(), 1.0));
    painter.drawLine(QPointF(area.left() + 40, y), QPointF(area.right() - 40, y));
    y += 22;
    painter.setPen(look::textDark());
    painter.setFont(pixelFont(QStringLiteral("Verdana"), 14, false));
    const QString lines = QStringLiteral(
        "Il software per prendere le comande dei clienti alla cassa e inviarle in cucina con WhatsApp.\n\n"
        "Per ricevere informazioni sul programma, sulle licenze o sull'assistenza, scrivici: "
        "basta un clic sull'indirizzo di posta elettronica qui sotto.");
    painter.drawText(QRectF(area.left() + 24, y, area.width() - 48, area.bottom() - y - 8),
                     Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, lines);
}

namespace {

// Four panes of a window, slightly tilted: the sign of the desktop system most tills run.
void paintWindowPanes(QPainter &painter, const QRectF &area)
{
    const qreal side = qMin(area.width(), area.height());
    const qreal gap = side * 0.06;
    const qreal pane = (side - gap) / 2;
    const QPointF origin(area.center().x() - side / 2, area.center().y() - side / 2);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x00, 0x78, 0xD4));
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 2; ++column)
            painter.drawRect(QRectF(origin.x() + column * (pane + gap), origin.y() + row * (pane + gap), pane, pane));
    }
}

} // namespace

void paintCreditsPicture(QPainter &painter, const QRectF &area, const QString &maker, const QString &webAddress)
{
    QPainterPath card;
    card.addRoundedRect(area.adjusted(1, 1, -1, -1), 12, 12);
    QLinearGradient fill(area.topLeft(), area.bottomLeft());
    fill.setColorAt(0.0, Qt::white);
    fill.setColorAt(1.0, QColor(0xF4, 0xEE, 0xE8));
    painter.fillPath(card, fill);
    painter.setPen(QPen(QColor(0xC9, 0xB8, 0xA8), 1.0));
    painter.drawPath(card);

    // The portrait: the cook the program works for, in a round frame.
    const qreal side = qMin(area.height() * 0.62, 200.0);
    const QRectF portrait(area.left() + 30, area.top() + (area.height() - side) / 2 - 10, side, side);
    QRadialGradient glow(portrait.center() - QPointF(side * 0.15, side * 0.2), side * 0.8);
    glow.setColorAt(0.0, QColor(0xFF, 0xE9, 0xC7));
    glow.setColorAt(1.0, QColor(0xE0, 0xA0, 0x6A));
    painter.setPen(QPen(Qt::white, 5));
    painter.setBrush(glow);
    painter.drawEllipse(portrait);
    drawEmoji(painter, portrait.adjusted(0, side * 0.04, 0, side * 0.04), QStringLiteral("\U0001F9D1\u200D\U0001F373"),
              side * 0.56);
    painter.setPen(look::textDark());
    painter.setFont(pixelFont(QStringLiteral("Verdana"), 12, false));
    painter.drawText(QRectF(portrait.left() - 20, portrait.bottom() + 8, side + 40, 20), Qt::AlignCenter,
                     QStringLiteral("Fatto in cucina, per la cucina"));

    const QRectF text(portrait.right() + 30, area.top() + 24, area.right() - portrait.right() - 50, area.height() - 48);
    qreal y = text.top();
    painter.setPen(QColor(0x35, 0x25, 0x25));
    QFont title = pixelFont(QStringLiteral("Verdana"), 40, true);
    painter.setFont(title);
    painter.drawText(QRectF(text.left(), y, text.width(), 52), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Brisella"));
    y += 56;
    painter.setFont(pixelFont(QStringLiteral("Verdana"), 16, true));
    painter.setPen(look::deepBlue());
    painter.drawText(QRectF(text.left(), y, text.width(), 22), Qt::AlignLeft | Qt::AlignVCenter, maker);
    y += 24;
    painter.setFont(pixelFont(QStringLiteral("Verdana"), 13, false));
    painter.drawText(QRectF(text.left(), y, text.width(), 20), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Tutti i diritti riservati."));
    y += 32;
    painter.setFont(pixelFont(QStringLiteral("Verdana"), 14, false));
    painter.setPen(look::steelBlue());
    painter.drawText(QRectF(text.left(), y, text.width(), 22), Qt::AlignLeft | Qt::AlignVCenter, webAddress);
    y += 30;
    painter.setPen(look::textDark());
    painter.setFont(pixelFont(QStringLiteral("Verdana"), 12, false));
    painter.drawText(
        QRectF(text.left(), y, text.width(), 40), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
        QStringLiteral("Le comande dalla cassa alla cucina con WhatsApp, per ristoranti, trattorie e pizzerie."));

    // The two desktop systems, each with its sign and name.
    const qreal logo = 40;
    const qreal logosTop = text.bottom() - logo - 20;
    painter.setPen(QPen(QColor(0xC9, 0xB8, 0xA8), 1.0));
    painter.drawLine(QPointF(text.left(), logosTop - 12), QPointF(text.right(), logosTop - 12));
    paintWindowPanes(painter, QRectF(text.left(), logosTop, logo, logo));
    drawEmoji(painter, QRectF(text.left() + 150, logosTop - 2, logo + 4, logo + 4), QStringLiteral("\U0001F427"),
              logo * 0.9);
    painter.setPen(look::textDark());
    painter.setFont(pixelFont(QStringLiteral("Verdana"), 13, true));
    painter.drawText(QRectF(text.left() + logo + 10, logosTop, 100, logo), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Windows"));
    painter.drawText(QRectF(text.left() + 150 + logo + 12, logosTop, 100, logo), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Linux"));
}

QString categoryEmoji(const QString &key)
{
    static const QHash<QString, QString> emoji{
        {QStringLiteral("Aperitivi"), QStringLiteral("\U0001F379")},
        {QStringLiteral("Antipasti"), QStringLiteral("\U0001FAD2")},
        {QStringLiteral("Primi"), QStringLiteral("\U0001F35D")},
        {QStringLiteral("Carne"), QStringLiteral("\U0001F969")},
        {QStringLiteral("Pesce"), QStringLiteral("\U0001F41F")},
        {QStringLiteral("Contorni"), QStringLiteral("\U0001F957")},
        {QStringLiteral("Pizze"), QStringLiteral("\U0001F355")},
        {QStringLiteral("Dessert"), QStringLiteral("\U0001F370")},
        {QStringLiteral("Bevande"), QStringLiteral("\U0001F964")},
        {QStringLiteral("Vini"), QStringLiteral("\U0001F377")},
        {QStringLiteral("Liquori"), QStringLiteral("\U0001F943")},
        {QStringLiteral("Caffetteria"), QStringLiteral("\u2615")},
    };
    return emoji.value(key);
}

QColor categoryTint(const QString &key)
{
    static const QHash<QString, QColor> tint{
        {QStringLiteral("Aperitivi"), QColor(0xFF, 0xC9, 0x8B)},
        {QStringLiteral("Antipasti"), QColor(0xD4, 0xE8, 0xA6)},
        {QStringLiteral("Primi"), QColor(0xFF, 0xE0, 0x8A)},
        {QStringLiteral("Carne"), QColor(0xF4, 0xB0, 0xA0)},
        {QStringLiteral("Pesce"), QColor(0xA8, 0xD8, 0xF0)},
        {QStringLiteral("Contorni"), QColor(0xB8, 0xE6, 0xB0)},
        {QStringLiteral("Pizze"), QColor(0xFF, 0xB8, 0x8C)},
        {QStringLiteral("Dessert"), QColor(0xF8, 0xC8, 0xDC)},
        {QStringLiteral("Bevande"), QColor(0xB0, 0xE0, 0xE6)},
        {QStringLiteral("Vini"), QColor(0xD8, 0xB4, 0xD8)},
        {QStringLiteral("Liquori"), QColor(0xE8, 0xD0, 0xA8)},
        {QStringLiteral("Caffetteria"), QColor(0xD9, 0xC0, 0xA5)},
    };
    return tint.value(key, QColor(0xDD, 0xDD, 0xDD));
}

} // namespace brisella::art
