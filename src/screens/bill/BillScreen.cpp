/*
 * Works out the bill of one order on a modal screen. It shows the figures (dishes, discount,
 * service, cover, total), splits the total into equal shares or by dishes among parts, and prints
 * the preconto on the till's bill printer or on A4. The constructor builds the heading, the three
 * panels and the status strip; in editable mode it then applies the typed discount and service at
 * once, which may add lines to m_order. Every change to the order goes through refresh, which
 * rereads the bill with m_column and redraws the figures, the list of lines and the split. settle
 * opens the screen editable and returns the order only when applying changed its lines; reprint
 * opens it read-only.
 */
#include "screens/bill/BillScreen.h"

#include "core/BillAdjustments.h"
#include "core/BillCents.h"
#include "core/BillLines.h"
#include "core/BillTicket.h"
#include "core/EscPos.h"
#include "core/HelpTopics.h"
#include "core/TextHelpers.h"
#include "look/Look.h"
#include "look/Scale.h"
#include "report/BillPrint.h"
#include "screens/frame/InputPause.h"
#include "screens/frame/StatusHints.h"
#include "screens/frame/WorkScreenParts.h"
#include "screens/help/HelpScreen.h"
#include "screens/widgets/GradientPanel.h"
#include "screens/widgets/PictureButton.h"
#include "screens/widgets/PlainLabel.h"
#include "screens/widgets/TouchRows.h"
#include "screens/widgets/WordButton.h"
#include "services/AppContext.h"
#include "services/TicketTransport.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace brisella {

namespace {

const QString kReadyText = QStringLiteral("Pronto per il conto...");
const QString kDiscountNotMoneyMessage =
    QStringLiteral("Attenzione: lo sconto va indicato come importo in euro (5,00) o come percentuale (10).");
const QString kServiceNotMoneyMessage =
    QStringLiteral("Attenzione: il servizio va indicato come percentuale (10 o 12,5).");
const QString kNoLineChosenMessage =
    QStringLiteral("Attenzione: selezionare dall'elenco la voce da assegnare prima di scegliere la parte.");
// Heights in design pixels of an entry field and of the stepper, apply and part buttons.
// kTotalPixels is the pixel size of the total's bold font.
constexpr int kFieldHeight = 36;
constexpr int kButtonHeight = 44;
constexpr int kTotalPixels = 34;
// Where the pages of the split stand among m_pages.
enum SplitPage { WholePage, EqualPage, DishesPage };
// The table of the split by dishes: quantity and name, then one column per part.
constexpr int kPartColumn = 2;

// A right-aligned figure in the total's font, showing 0,00 until showFigures writes it.
QLabel *addFigure(QWidget *parent, const QString &objectName, const QString &accessibleName)
{
    QLabel *label = makeLabel(objectName, QStringLiteral("0,00"), look::roleFont(look::FontRole::Total), parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setAccessibleName(accessibleName);
    return label;
}

// A right-aligned entry of at most 12 characters, at least 110 × kFieldHeight design pixels.
QLineEdit *addEntry(QWidget *parent, const QString &objectName, const QString &accessibleName)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(objectName);
    edit->setAccessibleName(accessibleName);
    edit->setFont(look::roleFont(look::FontRole::Entry));
    edit->setAlignment(Qt::AlignRight);
    edit->setMaxLength(12);
    look::setDesignMinimumSize(edit, QSize(110, kFieldHeight));
    return edit;
}

// Parts count from 0 in the code and from 1 on screen: part 0 is shown as Parte 1.
QString partName(int part)
{
    return QStringLiteral("Parte %1").arg(part + 1);
}

// The money text typed in a field: empty is zero.
std::optional<Money> typedMoney(const QString &text)
{
    // Blanks are trimmed first, so a field holding only blanks also counts as zero. Text that
    // Money::fromText refuses gives no value, which the caller reports.
    const QString trimmed = trimBlanks(text);
    if (trimmed.isEmpty())
        return Money();
    return Money::fromText(trimmed);
}

// The caption, the − and + touch buttons and the count between them, of the shares and of
// the parts: btnMeno<word>, lbl<word>, btnPiu<word>.
struct StepperRow
{
    QHBoxLayout *layout = nullptr;
    PictureButton *less = nullptr;
    PictureButton *more = nullptr;
    QLabel *count = nullptr;
};

// The caption is named tit<word> and comes first in the row. The count label is at least 60 wide
// and as tall as the buttons. The trailing stretch keeps the row packed to the left.
StepperRow makeStepperRow(QWidget *page, const QString &word, const QString &lessName, const QString &moreName,
                          const QString &countName)
{
    StepperRow row;
    row.layout = new QHBoxLayout;
    look::setDesignSpacing(row.layout, look::kGap);
    const WordButtonStyle step{look::helpGreen(), Qt::white, 22, kButtonHeight};
    row.less =
        makeWordButton(QStringLiteral("btnMeno") + word, QString(), QStringLiteral("\u2212"), step, page, lessName);
    row.more = makeWordButton(QStringLiteral("btnPiu") + word, QString(), QStringLiteral("+"), step, page, moreName);
    row.count = makeLabel(QStringLiteral("lbl") + word, QString(), look::roleFont(look::FontRole::Title), page);
    row.count->setAlignment(Qt::AlignCenter);
    row.count->setAccessibleName(countName);
    look::setDesignMinimumSize(row.count, QSize(60, kButtonHeight));
    row.layout->addWidget(
        makeLabel(QStringLiteral("tit") + word, word, look::roleFont(look::FontRole::Emphasis), page));
    row.layout->addWidget(row.less);
    row.layout->addWidget(row.count);
    row.layout->addWidget(row.more);
    row.layout->addStretch(1);
    return row;
}

} // namespace

