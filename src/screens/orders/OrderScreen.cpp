#include "screens/orders/OrderScreen.h"

#include "core/Conventions.h"
#include "core/CourseCategory.h"
#include "core/Dispatch.h"
#include "core/KitchenNotes.h"
#include "core/ListFile.h"
#include "core/OrderArchive.h"
#include "core/OrderLine.h"
#include "core/TextHelpers.h"
#include "look/Look.h"
#include "look/Scale.h"
#include "report/OrderPrint.h"
#include "screens/art/Artwork.h"
#include "screens/frame/ModalScreen.h"
#include "screens/frame/ScreenRegistry.h"
#include "screens/frame/StatusHints.h"
#include "screens/frame/WorkScreenParts.h"
#include "screens/orders/CourseImportScreen.h"
#include "screens/orders/DispatchScreen.h"
#include "screens/orders/KitchenNoteScreen.h"
#include "screens/orders/TableImportScreen.h"
#include "screens/widgets/CategoryTile.h"
#include "screens/widgets/EntryField.h"
#include "screens/widgets/GradientPanel.h"
#include "screens/widgets/PaintedPicture.h"
#include "screens/widgets/PictureButton.h"
#include "screens/widgets/TouchRows.h"
#include "services/AppContext.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

namespace brisella {

namespace {

const QString kReadyText = QStringLiteral("Pronto per archiviare una nuova ordinazione...");
// The strip keeps saying what the last save did after its message box has gone.
QString savedStatusText(const OrderHeader &header)
{
    return QStringLiteral("Comanda del tavolo %1 delle %2 salvata in archivio.")
        .arg(trimBlanks(header.table), header.time);
}
const QString kDeleteFromEmptyMessage =
    QStringLiteral("Operazione di cancellazione dati non applicabile: la lista non contiene nessuna voce.");
const QString kDeleteLineNeedsSelectionMessage = QStringLiteral(
    "Attenzione: selezionare dall'elenco la voce che si vuole eliminare prima di premere il pulsante di cancellazione.");
const QString kSendNeedsTableMessage = QStringLiteral(
    "Attenzione: per inviare la comanda in cucina tramite WhatsApp è necessario indicare il numero o nome del tavolo.");
const QString kSendNeedsLinesMessage = QStringLiteral(
    "Attenzione: per inviare la comanda in cucina tramite WhatsApp è necessario indicare almeno una portata.");

const QString kNoteNeedsDishMessage =
    QStringLiteral("Attenzione: per aggiungere una nota per la cucina è necessario indicare almeno una portata.");
// A note never changes dish: a dish goes with its notes or stays with them.
const QString kDeleteWithNotesQuestion = QStringLiteral("Eliminare la voce e le sue note?");
const QStringList kDeleteWithNotesButtons{QStringLiteral("Sì"), QStringLiteral("Annulla")};
enum DeleteWithNotesAnswer { DeleteWithNotes, KeepDishAndNotes };
const QStringList kSaveFirstButtons{QStringLiteral("Sì"), QStringLiteral("No"), QStringLiteral("Annulla")};
enum SaveFirstAnswer { SaveFirst, DropOrder, StayWithOrder };
enum SendWhatAnswer { SendChanges, SendWhole, SendNothing };
// Lines the kitchen already has are shown in grey.
const QColor kSentLineColour(0x80, 0x80, 0x80);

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
// The screen is drawn for the design desktop: it never squeezes its tiles and list below
// about that room, and scrolls instead on a window smaller than the smallest scale allows.
constexpr QSize kLeastRoom(960, 690);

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
    edit->setFont(look::verdana(12, true));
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

QVBoxLayout *panelLayout(QWidget *panel)
{
    auto *layout = new QVBoxLayout(panel);
    look::setDesignSpacing(
        layout, look::kGap,
        QMargins(look::kPanelPadding, look::kPanelPadding, look::kPanelPadding, look::kPanelPadding));
    return layout;
}

} // namespace

OrderScreen::OrderScreen(AppContext &context, ScreenRegistry &registry)
    : MaximisedScreen(QStringLiteral("frmOrdinazioni"), QStringLiteral(" Brisella - Ordinazioni alla Cassa")),
      m_context(context), m_registry(registry)
{
    // Status bar first, so every control built after it can register its hint.
    const StatusBar status = addStatusBar(container(), kReadyText);
    m_hints = new StatusHints(this, status.label, status.strip);

    // The background clears the status text. The panels on it take no hint of their own:
    // what lies under the pointer decides, so that reaching a field on a panel keeps the
    // last hint, as every field does.
    setHint(this, QString());
    setHint(container(), QString());

    // The categories at the left, the commands over the order at the right; the room a larger
    // display brings goes to the tiles and to the order's lines.
    auto *work = new QHBoxLayout;
    look::setDesignSpacing(
        work, look::kPanelPadding,
        QMargins(look::kScreenMargin, look::kPanelPadding, look::kScreenMargin, look::kPanelPadding));
    work->addWidget(buildCategories(), 1);
    auto *orderSide = new QVBoxLayout;
    look::setDesignSpacing(orderSide, look::kPanelPadding);
    orderSide->addWidget(buildCommands());
    orderSide->addWidget(buildOrderPanel(), 1);
    work->addLayout(orderSide, 2);

    look::setDesignMinimumSize(container(), kLeastRoom);
    auto *screen = new QVBoxLayout(container());
    look::setDesignSpacing(screen, 0);
    screen->addLayout(work, 1);
    screen->addWidget(status.strip);
}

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

