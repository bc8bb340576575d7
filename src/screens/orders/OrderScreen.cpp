#include "screens/orders/OrderScreen.h"

#include "core/Conventions.h"
#include "core/CourseCategory.h"
#include "core/Dispatch.h"
#include "core/ListFile.h"
#include "core/OrderArchive.h"
#include "core/OrderLine.h"
#include "core/TextHelpers.h"
#include "look/Look.h"
#include "report/OrderPrint.h"
#include "screens/art/Artwork.h"
#include "screens/frame/ModalScreen.h"
#include "screens/frame/ScreenRegistry.h"
#include "screens/frame/StatusHints.h"
#include "screens/frame/WorkScreenParts.h"
#include "screens/orders/CourseImportScreen.h"
#include "screens/orders/DispatchScreen.h"
#include "screens/orders/TableImportScreen.h"
#include "screens/widgets/CategoryTile.h"
#include "screens/widgets/EntryField.h"
#include "screens/widgets/GradientPanel.h"
#include "screens/widgets/PaintedPicture.h"
#include "screens/widgets/PictureButton.h"
#include "services/AppContext.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace brisella {

namespace {

const QString kReadyText = QStringLiteral("Pronto per archiviare una nuova ordinazione...");
const QString kDeleteFromEmptyMessage =
    QStringLiteral("Operazione di cancellazione dati non applicabile: la lista non contiene nessuna voce.");
const QString kDeleteLineNeedsSelectionMessage = QStringLiteral(
    "Attenzione: selezionare dall'elenco la voce che si vuole eliminare prima di premere il pulsante di cancellazione.");
const QString kSendNeedsTableMessage = QStringLiteral(
    "Attenzione: per inviare la comanda in cucina tramite WhatsApp è necessario indicare il numero o nome del tavolo.");
const QString kSendNeedsLinesMessage = QStringLiteral(
    "Attenzione: per inviare la comanda in cucina tramite WhatsApp è necessario indicare almeno una portata.");

PaintedPicture *addFieldTitle(QWidget *parent, const QString &objectName, const QString &words, QRect geometry,
                              Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto *title = new PaintedPicture(
        objectName, words,
        [words, alignment](QPainter &p, const QRectF &r) {
            art::paintTitle(p, r, words, 17, look::deepBlue(), alignment);
        },
        parent);
    title->setGeometry(geometry);
    return title;
}

QLineEdit *addEdit(QWidget *parent, const QString &objectName, QRect geometry, Qt::Alignment alignment, bool readOnly)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(objectName);
    edit->setFont(look::verdana(12, true));
    edit->setAlignment(alignment);
    edit->setReadOnly(readOnly);
    edit->setGeometry(geometry);
    if (readOnly)
        edit->setFocusPolicy(Qt::ClickFocus);
    return edit;
}

} // namespace

OrderScreen::OrderScreen(AppContext &context, ScreenRegistry &registry)
    : MaximisedScreen(QStringLiteral("frmOrdinazioni"), QStringLiteral(" Brisella - Ordinazioni alla Cassa")),
      m_context(context), m_registry(registry)
{
    // Status bar first, so every control built after it can register its hint.
    const StatusBar status = addStatusBar(container(), kReadyText);
    status.strip->setGeometry(0, 681, 1016, 32);
    m_hints = new StatusHints(this, status.label, status.strip);

    setHint(this, QString());
    setHint(container(), QString());
    buildCategories();
    buildCommands();
    buildOrderPanel();
}

void OrderScreen::buildCategories()
{
    GradientPanel *sfoPortate =
        placed(addWorkPanel(container(), QStringLiteral("sfoPortate")), QRect(12, 10, 330, 662));
    setHint(sfoPortate, QString());
    auto *icoIstruzioni01 = new PaintedPicture(
        QStringLiteral("icoIstruzioni01"), QStringLiteral("Usare le icone per aggiungere le portate"),
        [](QPainter &p, const QRectF &r) {
            art::paintTitle(p, r, QStringLiteral("Usare le icone per aggiungere le portate"), 13, look::deepBlue());
        },
        container());
    icoIstruzioni01->setGeometry(18, 16, 318, 34);
    setHint(icoIstruzioni01, QString());

    const QSize tileSize(100, 146);
    int index = 0;
    for (const CourseCategory &category : courseCategories()) {
        auto *tile = new CategoryTile(category, tileSize, container());
        tile->move(22 + (index % 3) * (tileSize.width() + 5), 58 + (index / 3) * (tileSize.height() + 8));
        setHint(tile, QString());
        setHint(tile->photo(), category.orderHint);
        setHint(tile->label(), category.orderHint);
        connect(tile, &CategoryTile::activated, this, [this, &category] { openCourseImport(category); });
        ++index;
    }
}