BillScreen::BillScreen(AppContext &context, const Order &order, Mode mode, AmountColumn column, QWidget *owner)
    : ModalScreen(QStringLiteral("frmConto"), QStringLiteral(" Brisella - Conto"), DesktopFrame::kContentSize, owner,
                  Placement::Maximised),
      m_context(context), m_order(order), m_mode(mode), m_column(column), m_frame(this)
{
    QString error;
    // Reading errors are ignored here and defaults are used. settle checks the same read before
    // opening the editable screen, but reprint does not, so a read-only screen may run on default
    // settings.
    m_settings = readBillSettings(m_context.programFolder, error).value_or(BillSettings());

    const StatusBar status = addStatusBar(m_frame.container(), kReadyText);
    m_hints = new StatusHints(this, status.label, status.strip);
    m_hints->add(this, QString());
    m_hints->add(m_frame.container(), QString());

    // Figures and split share the width 2 to 3; the command column takes only the room it asks
    // for.
    auto *work = new QHBoxLayout;
    look::setDesignSpacing(work, look::kScreenMargin);
    work->addWidget(buildFigures(), 2);
    work->addWidget(buildSplit(), 3);
    work->addWidget(buildCommands());
    auto *content = new QVBoxLayout;
    look::setDesignSpacing(content, look::kPanelPadding,
                           QMargins(look::kScreenMargin, look::kPanelPadding, look::kScreenMargin, 9));
    content->addWidget(buildHeading());
    content->addLayout(work, 1);
    auto *screen = new QVBoxLayout(m_frame.container());
    look::setDesignSpacing(screen, 0);
    screen->addLayout(content, 1);
    screen->addWidget(status.strip);

    // The discount the order already carries is shown as the amount it is; the service
    // as the owner set it.
    const BillReading reading = readBill(m_order, m_column);
    // A discount held in the order is shown with its sign flipped: discountCents −500 shows as
    // 5,00. The euro choice, checked by default, then reads it back as an amount.
    if (reading.bill && reading.bill->discountCents != 0)
        m_txtSconto->setText(centsText(-reading.bill->discountCents));
    // A zero service percent leaves the field empty, which typedMoney reads back as zero.
    m_txtServizio->setText(m_settings.servicePercent.isZero() ? QString() : m_settings.servicePercent.text());
    if (m_mode == Mode::ReadOnly) {
        // Read-only mode disables the four inputs and hides the apply button; cmdApplicaClick also
        // returns at once in this mode.
        for (QWidget *control : {static_cast<QWidget *>(m_txtSconto), static_cast<QWidget *>(m_optEuro),
                                 static_cast<QWidget *>(m_optPercento), static_cast<QWidget *>(m_txtServizio)})
            control->setEnabled(false);
        // Found by the object name given in buildFigures, so this has to run after that method.
        findChild<QWidget *>(QStringLiteral("cmdApplica"))->hide();
        // What the archived lines hold, not what the settings say today.
        m_txtServizio->clear();
        refresh();
    } else {
        // The service is part of the bill from the start: its line follows the dishes and
        // the discount the order holds now.
        cmdApplicaClick();
    }
}

// The heading joins the trimmed table, the date and the time of the order's header into one
// centred, wrapping line on a black strip.
QWidget *BillScreen::buildHeading()
{
    auto *sfoNome = new GradientPanel(QStringLiteral("sfoNome"), Qt::black, Qt::black, m_frame.container());
    sfoNome->setRadius(8);
    look::setDesignMinimumSize(sfoNome, QSize(-1, 44));
    m_hints->add(sfoNome, QString());
    const OrderHeader header = m_order.header();
    QLabel *lblNome =
        makeLabel(QStringLiteral("lblNome"),
                  QStringLiteral("Conto al tavolo ") + trimBlanks(header.table) + QStringLiteral(" del giorno ")
                      + header.date + QStringLiteral(" alle ore ") + header.time,
                  look::roleFont(look::FontRole::Work), sfoNome);
    look::setRole(lblNome, look::Role::OnStrip);
    lblNome->setAlignment(Qt::AlignCenter);
    lblNome->setWordWrap(true);
    m_hints->add(lblNome, QString());
    auto *layout = new QHBoxLayout(sfoNome);
    look::setDesignSpacing(layout, 0, QMargins(12, 0, 12, 0));
    layout->addWidget(lblNome);
    return sfoNome;
}