    PaintedPicture *titTavolo = addFieldTitle(sfoComanda, QStringLiteral("titTavolo"), QStringLiteral("Tavolo"));
    setHint(titTavolo, QString());
    // The table becomes part of the archive file name and goes into the table list's
    // Windows-1252 world: the characters a file name may not hold cannot be typed, and a
    // paste bringing them, or characters the files cannot hold, is refused with a word.
    m_txtTavolo = new EntryField(QStringLiteral("txtTavolo"), static_cast<int>(kTableNameMaxLength), sfoComanda);
    m_txtTavolo->setFont(look::verdana(12, true));
    m_txtTavolo->setAccessibleName(QStringLiteral("Tavolo"));
    look::setDesignMinimumSize(m_txtTavolo, QSize(-1, kFieldHeight));
    m_txtTavolo->setRefusedCharacters(kFileNameForbiddenCharacters.toString());
    m_txtTavolo->setTableNameOnly(true);
    m_txtTavolo->setStorableOnly(true);
    connect(m_txtTavolo, &EntryField::insertionRefused, this,
            [this](const QString &message) { m_context.messages.warning(message); });
    const QString importWords = QStringLiteral("<< Importa");
    auto *impTavolo = new PictureButton(
        QStringLiteral("impTavolo"), importWords,
        [importWords](QPainter &p, const QRectF &r) {
            art::paintWordButton(p, r, QString(), importWords, look::warmOrange(), Qt::white, 16);
        },
        sfoComanda);
    impTavolo->setDesignSize(art::wordButtonSize(QString(), importWords, 16, kFieldHeight));
    setHint(impTavolo, QStringLiteral("Importa i dati dall'elenco dei tavoli."));
    connect(impTavolo, &PictureButton::clicked, this, &OrderScreen::impTavoloClick);
    auto *tableRow = new QHBoxLayout;
    look::setDesignSpacing(tableRow, look::kGap);
    tableRow->addWidget(titTavolo);
    tableRow->addWidget(m_txtTavolo, 1);
    tableRow->addWidget(impTavolo);
    layout->addLayout(tableRow);

    // The order's lines take the room the panel has; the items take the list's font, so
    // that they grow with the window.
    m_lstRecords = new QListWidget(sfoComanda);
    m_lstRecords->setObjectName(QStringLiteral("lstRecords"));
    m_lstRecords->setAccessibleName(QStringLiteral("Voci della comanda"));
    m_lstRecords->setFont(look::courierNew(12));
    m_lstRecords->setSelectionMode(QAbstractItemView::SingleSelection);
    m_lstRecords->setUniformItemSizes(true);
    m_lstRecords->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    makeRowsTouchFriendly(m_lstRecords);
    setHint(m_lstRecords, QString());
    setHint(m_lstRecords->viewport(), QString());
    layout->addWidget(m_lstRecords, 1);

