#include "screens/archive/ArchiveBrowserScreen.h"

#include "core/HelpTopics.h"
#include "core/OrderArchive.h"
#include "core/TextHelpers.h"
#include "look/Look.h"
#include "look/Scale.h"
#include "screens/archive/OrderViewerScreen.h"
#include "screens/art/Artwork.h"
#include "screens/art/ScreenPictures.h"
#include "screens/frame/ModalScreen.h"
#include "screens/frame/ScreenRegistry.h"
#include "screens/help/HelpScreen.h"
#include "screens/widgets/GradientPanel.h"
#include "screens/widgets/PaintedPicture.h"
#include "screens/widgets/PickList.h"
#include "screens/widgets/PictureButton.h"
#include "screens/widgets/TouchRows.h"
#include "services/AppContext.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QShowEvent>
#include <QVBoxLayout>

namespace brisella {

namespace {

const QString kHeading = QStringLiteral("Visualizzazione comande in archivio");
const QStringList kInstructions{
    QStringLiteral("Selezionare l'ordinazione nell'elenco sottostante e fare clic su Visualizza comanda."),
    QStringLiteral("Premere il pulsante Elimina comanda per cancellare il file relativo all'ordinazione."),
    QStringLiteral("Fare clic su Annulla per chiudere questa schermata senza visualizzare alcuna comanda."),
};

// In design pixels: the corner pictures' side, the commands' height and the size of their words.
constexpr qreal kCornerPictureSide = 88;
constexpr qreal kCommandHeight = 60;
constexpr int kCommandPixelSize = 16;

// The item's own name, as listed: the list shows the same text.
constexpr int kFileNameRole = Qt::UserRole;

QString counterText(qsizetype count)
{
    return QStringLiteral("Sono state archiviate ") + QString::number(count) + QStringLiteral(" comande.");
}

} // namespace

ArchiveBrowserScreen::ArchiveBrowserScreen(AppContext &context, ScreenRegistry &registry)
    : MaximisedScreen(QStringLiteral("frmApriOrdinazioni"),
                      QStringLiteral(" Brisella - Visualizzazione comande in archivio")),
      m_context(context), m_registry(registry)
{
    QWidget *panel = container();

    auto *sfoTitolo = new GradientPanel(QStringLiteral("sfoTitolo"), look::veilWhite(), look::paleBlue(), panel);
    sfoTitolo->setRadius(12);
    sfoTitolo->setBorder(look::panelBorder());
    PaintedPicture *icoIcona04 = addIllustration(sfoTitolo, QStringLiteral("icoIcona04"),
                                                 QStringLiteral("Archivio comande"), QStringLiteral("\U0001F5C2\uFE0F"),
                                                 QSizeF(104, 104), QColor(0xFF, 0xF1, 0xD6), QColor(0xF6, 0xC3, 0x8A));
    auto *icoIstruzioni = new PaintedPicture(
        QStringLiteral("icoIstruzioni"), kHeading + u' ' + kInstructions.join(u' '),
        [](QPainter &painter, const QRectF &area) {
            art::paintHeadingWithPoints(painter, area, kHeading, kInstructions);
        },
        sfoTitolo);
    icoIstruzioni->setDesignSize(art::headingWithPointsSize(kHeading, kInstructions));
    icoIstruzioni->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto *title = new QHBoxLayout(sfoTitolo);
    look::setDesignSpacing(title, 18, QMargins(14, look::kPanelPadding, 12, look::kPanelPadding));
    title->addWidget(icoIcona04);
    title->addWidget(icoIstruzioni, 1, Qt::AlignVCenter);
    sfoTitolo->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    auto *sfoElenco = new GradientPanel(QStringLiteral("sfoElenco"), look::veilWhite(), look::veilWhite(), panel);
    sfoElenco->setRadius(12);
    sfoElenco->setBorder(look::panelBorder());

    // The cashier picks one order here: End and PageDown work before anything is picked.
    m_lstFiles = new PickList(sfoElenco);
    m_lstFiles->setObjectName(QStringLiteral("lstFiles"));
    m_lstFiles->setFont(look::courierNew(14));
    look::setRole(m_lstFiles, look::Role::Records);
    m_lstFiles->setSelectionMode(QAbstractItemView::SingleSelection);
    // One row measured for all: the folder may hold tens of thousands of orders.
    m_lstFiles->setUniformItemSizes(true);
    makeRowsTouchFriendly(m_lstFiles);
    m_lstFiles->setSortingEnabled(false);
    m_lstFiles->installEventFilter(this);
    connect(m_lstFiles, &QListWidget::itemDoubleClicked, this, &ArchiveBrowserScreen::btnApriClick);

    m_lblCreati = new QLabel(counterText(0), sfoElenco);
    m_lblCreati->setObjectName(QStringLiteral("lblCreati"));
    m_lblCreati->setTextFormat(Qt::PlainText);
    m_lblCreati->setFont(look::verdana(12));
    look::setRole(m_lblCreati, look::Role::Count);

    // The list takes the panel's height; whatever narrows it down goes above it.
    auto *listColumn = new QVBoxLayout(sfoElenco);
    look::setDesignSpacing(listColumn, look::kGap, QMargins(14, 14, 14, look::kGap));
    listColumn->addWidget(m_lstFiles, 1);
    listColumn->addWidget(m_lblCreati);

    m_lblFile = new QLabel(m_context.programFolder, panel);
    m_lblFile->setObjectName(QStringLiteral("lblFile"));
    m_lblFile->setTextFormat(Qt::PlainText);
    m_lblFile->hide();
    m_lblMemory = new QLabel(QStringLiteral("avvio"), panel);
    m_lblMemory->setObjectName(QStringLiteral("lblMemory"));
    m_lblMemory->setTextFormat(Qt::PlainText);
    m_lblMemory->hide();

    auto *imgGuida = new PictureButton(
        QStringLiteral("imgGuida"), QStringLiteral("Guida"),
        [](QPainter &p, const QRectF &r) { art::paintCaptionedIcon(p, r, art::Icon::Help, QStringLiteral("Guida")); },
        panel);
    imgGuida->setDesignSize(art::captionedSize(QStringLiteral("Guida"), kCornerPictureSide));
    connect(imgGuida, &PictureButton::clicked, this, &ArchiveBrowserScreen::imgGuidaClick);

    auto *icoMano = new PaintedPicture(
        QStringLiteral("icoMano"), QStringLiteral("Comandi"),
        [](QPainter &p, const QRectF &r) {
            art::paintPhoto(p, r, QStringLiteral("\U0001F449"), look::paleBlue(), look::lightBlue());
        },
        panel);
    icoMano->setDesignSize(QSizeF(68, 68));
    icoMano->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    const QString openWords = QStringLiteral("Visualizza comanda");
    const QString openEmoji = QStringLiteral("\U0001F4C2");
    auto *btnApri = new PictureButton(
        QStringLiteral("btnApri"), openWords,
        [openWords, openEmoji](QPainter &p, const QRectF &r) {
            art::paintWordButton(p, r, openEmoji, openWords, look::steelBlue(), Qt::white, kCommandPixelSize);
        },
        panel);
    btnApri->setDesignSize(art::wordButtonSize(openEmoji, openWords, kCommandPixelSize, kCommandHeight));
    connect(btnApri, &PictureButton::clicked, this, &ArchiveBrowserScreen::btnApriClick);

    const QString deleteWords = QStringLiteral("Elimina comanda");
    const QString deleteEmoji = QStringLiteral("\U0001F5D1\uFE0F");
    auto *btnElimina = new PictureButton(
        QStringLiteral("btnElimina"), deleteWords,
        [deleteWords, deleteEmoji](QPainter &p, const QRectF &r) {
            art::paintWordButton(p, r, deleteEmoji, deleteWords, look::buttonGrey(), look::textDark(),
                                 kCommandPixelSize);
        },
        panel);
    btnElimina->setDesignSize(art::wordButtonSize(deleteEmoji, deleteWords, kCommandPixelSize, kCommandHeight));
    connect(btnElimina, &PictureButton::clicked, this, &ArchiveBrowserScreen::btnEliminaClick);

    auto *btnAnnulla = new PictureButton(
        QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"),
        [](QPainter &p, const QRectF &r) { art::paintCaptionedIcon(p, r, art::Icon::Back, QStringLiteral("Annulla")); },
        panel);
    btnAnnulla->setDesignSize(art::captionedSize(QStringLiteral("Annulla"), kCornerPictureSide));
    connect(btnAnnulla, &PictureButton::clicked, this, &ArchiveBrowserScreen::btnAnnullaClick);

    // Guida in the left corner, the way out in the right one, the two commands on the order
    // beside it after the pointing hand.
    auto *commands = new QHBoxLayout;
    look::setDesignSpacing(commands, 12);
    commands->addWidget(imgGuida);
    commands->addStretch(1);
    commands->addWidget(icoMano, 0, Qt::AlignVCenter);
    commands->addWidget(btnApri);
    commands->addWidget(btnElimina);
    commands->addSpacing(6);
    commands->addWidget(btnAnnulla);

    auto *screen = new QVBoxLayout(panel);
    look::setDesignSpacing(
        screen, look::kPanelPadding,
        QMargins(look::kScreenMargin, look::kPanelPadding, look::kScreenMargin, look::kPanelPadding));
    screen->addWidget(sfoTitolo);
    screen->addWidget(sfoElenco, 1);
    screen->addLayout(commands);

    setTabOrder(m_lstFiles, btnApri);
    setTabOrder(btnApri, btnElimina);
    setTabOrder(btnElimina, btnAnnulla);
    setTabOrder(btnAnnulla, imgGuida);
}

void ArchiveBrowserScreen::showEvent(QShowEvent *event)
{
    MaximisedScreen::showEvent(event);
    // Un-minimising is no new showing: the cashier keeps the list and the selection.
    if (event->spontaneous())
        return;
    listArchiveFiles();
    m_lstFiles->setFocus(Qt::OtherFocusReason);
}

void ArchiveBrowserScreen::listArchiveFiles()
{
    m_lblMemory->setText(QStringLiteral("avvio"));
    m_lblFile->setText(m_context.programFolder);
    m_lstFiles->clear();
    const QStringList names = ListArchiveFiles(m_context.programFolder);
    for (const QString &name : names) {
        auto *item = new QListWidgetItem(name);
        item->setData(kFileNameRole, name);
        m_lstFiles->addItem(item);
    }
    // No keyboard cursor on the first row: nothing looks chosen until the cashier chooses.
    m_lstFiles->setCurrentIndex(QModelIndex());
    m_lblCreati->setText(counterText(names.size()));
}

QString ArchiveBrowserScreen::selectedFileName(QStringView noSelectionMessage)
{
    if (m_lstFiles->count() == 0) {
        m_context.messages.warning(kArchiveEmptyMessage.toString());
        return {};
    }
    const QListWidgetItem *selected = m_lstFiles->currentItem();
    if (!selected || !selected->isSelected()) {
        m_context.messages.warning(noSelectionMessage.toString());
        return {};
    }
    return selected->data(kFileNameRole).toString();
}

void ArchiveBrowserScreen::btnApriClick()
{
    const QString name = selectedFileName(kOpenNeedsSelectionMessage);
    if (name.isEmpty())
        return;
    // The file's own name, not a trimmed copy: a name with a leading blank must open that
    // file and no other.
    const QString path = m_context.programFolder + name;
    m_lblFile->setText(path);
    openModal<OrderViewerScreen>(this, m_context, path, name.chopped(4));
}

void ArchiveBrowserScreen::btnEliminaClick()
{
    const QString name = selectedFileName(kDeleteNeedsSelectionMessage);
    if (name.isEmpty())
        return;
    if (!m_context.messages.confirmDestructive(kDeleteQuestion.toString()))
        return;
    switch (deleteArchiveFile(m_context.programFolder, name)) {
    case DeleteArchiveResult::Deleted:
        m_context.messages.information(kDeleteSucceededMessage.toString());
        break;
    case DeleteArchiveResult::Missing:
        m_context.messages.plain(kDeleteVanishedMessage.toString());
        break;
    case DeleteArchiveResult::Failed:
        m_context.messages.plain(kDeleteFailedMessage.toString());
        break;
    }
    listArchiveFiles();
    // The listing points lblFile at the folder; it keeps the path last used.
    m_lblFile->setText(m_context.programFolder + name);
}

void ArchiveBrowserScreen::imgGuidaClick()
{
    showHelpTopic(m_context, this, ordersHelpTopic());
}

void ArchiveBrowserScreen::btnAnnullaClick()
{
    close();
}

bool ArchiveBrowserScreen::eventFilter(QObject *watched, QEvent *event)
{
    // On the list, Enter opens the order and the Delete key does what "Elimina comanda"
    // does, question included.
    if (watched == m_lstFiles && event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent *>(event)->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            btnApriClick();
            return true;
        case Qt::Key_Delete:
            btnEliminaClick();
            return true;
        default:
            break;
        }
    }
    return MaximisedScreen::eventFilter(watched, event);
}

void ArchiveBrowserScreen::closeEvent(QCloseEvent *event)
{
    m_registry.showLauncher();
    event->accept();
}

} // namespace brisella