// The grid's columns are caption, entry and figure, with only the figure column stretching. Each
// figure ends its row through row++. The discount takes two rows: the entry with its amount, then
// the two kind choices spanning columns 1 and 2. The cover row has no entry; its caption is
// rewritten with the number of covers in showFigures.
QWidget *BillScreen::buildFigures()
{
    GradientPanel *sfoConto = addWorkPanel(m_frame.container(), QStringLiteral("sfoConto"));
    m_hints->add(sfoConto, QString());
    QVBoxLayout *layout = panelLayout(sfoConto);
    const QFont caption = look::roleFont(look::FontRole::Emphasis);

    auto *grid = new QGridLayout;
    look::setDesignSpacing(grid, look::kGap);
    int row = 0;
    // Captures row by reference, so each caption lands in whatever row the grid has reached.
    const auto addCaption = [&](const QString &objectName, const QString &words) {
        QLabel *label = makeLabel(objectName, words, caption, sfoConto);
        grid->addWidget(label, row, 0);
        return label;
    };

    addCaption(QStringLiteral("titPiatti"), QStringLiteral("Totale piatti"));
    m_lblPiatti = addFigure(sfoConto, QStringLiteral("lblPiatti"), QStringLiteral("Totale piatti"));
    grid->addWidget(m_lblPiatti, row++, 2);

    QLabel *titSconto = addCaption(QStringLiteral("titSconto"), QStringLiteral("Sconto"));
    m_txtSconto = addEntry(sfoConto, QStringLiteral("txtSconto"), QStringLiteral("Sconto"));
    titSconto->setBuddy(m_txtSconto);
    m_hints->add(m_txtSconto, QStringLiteral("Sconto sui piatti, in euro o in percentuale."));
    m_optEuro = new QRadioButton(QStringLiteral("in euro"), sfoConto);
    m_optEuro->setObjectName(QStringLiteral("optEuro"));
    m_optEuro->setAccessibleName(QStringLiteral("Sconto in euro"));
    m_optEuro->setChecked(true);
    m_optPercento = new QRadioButton(QStringLiteral("in percentuale"), sfoConto);
    m_optPercento->setObjectName(QStringLiteral("optPercento"));
    m_optPercento->setAccessibleName(QStringLiteral("Sconto in percentuale"));
    look::setTouchTarget(m_optEuro, look::TouchRule::ByHint);
    look::setTouchTarget(m_optPercento, look::TouchRule::ByHint);
    // The group makes the euro and percent choices exclusive; euro starts checked.
    auto *kinds = new QButtonGroup(sfoConto);
    kinds->addButton(m_optEuro);
    kinds->addButton(m_optPercento);
    grid->addWidget(m_txtSconto, row, 1, Qt::AlignLeft);
    m_lblSconto = addFigure(sfoConto, QStringLiteral("lblSconto"), QStringLiteral("Importo dello sconto"));
    grid->addWidget(m_lblSconto, row++, 2);
    auto *discountKind = new QHBoxLayout;
    look::setDesignSpacing(discountKind, look::kWideGap);
    discountKind->addWidget(m_optEuro);
    discountKind->addWidget(m_optPercento);
    discountKind->addStretch(1);
    grid->addLayout(discountKind, row++, 1, 1, 2);

    QLabel *titServizio = addCaption(QStringLiteral("titServizio"), QStringLiteral("Servizio %"));
    m_txtServizio = addEntry(sfoConto, QStringLiteral("txtServizio"), QStringLiteral("Servizio in percentuale"));
    titServizio->setBuddy(m_txtServizio);
    m_hints->add(m_txtServizio, QStringLiteral("Servizio in percentuale sui piatti scontati, mai sul coperto."));
    grid->addWidget(m_txtServizio, row, 1, Qt::AlignLeft);
    m_lblServizio = addFigure(sfoConto, QStringLiteral("lblServizio"), QStringLiteral("Importo del servizio"));
    grid->addWidget(m_lblServizio, row++, 2);

    m_lblCoperto = addCaption(QStringLiteral("titCoperto"), QStringLiteral("Coperto"));
    m_lblCopertoValore = addFigure(sfoConto, QStringLiteral("lblCoperto"), QStringLiteral("Coperto"));
    grid->addWidget(m_lblCopertoValore, row++, 2);
    grid->setColumnStretch(2, 1);
    layout->addLayout(grid);

    PictureButton *cmdApplica =
        makeWordButton(QStringLiteral("cmdApplica"), QString(), QStringLiteral("Applica sconto e servizio"),
                       primaryWordButton(15, kButtonHeight), sfoConto);
    m_hints->add(cmdApplica,
                 QStringLiteral("Scrive lo sconto e il servizio nella comanda, come voci Sconto e Servizio."));
    connect(cmdApplica, &PictureButton::clicked, this, &BillScreen::cmdApplicaClick);
    // Pressing Enter in either field applies, as the button does.
    connect(m_txtSconto, &QLineEdit::returnPressed, this, &BillScreen::cmdApplicaClick);
    connect(m_txtServizio, &QLineEdit::returnPressed, this, &BillScreen::cmdApplicaClick);
    layout->addWidget(cmdApplica, 0, Qt::AlignRight);

    auto *totalCard = makeCard(QStringLiteral("shpTotale"), sfoConto, look::kCardRadius, look::paleBlue());
    auto *totalLayout = new QVBoxLayout(totalCard);
    look::setDesignSpacing(totalLayout, 2, QMargins(12, 8, 12, 8));
    QLabel *titTotale = makeLabel(QStringLiteral("titTotale"), QStringLiteral("TOTALE"), caption, totalCard);
    m_lblTotale = makeLabel(QStringLiteral("lblTotale"), QString(), look::pixelFont(kTotalPixels, true), totalCard);
    look::setRole(m_lblTotale, look::Role::Total);
    m_lblTotale->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_lblTotale->setAccessibleName(QStringLiteral("Totale del conto"));
    m_lblArrotondamento =
        makeLabel(QStringLiteral("lblArrotondamento"), QString(), look::roleFont(look::FontRole::Small), totalCard);
    m_lblArrotondamento->setAlignment(Qt::AlignRight);
    m_lblArrotondamento->setWordWrap(true);
    totalLayout->addWidget(titTotale);
    totalLayout->addWidget(m_lblTotale);
    totalLayout->addWidget(m_lblArrotondamento);
    m_hints->add(totalCard, QString());
    layout->addStretch(1);
    layout->addWidget(totalCard);

    // The tab order runs through the discount, its two kinds and the service, then the apply
    // button.
    setTabOrder(m_txtSconto, m_optEuro);
    setTabOrder(m_optEuro, m_optPercento);
    setTabOrder(m_optPercento, m_txtServizio);
    setTabOrder(m_txtServizio, cmdApplica);
    return sfoConto;
}