    const QString deleteEmoji = QStringLiteral("\U0001F5D1\uFE0F");
    const QString deleteWords = QStringLiteral("Elimina voce");
    auto *btnElimina = new PictureButton(
        QStringLiteral("btnElimina"), deleteWords,
        [deleteEmoji, deleteWords](QPainter &p, const QRectF &r) {
            art::paintWordButton(p, r, deleteEmoji, deleteWords, look::buttonGrey(), look::textDark(), 15);
        },
        sfoComanda);
    btnElimina->setDesignSize(art::wordButtonSize(deleteEmoji, deleteWords, 15, kBottomHeight));
    setHint(btnElimina, QStringLiteral("Elimina dall'elenco la voce selezionata."));
    connect(btnElimina, &PictureButton::clicked, this, &OrderScreen::btnEliminaClick);

    // A note goes under the selected line's dish, so it stands beside the other command that
    // acts on the selected line. The row has room for one word beside the memo; a screen
    // reader says the whole name.
    const QString noteEmoji = QStringLiteral("\U0001F4DD");
    const QString noteWords = QStringLiteral("Nota");
    auto *btnNota = new PictureButton(
        QStringLiteral("btnNota"), QStringLiteral("Nota per la cucina"),
        [noteEmoji, noteWords](QPainter &p, const QRectF &r) {
            art::paintWordButton(p, r, noteEmoji, noteWords, look::buttonGrey(), look::textDark(), 15);
        },
        sfoComanda);
    btnNota->setDesignSize(art::wordButtonSize(noteEmoji, noteWords, 15, kBottomHeight));
    setHint(btnNota, QStringLiteral("Aggiunge una nota per la cucina sotto la voce selezionata."));
    connect(btnNota, &PictureButton::clicked, this, &OrderScreen::btnNotaClick);

    PictureButton *btnTotale = addTotalButton(sfoComanda);
    setHint(btnTotale, QStringLiteral("Calcola il totale complessivo della comanda."));
    connect(btnTotale, &PictureButton::clicked, this, &OrderScreen::btnTotaleClick);
    m_txtTotale = addTotalField(sfoComanda);
    look::setDesignMinimumSize(m_txtTotale, QSize(kTotalWidth, kTotalHeight));
    auto *bottomRow = new QHBoxLayout;
    look::setDesignSpacing(bottomRow, look::kGap);
    bottomRow->addWidget(btnElimina);
    bottomRow->addWidget(btnNota);
    bottomRow->addStretch(1);
    bottomRow->addWidget(btnTotale);
    bottomRow->addWidget(m_txtTotale);
    layout->addLayout(bottomRow);

    m_lstRecords->installEventFilter(this);

    setTabOrder(m_txtTavolo, impTavolo);
    setTabOrder(impTavolo, m_lstRecords);
    setTabOrder(m_lstRecords, btnElimina);
    setTabOrder(btnElimina, btnNota);
    setTabOrder(btnNota, btnTotale);
    return sfoComanda;
}

void OrderScreen::setHint(QWidget *control, const QString &hint)
{
    m_hints->add(control, hint);
}

bool OrderScreen::eventFilter(QObject *watched, QEvent *event)
{
    // The Delete key on the list does what the waste-bin button does.
    if (watched == m_lstRecords && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete) {
        btnEliminaClick();
        return true;
    }
    return MaximisedScreen::eventFilter(watched, event);
}

void OrderScreen::giveTilesOneSize()
{
    // One size for every tile, as large as the longest words need. Measured at the first
    // showing, not when the screen is made at start-up, as measuring loads the words' font.
    if (m_tilesSized)
        return;
    m_tilesSized = true;
    QSize least = kTileSize;
    for (CategoryTile *tile : std::as_const(m_tiles))
        least = least.expandedTo(tile->minimumSizeHint());
    for (CategoryTile *tile : std::as_const(m_tiles))
        look::setDesignMinimumSize(tile, least);
}

