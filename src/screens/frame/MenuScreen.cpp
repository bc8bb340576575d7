#include "screens/frame/MenuScreen.h"

#include "look/Look.h"
#include "screens/art/Artwork.h"
#include "screens/art/ScreenPictures.h"
#include "screens/frame/ScreenRegistry.h"
#include "screens/widgets/GradientPanel.h"
#include "screens/widgets/PictureButton.h"

#include <QCloseEvent>
#include <QLabel>

namespace brisella {

namespace {

QString destinationWord(MenuScreen::Destination destination)
{
    switch (destination) {
    case MenuScreen::Destination::NewOrder:
        return QStringLiteral("crea");
    case MenuScreen::Destination::Archive:
        return QStringLiteral("apri");
    case MenuScreen::Destination::Launcher:
        break;
    }
    return QStringLiteral("avvio");
}

} // namespace

MenuScreen::MenuScreen(const QString &objectName, const QString &caption, ScreenRegistry &registry)
    : MaximisedScreen(objectName, caption), m_registry(registry)
{
    m_lblMemory = new QLabel(destinationWord(m_destination), container());
    m_lblMemory->setObjectName(QStringLiteral("lblMemory"));
    m_lblMemory->setTextFormat(Qt::PlainText);
    m_lblMemory->hide();

    m_imgGuida = new PictureButton(
        QStringLiteral("imgGuida"), QStringLiteral("Guida"),
        [](QPainter &p, const QRectF &r) { art::paintCaptionedIcon(p, r, art::Icon::Help, QStringLiteral("Guida")); },
        container());
    m_imgGuida->setGeometry(24, 612, 88, 88);
    auto *imgEsci = new PictureButton(
        QStringLiteral("imgEsci"), QStringLiteral("Esci"),
        [](QPainter &p, const QRectF &r) { art::paintCaptionedIcon(p, r, art::Icon::Exit, QStringLiteral("Esci")); },
        container());
    imgEsci->setGeometry(904, 612, 88, 88);
    connect(imgEsci, &PictureButton::clicked, this, &MenuScreen::imgEsciClick);
}

QWidget *MenuScreen::addHeader(const Header &header)
{
    QWidget *panel = container();
    auto *shpTitle = new GradientPanel(QStringLiteral("shpTitle"), Qt::white, Qt::white, panel);
    shpTitle->setGeometry(20, 14, 976, 112);
    shpTitle->setRadius(12);
    addIllustration(panel, QStringLiteral("icoIcona01"), header.left.words, header.left.emoji, QRect(32, 22, 96, 96),
                    header.tileTop, header.tileBottom);
    addIllustration(panel, QStringLiteral("icoIcona02"), header.right.words, header.right.emoji, QRect(888, 22, 96, 96),
                    header.tileTop, header.tileBottom);
    addTitlePicture(panel, QStringLiteral("icoTitolo"), header.title, QRect(148, 22, 720, 96), header.titlePixelSize);

    auto *lblIstruzioni = new QLabel(header.instructions, panel);
    lblIstruzioni->setObjectName(QStringLiteral("lblIstruzioni"));
    lblIstruzioni->setTextFormat(Qt::PlainText);
    lblIstruzioni->setFont(look::verdana(12, header.boldInstructions));
    look::setRole(lblIstruzioni, look::Role::OnStrip);
    lblIstruzioni->setAlignment(Qt::AlignCenter);
    lblIstruzioni->setGeometry(20, 134, 976, 30);
    return shpTitle;
}

void MenuScreen::imgEsciClick()
{
    close();
}

void MenuScreen::setDestination(Destination destination)
{
    m_destination = destination;
    m_lblMemory->setText(destinationWord(destination));
}

void MenuScreen::leaveFor(Destination destination)
{
    setDestination(destination);
    close();
}

void MenuScreen::showEvent(QShowEvent *event)
{
    setDestination(Destination::Launcher);
    MaximisedScreen::showEvent(event);
}

void MenuScreen::closeEvent(QCloseEvent *event)
{
    switch (m_destination) {
    case Destination::NewOrder:
        m_registry.showOrderScreen();
        break;
    case Destination::Archive:
        m_registry.showArchiveBrowser();
        break;
    case Destination::Launcher:
        m_registry.showLauncher();
        break;
    }
    event->accept();
}

} // namespace brisella
