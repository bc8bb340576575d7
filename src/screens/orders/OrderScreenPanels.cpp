#include "screens/orders/OrderScreen.h"

#include "core/CourseCategory.h"
#include "core/ListFile.h"
#include "core/OrderArchive.h"
#include "look/Look.h"
#include "look/Scale.h"
#include "screens/art/Artwork.h"
#include "screens/frame/StatusHints.h"
#include "screens/frame/WorkScreenParts.h"
#include "screens/orders/CoverPersonsField.h"
#include "screens/orders/OrderLinesModel.h"
#include "screens/widgets/CategoryTile.h"
#include "screens/widgets/EntryField.h"
#include "screens/widgets/GradientPanel.h"
#include "screens/widgets/PaintedPicture.h"
#include "screens/widgets/PictureButton.h"
#include "screens/widgets/TouchRows.h"
#include "screens/widgets/WordButton.h"
#include "services/AppContext.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListView>
#include <QSpinBox>
#include <QVBoxLayout>

// The panels of the order screen: the categories' tiles, the commands with the moment of the
// order, and the order itself with its table, its lines and the commands under them.
namespace brisella {

namespace {

// The categories' tiles: their least size, in design pixels, and the rows of three they stand in.
constexpr QSize kTileSize(96, 110);
constexpr int kTileColumns = 3;
constexpr int kTileGap = 6;
// The sample the date and time fields are sized for, and the room their frame and padding take.
const QString kDateSample = QStringLiteral("00/00/0000");
const QString kTimeSample = QStringLiteral("00:00:00");
constexpr int kFieldFrame = 30;
// The command pictures stand close together on their panel, as one row of keys, each on its
// own frame.
constexpr int kCommandGap = 4;
constexpr int kCommandPadding = 6;
// Five commands, the moment of the order and Chiudi share one row beside the categories: the
// cards are a little lower, and so narrower, than on the other work screens to fit it.
constexpr qreal kCommandCardHeight = 64;
// The heights of the fields and of the buttons under the list, and the total's least size:
// room for a total of five digits, and no more, since the row holds three commands besides.
constexpr int kFieldHeight = 36;
constexpr int kBottomHeight = 44;
constexpr int kTotalWidth = 150;
constexpr int kTotalHeight = 40;

PaintedPicture *addFieldTitle(QWidget *parent, const QString &objectName, const QString &words,
                              Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto *title = new PaintedPicture(
        objectName, words,
        [words, alignment](QPainter &p, const QRectF &r) {
            art::paintTitle(p, r, words, 17, look::deepBlue(), alignment);
        },
        parent);
    title->setDesignSize(art::titleSize(words, 17));
    return title;
}

QLineEdit *addEdit(QWidget *parent, const QString &objectName, Qt::Alignment alignment, bool readOnly)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(objectName);
    edit->setFont(look::roleFont(look::FontRole::OrderField));
    edit->setAlignment(alignment);
    edit->setReadOnly(readOnly);
    if (readOnly)
        edit->setFocusPolicy(Qt::ClickFocus);
    return edit;
}

// A read-only field as wide as the text it shows, at its design font: it grows with the window.
void fitFieldTo(QLineEdit *edit, const QString &sample)
{
    const int width = QFontMetrics(look::designFont(edit)).horizontalAdvance(sample) + kFieldFrame;
    look::setDesignMinimumSize(edit, QSize(width, kFieldHeight));
    edit->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

} // namespace

QWidget *OrderScreen::buildCategories()
{
    GradientPanel *sfoPortate = addWorkPanel(container(), QStringLiteral("sfoPortate"));
    QVBoxLayout *layout = panelLayout(sfoPortate);

    const QString instructions = QStringLiteral("Usare le icone per aggiungere le portate");
    auto *icoIstruzioni01 = new PaintedPicture(
        QStringLiteral("icoIstruzioni01"), instructions,
        [instructions](QPainter &p, const QRectF &r) { art::paintTitle(p, r, instructions, 13, look::deepBlue()); },
        sfoPortate);
    icoIstruzioni01->setDesignSize(art::titleSize(instructions, 13));
    setHint(icoIstruzioni01, QString());
    layout->addWidget(icoIstruzioni01);

    auto *tiles = new QGridLayout;
    look::setDesignSpacing(tiles, kTileGap);
    int index = 0;
    for (const CourseCategory &category : courseCategories()) {
        auto *tile = new CategoryTile(category, kTileSize, sfoPortate);
        tiles->addWidget(tile, index / kTileColumns, index % kTileColumns);
        setHint(tile, QString());
        setHint(tile->photo(), category.orderHint);
        setHint(tile->label(), category.orderHint);
        connect(tile, &CategoryTile::activated, this, [this, &category] { openCourseImport(category); });
        m_tiles.append(tile);
        ++index;
    }
    for (int column = 0; column < kTileColumns; ++column)
        tiles->setColumnStretch(column, 1);
    for (int row = 0; row < tiles->rowCount(); ++row)
        tiles->setRowStretch(row, 1);
    layout->addLayout(tiles, 1);
    return sfoPortate;
}

QWidget *OrderScreen::buildCommands()
{
    GradientPanel *shpContainer = addWorkPanel(container(), QStringLiteral("shpContainer"));
    auto *row = new QHBoxLayout(shpContainer);
    look::setDesignSpacing(row, kCommandGap,
                           QMargins(kCommandPadding, kCommandPadding, kCommandPadding, kCommandPadding));

    struct Command
    {
        const char *name;
        QString word;
        QString emoji;
        QString hint;
        void (OrderScreen::*handler)();
    };
    const auto addCommand = [this, shpContainer, row](const Command &command) {
        const FramedCommand framed = addFramedCommand(shpContainer, QString::fromLatin1(command.name), command.word,
                                                      command.emoji, kCommandCardHeight);
        setHint(framed.frame, QString());
        setHint(framed.button, command.hint);
        connect(framed.button, &PictureButton::clicked, this, command.handler);
        row->addWidget(framed.frame);
    };
    const Command commands[] = {
        {"Salva", QStringLiteral("Salva"), QStringLiteral("\U0001F4BE"), QStringLiteral("Salva la comanda."),
         &OrderScreen::cmdSalvaClick},
        {"Stampa", QStringLiteral("Stampa"), QStringLiteral("\U0001F5A8\uFE0F"), QStringLiteral("Stampa la comanda."),
         &OrderScreen::cmdStampaClick},
        {"Invia", QStringLiteral("Invia"), QStringLiteral("\U0001F4F2"),
         QStringLiteral("Invia la comanda in cucina tramite WhatsApp."), &OrderScreen::cmdInviaClick},
        {"Nuova", QStringLiteral("Nuova"), QStringLiteral("\U0001F9FE"),
         QStringLiteral("Inizia una nuova comanda senza lasciare questa schermata."), &OrderScreen::cmdNuovaClick},
    };
    for (const Command &command : commands)
        addCommand(command);
    // The picture says "Nuova"; a screen reader says what it starts.
    findChild<PictureButton *>(QStringLiteral("cmdNuova"))->setAccessibleName(QStringLiteral("Nuova comanda"));
    // Room for the row to take more commands; what is left stays between them and the
    // moment of the order.
    row->addStretch(1);

    auto *moment = new QGridLayout;
    look::setDesignSpacing(moment, look::kGap);
    PaintedPicture *titData = addFieldTitle(shpContainer, QStringLiteral("titData"), QStringLiteral("Data"));
    setHint(titData, QString());
    m_txtData = addEdit(shpContainer, QStringLiteral("txtData"), Qt::AlignCenter, true);
    fitFieldTo(m_txtData, kDateSample);
    m_txtData->setAccessibleName(QStringLiteral("Data"));
    PaintedPicture *titOra = addFieldTitle(shpContainer, QStringLiteral("titOra"), QStringLiteral("Ora"));
    setHint(titOra, QString());
    m_txtOra = addEdit(shpContainer, QStringLiteral("txtOra"), Qt::AlignCenter, true);
    fitFieldTo(m_txtOra, kTimeSample);
    m_txtOra->setAccessibleName(QStringLiteral("Ora"));
    moment->addWidget(titData, 0, 0);
    moment->addWidget(m_txtData, 0, 1);
    moment->addWidget(titOra, 1, 0);
    moment->addWidget(m_txtOra, 1, 1);
    row->addLayout(moment);

    addCommand({"Chiudi", QStringLiteral("Chiudi"), QString(), QStringLiteral("Chiudi questa schermata di lavoro."),
                &OrderScreen::cmdChiudiClick});
    return shpContainer;
}

QWidget *OrderScreen::buildOrderPanel()
{
    GradientPanel *sfoComanda = addWorkPanel(container(), QStringLiteral("sfoComanda"));
    QVBoxLayout *layout = panelLayout(sfoComanda);
    QWidget *impTavolo = nullptr;
    QLayout *tableRow = buildTableRow(sfoComanda, &impTavolo);
    // The bill of the table, at the end of the table's row: the commands' row above has no
    // room left for a sixth picture on the smallest display.
    auto *cmdConto = makeWordButton(QStringLiteral("cmdConto"), QStringLiteral("\U0001F4B6"), QStringLiteral("Conto"),
                                    primaryWordButton(16, kFieldHeight), sfoComanda);
    setHint(cmdConto, QStringLiteral("Prepara il conto: sconto, servizio, divisione e preconto."));
    connect(cmdConto, &PictureButton::clicked, this, &OrderScreen::cmdContoClick);
    tableRow->addWidget(cmdConto);
    layout->addLayout(tableRow);
    layout->addWidget(buildLineList(sfoComanda), 1);
    QList<QWidget *> lineCommands;
    layout->addLayout(buildLineCommands(sfoComanda, &lineCommands));

    m_lstRecords->installEventFilter(this);

    setTabOrder(m_txtTavolo, impTavolo);
    setTabOrder(impTavolo, m_txtCoperti->minus());
    setTabOrder(m_txtCoperti->minus(), m_txtCoperti->spinBox());
    setTabOrder(m_txtCoperti->spinBox(), m_txtCoperti->plus());
    setTabOrder(m_txtCoperti->plus(), cmdConto);
    setTabOrder(cmdConto, m_lstRecords);
    QWidget *previous = m_lstRecords;
    for (QWidget *command : std::as_const(lineCommands)) {
        setTabOrder(previous, command);
        previous = command;
    }
    return sfoComanda;
}

QLayout *OrderScreen::buildTableRow(QWidget *panel, QWidget **importButton)
{
    PaintedPicture *titTavolo = addFieldTitle(panel, QStringLiteral("titTavolo"), QStringLiteral("Tavolo"));
    setHint(titTavolo, QString());
    // The table becomes part of the archive file name and goes into the table list's
    // Windows-1252 world: the characters a file name may not hold cannot be typed, and a
    // paste bringing them, or characters the files cannot hold, is refused with a word.
    m_txtTavolo = new EntryField(QStringLiteral("txtTavolo"), static_cast<int>(kTableNameMaxLength), panel);
    m_txtTavolo->setFont(look::roleFont(look::FontRole::OrderField));
    m_txtTavolo->setAccessibleName(QStringLiteral("Tavolo"));
    look::setDesignMinimumSize(m_txtTavolo, QSize(-1, kFieldHeight));
    m_txtTavolo->setRefusedCharacters(kFileNameForbiddenCharacters.toString());
    m_txtTavolo->setTableNameOnly(true);
    m_txtTavolo->setStorableOnly(true);
    connect(m_txtTavolo, &EntryField::insertionRefused, this,
            [this](const QString &message) { m_context.messages.warning(message); });
    const QString importWords = QStringLiteral("<< Importa");
    auto *impTavolo = makeWordButton(QStringLiteral("impTavolo"), QString(), importWords,
                                     {look::warmOrange(), Qt::white, 16, kFieldHeight}, panel);
    setHint(impTavolo, QStringLiteral("Importa i dati dall'elenco dei tavoli."));
    connect(impTavolo, &PictureButton::clicked, this, &OrderScreen::impTavoloClick);
    auto *tableRow = new QHBoxLayout;
    look::setDesignSpacing(tableRow, look::kGap);
    tableRow->addWidget(titTavolo);
    tableRow->addWidget(m_txtTavolo, 1);
    tableRow->addWidget(impTavolo);
    tableRow->addWidget(buildCoversField(panel));
    *importButton = impTavolo;
    return tableRow;
}

QWidget *OrderScreen::buildLineList(QWidget *panel)
{
    // The order's lines take the room the panel has; the rows take the list's font, so
    // that they grow with the window.
    m_lstRecords = new QListView(panel);
    m_lstRecords->setObjectName(QStringLiteral("lstRecords"));
    m_lstRecords->setAccessibleName(QStringLiteral("Voci della comanda"));
    m_lstRecords->setFont(look::courierNew(12));
    m_lstRecords->setModel(m_lines);
    m_lstRecords->setSelectionMode(QAbstractItemView::SingleSelection);
    m_lstRecords->setUniformItemSizes(true);
    m_lstRecords->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    makeRowsTouchFriendly(m_lstRecords);
    setHint(m_lstRecords, QString());
    setHint(m_lstRecords->viewport(), QString());
    return m_lstRecords;
}

QLayout *OrderScreen::buildLineCommands(QWidget *panel, QList<QWidget *> *tabOrder)
{
    const QString deleteEmoji = QStringLiteral("\U0001F5D1\uFE0F");
    const QString deleteWords = QStringLiteral("Elimina voce");
    auto *btnElimina = makeWordButton(QStringLiteral("btnElimina"), deleteEmoji, deleteWords,
                                      plainWordButton(15, kBottomHeight), panel);
    setHint(btnElimina, QStringLiteral("Elimina dall'elenco la voce selezionata."));
    connect(btnElimina, &PictureButton::clicked, this, &OrderScreen::btnEliminaClick);

    // A note goes under the selected line's dish, so it stands beside the other command that
    // acts on the selected line. The row has room for one word beside the memo; a screen
    // reader says the whole name.
    const QString noteEmoji = QStringLiteral("\U0001F4DD");
    const QString noteWords = QStringLiteral("Nota");
    auto *btnNota = makeWordButton(QStringLiteral("btnNota"), noteEmoji, noteWords, plainWordButton(15, kBottomHeight),
                                   panel, QStringLiteral("Nota per la cucina"));
    setHint(btnNota, QStringLiteral("Aggiunge una nota per la cucina sotto la voce selezionata."));
    connect(btnNota, &PictureButton::clicked, this, &OrderScreen::btnNotaClick);

    // Beside the note, the other command for the kitchen: shown where the departments have
    // roll printers (see startNewOrder).
    auto *btnRistampa = makeWordButton(QStringLiteral("btnRistampa"), QStringLiteral("\U0001F501"),
                                       QStringLiteral("Ristampa"), plainWordButton(15, kBottomHeight), panel,
                                       QStringLiteral("Ristampa gli ultimi scontrini dei reparti"));
    setHint(btnRistampa, QStringLiteral("Ristampa l'ultimo scontrino di ogni reparto."));
    connect(btnRistampa, &PictureButton::clicked, this, &OrderScreen::btnRistampaClick);

    btnRistampa->hide();
    m_btnRistampa = btnRistampa;
    PictureButton *btnTotale = addTotalButton(panel);
    setHint(btnTotale, QStringLiteral("Calcola il totale complessivo della comanda."));
    connect(btnTotale, &PictureButton::clicked, this, &OrderScreen::btnTotaleClick);
    m_txtTotale = addTotalField(panel);
    look::setDesignMinimumSize(m_txtTotale, QSize(kTotalWidth, kTotalHeight));
    auto *bottomRow = new QHBoxLayout;
    look::setDesignSpacing(bottomRow, look::kGap);
    bottomRow->addWidget(btnElimina);
    bottomRow->addWidget(btnNota);
    bottomRow->addWidget(m_btnRistampa);
    bottomRow->addStretch(1);
    bottomRow->addWidget(btnTotale);
    bottomRow->addWidget(m_txtTotale);
    *tabOrder = {btnElimina, btnNota, m_btnRistampa, btnTotale};
    return bottomRow;
}

} // namespace brisella