QWidget *BillScreen::buildSplit()
{
    GradientPanel *sfoDivisione = addWorkPanel(m_frame.container(), QStringLiteral("sfoDivisione"));
    m_hints->add(sfoDivisione, QString());
    QVBoxLayout *layout = panelLayout(sfoDivisione);

    m_optUnico = new QRadioButton(QStringLiteral("Conto unico"), sfoDivisione);
    m_optUnico->setObjectName(QStringLiteral("optUnico"));
    m_optRomana = new QRadioButton(QStringLiteral("Alla romana"), sfoDivisione);
    m_optRomana->setObjectName(QStringLiteral("optRomana"));
    m_optPiatti = new QRadioButton(QStringLiteral("Per piatti"), sfoDivisione);
    m_optPiatti->setObjectName(QStringLiteral("optPiatti"));
    auto *modes = new QButtonGroup(sfoDivisione);
    auto *modeRow = new QHBoxLayout;
    look::setDesignSpacing(modeRow, look::kWideGap);
    int page = WholePage;
    // Button ids come from page and start at WholePage, so they are 0, 1, 2 in the same order as
    // the SplitPage values. The stack below adds its pages in that same order. Reordering either
    // would show the wrong page for a mode.
    for (QRadioButton *option : {m_optUnico, m_optRomana, m_optPiatti}) {
        option->setFont(look::roleFont(look::FontRole::Emphasis));
        look::setTouchTarget(option, look::TouchRule::ByHint);
        modes->addButton(option, page++);
        modeRow->addWidget(option);
    }
    modeRow->addStretch(1);
    m_optUnico->setChecked(true);
    m_hints->add(m_optRomana, QStringLiteral("Divide il totale in quote uguali."));
    m_hints->add(m_optPiatti, QStringLiteral("Divide il conto secondo i piatti di ciascuno."));
    layout->addLayout(modeRow);

    m_pages = new QStackedWidget(sfoDivisione);
    m_pages->setObjectName(QStringLiteral("panDivisione"));
    // The bill as one: the order's lines it is made of.
    m_lstRecords = new QListWidget(m_pages);
    m_lstRecords->setObjectName(QStringLiteral("lstRecords"));
    m_lstRecords->setAccessibleName(QStringLiteral("Voci del conto"));
    m_lstRecords->setFont(look::courierNew(11));
    look::setRole(m_lstRecords, look::Role::Records);
    // The list only shows the lines: it takes no selection and no focus.
    m_lstRecords->setSelectionMode(QAbstractItemView::NoSelection);
    m_lstRecords->setFocusPolicy(Qt::NoFocus);
    m_lstRecords->setUniformItemSizes(true);
    makeRowsTouchFriendly(m_lstRecords);
    m_hints->add(m_lstRecords, QString());
    m_hints->add(m_lstRecords->viewport(), QString());
    m_pages->addWidget(m_lstRecords);
    m_pages->addWidget(buildEqualPage());
    m_pages->addWidget(buildDishesPage());
    layout->addWidget(m_pages, 1);
    // idToggled also fires for the button being unchecked, which is skipped. The equal split is
    // recomputed on showing. The table of parts is filled only when its page appears, as refresh
    // does too. The whole page needs no work, since refresh keeps the list current.
    connect(modes, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (!checked)
            return;
        m_pages->setCurrentIndex(id);
        if (id == EqualPage)
            showEqualSplit();
        else if (id == DishesPage)
            showParts();
    });
    return sfoDivisione;
}

// Holds the shares stepper, the text of the shares, and a warning-styled note that shows either
// the split's note or its refusal.
QWidget *BillScreen::buildEqualPage()
{
    auto *page = new QWidget(m_pages);
    auto *layout = new QVBoxLayout(page);
    look::setDesignSpacing(layout, look::kGap);
    const StepperRow row = makeStepperRow(page, QStringLiteral("Quote"), QStringLiteral("Una quota in meno"),
                                          QStringLiteral("Una quota in più"), QStringLiteral("Numero di quote"));
    m_lblQuote = row.count;
    connect(row.less, &PictureButton::clicked, this, &BillScreen::btnMenoQuoteClick);
    connect(row.more, &PictureButton::clicked, this, &BillScreen::btnPiuQuoteClick);
    layout->addLayout(row.layout);
    m_lblQuoteTesto =
        makeLabel(QStringLiteral("lblQuoteTesto"), QString(), look::roleFont(look::FontRole::Heading), page);
    m_lblQuoteTesto->setWordWrap(true);
    m_lblQuoteTesto->setAccessibleName(QStringLiteral("Quote"));
    m_lblQuoteNota = makeLabel(QStringLiteral("lblQuoteNota"), QString(), look::roleFont(look::FontRole::Body), page);
    m_lblQuoteNota->setWordWrap(true);
    look::setRole(m_lblQuoteNota, look::Role::Warning);
    layout->addWidget(m_lblQuoteTesto);
    layout->addWidget(m_lblQuoteNota);
    layout->addStretch(1);
    return page;
}