void OrderScreen::showEvent(QShowEvent *event)
{
    giveTilesOneSize();
    MaximisedScreen::showEvent(event);
    // A window system's own show (un-minimising) is not a new order.
    if (event->spontaneous())
        return;
    startNewOrder();
}

void OrderScreen::startNewOrder()
{
    const QDateTime now = m_context.clock.now();
    m_txtData->setText(formatOrderDate(now.date()));
    m_txtOra->setText(formatOrderTime(now.time()));
    m_txtTavolo->clear();
    m_txtTotale->setText(kStaleTotal);
    m_lstRecords->clear();
    m_savedFile.clear();
    m_savedLines.clear();
    m_savedTable.clear();
    m_saved.reset();
    m_kitchen.reset();
    m_txtTavolo->setFocus(Qt::OtherFocusReason);
}

void OrderScreen::insertOrderLine(int row, const QString &orderLine)
{
    auto *item = new QListWidgetItem(orderLine);
    m_lstRecords->insertItem(row, item);
    m_kitchen.insertLine(row, orderLine);
    // A sent line deleted and put back as it was is one the kitchen already has.
    item->setForeground(m_kitchen.isSent(row) ? QBrush(kSentLineColour) : QBrush(Qt::black));
    m_lstRecords->scrollToItem(item);
    m_txtTotale->setText(kStaleTotal);
}

void OrderScreen::removeOrderLine(int row)
{
    delete m_lstRecords->takeItem(row);
    m_kitchen.removeLine(row);
    m_txtTotale->setText(kStaleTotal);
}

void OrderScreen::showSentMarks()
{
    for (int row = 0; row < m_lstRecords->count(); ++row)
        m_lstRecords->item(row)->setForeground(m_kitchen.isSent(row) ? QBrush(kSentLineColour) : QBrush(Qt::black));
}

void OrderScreen::importOrderLine(const QString &orderLine)
{
    insertOrderLine(m_lstRecords->count(), orderLine);
}

void OrderScreen::importTable(const QString &table)
{
    // Whatever the list holds is taken as it stands; saving says if the name cannot be used.
    m_txtTavolo->replaceText(table);
}

QStringList OrderScreen::orderLines() const
{
    QStringList lines;
    lines.reserve(m_lstRecords->count());
    for (int row = 0; row < m_lstRecords->count(); ++row)
        lines.append(m_lstRecords->item(row)->text());
    return lines;
}

QString OrderScreen::table() const
{
    return m_txtTavolo->text();
}

QString OrderScreen::totalText() const
{
    return m_txtTotale->text();
}

OrderHeader OrderScreen::header() const
{
    return OrderHeader{m_txtTavolo->text(), m_txtData->text(), m_txtOra->text()};
}

void OrderScreen::openCourseImport(const CourseCategory &category)
{
    if (const std::optional<QString> line = CourseImportScreen::pickLine(m_context, category, this))
        importOrderLine(*line);
}

void OrderScreen::impTavoloClick()
{
    if (const std::optional<QString> table = TableImportScreen::pickTable(m_context, this))
        importTable(*table);
}

void OrderScreen::btnEliminaClick()
{
    if (m_lstRecords->count() == 0) {
        m_context.messages.warning(kDeleteFromEmptyMessage);
        return;
    }
    QListWidgetItem *selected = m_lstRecords->currentItem();
    if (!selected || !selected->isSelected()) {
        // The second press of a double click finds the line already gone and nothing
        // selected: it is the same deletion, not a new one without a choice.
        if (m_sinceDeletion.isValid() && m_sinceDeletion.elapsed() < QApplication::doubleClickInterval())
            return;
        m_context.messages.warning(kDeleteLineNeedsSelectionMessage);
        return;
    }
    const int row = m_lstRecords->row(selected);
    // The notes of a dish say nothing without it, and kept they would stand under the dish
    // above: they go with it, or both stay. A note selected alone goes alone.
    const QList<qsizetype> notes = kitchenNoteRowsUnder(orderLines(), row);
    if (!notes.isEmpty()
        && m_context.messages.choose(kDeleteWithNotesQuestion, kDeleteWithNotesButtons, KeepDishAndNotes)
               != DeleteWithNotes)
        return;
    for (qsizetype i = notes.size() - 1; i >= 0; --i)
        removeOrderLine(static_cast<int>(notes.at(i)));
    removeOrderLine(row);
    // Nothing stays selected, so a second press cannot delete a line the cashier never chose.
    m_lstRecords->setCurrentRow(-1);
    m_sinceDeletion.start();
}

