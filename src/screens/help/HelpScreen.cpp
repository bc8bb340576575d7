/*
 * Shows one help topic as read-only text under a painted heading, with a link row for the PDF user
 * guide that LinkScreen supplies. The constructor builds the page from top to bottom: a heading
 * card, the topic title, a wrapping text viewer and then the link row, which gives the focus to
 * Chiudi. setTopic must be called before the screen is shown, to fill the title and the text.
 * showHelpTopic runs the whole cycle of creating, filling and showing. When the guide link is
 * clicked, linkTarget is asked for the guide's location, and an empty answer makes LinkScreen show
 * refusedLinkMessage instead.
 */
#include "screens/help/HelpScreen.h"

#include "core/ExternalLinks.h"
#include "core/HelpTopics.h"
#include "look/Look.h"
#include "look/Scale.h"
#include "screens/art/Artwork.h"
#include "screens/widgets/GradientPanel.h"
#include "screens/widgets/PaintedPicture.h"
#include "screens/widgets/PlainLabel.h"
#include "screens/widgets/TextLink.h"
#include "services/AppContext.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QLabel>
#include <QPlainTextEdit>

namespace brisella {

namespace {

// The height of the heading picture, in design pixels.
constexpr qreal kHeadingHeight = 72;

} // namespace

HelpScreen::HelpScreen(AppContext &context, QWidget *owner)
    : LinkScreen(QStringLiteral("frmGuida"), QStringLiteral(" Guida all'utilizzo del software"), kClientSize, context,
                 owner)
{
    setBackground(Qt::white, look::lightBlue());
    auto *window = new QVBoxLayout(this);
    look::setDesignSpacing(window, 0, QMargins(20, 16, 20, 16));
    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("panContainer"));
    window->addWidget(panel);
    auto *column = new QVBoxLayout(panel);
    look::setDesignSpacing(column, 12, QMargins());

    GradientPanel *shpSfondo =
        makeCard(QStringLiteral("shpSfondo"), panel, look::kCardRadius, Qt::white, QColor(0xF5, 0xDE, 0xB3), 2.0);
    const QString heading = QStringLiteral("Guida all'utilizzo del software");
    auto *imgLogo = new PaintedPicture(
        QStringLiteral("imgLogo"), heading,
        [heading](QPainter &painter, const QRectF &area) {
            art::paintIconHeading(painter, area, art::Icon::Help, heading, look::deepBlue());
        },
        shpSfondo);
    // The picture's width follows the heading's length, drawn at the fixed height of 72 design
    // pixels.
    imgLogo->setDesignSize(art::iconHeadingSize(heading, kHeadingHeight));
    auto *band = new QVBoxLayout(shpSfondo);
    look::setDesignSpacing(band, 0, QMargins(6, 6, 6, 6));
    band->addWidget(imgLogo);
    column->addWidget(shpSfondo);

    // The topic's title keeps the size of its words, whatever the topic.
    m_lblTitolo =
        makeLabel(QStringLiteral("lblTitolo"), kPlaceholderTitle, look::roleFont(look::FontRole::Title), panel);
    m_lblTitolo->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    look::setRole(m_lblTitolo, look::Role::Title);
    auto *title = new QHBoxLayout;
    look::setDesignSpacing(title, 0, QMargins(4, 0, 0, 0));
    title->addWidget(m_lblTitolo);
    // The stretch after the label keeps the title against the left inset.
    title->addStretch(1);
    column->addLayout(title);

    m_txtGuida = new QPlainTextEdit(panel);
    m_txtGuida->setObjectName(QStringLiteral("txtGuida"));
    // A mnemonic in the title text, if there is one, moves the focus to the topic text.
    m_lblTitolo->setBuddy(m_txtGuida);
    m_txtGuida->setReadOnly(true);
    // Lines wrap at the widget's width and break between words, so the horizontal scroll bar can
    // stay off.
    m_txtGuida->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_txtGuida->setWordWrapMode(QTextOption::WordWrap);
    m_txtGuida->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_txtGuida->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_txtGuida->setFont(look::roleFont(look::FontRole::Emphasis));
    // No caret in a text that cannot be edited; the page keys, Home and End still scroll it.
    m_txtGuida->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A stretch of 1 gives the text every spare pixel of height, while the heading and the title
    // keep theirs.
    column->addWidget(m_txtGuida, 1);

    column->addLayout(addLinkRow(
        panel, QStringLiteral("imgPDF"), QStringLiteral("Guida in formato PDF"),
        [](QPainter &painter, const QRectF &area) { art::paintPdfIcon(painter, area); }, QSizeF(40, 46),
        QStringLiteral("Visualizza guida in formato PDF")));
    // This must follow addLinkRow, because link() is null until that call sets it.
    setTabOrder(m_txtGuida, link());
    // addLinkRow gave the focus to Chiudi; setting it here afterwards moves the first focus onto
    // the text.
    m_txtGuida->setFocus();
}

void HelpScreen::setTopic(const HelpTopic &topic)
{
    m_lblTitolo->setText(topic.title);
    // The text is kept apart from the viewer, so topicText() returns the string exactly as
    // helpTopicText built it.
    m_topicText = helpTopicText(topic);
    m_txtGuida->setPlainText(m_topicText);
}

QString HelpScreen::linkTarget() const
{
    // A '/' is appended so the executable's folder ends in a separator before userGuideOpenText
    // combines it with the program folder.
    return userGuideOpenText(context().programFolder, QCoreApplication::applicationDirPath() + u'/');
}

QString HelpScreen::refusedLinkMessage() const
{
    return userGuideRefusedMessage();
}

void showHelpTopic(AppContext &context, QWidget *owner, const HelpTopic &topic)
{
    // The screen is a local object: exec() blocks until it closes, and the screen is destroyed
    // when this function returns.
    HelpScreen screen(context, owner);
    screen.setTopic(topic);
    screen.exec();
}

} // namespace brisella
