/*
 * Runs the archive browser: it lists the order files in the program folder, narrows them by search
 * words and a day, and opens or deletes the order the cashier picks. listArchiveFiles rebuilds an
 * ArchiveNameIndex of the folder on each new showing and after each delete. applyFilter redraws
 * the list whenever the words, the day or the checkbox change. Words also start a background dish
 * search, through m_dishJob, over the day rows that the table match left out. applyFilter and
 * closing stop that search, and its result is merged with the table matches in index order. Each
 * item keeps its real file name in kFileNameRole, and opening and deleting use that name.
 */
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
#include "screens/widgets/DateField.h"
#include "screens/widgets/GradientPanel.h"
#include "screens/widgets/PaintedPicture.h"
#include "screens/widgets/PickList.h"
#include "screens/widgets/PictureButton.h"
#include "screens/widgets/TouchRows.h"
#include "screens/widgets/WordButton.h"
#include "services/AppContext.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <utility>

namespace brisella {

namespace {

const QString kHeading = QStringLiteral("Visualizzazione comande in archivio");
// These three sentences are also joined with the heading to give the instruction picture its
// accessible words.
const QStringList kInstructions{
    QStringLiteral("Selezionare l'ordinazione nell'elenco sottostante e fare clic su Visualizza comanda."),
    QStringLiteral("Premere il pulsante Elimina comanda per cancellare il file relativo all'ordinazione."),
    QStringLiteral("Fare clic su Annulla per chiudere questa schermata senza visualizzare alcuna comanda."),
};

// In design pixels: the height of the two commands beside the pointing hand and the size of
// their words, larger than the dialogs' commands.
constexpr qreal kListCommandHeight = 60;
constexpr int kListCommandPixelSize = 16;

// The item's file name: the list shows the same text, followed by the dish for an order
// found by its dishes.
constexpr int kFileNameRole = Qt::UserRole;

// Plain text, so a caption is never read as markup; captions share the Work font with the fields
// beside them.
QLabel *addSearchCaption(const QString &objectName, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(objectName);
    label->setTextFormat(Qt::PlainText);
    label->setFont(look::roleFont(look::FontRole::Work));
    return label;
}

// For example, 1234 gives "Sono state archiviate 1234 comande."; it is always given the index
// size, not the number the filter shows.
QString counterText(qsizetype count)
{
    return QStringLiteral("Sono state archiviate ") + QString::number(count) + QStringLiteral(" comande.");
}

} // namespace

ArchiveBrowserScreen::ArchiveBrowserScreen(AppContext &context, ScreenRegistry &registry)
    : MaximisedScreen(QStringLiteral("frmApriOrdinazioni"),
                      QStringLiteral(" Brisella - Visualizzazione comande in archivio")),
      m_context(context), m_registry(registry), m_dishJob(this)
{
    QWidget *panel = container();

    QWidget *sfoTitolo = buildTitle(panel);
    QWidget *sfoElenco = buildListPanel(panel);

    // A hidden holder: it shows the folder after each listing and the full path of the file last
    // opened or deleted; nothing on screen displays it.
    m_lblFile = new QLabel(m_context.programFolder, panel);
    m_lblFile->setObjectName(QStringLiteral("lblFile"));
    m_lblFile->setTextFormat(Qt::PlainText);
    m_lblFile->hide();
    // A hidden token that is always "avvio"; closeEvent goes to the launcher without reading it.
    m_lblMemory = new QLabel(QStringLiteral("avvio"), panel);
    m_lblMemory->setObjectName(QStringLiteral("lblMemory"));
    m_lblMemory->setTextFormat(Qt::PlainText);
    m_lblMemory->hide();

    // The commands come back as a struct because the tab order below needs their buttons. The
    // search and list widgets are reached through the members that buildListPanel sets.
    const Commands commands = buildCommands(panel);

    auto *screen = new QVBoxLayout(panel);
    look::setDesignSpacing(
        screen, look::kPanelPadding,
        QMargins(look::kScreenMargin, look::kPanelPadding, look::kScreenMargin, look::kPanelPadding));
    screen->addWidget(sfoTitolo);
    // Stretch 1 on the list panel only: the title strip and the command row keep their heights,
    // and the list takes every extra pixel when the window grows.
    screen->addWidget(sfoElenco, 1);
    screen->addLayout(commands.row);

    // Tab walks the search row first, then the list, then the commands; Guida comes last although
    // it sits in the left corner.
    setTabOrder(m_txtCerca, m_dtpGiorno);
    setTabOrder(m_dtpGiorno, m_chkTuttiGiorni);
    setTabOrder(m_chkTuttiGiorni, m_btnAzzera);
    setTabOrder(m_btnAzzera, m_lstFiles);
    setTabOrder(m_lstFiles, commands.btnApri);
    setTabOrder(commands.btnApri, commands.btnElimina);
    setTabOrder(commands.btnElimina, commands.btnAnnulla);
    setTabOrder(commands.btnAnnulla, commands.imgGuida);
}

QWidget *ArchiveBrowserScreen::buildTitle(QWidget *panel)
{
    auto *sfoTitolo = new GradientPanel(QStringLiteral("sfoTitolo"), look::veilWhite(), look::paleBlue(), panel);
    sfoTitolo->setRadius(look::kPanelRadius);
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
    // The picture's size comes from measuring the heading and the points. A fixed vertical policy
    // keeps the title strip from growing, so only the list panel stretches.
    icoIstruzioni->setDesignSize(art::headingWithPointsSize(kHeading, kInstructions));
    icoIstruzioni->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto *title = new QHBoxLayout(sfoTitolo);
    look::setDesignSpacing(title, 18, QMargins(14, look::kPanelPadding, 12, look::kPanelPadding));
    title->addWidget(icoIcona04);
    title->addWidget(icoIstruzioni, 1, Qt::AlignVCenter);
    sfoTitolo->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    return sfoTitolo;
}

QWidget *ArchiveBrowserScreen::buildListPanel(QWidget *panel)
{
    auto *sfoElenco = makeCard(QStringLiteral("sfoElenco"), panel, look::kPanelRadius, look::veilWhite());

    // The cashier picks one order here: End and PageDown work before anything is picked.
    m_lstFiles = new PickList(sfoElenco);
    m_lstFiles->setObjectName(QStringLiteral("lstFiles"));
    m_lstFiles->setAccessibleName(QStringLiteral("Comande in archivio"));
    m_lstFiles->setFont(look::courierNew(14));
    look::setRole(m_lstFiles, look::Role::Records);
    // At most one order is selected, and selectedFileName reads it through the current item.
    m_lstFiles->setSelectionMode(QAbstractItemView::SingleSelection);
    // One row measured for all: the folder may hold tens of thousands of orders.
    m_lstFiles->setUniformItemSizes(true);
    makeRowsTouchFriendly(m_lstFiles);
    // Sorting off: rows stay in the order showNames adds them, the index's order, which
    // dishSearchFinished rebuilds itself when it merges.
    m_lstFiles->setSortingEnabled(false);
    // This filter gives Enter and Delete their meaning on the list (see eventFilter).
    m_lstFiles->installEventFilter(this);
    // A double click runs the same check-and-open as "Visualizza comanda", on the row just
    // clicked.
    connect(m_lstFiles, &QListWidget::itemDoubleClicked, this, &ArchiveBrowserScreen::btnApriClick);

    // Starts at zero; listArchiveFiles writes the folder's count on each new showing.
    m_lblCreati = new QLabel(counterText(0), sfoElenco);
    m_lblCreati->setObjectName(QStringLiteral("lblCreati"));
    m_lblCreati->setTextFormat(Qt::PlainText);
    m_lblCreati->setFont(look::roleFont(look::FontRole::Work));
    look::setRole(m_lblCreati, look::Role::Count);

    // While a filter is on: how many of the archive's orders the list shows.
    m_lblMostrate = new QLabel(sfoElenco);
    m_lblMostrate->setObjectName(QStringLiteral("lblMostrate"));
    m_lblMostrate->setTextFormat(Qt::PlainText);
    m_lblMostrate->setFont(look::roleFont(look::FontRole::Work));
    // The counter's second line, in the counter's colour.
    look::setRole(m_lblMostrate, look::Role::Count);
    // Hidden until a filter is on; applyFilter shows or hides it on every refilter.
    m_lblMostrate->hide();
    // What a dish search could not read.
    m_lblRicerca = new QLabel(sfoElenco);
    m_lblRicerca->setObjectName(QStringLiteral("lblRicerca"));
    m_lblRicerca->setTextFormat(Qt::PlainText);
    m_lblRicerca->setFont(look::roleFont(look::FontRole::Body));
    m_lblRicerca->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    // The list takes the panel's height; whatever narrows it down goes above it.
    auto *counters = new QGridLayout;
    look::setDesignSpacing(counters, 2);
    counters->addWidget(m_lblCreati, 0, 0);
    counters->addWidget(m_lblRicerca, 0, 1);
    // The shown-count line takes the whole second row, so a long progress or count text never
    // squeezes the first row.
    counters->addWidget(m_lblMostrate, 1, 0, 1, 2);
    // Only column 1 stretches. This pushes the unreadable-files note to the right edge, while the
    // counter keeps its natural width.
    counters->setColumnStretch(1, 1);
    auto *listColumn = new QVBoxLayout(sfoElenco);
    look::setDesignSpacing(listColumn, look::kGap, QMargins(14, 14, 14, look::kGap));
    listColumn->addWidget(buildSearchRow(sfoElenco));
    listColumn->addWidget(m_lstFiles, 1);
    listColumn->addLayout(counters);

    return sfoElenco;
}

ArchiveBrowserScreen::Commands ArchiveBrowserScreen::buildCommands(QWidget *panel)
{
    auto *imgGuida = new PictureButton(
        QStringLiteral("imgGuida"), QStringLiteral("Guida"),
        [](QPainter &p, const QRectF &r) { art::paintCaptionedIcon(p, r, art::Icon::Help, QStringLiteral("Guida")); },
        panel);
    imgGuida->setDesignSize(art::captionedSize(QStringLiteral("Guida"), look::kCornerPictureSide));
    connect(imgGuida, &PictureButton::clicked, this, &ArchiveBrowserScreen::imgGuidaClick);

    auto *icoMano = new PaintedPicture(
        QStringLiteral("icoMano"), QStringLiteral("Comandi"),
        [](QPainter &p, const QRectF &r) {
            art::paintPhoto(p, r, QStringLiteral("\U0001F449"), look::paleBlue(), look::lightBlue());
        },
        panel);
    // A fixed 68 x 68 picture that points at the two order commands and takes no extra room when
    // the row widens.
    icoMano->setDesignSize(QSizeF(68, 68));
    icoMano->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    const QString openWords = QStringLiteral("Visualizza comanda");
    const QString openEmoji = QStringLiteral("\U0001F4C2");
    auto *btnApri = makeWordButton(QStringLiteral("btnApri"), openEmoji, openWords,
                                   primaryWordButton(kListCommandPixelSize, kListCommandHeight), panel);
    connect(btnApri, &PictureButton::clicked, this, &ArchiveBrowserScreen::btnApriClick);

    const QString deleteWords = QStringLiteral("Elimina comanda");
    const QString deleteEmoji = QStringLiteral("\U0001F5D1\uFE0F");
    auto *btnElimina = makeWordButton(QStringLiteral("btnElimina"), deleteEmoji, deleteWords,
                                      plainWordButton(kListCommandPixelSize, kListCommandHeight), panel);
    connect(btnElimina, &PictureButton::clicked, this, &ArchiveBrowserScreen::btnEliminaClick);

    auto *btnAnnulla = new PictureButton(
        QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"),
        [](QPainter &p, const QRectF &r) { art::paintCaptionedIcon(p, r, art::Icon::Back, QStringLiteral("Annulla")); },
        panel);
    btnAnnulla->setDesignSize(art::captionedSize(QStringLiteral("Annulla"), look::kCornerPictureSide));
    connect(btnAnnulla, &PictureButton::clicked, this, &ArchiveBrowserScreen::btnAnnullaClick);

    // Guida in the left corner, the way out in the right one, the two commands on the order
    // beside it after the pointing hand.
    auto *commands = new QHBoxLayout;
    look::setDesignSpacing(commands, 12);
    commands->addWidget(imgGuida);
    // The stretch between Guida and the hand pushes the hand, the two commands and Annulla to the
    // right edge.
    commands->addStretch(1);
    commands->addWidget(icoMano, 0, Qt::AlignVCenter);
    commands->addWidget(btnApri);
    commands->addWidget(btnElimina);
    // These 6 pixels add to the row's 12-pixel spacing, setting Annulla a little apart from the
    // two order commands.
    commands->addSpacing(6);
    commands->addWidget(btnAnnulla);

    // The caller needs the row for the screen layout and the four buttons for the tab order.
    return Commands{commands, imgGuida, btnApri, btnElimina, btnAnnulla};
}

// The search is cancelled before the members go, so the job drops its result rather than calling
// back into widgets being destroyed.
ArchiveBrowserScreen::~ArchiveBrowserScreen()
{
    // The job waits, as it goes, for the reading it started.
    stopDishSearch();
}

QWidget *ArchiveBrowserScreen::buildSearchRow(QWidget *parent)
{
    auto *row = new QWidget(parent);
    row->setObjectName(QStringLiteral("panCerca"));

    QLabel *lblCerca = addSearchCaption(QStringLiteral("lblCerca"), QStringLiteral("Cerca"), row);
    m_txtCerca = new QLineEdit(row);
    m_txtCerca->setObjectName(QStringLiteral("txtCerca"));
    m_txtCerca->setPlaceholderText(QStringLiteral("tavolo o piatto…"));
    m_txtCerca->setAccessibleName(QStringLiteral("Cerca"));
    m_txtCerca->setFont(look::roleFont(look::FontRole::Work));
    m_txtCerca->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    look::setTouchTarget(m_txtCerca);
    lblCerca->setBuddy(m_txtCerca);
    // The filter turns Enter and the Up and Down arrows in this field into list actions (see
    // eventFilter).
    m_txtCerca->installEventFilter(this);
    // textEdited fires only on the cashier's own edits, not on clear(). A reset therefore
    // refilters once, from its caller, and not on its own.
    connect(m_txtCerca, &QLineEdit::textEdited, this, &ArchiveBrowserScreen::applyFilter);

    QLabel *lblGiorno = addSearchCaption(QStringLiteral("lblGiorno"), QStringLiteral("Giorno"), row);
    m_dtpGiorno = new DateField(QStringLiteral("dtpGiorno"), row);
    m_dtpGiorno->setAccessibleName(QStringLiteral("Giorno"));
    m_dtpGiorno->setFont(look::roleFont(look::FontRole::Work));
    // The field's own editor takes its font from the style sheet, not from the field.
    if (auto *editor = m_dtpGiorno->findChild<QLineEdit *>())
        editor->setFont(look::roleFont(look::FontRole::Work));
    look::setTouchTarget(m_dtpGiorno);
    lblGiorno->setBuddy(m_dtpGiorno);
    // Choosing a day means that day: "tutti i giorni" goes off by itself, also when the day
    // chosen on the calendar is the one the field shows already. A typed day narrows the
    // list once it is whole, not at every digit or arrow step.
    connect(m_dtpGiorno, &DateField::dateChosen, this, [this] {
        // Unchecking emits toggled, which already runs applyFilter; calling it here as well would
        // filter twice.
        if (m_chkTuttiGiorni->isChecked())
            m_chkTuttiGiorni->setChecked(false); // filters through its own signal
        else
            applyFilter();
    });

    m_chkTuttiGiorni = new QCheckBox(QStringLiteral("tutti i giorni"), row);
    m_chkTuttiGiorni->setObjectName(QStringLiteral("chkTuttiGiorni"));
    m_chkTuttiGiorni->setFont(look::roleFont(look::FontRole::Work));
    // Checked at start: every day counts, and the day field has no effect until a day is chosen.
    m_chkTuttiGiorni->setChecked(true);
    look::setTouchTarget(m_chkTuttiGiorni);
    connect(m_chkTuttiGiorni, &QCheckBox::toggled, this, &ArchiveBrowserScreen::applyFilter);

    m_btnAzzera = new QPushButton(QStringLiteral("Azzera"), row);
    m_btnAzzera->setObjectName(QStringLiteral("btnAzzera"));
    m_btnAzzera->setFont(look::roleFont(look::FontRole::Work));
    m_btnAzzera->setAutoDefault(false);
    look::setTouchTarget(m_btnAzzera);
    connect(m_btnAzzera, &QPushButton::clicked, this, [this] {
        // clearSearchRow blocks the checkbox's signal, so the applyFilter that follows is the only
        // refilter.
        clearSearchRow();
        applyFilter();
        m_txtCerca->setFocus(Qt::OtherFocusReason);
    });

    auto *layout = new QHBoxLayout(row);
    look::setDesignSpacing(layout, look::kGap, QMargins());
    layout->addWidget(lblCerca);
    layout->addWidget(m_txtCerca, 1);
    layout->addSpacing(look::kWideGap);
    layout->addWidget(lblGiorno);
    layout->addWidget(m_dtpGiorno);
    layout->addWidget(m_chkTuttiGiorni);
    layout->addSpacing(look::kWideGap);
    layout->addWidget(m_btnAzzera);
    return row;
}

void ArchiveBrowserScreen::clearSearchRow()
{
    // The blocker keeps setChecked(true) from running applyFilter halfway through the reset.
    const QSignalBlocker blockEvery(m_chkTuttiGiorni);
    m_txtCerca->clear();
    // Today from the context clock, so the field offers today when "tutti i giorni" is next
    // unticked.
    m_dtpGiorno->showDate(m_context.clock.now().date());
    m_chkTuttiGiorni->setChecked(true);
}

void ArchiveBrowserScreen::showEvent(QShowEvent *event)
{
    MaximisedScreen::showEvent(event);
    // Un-minimising is no new showing: the cashier keeps the list and the selection.
    if (event->spontaneous())
        return;
    // The search row is reset before the listing, so the applyFilter inside listArchiveFiles
    // starts from no words and every day.
    clearSearchRow();
    listArchiveFiles();
    m_lstFiles->setFocus(Qt::OtherFocusReason);
}

void ArchiveBrowserScreen::listArchiveFiles()
{
    m_lblMemory->setText(QStringLiteral("avvio"));
    m_lblFile->setText(m_context.programFolder);
    // The folder is read afresh, so files added or removed elsewhere show up. Row numbers from the
    // old index lose their meaning, and the applyFilter called below first stops any search that
    // still holds them.
    m_index = ArchiveNameIndex(ListArchiveFiles(m_context.programFolder));
    // The counter is the folder's total; a filter never changes it.
    m_lblCreati->setText(counterText(m_index.size()));
    applyFilter();
}

QDate ArchiveBrowserScreen::chosenDay() const
{
    // A null QDate stands for every day; applyFilter and the index tell it apart with isValid.
    return m_chkTuttiGiorni->isChecked() ? QDate() : m_dtpGiorno->date();
}

void ArchiveBrowserScreen::applyFilter()
{
    // Every refilter first cancels the running dish search and clears its note, so a result for
    // old words never replaces the new list.
    stopDishSearch();
    m_lblRicerca->clear();
    const QString text = m_txtCerca->text();
    const QDate day = chosenDay();
    // With no words and every day, the full list is shown, each name as its own text, and the
    // shown-count line is hidden.
    if (isBlankSearchText(text) && !day.isValid()) {
        showNames(m_index.names(), m_index.names());
        m_lblMostrate->hide();
        return;
    }
    const QList<qsizetype> rows = m_index.filter(text, day);
    const QStringList names = m_index.namesOf(rows);
    showNames(names, names);
    m_lblMostrate->show();
    // Only a day is set, so no dish search runs, and the line compares the shown rows with the
    // archive's size.
    if (isBlankSearchText(text)) {
        m_lblMostrate->setText(shownOrdersText(rows.size(), m_index.size()));
        return;
    }
    // A word may be a table and a dish at once ("Caffè Bar" and the coffees): the orders
    // found by their table are shown at once, the day's other orders are read for the dish.
    QList<qsizetype> others;
    const QList<qsizetype> dayRows = m_index.rowsOfDay(day);
    // The reserve is dayRows minus the table rows, the exact count when every table row is also
    // one of the day's rows.
    others.reserve(dayRows.size() - rows.size());
    // One pass over dayRows, with rows as an ordered subsequence of it: for example, dayRows
    // 2,5,7,9 and rows 5,9 leave others 2,7.
    qsizetype next = 0;
    for (const qsizetype row : dayRows) {
        if (next < rows.size() && rows[next] == row)
            ++next;
        else
            others.append(row);
    }
    // The table matches are already on screen; the dish matches join them when the job finishes.
    startDishSearch(text, rows, others);
}

void ArchiveBrowserScreen::showNames(const QStringList &names, const QStringList &texts)
{
    // Updates stay off while the list is rebuilt, so thousands of rows are added without a repaint
    // for each one.
    m_lstFiles->setUpdatesEnabled(false);
    m_lstFiles->clear();
    for (qsizetype i = 0; i < names.size(); ++i) {
        auto *item = new QListWidgetItem(texts.at(i));
        // The role keeps the bare file name while the text may also carry a dish; opening and
        // deleting read the role, never the text.
        item->setData(kFileNameRole, names.at(i));
        m_lstFiles->addItem(item);
    }
    // No keyboard cursor on the first row: nothing looks chosen until the cashier chooses.
    m_lstFiles->setCurrentIndex(QModelIndex());
    m_lstFiles->setUpdatesEnabled(true);
}

void ArchiveBrowserScreen::startDishSearch(const QString &text, const QList<qsizetype> &tableRows,
                                           const QList<qsizetype> &otherRows)
{
    // Only the other rows' files are sent to be read; the table matches need no reading.
    const QStringList names = m_index.namesOf(otherRows);
    // total is the number of files to read, and progress counts against it. The two row lists are
    // kept for the merge once the result comes.
    m_dishSearch = DishSearch{names.size(), m_index.size(), tableRows, otherRows};
    // The folder, names and text are captured by value, so the job works on its own copies while
    // the screen goes on.
    const QString folder = m_context.programFolder;
    // A search stopped by new words, a new day or a new listing tells nothing: the job drops
    // its result.
    m_dishJob.start(
        [folder, names, text](const JobControl &control) { return searchDishes(folder, names, text, control); },
        [this](const DishSearchResult &result) { dishSearchFinished(result); },
        [this](qsizetype done, qsizetype) { showDishSearchProgress(done); });
    // The progress line is written at once with zero done, before the job reports anything.
    showDishSearchProgress(0);
}

void ArchiveBrowserScreen::stopDishSearch()
{
    m_dishJob.cancel();
    // Emptying m_dishSearch tells the progress handler and the search field's Enter that no search
    // is running.
    m_dishSearch.reset();
}

void ArchiveBrowserScreen::showDishSearchProgress(qsizetype done)
{
    // A progress report that comes after the search was stopped finds m_dishSearch empty and
    // changes nothing.
    if (m_dishSearch)
        m_lblMostrate->setText(dishSearchProgressText(done, m_dishSearch->total));
}

void ArchiveBrowserScreen::dishSearchFinished(const DishSearchResult &result)
{
    // Requires a running search. std::exchange takes its state and empties the member in one step,
    // so from here on no search counts as running.
    const DishSearch search = *std::exchange(m_dishSearch, std::nullopt);
    // The dish found for each matching file, looked up by file name during the merge.
    QHash<QString, QString> dishOf;
    dishOf.reserve(result.matches.size());
    for (const DishMatch &match : result.matches)
        dishOf.insert(match.fileName, match.dish);
    // Both kinds of match in the archive's order, newest first; only those found by a dish
    // carry its mark.
    const QList<qsizetype> &tableRows = search.tableRows;
    const QList<qsizetype> &otherRows = search.otherRows;
    QStringList names, texts;
    names.reserve(tableRows.size() + result.matches.size());
    texts.reserve(names.capacity());
    // This is a merge by index row. For example, tableRows 1,4 and otherRows 0,3,6, with a dish
    // found only in file 3, give 1,3,4: row 0 and row 6 are dropped.
    qsizetype t = 0;
    qsizetype o = 0;
    while (t < tableRows.size() || o < otherRows.size()) {
        if (o == otherRows.size() || (t < tableRows.size() && tableRows[t] < otherRows[o])) {
            const QString &name = m_index.names().at(tableRows[t++]);
            names.append(name);
            texts.append(name);
            continue;
        }
        const QString &name = m_index.names().at(otherRows[o++]);
        const auto found = dishOf.constFind(name);
        // An other row whose file held no matching dish is left out.
        if (found == dishOf.constEnd())
            continue;
        names.append(name);
        // The shown text adds the dish, and the role keeps the bare name for opening and deleting.
        texts.append(dishMatchItemText(DishMatch{name, *found}));
    }
    showNames(names, texts);
    // The line counts table matches plus dish matches against the archive's size.
    m_lblMostrate->setText(shownMatchesText(tableRows.size(), result.matches.size(), search.archiveSize));
    // Reports how many files the search could not read, beside the counter.
    m_lblRicerca->setText(dishSearchUnreadableText(result.unreadable.size()));
}

QString ArchiveBrowserScreen::selectedFileName(QStringView noSelectionMessage)
{
    // Any empty list, whether the folder or the filter left it empty, gets the archive-empty
    // warning.
    if (m_lstFiles->count() == 0) {
        m_context.messages.warning(kArchiveEmptyMessage.toString());
        return {};
    }
    const QListWidgetItem *selected = m_lstFiles->currentItem();
    // A current row must also be selected; a row that is current but not selected counts as no
    // choice.
    if (!selected || !selected->isSelected()) {
        m_context.messages.warning(noSelectionMessage.toString());
        return {};
    }
    // An empty result means no choice was made, and both callers stop on isEmpty.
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
    // chopped(4) drops the last four characters, the ".eur" extension, for the heading; for
    // example, "Tavolo 3.eur" becomes "Tavolo 3".
    openModal<OrderViewerScreen>(this, m_context, path, name.chopped(4));
}

void ArchiveBrowserScreen::btnEliminaClick()
{
    const QString name = selectedFileName(kDeleteNeedsSelectionMessage);
    if (name.isEmpty())
        return;
    // Nothing is deleted unless the cashier confirms the question.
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
    // The list is read again after every outcome, so it matches the folder. The words and the day
    // stay as they were, and the new list is filtered by them.
    listArchiveFiles();
    // The listing points lblFile at the folder; it keeps the path last used.
    m_lblFile->setText(m_context.programFolder + name);
}

void ArchiveBrowserScreen::imgGuidaClick()
{
    // Opens the orders topic of the help, over this screen.
    showHelpTopic(m_context, this, ordersHelpTopic());
}

void ArchiveBrowserScreen::btnAnnullaClick()
{
    close();
}

bool ArchiveBrowserScreen::eventFilter(QObject *watched, QEvent *event)
{
    // In the search field, Enter opens the one order found, and the arrows go on into the
    // list: Down to its first row, Up to its last.
    if (watched == m_txtCerca && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Enter opens an order only when exactly one row is shown and no dish search could
            // still add rows. Either way the key is consumed here.
            if (m_lstFiles->count() == 1 && !m_dishSearch) {
                m_lstFiles->setCurrentRow(0);
                btnApriClick();
            }
            return true;
        }
        if ((key == Qt::Key_Down || key == Qt::Key_Up) && m_lstFiles->count() > 0) {
            m_lstFiles->setFocus(Qt::TabFocusReason);
            // Down moves to row 0 and Up to the last row; with 5 rows, Up makes row 4 current.
            m_lstFiles->setCurrentRow(key == Qt::Key_Down ? 0 : m_lstFiles->count() - 1);
            return true;
        }
    }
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
            // The key is consumed, so the list itself never acts on Delete.
            return true;
        default:
            break;
        }
    }
    return MaximisedScreen::eventFilter(watched, event);
}

void ArchiveBrowserScreen::closeEvent(QCloseEvent *event)
{
    // The search is stopped first, so no late result rewrites the list of a hidden screen; the
    // next new showing lists the folder afresh.
    stopDishSearch();
    // Always the launcher, whatever m_lblMemory holds.
    m_registry.showLauncher();
    event->accept();
}

} // namespace brisella