void OrderScreen::buildCommands()
{
    GradientPanel *shpContainer =
        placed(addWorkPanel(container(), QStringLiteral("shpContainer")), QRect(352, 10, 652, 100));
    setHint(shpContainer, QString());

    struct Command
    {
        const char *name;
        QString word;
        QString emoji;
        QString hint;
        void (OrderScreen::*handler)();
        int x;
    };
    const Command commands[] = {
        {"Salva", QStringLiteral("Salva"), QStringLiteral("\U0001F4BE"), QStringLiteral("Salva la comanda."),
         &OrderScreen::cmdSalvaClick, 362},
        {"Stampa", QStringLiteral("Stampa"), QStringLiteral("\U0001F5A8\uFE0F"), QStringLiteral("Stampa la comanda."),
         &OrderScreen::cmdStampaClick, 456},
        {"Invia", QStringLiteral("Invia"), QStringLiteral("\U0001F4F2"),
         QStringLiteral("Invia la comanda in cucina tramite WhatsApp."), &OrderScreen::cmdInviaClick, 550},
        {"Chiudi", QStringLiteral("Chiudi"), QString(), QStringLiteral("Chiudi questa schermata di lavoro."),
         &OrderScreen::cmdChiudiClick, 910},
    };
    for (const Command &command : commands) {
        const FramedCommand framed =
            addFramedCommand(container(), QString::fromLatin1(command.name), command.word, command.emoji);
        framed.frame->setGeometry(command.x - 4, 20 - 4, 92, 88);
        setHint(framed.frame, QString());
        setHint(framed.button, command.hint);
        connect(framed.button, &PictureButton::clicked, this, command.handler);
    }

    setHint(addFieldTitle(container(), QStringLiteral("titData"), QStringLiteral("Data"), QRect(648, 18, 124, 24),
                          Qt::AlignCenter),
            QString());
    m_txtData = addEdit(container(), QStringLiteral("txtData"), QRect(648, 46, 124, 36), Qt::AlignCenter, true);
    setHint(addFieldTitle(container(), QStringLiteral("titOra"), QStringLiteral("Ora"), QRect(780, 18, 116, 24),
                          Qt::AlignCenter),
            QString());
    m_txtOra = addEdit(container(), QStringLiteral("txtOra"), QRect(780, 46, 116, 36), Qt::AlignCenter, true);
}

