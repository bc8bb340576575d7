#include "screens/help/HelpScreen.h"

#include "core/ExternalLinks.h"
#include "core/HelpTopics.h"
#include "look/Look.h"
#include "screens/art/Artwork.h"
#include "screens/widgets/GradientPanel.h"
#include "screens/widgets/PaintedPicture.h"
#include "screens/widgets/TextLink.h"
#include "services/AppContext.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPlainTextEdit>

namespace brisella {

HelpScreen::HelpScreen(AppContext &context, QWidget *owner)
    : LinkScreen(QStringLiteral("frmGuida"), QStringLiteral(" Guida all'utilizzo del software"), kClientSize, context,
                 owner)
{
    setBackground(Qt::white, look::lightBlue());
    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("panContainer"));
    panel->setGeometry(20, 16, 630, 540);

    auto *shpSfondo = new GradientPanel(QStringLiteral("shpSfondo"), Qt::white, Qt::white, panel);
    shpSfondo->setGeometry(0, 0, 630, 84);
    shpSfondo->setRadius(10);
    shpSfondo->setBorder(QColor(0xF5, 0xDE, 0xB3), 2.0);
    const QString heading = QStringLiteral("Guida all'utilizzo del software");
    auto *imgLogo = new PaintedPicture(
        QStringLiteral("imgLogo"), heading,
        [heading](QPainter &painter, const QRectF &area) {
            art::paintIconHeading(painter, area, art::Icon::Help, heading, look::deepBlue());
        },
        shpSfondo);
    imgLogo->setGeometry(6, 6, 618, 72);

    m_lblTitolo = new QLabel(kPlaceholderTitle, panel);
    m_lblTitolo->setObjectName(QStringLiteral("lblTitolo"));
    m_lblTitolo->setFont(look::verdana(16, true));
    m_lblTitolo->setTextFormat(Qt::PlainText);
    look::setRole(m_lblTitolo, look::Role::Title);
    m_lblTitolo->move(4, 96);
    m_lblTitolo->adjustSize();

    m_txtGuida = new QPlainTextEdit(panel);
    m_txtGuida->setObjectName(QStringLiteral("txtGuida"));
    m_txtGuida->setReadOnly(true);
    m_txtGuida->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_txtGuida->setWordWrapMode(QTextOption::WordWrap);
    m_txtGuida->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_txtGuida->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_txtGuida->setFont(look::verdana(10, true));
    m_txtGuida->setGeometry(0, 136, 630, 340);
    // No caret in a text that cannot be edited; the page keys, Home and End still scroll it.
    m_txtGuida->setTextInteractionFlags(Qt::TextSelectableByMouse);

    addLinkRow(
        panel, QStringLiteral("imgPDF"), QStringLiteral("Guida in formato PDF"),
        [](QPainter &painter, const QRectF &area) { art::paintPdfIcon(painter, area); }, QRect(0, 490, 40, 46),
        QStringLiteral("Visualizza guida in formato PDF"), QRect(48, 496, 330, 34), QRect(510, 494, 120, 40));
    setTabOrder(m_txtGuida, link());
    m_txtGuida->setFocus();
}

void HelpScreen::setTopic(const HelpTopic &topic)
{
    m_lblTitolo->setText(topic.title);
    m_lblTitolo->adjustSize();
    m_topicText = helpTopicText(topic);
    m_txtGuida->setPlainText(m_topicText);
}

QString HelpScreen::linkTarget() const
{
    return userGuideOpenText(context().programFolder, QCoreApplication::applicationDirPath() + u'/');
}

void showHelpTopic(AppContext &context, QWidget *owner, const HelpTopic &topic)
{
    HelpScreen screen(context, owner);
    screen.setTopic(topic);
    screen.exec();
}

} // namespace brisella
