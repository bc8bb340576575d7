#include "screens/orders/DispatchScreen.h"

#include "core/Dispatch.h"
#include "core/TextHelpers.h"
#include "look/Look.h"
#include "screens/art/Artwork.h"
#include "screens/widgets/GradientPanel.h"
#include "screens/widgets/HighlightFrame.h"
#include "screens/widgets/PaintedPicture.h"
#include "screens/widgets/PictureButton.h"
#include "services/AppContext.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QRadialGradient>
#include <QShowEvent>

#include <utility>

namespace brisella {

namespace {

const QString kInstruction =
    QStringLiteral("Accertarsi che tutti i campi siano compilati correttamente e premere il pulsante Invia messaggio");

QColor whatsAppGreen()
{
    return QColor(0x25, 0xD3, 0x66);
}
QColor whatsAppTeal()
{
    return QColor(0x12, 0x8C, 0x7E);
}

QFont pixelFont(qreal pixelSize, bool bold)
{
    QFont font(QStringLiteral("Verdana"));
    font.setPixelSize(qMax(1, qRound(pixelSize)));
    font.setBold(bold);
    return font;
}

// Our sign for "send by chat": a round speech bubble with a telephone handset inside.
void paintChatPhone(QPainter &painter, const QRectF &box, QColor bubble, QColor handset)
{
    const qreal s = qMin(box.width(), box.height());
    const QPointF c = box.center();
    QPainterPath circle;
    circle.addEllipse(c, s * 0.4, s * 0.4);
    QPainterPath tail;
    tail.moveTo(c.x() - s * 0.34, c.y() + s * 0.12);
    tail.lineTo(c.x() - s * 0.47, c.y() + s * 0.47);
    tail.lineTo(c.x() - s * 0.1, c.y() + s * 0.36);
    tail.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(bubble);
    painter.drawPath(circle.united(tail));

    // The handset: a quarter ring bulging to the lower left, with a pad at either end
    // turned towards the ring's centre.
    const qreal r = s * 0.19;
    const QPointF hub(c.x() + s * 0.07, c.y() - s * 0.07);
    const QPointF ear(hub.x() - r, hub.y());
    const QPointF mouth(hub.x(), hub.y() + r);
    QPainterPath ring;
    ring.moveTo(ear);
    ring.arcTo(QRectF(hub.x() - r, hub.y() - r, 2 * r, 2 * r), 180, 90);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(handset, s * 0.1, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(ring);
    painter.setPen(QPen(handset, s * 0.15, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(ear + QPointF(-s * 0.01, -s * 0.02), ear + QPointF(s * 0.05, -s * 0.07));
    painter.drawLine(mouth + QPointF(s * 0.02, s * 0.01), mouth + QPointF(s * 0.07, -s * 0.05));
}

// The banner at the top: WhatsApp teal, the words in white, our chat sign at both ends.
void paintLogo(QPainter &painter, const QRectF &area, const QString &words)
{
    art::paintBanner(painter, area, words, whatsAppTeal(), 30);
    const qreal side = area.height() * 0.7;
    const qreal top = area.center().y() - side / 2;
    paintChatPhone(painter, QRectF(area.left() + 22, top, side, side), Qt::white, whatsAppTeal());
    paintChatPhone(painter, QRectF(area.right() - 22 - side, top, side, side), Qt::white, whatsAppTeal());
}

// The instruction line: an information badge and the words on a pale strip.
void paintInstruction(QPainter &painter, const QRectF &area, const QString &words)
{
    QLinearGradient fill(area.topLeft(), area.bottomLeft());
    fill.setColorAt(0.0, look::lightBlue().lighter(108));
    fill.setColorAt(1.0, Qt::white);
    painter.setPen(QPen(look::panelBorder(), 1.0));
    painter.setBrush(fill);
    painter.drawRoundedRect(area.adjusted(0.5, 0.5, -0.5, -0.5), 7, 7);
    const qreal badge = area.height() - 10;
    art::paintIcon(painter, QRectF(area.left() + 8, area.top() + 5, badge, badge), art::Icon::Info);
    painter.setPen(look::textDark());
    painter.setFont(pixelFont(13, false));
    painter.drawText(area.adjusted(badge + 20, 0, -10, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, words);
}

// The words over a field: dark blue, bold, after a short green mark.
void paintFieldTitle(QPainter &painter, const QRectF &area, const QString &words)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(whatsAppGreen());
    const qreal mark = area.height() * 0.62;
    painter.drawRoundedRect(QRectF(area.left() + 1, area.center().y() - mark / 2, 5, mark), 2.5, 2.5);
    painter.setPen(look::deepBlue());
    painter.setFont(pixelFont(15, true));
    painter.drawText(area.adjusted(14, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, words);
}

// The send command: a green key with the chat sign and its words. Its corners stay close to
// those of the picture buttons' hover and press shading, which then fits it.
void paintSendButton(QPainter &painter, const QRectF &area, const QString &words)
{
    const QRectF pill = area.adjusted(1, 1, -1, -3);
    const qreal radius = 10;
    QPainterPath shadow;
    shadow.addRoundedRect(pill.translated(0, 2), radius, radius);
    painter.fillPath(shadow, QColor(0, 0, 0, 45));
    QLinearGradient fill(pill.topLeft(), pill.bottomLeft());
    fill.setColorAt(0.0, whatsAppGreen().lighter(112));
    fill.setColorAt(1.0, QColor(0x1D, 0xA8, 0x51));
    painter.setPen(QPen(QColor(0x17, 0x8F, 0x45), 1.0));
    painter.setBrush(fill);
    painter.drawRoundedRect(pill, radius, radius);

    const qreal side = pill.height() * 0.72;
    const QFont font = pixelFont(21, true);
    const qreal textWidth = QFontMetricsF(font).horizontalAdvance(words);
    const qreal gap = 12;
    const qreal left = pill.center().x() - (side + gap + textWidth) / 2;
    paintChatPhone(painter, QRectF(left, pill.center().y() - side / 2, side, side), Qt::white,
                   QColor(0x1D, 0xA8, 0x51));
    painter.setFont(font);
    const QRectF text(left + side + gap, pill.top(), textWidth + 2, pill.height());
    painter.setPen(QColor(0, 0, 0, 60));
    painter.drawText(text.translated(1, 1), Qt::AlignLeft | Qt::AlignVCenter, words);
    painter.setPen(Qt::white);
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, words);
}

// The close command: a red badge with a white cross.
void paintCloseBadge(QPainter &painter, const QRectF &area)
{
    const qreal side = qMin(area.width(), area.height());
    const QRectF circle(area.center().x() - side / 2 + 1, area.center().y() - side / 2 + 1, side - 2, side - 2);
    const QColor red(0xD6, 0x32, 0x2B);
    QRadialGradient fill(circle.center() - QPointF(side * 0.15, side * 0.2), side * 0.75);
    fill.setColorAt(0.0, red.lighter(135));
    fill.setColorAt(1.0, red.darker(110));
    painter.setPen(QPen(Qt::white, qMax(1.5, side * 0.05)));
    painter.setBrush(fill);
    painter.drawEllipse(circle);
    const QPointF c = circle.center();
    const qreal arm = side * 0.17;
    painter.setPen(QPen(Qt::white, side * 0.1, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(c + QPointF(-arm, -arm), c + QPointF(arm, arm));
    painter.drawLine(c + QPointF(-arm, arm), c + QPointF(arm, -arm));
}

bool typesDigit(const QKeyEvent &event)
{
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString text = event.text();
    return text.size() == 1 && text.at(0) >= u'0' && text.at(0) <= u'9';
}

bool isEnter(const QKeyEvent &event)
{
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

QString digitsOf(QStringView text)
{
    QString digits;
    for (const QChar ch : text) {
        if (ch >= u'0' && ch <= u'9')
            digits.append(ch);
    }
    return digits;
}

} // namespace

DispatchScreen::DispatchScreen(AppContext &context, const QString &subject, const QString &message, QWidget *owner)
    : ModalScreen(QStringLiteral("frmInvioEmail"), QStringLiteral(" Invio comanda in cucina tramite WhatsApp"),
                  kClientSize, owner),
      m_context(context)
{
    setBackground(look::steelBlue(), Qt::white);
    auto *panel = new GradientPanel(QStringLiteral("panContainer"), Qt::white, Qt::white, this);
    panel->setGeometry(16, 14, 830, 532);
    panel->setRadius(12);
    panel->setBorder(look::panelBorder());

    buildPictures(panel);
    buildFields(panel);
    buildCommands(panel);

    m_txtOggetto->setText(subject);
    m_txtMessaggio->setPlainText(message);
}

void DispatchScreen::buildPictures(QWidget *panel)
{
    struct Picture
    {
        QString name;
        QString words;
        QRect geometry;
        void (*paint)(QPainter &, const QRectF &, const QString &);
    };
    const Picture pictures[] = {
        {QStringLiteral("imgLogo"), QStringLiteral("INVIA COMANDA IN CUCINA"), QRect(14, 14, 802, 70), paintLogo},
        {QStringLiteral("icoIstruzioni"), kInstruction, QRect(14, 94, 802, 40), paintInstruction},
        {QStringLiteral("titDestinatari"), QStringLiteral("Numero cellulare destinatario:"), QRect(22, 146, 420, 26),
         paintFieldTitle},
        {QStringLiteral("titOggetto"), QStringLiteral("Oggetto:"), QRect(22, 222, 420, 26), paintFieldTitle},
        {QStringLiteral("titMessaggio"), QStringLiteral("Messaggio:"), QRect(22, 298, 420, 26), paintFieldTitle},
    };
    for (const Picture &picture : pictures) {
        const QString words = picture.words;
        const auto paint = picture.paint;
        auto *widget = new PaintedPicture(
            picture.name, words, [words, paint](QPainter &painter, const QRectF &area) { paint(painter, area, words); },
            panel);
        widget->setGeometry(picture.geometry);
    }
}

void DispatchScreen::buildFields(QWidget *panel)
{
    m_txtDestinatari = new QLineEdit(panel);
    m_txtDestinatari->setObjectName(QStringLiteral("txtDestinatari"));
    m_txtDestinatari->setAccessibleName(QStringLiteral("Numero cellulare destinatario:"));
    m_txtDestinatari->setGeometry(24, 176, 360, 36);
    // On-screen keyboards of touch tills offer their digit pad.
    m_txtDestinatari->setInputMethodHints(Qt::ImhDigitsOnly);

    m_txtOggetto = new QLineEdit(panel);
    m_txtOggetto->setObjectName(QStringLiteral("txtOggetto"));
    m_txtOggetto->setAccessibleName(QStringLiteral("Oggetto:"));
    m_txtOggetto->setGeometry(24, 252, 782, 36);

    m_txtMessaggio = new QPlainTextEdit(panel);
    m_txtMessaggio->setObjectName(QStringLiteral("txtMessaggio"));
    m_txtMessaggio->setAccessibleName(QStringLiteral("Messaggio:"));
    m_txtMessaggio->setGeometry(24, 328, 782, 110);
    m_txtMessaggio->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_txtMessaggio->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // A tab character has no place in a chat message; Tab moves on, as in the other fields.
    m_txtMessaggio->setTabChangesFocus(true);

    const std::pair<QWidget *, QString> fields[] = {{m_txtDestinatari, QStringLiteral("effDestinatari")},
                                                    {m_txtOggetto, QStringLiteral("effOggetto")},
                                                    {m_txtMessaggio, QStringLiteral("effMessaggio")}};
    for (const auto &[fieldWidget, frameName] : fields) {
        fieldWidget->setFont(look::verdana(12, true));
        fieldWidget->installEventFilter(this);
        new HighlightFrame(frameName, fieldWidget, 4);
    }

    // Keys are filtered as they come; a paste from the menu or the middle button, a drop or
    // an input method brings text in without a key, and is cut down to its digits here.
    connect(m_txtDestinatari, &QLineEdit::textEdited, this, &DispatchScreen::txtDestinatariEdited);
    // The field's own text, not the signal's: after an edit put right above, the signal of
    // the edit itself still arrives with the text as it was before the correction.
    connect(m_txtDestinatari, &QLineEdit::textChanged, this, [this] { m_numberBeforeEdit = m_txtDestinatari->text(); });
}

void DispatchScreen::buildCommands(QWidget *panel)
{
    auto *btnWhatsApp = new PictureButton(
        QStringLiteral("btnWhatsApp"), QStringLiteral("Invia messaggio"),
        [](QPainter &painter, const QRectF &area) {
            paintSendButton(painter, area, QStringLiteral("Invia messaggio"));
        },
        panel);
    btnWhatsApp->setGeometry(259, 456, 312, 62);
    auto *cmdGuida = new PictureButton(
        QStringLiteral("cmdGuida"), QStringLiteral("Guida"),
        [](QPainter &painter, const QRectF &area) { art::paintIcon(painter, area, art::Icon::Help); }, panel);
    cmdGuida->setGeometry(22, 462, 50, 50);
    auto *cmdChiudi = new PictureButton(
        QStringLiteral("cmdChiudi"), QStringLiteral("Chiudi"),
        [](QPainter &painter, const QRectF &area) { paintCloseBadge(painter, area); }, panel);
    cmdChiudi->setGeometry(758, 462, 50, 50);

    setTabOrder(m_txtDestinatari, m_txtOggetto);
    setTabOrder(m_txtOggetto, m_txtMessaggio);
    setTabOrder(m_txtMessaggio, btnWhatsApp);
    setTabOrder(btnWhatsApp, cmdGuida);
    setTabOrder(cmdGuida, cmdChiudi);

    connect(btnWhatsApp, &PictureButton::clicked, this, &DispatchScreen::btnWhatsAppClick);
    connect(cmdGuida, &PictureButton::clicked, this, &DispatchScreen::cmdGuidaClick);
    connect(cmdChiudi, &PictureButton::clicked, this, &DispatchScreen::cmdChiudiClick);
}

void DispatchScreen::showEvent(QShowEvent *event)
{
    ModalScreen::showEvent(event);
    // A window coming back from the minimised state is shown again by the system; that
    // must not throw away a number being typed.
    if (event->spontaneous())
        return;
    m_txtDestinatari->setText(LoadRecipientNumber(m_context.programFolder));
    m_txtDestinatari->setFocus();
}

void DispatchScreen::done(int result)
{
    // An emptied field empties the stored number too. A folder that refuses the write simply
    // keeps no number: nothing is said, the order has gone or been dropped already.
    SaveRecipientNumber(m_context.programFolder, trimBlanks(m_txtDestinatari->text()));
    ModalScreen::done(result);
}

void DispatchScreen::btnWhatsAppClick()
{
    const QString number = trimBlanks(m_txtDestinatari->text());
    if (number.isEmpty()) {
        m_context.messages.warning(kNoNumberMessage);
        m_txtDestinatari->setFocus();
        return;
    }
    const QString subject = trimBlanks(m_txtOggetto->text());
    if (subject.isEmpty()) {
        m_context.messages.warning(kNoSubjectMessage);
        m_txtOggetto->setFocus();
        return;
    }
    const QString message = trimBlanks(m_txtMessaggio->toPlainText());
    if (message.isEmpty()) {
        m_context.messages.warning(kNoTextMessage);
        m_txtMessaggio->setFocus();
        return;
    }
    // The browser takes it from here; whether it opened is not ours to know.
    m_context.opener.open(BuildWhatsAppSendUrl(number, subject, message, m_context.settings.whatsAppBaseUrl));
    accept();
}

void DispatchScreen::cmdChiudiClick()
{
    reject();
}

void DispatchScreen::cmdGuidaClick()
{
    m_context.messages.information(dispatchHelpText());
}

bool DispatchScreen::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto &key = *static_cast<QKeyEvent *>(event);
        if (watched == m_txtDestinatari)
            return txtDestinatariKeyDown(key);
        if (watched == m_txtOggetto)
            return txtOggettoKeyDown(key);
        if (watched == m_txtMessaggio)
            return txtMessaggioKeyDown(key);
    }
    return ModalScreen::eventFilter(watched, event);
}

bool DispatchScreen::txtDestinatariKeyDown(const QKeyEvent &event)
{
    if (isEnter(event)) {
        m_txtOggetto->setFocus();
        return true;
    }
    switch (event.key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Escape: // for the screen: it leaves as "Chiudi" does
        return false;
    default:
        // Letters, blanks, "+", Tab, Home, End, the vertical arrows and every shortcut
        // (paste included) do nothing here: only digits are typed.
        return !typesDigit(event);
    }
}

bool DispatchScreen::txtOggettoKeyDown(const QKeyEvent &event)
{
    if (!isEnter(event))
        return false;
    m_txtMessaggio->setFocus();
    return true;
}

bool DispatchScreen::txtMessaggioKeyDown(const QKeyEvent &event)
{
    // Enter, with or without Shift, never breaks the message's one line.
    if (!isEnter(event))
        return false;
    m_txtDestinatari->setFocus();
    return true;
}

void DispatchScreen::txtDestinatariEdited()
{
    // What the edit put in is what lies between the part it left alone at the start and
    // the part it left alone at the end. Typed keys bring in digits only; anything else
    // that brought in other characters keeps just its digits. Characters the field held
    // before (a number stored elsewhere as "+39 333 ...") stay as they were.
    const QString before = m_numberBeforeEdit;
    const QString after = m_txtDestinatari->text();
    const qsizetype shorter = qMin(before.size(), after.size());
    qsizetype head = 0;
    while (head < shorter && before.at(head) == after.at(head))
        ++head;
    qsizetype tail = 0;
    while (tail < shorter - head && before.at(before.size() - 1 - tail) == after.at(after.size() - 1 - tail))
        ++tail;
    const QStringView brought = QStringView(after).mid(head, after.size() - head - tail);
    const QString digits = digitsOf(brought);
    if (digits.size() == brought.size())
        return;
    m_txtDestinatari->setText(after.left(head) + digits + after.right(tail));
    m_txtDestinatari->setCursorPosition(static_cast<int>(head + digits.size()));
}

} // namespace brisella