// Holds the parts stepper, the table of lines and parts, and an empty grid that rebuildPartButtons
// fills. The event filter on the table lets digit keys assign units.
QWidget *BillScreen::buildDishesPage()
{
    auto *page = new QWidget(m_pages);
    auto *layout = new QVBoxLayout(page);
    look::setDesignSpacing(layout, look::kGap);
    const StepperRow row = makeStepperRow(page, QStringLiteral("Parti"), QStringLiteral("Una parte in meno"),
                                          QStringLiteral("Una parte in più"), QStringLiteral("Numero di parti"));
    m_lblParti = row.count;
    connect(row.less, &PictureButton::clicked, this, &BillScreen::btnMenoPartiClick);
    connect(row.more, &PictureButton::clicked, this, &BillScreen::btnPiuPartiClick);
    layout->addLayout(row.layout);

    m_tblPiatti = new QTableWidget(page);
    m_tblPiatti->setObjectName(QStringLiteral("tblPiatti"));
    m_tblPiatti->setAccessibleName(QStringLiteral("Voci e parti"));
    m_tblPiatti->setFont(look::roleFont(look::FontRole::Body));
    m_tblPiatti->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tblPiatti->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tblPiatti->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tblPiatti->verticalHeader()->hide();
    makeRowsTouchFriendly(m_tblPiatti);
    // eventFilter on this screen sees the table's key presses before the table does.
    m_tblPiatti->installEventFilter(this);
    m_hints->add(m_tblPiatti, QStringLiteral("Scegliere una voce, poi la parte: un'unità alla volta (tasti 1-9)."));
    m_hints->add(m_tblPiatti->viewport(),
                 QStringLiteral("Scegliere una voce, poi la parte: un'unità alla volta (tasti 1-9)."));
    layout->addWidget(m_tblPiatti, 1);

    m_partButtons = new QWidget(page);
    m_partButtons->setObjectName(QStringLiteral("panParti"));
    auto *buttons = new QGridLayout(m_partButtons);
    look::setDesignSpacing(buttons, look::kGap);
    layout->addWidget(m_partButtons);
    return page;
}

QWidget *BillScreen::buildCommands()
{
    GradientPanel *shpComandi = addWorkPanel(m_frame.container(), QStringLiteral("shpComandi"));
    m_hints->add(shpComandi, QString());
    auto *layout = new QVBoxLayout(shpComandi);
    look::setDesignSpacing(
        layout, look::kScreenMargin,
        QMargins(look::kScreenMargin, look::kScreenMargin, look::kScreenMargin, look::kScreenMargin));
    // Each command gives a key, its word, an emoji (none for Chiudi), a hint and the handler
    // connected to the framed button's click.
    const WorkCommand<BillScreen> commands[] = {
        {"Stampa", QStringLiteral("Preconto"), QStringLiteral("\U0001F5A8\uFE0F"),
         QStringLiteral("Stampa il preconto, documento non fiscale."), &BillScreen::cmdStampaClick},
        {"Guida", QStringLiteral("Guida"), QStringLiteral("\u2753"), QStringLiteral("Spiega come si fa il conto."),
         &BillScreen::cmdGuidaClick},
        {"Chiudi", QStringLiteral("Chiudi"), QString(), QStringLiteral("Torna alla comanda."),
         &BillScreen::cmdChiudiClick},
    };
    for (const WorkCommand<BillScreen> &command : commands) {
        const FramedCommand framed =
            addFramedCommand(shpComandi, QString::fromLatin1(command.key), command.word, command.emoji);
        m_hints->add(framed.frame, QString());
        m_hints->add(framed.button, command.hint);
        connect(framed.button, &PictureButton::clicked, this, command.handler);
        layout->addWidget(framed.frame, 0, Qt::AlignHCenter);
    }
    // The print button is found by its object name and given an accessible name fuller than its
    // word.
    findChild<PictureButton *>(QStringLiteral("cmdStampa"))->setAccessibleName(QStringLiteral("Stampa preconto"));
    layout->addStretch(1);
    return shpComandi;
}

// Refuses with a warning, without opening the screen, when the bill settings or the order's bill
// cannot be read. exec blocks until the screen closes. The order is returned only if applying
// changed it at some point and its lines now differ from those passed in. The constructor's own
// apply counts, so a service from the settings that adds or changes a line is enough to return the
// order.
std::optional<Order> BillScreen::settle(AppContext &context, const Order &order, QWidget *owner)
{
    QString error;
    if (!readBillSettings(context.programFolder, error)) {
        context.messages.warning(error);
        return std::nullopt;
    }
    const BillReading reading = readBill(order);
    if (!reading.bill) {
        context.messages.warning(reading.refusal);
        return std::nullopt;
    }
    // The editable screen reads amounts with AmountColumn::LastCharacters, and the same m_column
    // is used for every reread.
    BillScreen screen(context, order, Mode::Editable, AmountColumn::LastCharacters, owner);
    screen.exec();
    if (!screen.m_changed || screen.m_order.lines == order.lines)
        return std::nullopt;
    return screen.m_order;
}

