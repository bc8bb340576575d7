#include "screens/orders/OrdersMenuScreen.h"

#include "core/HelpTopics.h"
#include "look/Look.h"
#include "look/Scale.h"
#include "screens/art/Artwork.h"
#include "screens/art/ScreenPictures.h"
#include "screens/frame/ScreenRegistry.h"
#include "screens/help/HelpScreen.h"
#include "screens/widgets/GradientPanel.h"
#include "screens/widgets/PaintedPicture.h"
#include "screens/widgets/PictureButton.h"
#include "services/AppContext.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace brisella {

namespace {

// Design pixels: the illustration over the choices, a choice button's least size and the
// width of the panel that holds them.
constexpr qreal kIllustrationSide = 88;
constexpr QSize kChoiceSize(528, 60);
constexpr int kSelectionWidth = 716;

constexpr QStringView kTakingsChoice = u"Riepilogo incassi";

const QColor kTileTop(0xFF, 0xF1, 0xD6);
const QColor kTileBottom(0xF6, 0xC3, 0x8A);

} // namespace

OrdersMenuScreen::OrdersMenuScreen(AppContext &context, ScreenRegistry &registry)
    : MenuScreen(QStringLiteral("frmMenuOrdinazioni"), QStringLiteral(" Brisella - Ordinazioni alla Cassa"), registry),
      m_context(context)
{
    QWidget *panel = container();

    addHeader({QStringLiteral("ORDINAZIONI ALLA CASSA"),
               44,
               {QStringLiteral("Cassa"), QStringLiteral("\U0001F9FE")},
               {QStringLiteral("Cucina"), QStringLiteral("\U0001F468\u200D\U0001F373")},
               kTileTop,
               kTileBottom,
               QStringLiteral("Premere il pulsante per creare una nuova comanda o per visualizzare "
                              "quelle in archivio."),
               false,
               Backing{look::paleBlue(), Qt::white}});

    // The choices on a white panel over a veil, one under the other below the illustration,
    // the whole centred in the room the header and the bottom row leave. The panel keeps its
    // width and takes the height its choices need, so that more choices find their place.
    auto *bkgSelezione =
        new GradientPanel(QStringLiteral("bkgSelezione"), QColor(255, 255, 255, 110), QColor(255, 255, 255, 60), panel);
    bkgSelezione->setRadius(16);
    look::setDesignMinimumSize(bkgSelezione, QSize(kSelectionWidth, -1));
    bkgSelezione->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto *veil = new QVBoxLayout(bkgSelezione);
    look::setDesignSpacing(
        veil, 0, QMargins(look::kPanelPadding, look::kPanelPadding, look::kPanelPadding, look::kPanelPadding));
    auto *shpContainer02 = makeCard(QStringLiteral("shpContainer02"), bkgSelezione, look::kPanelRadius);
    veil->addWidget(shpContainer02);
    m_choicesPanel = shpContainer02;
    m_choices = new QVBoxLayout(shpContainer02);
    look::setDesignSpacing(m_choices, look::kPanelPadding,
                           QMargins(look::kWideGap, look::kPanelPadding, look::kWideGap, look::kWideGap));
    m_choices->addWidget(addIllustration(shpContainer02, QStringLiteral("icoIcona03"), QStringLiteral("Comande"),
                                         QStringLiteral("\U0001F4CB"), QSizeF(kIllustrationSide, kIllustrationSide),
                                         kTileTop, kTileBottom),
                         0, Qt::AlignHCenter);
    body()->addWidget(bkgSelezione, 1, Qt::AlignCenter);

    QPushButton *btnCrea = addChoice(QStringLiteral("sfoSelezione01"), QStringLiteral("bkgSelezione01"),
                                     QStringLiteral("btnCrea"), QStringLiteral("Crea nuova comanda"));
    QPushButton *btnApri = addChoice(QStringLiteral("sfoSelezione02"), QStringLiteral("bkgSelezione02"),
                                     QStringLiteral("btnApri"), QStringLiteral("Visualizza comande in archivio"));

    // The takings' own picture, a chart, leads its words; the accessible name is the words.
    QPushButton *btnIncassi = addChoice(QStringLiteral("sfoSelezione03"), QStringLiteral("bkgSelezione03"),
                                        QStringLiteral("btnIncassi"), QStringLiteral("📊 ") + kTakingsChoice.toString());
    btnIncassi->setAccessibleName(kTakingsChoice.toString());

    setFirstChoice(btnCrea);
    connect(btnCrea, &QPushButton::clicked, this, &OrdersMenuScreen::btnCreaClick);
    connect(btnApri, &QPushButton::clicked, this, &OrdersMenuScreen::btnApriClick);
    connect(btnIncassi, &QPushButton::clicked, this, &OrdersMenuScreen::btnIncassiClick);
    connect(guida(), &PictureButton::clicked, this, &OrdersMenuScreen::imgGuidaClick);
}

QPushButton *OrdersMenuScreen::addChoice(const QString &frameName, const QString &backName, const QString &buttonName,
                                         const QString &text)
{
    auto *sfo = new GradientPanel(frameName, QColor(0xFF, 0xD8, 0x8A), QColor(0xF2, 0x9E, 0x3C), m_choicesPanel);
    sfo->setRadius(14);
    auto *frame = new QVBoxLayout(sfo);
    look::setDesignSpacing(frame, 0, QMargins(5, 5, 5, 5));
    auto *bkg = new GradientPanel(backName, Qt::white, QColor(0xF4, 0xF8, 0xFC), sfo);
    bkg->setRadius(11);
    frame->addWidget(bkg);
    auto *card = new QVBoxLayout(bkg);
    look::setDesignSpacing(card, 0, QMargins(13, 8, 13, 8));

    auto *button = new QPushButton(text, bkg);
    button->setObjectName(buttonName);
    // The font before the role: the style sheet, polishing the button for its role, keeps
    // the font the button has by then and would put it back over one set later.
    button->setFont(look::roleFont(look::FontRole::MenuChoice));
    look::setRole(button, look::Role::MenuChoice);
    button->setCursor(Qt::PointingHandCursor);
    look::setDesignMinimumSize(button, kChoiceSize);
    look::setTouchTarget(button);
    card->addWidget(button);
    m_choices->addWidget(sfo);
    return button;
}

void OrdersMenuScreen::btnCreaClick()
{
    leaveFor(Destination::NewOrder);
}

void OrdersMenuScreen::btnApriClick()
{
    leaveFor(Destination::Archive);
}

void OrdersMenuScreen::btnIncassiClick()
{
    leaveFor(Destination::Takings);
}

void OrdersMenuScreen::imgGuidaClick()
{
    showHelpTopic(m_context, this, ordersHelpTopic());
}

} // namespace brisella