void OrderScreen::btnNotaClick()
{
    QListWidgetItem *selected = m_lstRecords->currentItem();
    const qsizetype selectedRow = selected && selected->isSelected() ? m_lstRecords->row(selected) : -1;
    const KitchenNotePlace place = kitchenNotePlace(orderLines(), selectedRow);
    if (place.dishRow < 0) {
        m_context.messages.warning(kNoteNeedsDishMessage);
        return;
    }
    const std::optional<QString> note = KitchenNoteScreen::pickNote(m_context, this);
    if (!note)
        return;
    if (const std::optional<QString> line = buildKitchenNoteLine(*note))
        insertOrderLine(static_cast<int>(place.insertRow), *line);
}

void OrderScreen::btnTotaleClick()
{
    const QStringList lines = orderLines();
    const OrderTotal total = computeOrderTotal(lines);
    m_txtTotale->setText(total.text());
    // A total of 0,00 must not pass for the bill: the line that keeps it from being
    // computed is named, once, whichever command asked for the total.
    if (total.unreadableRow >= 0) {
        m_lstRecords->scrollToItem(m_lstRecords->item(static_cast<int>(total.unreadableRow)));
        m_context.messages.warning(
            unreadableAmountMessage(total.unreadableRow, lines.at(total.unreadableRow), total.unreadableStatus));
    }
}

void OrderScreen::cmdSalvaClick()
{
    saveOrderNow();
}

bool OrderScreen::saveOrderNow()
{
    if (trimBlanks(m_txtTavolo->text()).isEmpty()) {
        m_context.messages.warning(kSaveNeedsTableMessage.toString());
        m_txtTavolo->setFocus(Qt::OtherFocusReason);
        return false;
    }
    if (m_lstRecords->count() == 0) {
        m_context.messages.warning(kSaveNeedsLinesMessage.toString());
        return false;
    }
    btnTotaleClick();
    // A table picked from a list edited by hand may still hold characters that no file
    // name can: say so, rather than blame the computer's permissions.
    const QString refused = refusedTableNameCharacters(trimBlanks(m_txtTavolo->text()));
    if (!refused.isEmpty()) {
        m_context.messages.warning(saveRefusedForTableMessage(refused));
        m_txtTavolo->setFocus(Qt::OtherFocusReason);
        return false;
    }
    // The screen owns the one file of the order on screen: saved under a corrected table, the
    // order moves there and its old file goes, so the archive and the takings count it once.
    const QStringList lines = orderLines();
    const QString table = trimBlanks(m_txtTavolo->text());
    const OrderSave save =
        saveOrder(m_context.programFolder, header(), lines, OwnArchiveFile{m_savedFile, m_savedLines});
    if (save.result != SaveOrderResult::Saved) {
        m_context.messages.plain(kSaveFailedMessage.toString());
        return false;
    }
    const QString previousTable = m_savedTable;
    m_savedFile = save.fileName;
    m_savedLines = lines;
    m_savedTable = table;
    m_saved.recordSave(m_txtTavolo->text(), lines);
    // Another till held this table's name for that second, so the order took the next free
    // one: the screen shows what the archive name says, which the printout and the
    // kitchen's message then carry too.
    m_txtData->setText(save.header.date);
    m_txtOra->setText(save.header.time);
    m_hints->tell(savedStatusText(save.header));
    switch (save.previous) {
    case PreviousArchiveFile::None:
        m_context.messages.information(kSaveSucceededMessage.toString());
        break;
    case PreviousArchiveFile::Removed:
    case PreviousArchiveFile::Gone:
        m_context.messages.information(orderMovedMessage(previousTable, table));
        break;
    case PreviousArchiveFile::ChangedByOthers:
    case PreviousArchiveFile::NotRemovable:
        m_context.messages.warning(previousOrderKeptMessage(previousTable, table, save.previous));
        break;
    }
    return true;
}