// A reprint reads amounts with AmountColumn::FromPosition59 and opens the screen read-only, after
// warning and stopping if that reading fails.
void BillScreen::reprint(AppContext &context, const Order &order, QWidget *owner)
{
    const BillReading reading = readBill(order, AmountColumn::FromPosition59);
    if (!reading.bill) {
        context.messages.warning(reading.refusal);
        return;
    }
    openModal<BillScreen>(owner, context, order, Mode::ReadOnly, AmountColumn::FromPosition59);
}

// Rereads the bill from the current order, then parses the discount and then the service. The
// first failure warns and puts focus in its field. The discount kind follows the percent choice.
// withAdjustments gives either the new order or a refusal, and the refusal says which field to
// focus.
void BillScreen::cmdApplicaClick()
{
    if (m_mode == Mode::ReadOnly)
        return;
    const BillReading reading = readBill(m_order, m_column);
    if (!reading.bill)
        return;
    const std::optional<Money> discountValue = typedMoney(m_txtSconto->text());
    if (!discountValue) {
        m_context.messages.warning(kDiscountNotMoneyMessage);
        m_txtSconto->setFocus(Qt::OtherFocusReason);
        return;
    }
    const std::optional<Money> servicePercent = typedMoney(m_txtServizio->text());
    if (!servicePercent) {
        m_context.messages.warning(kServiceNotMoneyMessage);
        m_txtServizio->setFocus(Qt::OtherFocusReason);
        return;
    }
    const Discount discount{m_optPercento->isChecked() ? DiscountKind::Percent : DiscountKind::Euro, *discountValue};
    const AdjustedOrder adjusted = withAdjustments(m_order, *reading.bill, discount, *servicePercent, m_column);
    if (!adjusted.order) {
        // A refusal without words falls back to the discount message.
        m_context.messages.warning(adjusted.refusal.isEmpty() ? kDiscountNotMoneyMessage : adjusted.refusal);
        if (adjusted.refused == AdjustmentRefusal::Discount)
            m_txtSconto->setFocus(Qt::OtherFocusReason);
        else if (adjusted.refused == AdjustmentRefusal::Service)
            m_txtServizio->setFocus(Qt::OtherFocusReason);
        return;
    }
    const Order &changed = *adjusted.order;
    // Once true, m_changed stays true, even if a later apply restores the original lines.
    m_changed = m_changed || changed.lines != m_order.lines;
    m_order = changed;
    refresh();
}

void BillScreen::refresh()
{
    // An unreadable bill gives an empty Bill, so the figures and the split show zero.
    const BillReading reading = readBill(m_order, m_column);
    m_bill = reading.bill.value_or(Bill());
    // The assignment of units to parts is kept while the number of items is unchanged. When that
    // number differs, every unit goes back to the first part, keeping m_partCount parts.
    if (m_units.size() != m_bill.items.size())
        m_units = unitsInFirstPart(m_bill.items, m_partCount);
    showFigures();
    showLines();
    showEqualSplit();
    // The table of the parts is filled when it is on view: a long order's table is most of
    // the work of opening the bill.
    if (m_pages->currentIndex() == DishesPage)
        showParts();
}

void BillScreen::showFigures()
{
    m_lblPiatti->setText(centsText(m_bill.dishesCents));
    m_lblSconto->setText(centsText(m_bill.discountCents));
    m_lblServizio->setText(centsText(m_bill.serviceCents));
    m_lblCoperto->setText(QStringLiteral("Coperto (%1)").arg(m_bill.covers));
    m_lblCopertoValore->setText(centsText(m_bill.coverCents));
    m_lblTotale->setText(QStringLiteral("\u20AC ") + centsText(m_bill.totalCents));
    // The rounded total comes from roundedTotalText and may be empty; the label wraps when it is
    // long.
    m_lblArrotondamento->setText(roundedTotalText(m_bill));
}

// The list is cleared and refilled on every refresh, keeping only lines of kind Dish.
void BillScreen::showLines()
{
    // Shown as the order screen shows them, without the notes for the kitchen.
    QStringList texts;
    texts.reserve(m_order.lines.size());
    for (const OrderLine &line : std::as_const(m_order.lines)) {
        if (line.kind() == OrderLineKind::Dish)
            texts.append(line.text());
    }
    m_lstRecords->clear();
    m_lstRecords->addItems(texts);
}

// The split is recomputed from the bill's total, the number of shares and the settings' rounding
// unit. m_equal is kept for splitChoice and cmdStampaClick. When it is refused, the shares text is
// emptied and the refusal takes the note's place.
void BillScreen::showEqualSplit()
{
    m_lblQuote->setText(QString::number(m_shareCount));
    m_equal = splitEqually(m_bill.totalCents, m_shareCount, m_settings.roundingUnitCents);
    m_lblQuoteTesto->setText(m_equal.refusal.isEmpty() ? sharesText(m_equal.shares) : QString());
    m_lblQuoteNota->setText(m_equal.refusal.isEmpty() ? m_equal.note : m_equal.refusal);
}