void OrderScreen::buildOrderPanel()
{
    GradientPanel *sfoComanda =
        placed(addWorkPanel(container(), QStringLiteral("sfoComanda")), QRect(352, 118, 652, 554));
    setHint(sfoComanda, QString());

    setHint(addFieldTitle(container(), QStringLiteral("titTavolo"), QStringLiteral("Tavolo"), QRect(364, 128, 84, 36)),
            QString());
    // The table becomes part of the archive file name and goes into the table list's
    // Windows-1252 world: the characters a file name may not hold cannot be typed, and a
    // paste bringing them, or characters the files cannot hold, is refused with a word.
    m_txtTavolo = new EntryField(QStringLiteral("txtTavolo"), static_cast<int>(kTableNameMaxLength), container());
    m_txtTavolo->setFont(look::verdana(12, true));
    m_txtTavolo->setGeometry(450, 128, 392, 36);
    m_txtTavolo->setRefusedCharacters(kFileNameForbiddenCharacters.toString());
    m_txtTavolo->setTableNameOnly(true);
    m_txtTavolo->setStorableOnly(true);
    connect(m_txtTavolo, &EntryField::insertionRefused, this,
            [this](const QString &message) { m_context.messages.warning(message); });
    auto *impTavolo = new PictureButton(
        QStringLiteral("impTavolo"), QStringLiteral("<< Importa"),
        [](QPainter &p, const QRectF &r) {
            art::paintWordButton(p, r, QString(), QStringLiteral("<< Importa"), look::warmOrange(), Qt::white, 16);
        },
        container());
    impTavolo->setGeometry(850, 128, 142, 36);
    setHint(impTavolo, QStringLiteral("Importa i dati dall'elenco dei tavoli."));
    connect(impTavolo, &PictureButton::clicked, this, &OrderScreen::impTavoloClick);

    m_lstRecords = new QListWidget(container());
    m_lstRecords->setObjectName(QStringLiteral("lstRecords"));
    m_lstRecords->setFont(look::courierNew(12));
    m_lstRecords->setGeometry(364, 174, 628, 430);
    m_lstRecords->setSelectionMode(QAbstractItemView::SingleSelection);
    m_lstRecords->setUniformItemSizes(true);
    m_lstRecords->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHint(m_lstRecords, QString());
    setHint(m_lstRecords->viewport(), QString());

    auto *btnElimina = new PictureButton(
        QStringLiteral("btnElimina"), QStringLiteral("Elimina voce"),
        [](QPainter &p, const QRectF &r) {
            art::paintWordButton(p, r, QStringLiteral("\U0001F5D1\uFE0F"), QStringLiteral("Elimina voce"),
                                 look::buttonGrey(), look::textDark(), 15);
        },
        container());
    btnElimina->setGeometry(364, 616, 180, 44);
    setHint(btnElimina, QStringLiteral("Elimina dall'elenco la voce selezionata."));
    connect(btnElimina, &PictureButton::clicked, this, &OrderScreen::btnEliminaClick);

    PictureButton *btnTotale = placed(addTotalButton(container()), QRect(628, 616, 196, 44));
    setHint(btnTotale, QStringLiteral("Calcola il totale complessivo della comanda."));
    connect(btnTotale, &PictureButton::clicked, this, &OrderScreen::btnTotaleClick);
    m_txtTotale = placed(addTotalField(container()), QRect(832, 618, 160, 40));

    m_lstRecords->installEventFilter(this);

    setTabOrder(m_txtTavolo, impTavolo);
    setTabOrder(impTavolo, m_lstRecords);
    setTabOrder(m_lstRecords, btnElimina);
    setTabOrder(btnElimina, btnTotale);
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

void OrderScreen::showEvent(QShowEvent *event)
{
    MaximisedScreen::showEvent(event);
    // A window system's own show (un-minimising) is not a new order.
    if (event->spontaneous())
        return;
    const QDateTime now = m_context.clock.now();
    m_txtData->setText(formatOrderDate(now.date()));
    m_txtOra->setText(formatOrderTime(now.time()));
    m_txtTavolo->clear();
    m_txtTotale->setText(kStaleTotal);
    m_lstRecords->clear();
    m_savedFile.clear();
    m_txtTavolo->setFocus(Qt::OtherFocusReason);
}

void OrderScreen::importOrderLine(const QString &orderLine)
{
    auto *item = new QListWidgetItem(orderLine);
    item->setFont(look::courierNew(12));
    item->setForeground(Qt::black);
    m_lstRecords->addItem(item);
    m_lstRecords->scrollToItem(item);
    m_txtTotale->setText(kStaleTotal);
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
        m_context.messages.warning(kDeleteLineNeedsSelectionMessage);
        return;
    }
    delete selected;
    // Nothing stays selected, so a second press cannot delete a line the cashier never chose.
    m_lstRecords->setCurrentRow(-1);
    m_txtTotale->setText(kStaleTotal);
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
        m_context.messages.warning(unreadableAmountMessage(total.unreadableRow, lines.at(total.unreadableRow)));
    }
}

void OrderScreen::cmdSalvaClick()
{
    if (trimBlanks(m_txtTavolo->text()).isEmpty()) {
        m_context.messages.warning(kSaveNeedsTableMessage.toString());
        m_txtTavolo->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (m_lstRecords->count() == 0) {
        m_context.messages.warning(kSaveNeedsLinesMessage.toString());
        return;
    }
    btnTotaleClick();
    // A table picked from a list edited by hand may still hold characters that no file
    // name can: say so, rather than blame the computer's permissions.
    const QString refused = refusedTableNameCharacters(trimBlanks(m_txtTavolo->text()));
    if (!refused.isEmpty()) {
        m_context.messages.warning(saveRefusedForTableMessage(refused));
        m_txtTavolo->setFocus(Qt::OtherFocusReason);
        return;
    }
    const OrderSave save = saveOrder(m_context.programFolder, header(), orderLines(), m_savedFile);
    if (save.result != SaveOrderResult::Saved) {
        m_context.messages.plain(kSaveFailedMessage.toString());
        return;
    }
    m_savedFile = save.fileName;
    // Another till held this table's name for that second, so the order took the next free
    // one: the screen shows what the archive name says, which the printout and the
    // kitchen's message then carry too.
    m_txtData->setText(save.header.date);
    m_txtOra->setText(save.header.time);
    m_context.messages.information(kSaveSucceededMessage.toString());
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
    if (m_lstRecords->count() == 0) {
        m_context.messages.warning(kSendNeedsLinesMessage);
        return;
    }
    btnTotaleClick();
    const QString subject =
        BuildDispatchSubject(table, trimBlanks(m_txtData->text()), trimBlanks(Left(m_txtOra->text(), 5)));
    const QString message = BuildDispatchMessage(orderLines());
    openDispatch(subject, message);
}

void OrderScreen::openDispatch(const QString &subject, const QString &message)
{
    openModal<DispatchScreen>(this, m_context, subject, message);
}

void OrderScreen::cmdChiudiClick()
{
    close();
}

void OrderScreen::closeEvent(QCloseEvent *event)
{
    m_registry.showLauncher();
    event->accept();
}

} // namespace brisella