void OrderScreen::cmdStampaClick()
{
    printOrder(
        m_context.printer, m_context.messages,
        [this] {
            btnTotaleClick();
            return m_txtTotale->text();
        },
        orderPrintTitle(m_txtTavolo->text(), m_txtData->text(), m_txtOra->text()), orderLines());
}

void OrderScreen::cmdInviaClick()
{
    const QString table = trimBlanks(m_txtTavolo->text());
    if (table.isEmpty()) {
        m_context.messages.warning(kSendNeedsTableMessage);
        m_txtTavolo->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Every line the kitchen had was deleted: the kitchen must hear that the order is off,
    // or it cooks it all.
    const bool cancelsOrder = m_kitchen.isWhollyCancelled();
    if (m_lstRecords->count() == 0 && !cancelsOrder) {
        m_context.messages.warning(kSendNeedsLinesMessage);
        return;
    }
    QString message;
    if (cancelsOrder) {
        message = kitchenCancelledMessage(m_kitchen.sentTable(), m_kitchen.sentTime());
    } else {
        message = buildKitchenOrderMessage(orderLines());
        const bool moved = m_kitchen.isMovedTo(table);
        // After a send, the kitchen may need only what changed since: the cashier says which.
        if (m_kitchen.hasBeenSent() && m_kitchen.hasChangesSinceSend()) {
            const KitchenChanges changes = m_kitchen.changes();
            const KitchenSendQuestion question = kitchenSendQuestion(changes);
            const QStringList buttons{question.changesButton, QStringLiteral("Tutta"), QStringLiteral("Annulla")};
            switch (m_context.messages.choose(question.text, buttons, SendChanges)) {
            case SendChanges:
                message = buildKitchenChangesMessage(table, m_kitchen.sentTime(), changes);
                break;
            case SendWhole:
                break;
            default:
                return;
            }
        } else if (moved) {
            // Nothing new: the kitchen only hears where its order went.
            message.clear();
        }
        // A table corrected after a send: the kitchen moves the order it has rather than
        // start a second one, and lines already sent stay sent.
        if (moved) {
            const QString movedLine = kitchenMovedLine(m_kitchen.sentTable(), m_kitchen.sentTime(), table);
            message = message.isEmpty() ? movedLine : movedLine + u'\n' + message;
        }
    }
    btnTotaleClick();
    const QString subject =
        BuildDispatchSubject(table, trimBlanks(m_txtData->text()), trimBlanks(Left(m_txtOra->text(), 5)));
    if (!openDispatch(subject, message))
        return;
    // A cancelled order is gone for the kitchen: what is added next is a new order.
    if (cancelsOrder)
        m_kitchen.reset();
    else
        m_kitchen.recordSend(table, m_txtOra->text());
    showSentMarks();
}

bool OrderScreen::openDispatch(const QString &subject, const QString &message)
{
    return openModal<DispatchScreen>(this, m_context, subject, message) == QDialog::Accepted;
}

bool OrderScreen::mayLeaveOrder(QStringView question)
{
    if (!m_saved.hasUnsavedChanges(m_txtTavolo->text(), orderLines()))
        return true;
    switch (m_context.messages.choose(question.toString(), kSaveFirstButtons, SaveFirst)) {
    case SaveFirst:
        return saveOrderNow();
    case DropOrder:
        return true;
    default:
        return false;
    }
}

void OrderScreen::cmdNuovaClick()
{
    if (mayLeaveOrder(kUnsavedOrderBeforeNewQuestion))
        startNewOrder();
}

void OrderScreen::cmdChiudiClick()
{
    close();
}

void OrderScreen::closeEvent(QCloseEvent *event)
{
    if (!mayLeaveOrder(kUnsavedOrderQuestion)) {
        event->ignore();
        return;
    }
    m_registry.showLauncher();
    event->accept();
}

} // namespace brisella