// Deleting a button also takes it out of the grid. Buttons go five to a row: part 7 lands in row
// 1, column 2. Each lambda holds its own part number. show is needed because the buttons may be
// created after their page is already visible.
void BillScreen::rebuildPartButtons()
{
    auto *grid = static_cast<QGridLayout *>(m_partButtons->layout());
    for (PictureButton *button : std::as_const(m_partButtonList))
        delete button;
    m_partButtonList.clear();
    constexpr int kButtonsPerRow = 5;
    for (int part = 0; part < m_partCount; ++part) {
        PictureButton *button = makeWordButton(QStringLiteral("cmdParte%1").arg(part + 1), QString(), partName(part),
                                               plainWordButton(15, kButtonHeight), m_partButtons,
                                               QStringLiteral("Un'unità della voce alla %1").arg(partName(part)));
        m_hints->add(button, QStringLiteral("Assegna un'unità della voce scelta alla %1.").arg(partName(part)));
        connect(button, &PictureButton::clicked, this, [this, part] { moveSelectedToPart(part); });
        grid->addWidget(button, part / kButtonsPerRow, part % kButtonsPerRow);
        button->show();
        m_partButtonList.append(button);
    }
}

// Buttons are rebuilt only when their number differs from m_partCount. The table has one row per
// bill item plus a covers row and a total row, and two columns plus one per part. Every cell gets
// a new item; only the name column is left-aligned. A part holding no units of a line shows a
// blank cell, and a missing entry in m_units reads as 0.
void BillScreen::showParts()
{
    m_lblParti->setText(QString::number(m_partCount));
    if (m_partButtonList.size() != m_partCount)
        rebuildPartButtons();
    const QList<BillPart> parts = splitByDishes(m_bill.items, m_units, m_bill.sums());
    const int selected = m_tblPiatti->currentRow();
    const int rows = static_cast<int>(m_bill.items.size());
    m_tblPiatti->setRowCount(rows + 2);
    m_tblPiatti->setColumnCount(kPartColumn + m_partCount);
    QStringList headings{QStringLiteral("Q.tà"), QStringLiteral("Voce")};
    for (int part = 0; part < m_partCount; ++part)
        headings.append(partName(part));
    m_tblPiatti->setHorizontalHeaderLabels(headings);
    const auto setCell = [this](int row, int column, const QString &text, bool bold = false) {
        auto *item = new QTableWidgetItem(text);
        if (column != 1)
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (bold) {
            QFont font = item->font();
            font.setBold(true);
            item->setFont(font);
        }
        m_tblPiatti->setItem(row, column, item);
    };
    for (int row = 0; row < rows; ++row) {
        const BillItem &item = m_bill.items.at(row);
        // item.row indexes the order's lines, which hold the name shown for the item.
        const OrderLine &line = m_order.lines.at(item.row);
        setCell(row, 0, QString::number(item.units));
        setCell(row, 1, line.name().toString());
        for (int part = 0; part < m_partCount; ++part) {
            const qint64 units = m_units.value(row).value(part);
            setCell(row, kPartColumn + part, units == 0 ? QString() : QString::number(units));
        }
    }
    setCell(rows, 1, QStringLiteral("Coperti"), true);
    setCell(rows + 1, 1, QStringLiteral("Totale"), true);
    // Bounded also by the parts splitByDishes returned, in case it gives fewer than m_partCount.
    for (int part = 0; part < m_partCount && part < parts.size(); ++part) {
        setCell(rows, kPartColumn + part, QString::number(parts.at(part).covers), true);
        setCell(rows + 1, kPartColumn + part, centsText(parts.at(part).totalCents), true);
    }
    // The covers and total rows are left enabled but not selectable, so they cannot be picked as a
    // line to move.
    for (int row = rows; row < rows + 2; ++row) {
        for (int column = 0; column < m_tblPiatti->columnCount(); ++column) {
            if (QTableWidgetItem *cell = m_tblPiatti->item(row, column))
                cell->setFlags(Qt::ItemIsEnabled);
        }
    }
    m_tblPiatti->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    m_tblPiatti->resizeColumnToContents(0);
    // The line chosen before the redraw is chosen again, so repeated presses keep moving units of
    // the same line.
    if (selected >= 0 && selected < rows)
        m_tblPiatti->setCurrentCell(selected, 1);
}

void BillScreen::setPartCount(int count)
{
    // Out-of-range counts are clamped to kMinParts and kMaxParts; an unchanged count does nothing.
    count = std::clamp(count, kMinParts, kMaxParts);
    if (count == m_partCount)
        return;
    m_partCount = count;
    // Qualified so that the free function reshaping m_units is called, not this member.
    brisella::setPartCount(m_units, count);
    showParts();
}

void BillScreen::btnMenoQuoteClick()
{
    // Shares stay between kMinShares and kMaxShares; each press redraws the split.
    m_shareCount = std::max(kMinShares, m_shareCount - 1);
    showEqualSplit();
}

void BillScreen::btnPiuQuoteClick()
{
    m_shareCount = std::min(kMaxShares, m_shareCount + 1);
    showEqualSplit();
}

void BillScreen::btnMenoPartiClick()
{
    setPartCount(m_partCount - 1);
}

void BillScreen::btnPiuPartiClick()
{
    setPartCount(m_partCount + 1);
}

void BillScreen::moveSelectedToPart(int part)
{
    const int row = m_tblPiatti->currentRow();
    // The current row must be an item row and actually selected; the covers and total rows fall
    // outside the items. Otherwise the user is told to choose a line first.
    if (row < 0 || row >= m_bill.items.size() || !m_tblPiatti->selectionModel()->isRowSelected(row, QModelIndex())) {
        m_context.messages.warning(kNoLineChosenMessage);
        return;
    }
    // Moves one unit of the chosen line to the part, then redraws the table.
    moveUnitToPart(m_units, row, part);
    showParts();
}

