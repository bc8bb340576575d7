#include "screens/orders/DispatchScreen.h"

#include "core/Dispatch.h"
#include "core/TextHelpers.h"
#include "look/Look.h"
#include "look/Scale.h"
#include "screens/art/Artwork.h"
#include "screens/art/ChatArt.h"
#include "screens/frame/ScreenWindows.h"
#include "screens/widgets/GradientPanel.h"
#include "screens/widgets/HighlightFrame.h"
#include "screens/widgets/PaintedPicture.h"
#include "screens/widgets/PictureButton.h"
#include "services/AppContext.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QShowEvent>
#include <QTextDocument>
#include <QVBoxLayout>
#include <QtMath>

#include <utility>

namespace brisella {

namespace {

const QString kInstruction =
    QStringLiteral("Accertarsi che tutti i campi siano compilati correttamente e premere il pulsante Invia messaggio");

// Design pixels: the room inside the panel, the heights of the pictures, fields and commands,
// the titles' and fields' indent and the number field's width.
constexpr int kInset = 14;
constexpr qreal kBannerHeight = 70;
constexpr qreal kInstructionHeight = 40;
constexpr qreal kTitleHeight = 26;
constexpr int kTitleGap = 4;
constexpr int kTitleIndent = 8;
constexpr int kFieldHeight = 36;
constexpr int kMessageHeight = 80;
constexpr int kNumberWidth = 360;
constexpr int kHighlight = 4;
constexpr qreal kSendHeight = 62;
constexpr qreal kIconSide = 50;
// Real pixels a window manager takes around a window, as the fixed windows leave it.
constexpr int kWindowFrameRoom = 48;

// The instruction line: an information badge and the words on a pale strip.
art::InstructionStyle instructionStyle()
{
    art::InstructionStyle style;
    style.font = look::pixelFont(13);
    style.backing = art::InstructionStyle::Backing::PaleStrip;
    style.badgeMargin = 5;
    style.inset = 8;
    style.gap = 12;
    style.rightInset = 10;
    style.wrap = true;
    return style;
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

// Ctrl+Enter sends from wherever the focus is, as in the chat programs the cashier knows.
bool isSendKey(const QKeyEvent &event)
{
    return isEnter(event) && (event.modifiers() & Qt::ControlModifier);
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
    auto *panel = makeCard(QStringLiteral("panContainer"), this, look::kPanelRadius);
    auto *window = new QVBoxLayout(this);
    look::setDesignSpacing(window, 0, QMargins(16, 14, 16, 14));
    window->addWidget(panel);

    // From the top: the banner, the instruction, each field under its title (the message
    // taking the spare height), then the commands.
    auto *column = new QVBoxLayout(panel);
    look::setDesignSpacing(column, look::kGap, QMargins(kInset, kInset, kInset, kInset));
    buildPictures(panel, column);
    buildFields(panel, column);
    buildCommands(panel, column);

    m_txtOggetto->setText(subject);
    m_txtMessaggio->setPlainText(message);
}

void DispatchScreen::buildPictures(QWidget *panel, QVBoxLayout *column)
{
    const QString heading = QStringLiteral("INVIA COMANDA IN CUCINA");
    auto *imgLogo = new PaintedPicture(
        QStringLiteral("imgLogo"), heading,
        [heading](QPainter &painter, const QRectF &area) { art::paintChatBanner(painter, area, heading); }, panel);
    imgLogo->setDesignSize(art::chatBannerSize(heading, kBannerHeight));
    column->addWidget(imgLogo);

    const art::InstructionStyle style = instructionStyle();
    auto *icoIstruzioni = new PaintedPicture(
        QStringLiteral("icoIstruzioni"), kInstruction,
        [style](QPainter &painter, const QRectF &area) { art::paintInstructions(painter, area, kInstruction, style); },
        panel);
    // The strip keeps its height, so that its badge stays as large as the words beside it.
    const QSizeF words = art::instructionsSize(kInstruction, style);
    icoIstruzioni->setDesignSize(QSizeF(words.width(), qMax(words.height(), kInstructionHeight)));
    column->addWidget(icoIstruzioni);
}

void DispatchScreen::buildFields(QWidget *panel, QVBoxLayout *column)
{
    m_txtDestinatari = new QLineEdit(panel);
    m_txtDestinatari->setObjectName(QStringLiteral("txtDestinatari"));
    m_txtDestinatari->setAccessibleName(QStringLiteral("Numero cellulare destinatario:"));
    // A telephone number needs no more than this; the subject and message take the whole width.
    look::setDesignMinimumSize(m_txtDestinatari, QSize(kNumberWidth, kFieldHeight));
    m_txtDestinatari->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // On-screen keyboards of touch tills offer their digit pad.
    m_txtDestinatari->setInputMethodHints(Qt::ImhDigitsOnly);

    m_txtOggetto = new QLineEdit(panel);
    m_txtOggetto->setObjectName(QStringLiteral("txtOggetto"));
    m_txtOggetto->setAccessibleName(QStringLiteral("Oggetto:"));
    look::setDesignMinimumSize(m_txtOggetto, QSize(-1, kFieldHeight));

    m_txtMessaggio = new QPlainTextEdit(panel);
    m_txtMessaggio->setObjectName(QStringLiteral("txtMessaggio"));
    m_txtMessaggio->setAccessibleName(QStringLiteral("Messaggio:"));
    look::setDesignMinimumSize(m_txtMessaggio, QSize(-1, kMessageHeight));
    m_txtMessaggio->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_txtMessaggio->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // A tab character has no place in a chat message; Tab moves on, as in the other fields.
    m_txtMessaggio->setTabChangesFocus(true);

    struct Field
    {
        QWidget *widget;
        QString frameName;
        QString titleName;
        QString title;
    };
    const Field fields[] = {
        {m_txtDestinatari, QStringLiteral("effDestinatari"), QStringLiteral("titDestinatari"),
         QStringLiteral("Numero cellulare destinatario:")},
        {m_txtOggetto, QStringLiteral("effOggetto"), QStringLiteral("titOggetto"), QStringLiteral("Oggetto:")},
        {m_txtMessaggio, QStringLiteral("effMessaggio"), QStringLiteral("titMessaggio"), QStringLiteral("Messaggio:")},
    };
    for (const Field &field : fields) {
        field.widget->setFont(look::roleFont(look::FontRole::OrderField));
        field.widget->installEventFilter(this);
        new HighlightFrame(field.frameName, field.widget, kHighlight);

        const QString words = field.title;
        auto *title = new PaintedPicture(
            field.titleName, words,
            [words](QPainter &painter, const QRectF &area) { art::paintMarkedTitle(painter, area, words); }, panel);
        title->setDesignSize(art::markedTitleSize(words, kTitleHeight));
        // The title a little inside the pictures above, the field a little further, with room
        // for its highlight around it.
        const bool message = field.widget == m_txtMessaggio;
        auto *titled = new QVBoxLayout;
        look::setDesignSpacing(titled, kTitleGap, QMargins(kTitleIndent, 0, kTitleIndent, 0));
        titled->addWidget(title);
        titled->addWidget(field.widget, message ? 1 : 0);
        column->addLayout(titled, message ? 1 : 0);
    }

    // Keys are filtered as they come; a paste from the menu or the middle button, a drop or
    // an input method brings text in without a key, and is cut down to its digits here.
    connect(m_txtDestinatari, &QLineEdit::textEdited, this, &DispatchScreen::txtDestinatariEdited);
    // The field's own text, not the signal's: after an edit put right above, the signal of
    // the edit itself still arrives with the text as it was before the correction.
    connect(m_txtDestinatari, &QLineEdit::textChanged, this, [this] { m_numberBeforeEdit = m_txtDestinatari->text(); });
}

void DispatchScreen::buildCommands(QWidget *panel, QVBoxLayout *column)
{
    const QString sendWords = QStringLiteral("Invia messaggio");
    auto *btnWhatsApp = new PictureButton(
        QStringLiteral("btnWhatsApp"), sendWords,
        [sendWords](QPainter &painter, const QRectF &area) { art::paintSendKey(painter, area, sendWords); }, panel);
    btnWhatsApp->setDesignSize(art::sendKeySize(sendWords, kSendHeight));
    auto *cmdGuida = new PictureButton(
        QStringLiteral("cmdGuida"), QStringLiteral("Guida"),
        [](QPainter &painter, const QRectF &area) { art::paintIcon(painter, area, art::Icon::Help); }, panel);
    cmdGuida->setDesignSize(QSizeF(kIconSide, kIconSide));
    auto *cmdChiudi = new PictureButton(
        QStringLiteral("cmdChiudi"), QStringLiteral("Chiudi"),
        [](QPainter &painter, const QRectF &area) { art::paintIcon(painter, area, art::Icon::Close); }, panel);
    cmdChiudi->setDesignSize(QSizeF(kIconSide, kIconSide));

    // Guida at the left, the send key in the middle, Chiudi at the right.
    auto *row = new QHBoxLayout;
    look::setDesignSpacing(row, look::kGap, QMargins(kTitleIndent, look::kGap, kTitleIndent, 0));
    row->addWidget(cmdGuida, 0, Qt::AlignVCenter);
    row->addStretch(1);
    row->addWidget(btnWhatsApp);
    row->addStretch(1);
    row->addWidget(cmdChiudi, 0, Qt::AlignVCenter);
    column->addLayout(row);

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
    growForTheMessage();
}

void DispatchScreen::growForTheMessage()
{
    // The message is the order itself: a long order gets the height the display has, rather
    // than a few lines to scroll in a box with the display's room left around the window.
    const QScreen *display = screen();
    if (!display || !layout())
        return;
    layout()->activate();
    const QWidget *view = m_txtMessaggio->viewport();
    const int margin = qCeil(m_txtMessaggio->document()->documentMargin());
    const QFontMetrics metrics(m_txtMessaggio->font());
    // One line more than the words need, so that the last one never sits on the edge.
    const int needed = metrics
                           .boundingRect(QRect(0, 0, view->width() - 2 * margin, 1 << 20),
                                         Qt::TextWordWrap | Qt::TextWrapAnywhere, m_txtMessaggio->toPlainText())
                           .height()
                       + metrics.lineSpacing() + 2 * margin;
    // The room a fixed window may take: the display less the window manager's title bar.
    const int room = display->availableGeometry().height() - kWindowFrameRoom;
    const int height = qMin(this->height() + needed - view->height(), room);
    if (height <= this->height())
        return;
    setFixedHeight(height);
    centreOnScreen(this);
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

void DispatchScreen::keyPressEvent(QKeyEvent *event)
{
    // Before the focused button could take it as its own Enter.
    if (isSendKey(*event)) {
        if (!event->isAutoRepeat())
            btnWhatsAppClick();
        event->accept();
        return;
    }
    ModalScreen::keyPressEvent(event);
}

bool DispatchScreen::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto &key = *static_cast<QKeyEvent *>(event);
        if (isSendKey(key) && (watched == m_txtDestinatari || watched == m_txtOggetto || watched == m_txtMessaggio)) {
            if (!key.isAutoRepeat())
                btnWhatsAppClick();
            return true;
        }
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
    // Tab and Shift+Tab move on as everywhere else: a keyboard must never be shut in here.
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return false;
    default:
        // Letters, blanks, "+", Home, End, the vertical arrows and every shortcut (paste
        // included) do nothing here: only digits are typed.
        return !typesDigit(event);
    }
}

bool DispatchScreen::txtOggettoKeyDown(const QKeyEvent &event)
{
    // Enter in the number leads here, and Enter here sends: a cashier who only types the
    // number sends with two Enters. The message, composed from the order, is reached with Tab.
    if (!isEnter(event))
        return false;
    if (!event.isAutoRepeat())
        btnWhatsAppClick();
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