// The plain whole bill is the default: when the single bill is chosen, and also when the equal
// split is chosen but refused.
BillSplitChoice BillScreen::splitChoice() const
{
    BillSplitChoice choice;
    if (m_optRomana->isChecked() && m_equal.refusal.isEmpty()) {
        choice.kind = BillSplitKind::Equal;
        choice.equal = m_equal;
    } else if (m_optPiatti->isChecked()) {
        choice.kind = BillSplitKind::ByDishes;
        choice.units = m_units;
    }
    return choice;
}

void BillScreen::cmdStampaClick()
{
    // A refused equal split blocks printing with its refusal, rather than printing the bill whole.
    if (m_optRomana->isChecked() && !m_equal.refusal.isEmpty()) {
        m_context.messages.warning(m_equal.refusal);
        return;
    }
    const BillPaper paper{m_settings.headingLines, m_settings.closingLine};
    // The till's own bill printer takes the preconto on its roll; without one it goes on A4.
    const TillPrintersRead till = readTillPrinters(m_context.userConfigFolder);
    // A fault reading the till's printers is shown but does not stop printing; the printers as
    // read decide the path.
    if (!till.fault.isEmpty())
        m_context.messages.warning(till.fault);
    const PrinterSetup &printer = till.printers.bill;
    // The roll is used only when the context has a ticket transport and the bill printer is set;
    // otherwise the preconto goes on A4. The tickets are encoded for the printer's column width
    // and options.
    if (m_context.tickets && printer.isSet()) {
        printOnRoll(printer,
                    encodeTickets(billTicketCopies(m_order, m_bill, paper, splitChoice(), printer.options.columns),
                                  printer.options));
        return;
    }
    printOnA4(paper);
}

void BillScreen::printOnA4(const BillPaper &paper)
{
    printBill(m_context.printer, billPrintTitle(m_order.header()),
              billPrintLines(m_order, m_bill, paper, splitChoice()));
}

void BillScreen::printOnRoll(const PrinterSetup &printer, const QByteArray &bytes)
{
    // The screen waits for the printer's answer, a few moments at most, while it keeps painting.
    auto pause = std::make_shared<InputPause>(m_frame.container());
    m_hints->tell(QStringLiteral("Stampa del preconto in corso..."));
    m_context.tickets->send(printer, bytes, this, [this, printer, bytes, pause](const TicketDelivery &delivery) {
        pause->resume();
        if (delivery.delivered) {
            m_hints->tell(QStringLiteral("Preconto stampato sulla stampante del conto (%1).").arg(printer.place()));
            return;
        }
        m_hints->tell(QString());
        // Retry and OnA4 are 0 and 1, the indexes of the first two buttons. Retry is the default
        // choice, and Annulla or any other answer does nothing.
        enum { Retry, OnA4 };
        const QString message = QStringLiteral("Il preconto non è stato stampato.\n\nStampante del conto (%1): %2.")
                                    .arg(printer.place(), delivery.reason);
        const QStringList buttons{QStringLiteral("Riprova"), QStringLiteral("Stampa su A4"), QStringLiteral("Annulla")};
        switch (m_context.messages.choose(message, buttons, Retry)) {
        case Retry:
            // A retry sends the same bytes again and waits for a new answer.
            printOnRoll(printer, bytes);
            break;
        case OnA4:
            printOnA4(BillPaper{m_settings.headingLines, m_settings.closingLine});
            break;
        default:
            break;
        }
    });
}

void BillScreen::cmdGuidaClick()
{
    showHelpTopic(m_context, this, billHelpTopic());
}

void BillScreen::cmdChiudiClick()
{
    close();
}

void BillScreen::keyPressEvent(QKeyEvent *event)
{
    // Nothing is lost on leaving: what was applied is already in the order.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        cmdChiudiClick();
        return;
    }
    ModalScreen::keyPressEvent(event);
}

// Any digit 1–9 without modifiers is consumed, even one past the part count: with 3 parts, key 5
// maps to part 4 and does nothing.
bool BillScreen::eventFilter(QObject *watched, QEvent *event)
{
    // Digits on the table of the split give the chosen line's unit to that part, before the
    // table takes them for a search among its rows.
    if (watched == m_tblPiatti && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->modifiers() == Qt::NoModifier && key->key() >= Qt::Key_1 && key->key() <= Qt::Key_9) {
            const int part = key->key() - Qt::Key_1;
            if (part < m_partCount)
                moveSelectedToPart(part);
            return true;
        }
    }
    return ModalScreen::eventFilter(watched, event);
}

void BillScreen::showEvent(QShowEvent *event)
{
    ModalScreen::showEvent(event);
    // Only on a show the program itself causes, not one coming from the window system. Focus then
    // goes to the discount field when editable, or to the equal-split choice when read-only.
    if (!event->spontaneous())
        (m_mode == Mode::Editable ? static_cast<QWidget *>(m_txtSconto) : static_cast<QWidget *>(m_optRomana))
            ->setFocus(Qt::OtherFocusReason);
}

void BillScreen::resizeEvent(QResizeEvent *event)
{
    // The frame is fitted to the new size before the base class handles the event.
    m_frame.fit();
    ModalScreen::resizeEvent(event);
}

} // namespace brisella
