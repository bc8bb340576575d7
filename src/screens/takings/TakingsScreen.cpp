#include "screens/takings/TakingsScreen.h"

#include "core/Conventions.h"
#include "core/CsvText.h"
#include "look/Look.h"
#include "look/Scale.h"
#include "report/PrintSummaryReport.h"
#include "screens/archive/OrderViewerScreen.h"
#include "screens/art/Artwork.h"
#include "screens/frame/ModalScreen.h"
#include "screens/frame/ScreenRegistry.h"
#include "screens/frame/StatusHints.h"
#include "screens/frame/WorkScreenParts.h"
#include "screens/takings/TakingsChart.h"
#include "screens/widgets/BackgroundJob.h"
#include "screens/widgets/DateField.h"
#include "screens/widgets/ElidedLabel.h"
#include "screens/widgets/GradientPanel.h"
#include "screens/widgets/PaintedPicture.h"
#include "screens/widgets/PictureButton.h"
#include "screens/widgets/TextLink.h"
#include "screens/widgets/TouchRows.h"
#include "services/AppContext.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGraphicsOpacityEffect>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QShowEvent>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace brisella {

// What one reading of the archive brings back to the screen.
struct TakingsReading
{
    TakingsSummary summary;
    QDate latestDay; // when today had no order and one was looked for
};

namespace {

// Rows sort by a number kept beside their words (quantities, amounts, the core's order)
// wherever there is one, so that 10 follows 9 and 1.000,00 follows 999,00.
constexpr int kSortRole = Qt::UserRole;
// The archive file a row stands for.
constexpr int kFileRole = Qt::UserRole + 1;

class NumberSortedItem : public QTreeWidgetItem
{
public:
    using QTreeWidgetItem::QTreeWidgetItem;

    bool operator<(const QTreeWidgetItem &other) const override
    {
        const int column = treeWidget() ? treeWidget()->sortColumn() : 0;
        const QVariant mine = data(column, kSortRole);
        const QVariant theirs = other.data(column, kSortRole);
        if (mine.isValid() && theirs.isValid())
            return mine.toLongLong() < theirs.toLongLong();
        return QString::localeAwareCompare(text(column), other.text(column)) < 0;
    }
};

// The moment a reading takes before the screen stops showing the previous period: a day is
// read quicker than that, so choosing Oggi or Ieri never flashes an empty screen.
constexpr int kStaleAfterMs = 150;

// Design sizes: the period choices and the tabs over the tables, the warnings' strip.
constexpr qreal kChoiceHeight = 40;
constexpr int kChoicePixels = 15;
constexpr qreal kNoticeHeight = 36;
constexpr int kNoticePixels = 14;
constexpr int kTitlePixels = 17;
constexpr int kCommandGap = 4;

const QString kWarningEmoji = QStringLiteral("\u26A0\uFE0F");
const QString kReadingText = QStringLiteral("Lettura delle comande in corso...");
const QString kPickTableText = QStringLiteral("Fare clic su un tavolo per elencarne le comande.");
const QString kProblemsHeading =
    QStringLiteral("Comande e righe non lette: fare doppio clic su una riga per aprire la comanda.");
const QString kQuantityReason = QStringLiteral("quantità non numerica: conta nell'incasso ma non nelle quantità");
const QString kPriceListReason = QStringLiteral("listino non leggibile: i suoi piatti contano come Altro");

QString euro(const Money &amount)
{
    return QStringLiteral("\u20AC ") + amount.centsText();
}

// The summary's amounts are whole ten-thousandths, bounded far within 64 bits.
qint64 sortKey(const Money &amount)
{
    return amount.tenThousandths().value_or(0);
}

QVBoxLayout *panelLayout(QWidget *panel)
{
    auto *layout = new QVBoxLayout(panel);
    look::setDesignSpacing(
        layout, look::kGap,
        QMargins(look::kPanelPadding, look::kPanelPadding, look::kPanelPadding, look::kPanelPadding));
    return layout;
}

PaintedPicture *addTitle(QWidget *parent, const QString &objectName, const QString &words)
{
    auto *title = new PaintedPicture(
        objectName, words,
        [words](QPainter &p, const QRectF &r) {
            art::paintTitle(p, r, words, kTitlePixels, look::deepBlue(), Qt::AlignLeft | Qt::AlignVCenter);
        },
        parent);
    title->setDesignSize(art::titleSize(words, kTitlePixels));
    return title;
}

QLabel *addText(QWidget *parent, const QString &objectName, const QString &text, int points, bool bold = false)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(objectName);
    label->setTextFormat(Qt::PlainText);
    label->setFont(look::verdana(points, bold));
    return label;
}

DateField *addDateField(QWidget *parent, const QString &objectName)
{
    auto *field = new DateField(objectName, parent);
    field->setFont(look::verdana(12));
    // The field's own editor takes its font from the style sheet, not from the field: it is
    // given the field's, so that the date grows with the window.
    if (auto *editor = field->findChild<QLineEdit *>())
        editor->setFont(look::verdana(12));
    field->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // As tall as the order screen's fields; the quick choices above are the finger's way.
    look::setDesignMinimumSize(field, QSize(-1, 36));
    return field;
}

QString bareName(const QString &fileName)
{
    return fileName.endsWith(QStringLiteral(".eur"), Qt::CaseInsensitive) ? fileName.chopped(4) : fileName;
}

} // namespace

TakingsScreen::TakingsScreen(AppContext &context, ScreenRegistry &registry)
    : MaximisedScreen(QStringLiteral("frmRiepilogoIncassi"), QStringLiteral(" Brisella - Riepilogo incassi")),
      m_context(context), m_registry(registry)
{
    m_picker = [](QWidget *parent, const QString &proposedPath) {
        return QFileDialog::getSaveFileName(parent, QStringLiteral("Esporta in un file CSV"), proposedPath,
                                            QStringLiteral("File CSV (*.csv)"));
    };

    // Status bar first, so every control built after it can register its hint.
    const StatusBar status = addStatusBar(container(), kReadyText.toString());
    m_hints = new StatusHints(this, status.label, status.strip);
    setHint(this, QString());
    setHint(container(), QString());

    m_reading = std::make_unique<BackgroundJob<TakingsReading>>(this);
    m_staleTimer = new QTimer(this);
    m_staleTimer->setSingleShot(true);
    m_staleTimer->setInterval(kStaleAfterMs);
    connect(m_staleTimer, &QTimer::timeout, this, &TakingsScreen::showReading);

    // The period and the commands at the left; the figures, the chart and the tables at the
    // right, where the room a larger display brings goes to the chart and the tables.
    auto *left = new QVBoxLayout;
    look::setDesignSpacing(left, look::kPanelPadding);
    left->addWidget(buildPeriodPanel(), 1);
    left->addWidget(buildCommandPanel());

    auto *right = new QVBoxLayout;
    look::setDesignSpacing(right, look::kPanelPadding);
    right->addWidget(buildFiguresPanel());
    right->addWidget(buildNoticeRow());
    GradientPanel *sfoGrafico = addWorkPanel(container(), QStringLiteral("sfoGrafico"));
    setHint(sfoGrafico, QString());
    m_chart = new TakingsChart(sfoGrafico);
    setHint(m_chart, QStringLiteral("Fermare il puntatore su una barra per leggerne l'importo esatto."));
    panelLayout(sfoGrafico)->addWidget(m_chart);
    right->addWidget(sfoGrafico, 2);
    right->addWidget(buildTablesPanel(), 3);
    QLabel *lblNotaFiscale = addText(container(), QStringLiteral("lblNotaFiscale"), kTakingsFiscalNote.toString(), 9);
    setHint(lblNotaFiscale, QString());
    right->addWidget(lblNotaFiscale);

    auto *work = new QHBoxLayout;
    look::setDesignSpacing(
        work, look::kPanelPadding,
        QMargins(look::kScreenMargin, look::kPanelPadding, look::kScreenMargin, look::kPanelPadding));
    work->addLayout(left);
    work->addLayout(right, 1);

    auto *screen = new QVBoxLayout(container());
    look::setDesignSpacing(screen, 0);
    screen->addLayout(work, 1);
    screen->addWidget(status.strip);

    clearSummary(QString());
}

// The reading, cancelled, ends at its next file: the helper waits for it as it goes.
TakingsScreen::~TakingsScreen()
{
    stopReading();
}

bool TakingsScreen::isReading() const
{
    return m_reading->isRunning();
}

PictureButton *TakingsScreen::addChoice(QWidget *parent, const QString &objectName, const QString &words,
                                        const std::function<bool()> &isChosen)
{
    auto *button = new PictureButton(
        objectName, words,
        [words, isChosen](QPainter &p, const QRectF &r) {
            const bool chosen = isChosen();
            art::paintWordButton(p, r, QString(), words, chosen ? look::steelBlue() : look::buttonGrey(),
                                 chosen ? QColor(Qt::white) : look::textDark(), kChoicePixels);
        },
        parent);
    button->setDesignSize(art::wordButtonSize(QString(), words, kChoicePixels, kChoiceHeight));
    m_choices.append(button);
    return button;
}

QWidget *TakingsScreen::buildPeriodPanel()
{
    GradientPanel *sfoPeriodo = addWorkPanel(container(), QStringLiteral("sfoPeriodo"));
    setHint(sfoPeriodo, QString());
    QVBoxLayout *layout = panelLayout(sfoPeriodo);
    PaintedPicture *titPeriodo = addTitle(sfoPeriodo, QStringLiteral("titPeriodo"), QStringLiteral("Periodo"));
    setHint(titPeriodo, QString());
    layout->addWidget(titPeriodo);

    struct Quick
    {
        const char *name;
        QuickPeriod choice;
        QString hint;
    };
    const Quick quicks[] = {
        {"optOggi", QuickPeriod::Today, QStringLiteral("Mostra gli incassi di oggi.")},
        {"optIeri", QuickPeriod::Yesterday, QStringLiteral("Mostra gli incassi di ieri.")},
        {"optUltimi7Giorni", QuickPeriod::LastSevenDays,
         QStringLiteral("Mostra gli incassi degli ultimi sette giorni, oggi compreso.")},
        {"optQuestoMese", QuickPeriod::ThisMonth, QStringLiteral("Mostra gli incassi del mese in corso.")},
        {"optMeseScorso", QuickPeriod::LastMonth, QStringLiteral("Mostra gli incassi del mese scorso.")},
    };
    for (const Quick &quick : quicks) {
        const QuickPeriod choice = quick.choice;
        PictureButton *button = addChoice(sfoPeriodo, QString::fromLatin1(quick.name), quickPeriodLabel(choice),
                                          [this, choice] { return m_quick == choice; });
        setHint(button, quick.hint);
        connect(button, &PictureButton::clicked, this, [this, choice] { showQuickPeriod(choice); });
        layout->addWidget(button);
    }

    auto *dates = new QGridLayout;
    look::setDesignSpacing(dates, look::kGap);
    PaintedPicture *titDal = addTitle(sfoPeriodo, QStringLiteral("titDal"), QStringLiteral("Dal"));
    PaintedPicture *titAl = addTitle(sfoPeriodo, QStringLiteral("titAl"), QStringLiteral("al"));
    setHint(titDal, QString());
    setHint(titAl, QString());
    m_dtpDal = addDateField(sfoPeriodo, QStringLiteral("dtpDal"));
    m_dtpAl = addDateField(sfoPeriodo, QStringLiteral("dtpAl"));
    m_dtpDal->setAccessibleName(QStringLiteral("Dal"));
    m_dtpAl->setAccessibleName(QStringLiteral("Al"));
    dates->addWidget(titDal, 0, 0);
    dates->addWidget(m_dtpDal, 0, 1);
    dates->addWidget(titAl, 1, 0);
    dates->addWidget(m_dtpAl, 1, 1);
    dates->setColumnStretch(1, 1);
    layout->addSpacing(look::kGap);
    layout->addLayout(dates);
    layout->addStretch(1);
    // A period is read once its day is chosen, not at every key or arrow step on the way.
    connect(m_dtpDal, &DateField::dateChosen, this, [this] {
        if (m_dtpDal->date() > m_dtpAl->date())
            m_dtpAl->showDate(m_dtpDal->date());
        datesEdited();
    });
    connect(m_dtpAl, &DateField::dateChosen, this, [this] {
        if (m_dtpAl->date() < m_dtpDal->date())
            m_dtpDal->showDate(m_dtpAl->date());
        datesEdited();
    });
    return sfoPeriodo;
}

QWidget *TakingsScreen::buildCommandPanel()
{
    GradientPanel *shpComandi = addWorkPanel(container(), QStringLiteral("shpComandi"));
    setHint(shpComandi, QString());
    auto *grid = new QGridLayout(shpComandi);
    look::setDesignSpacing(
        grid, kCommandGap,
        QMargins(look::kPanelPadding, look::kPanelPadding, look::kPanelPadding, look::kPanelPadding));
    struct Command
    {
        const char *name;
        QString word;
        QString emoji;
        QString hint;
        void (TakingsScreen::*handler)();
        bool needsSummary;
    };
    const Command commands[] = {
        {"Stampa", QStringLiteral("Stampa"), QStringLiteral("\U0001F5A8\uFE0F"),
         QStringLiteral("Stampa il riepilogo del periodo."), &TakingsScreen::cmdStampaClick, true},
        {"Esporta", QStringLiteral("CSV righe"), QStringLiteral("\U0001F4C4"),
         QStringLiteral("Esporta in un file CSV le righe delle comande del periodo."), &TakingsScreen::cmdEsportaClick,
         true},
        {"EsportaPiatti", QStringLiteral("CSV piatti"), QStringLiteral("\U0001F37D\uFE0F"),
         QStringLiteral("Esporta in un file CSV la tabella dei piatti del periodo."),
         &TakingsScreen::cmdEsportaPiattiClick, true},
        {"Chiudi", QStringLiteral("Chiudi"), QString(), QStringLiteral("Chiudi questa schermata di lavoro."),
         &TakingsScreen::cmdChiudiClick, false},
    };
    int index = 0;
    for (const Command &command : commands) {
        const FramedCommand framed =
            addFramedCommand(shpComandi, QString::fromLatin1(command.name), command.word, command.emoji);
        setHint(framed.frame, QString());
        setHint(framed.button, command.hint);
        connect(framed.button, &PictureButton::clicked, this, command.handler);
        grid->addWidget(framed.frame, index / 2, index % 2, Qt::AlignCenter);
        if (command.needsSummary)
            m_commands.append(framed.frame);
        ++index;
    }
    return shpComandi;
}

QWidget *TakingsScreen::buildFiguresPanel()
{
    GradientPanel *sfoRiepilogo = addWorkPanel(container(), QStringLiteral("sfoRiepilogo"));
    setHint(sfoRiepilogo, QString());
    QVBoxLayout *layout = panelLayout(sfoRiepilogo);

    m_titRiepilogo = new PaintedPicture(
        QStringLiteral("titRiepilogo"), QString(),
        [this](QPainter &p, const QRectF &r) {
            art::paintTitle(p, r, m_periodTitle, kTitlePixels, look::deepBlue(), Qt::AlignLeft | Qt::AlignVCenter);
        },
        sfoRiepilogo);
    setHint(m_titRiepilogo, QString());
    layout->addWidget(m_titRiepilogo);

    auto *figures = new QHBoxLayout;
    look::setDesignSpacing(figures, look::kGap);
    const auto addFigure = [this, sfoRiepilogo, figures](const QString &key, const QString &caption) {
        auto *card = new GradientPanel(QStringLiteral("sfo") + key, look::paleBlue(), Qt::white, sfoRiepilogo);
        card->setRadius(8);
        card->setBorder(look::panelBorder());
        setHint(card, QString());
        auto *cardLayout = new QVBoxLayout(card);
        look::setDesignSpacing(cardLayout, 2, QMargins(look::kGap, 4, look::kGap, 4));
        QLabel *title = addText(card, QStringLiteral("tit") + key, caption, 10);
        title->setAlignment(Qt::AlignCenter);
        setHint(title, QString());
        QLabel *value = addText(card, QStringLiteral("lbl") + key, QString(), 16, true);
        value->setAlignment(Qt::AlignCenter);
        setHint(value, QString());
        cardLayout->addWidget(title);
        cardLayout->addWidget(value);
        figures->addWidget(card, 1);
        return value;
    };
    m_lblIncasso = addFigure(QStringLiteral("Incasso"), QStringLiteral("Incasso"));
    look::setRole(m_lblIncasso, look::Role::Total);
    m_lblComande = addFigure(QStringLiteral("Comande"), QStringLiteral("Comande"));
    m_lblScontrino = addFigure(QStringLiteral("Scontrino"), QStringLiteral("Scontrino medio"));
    m_lblTavoli = addFigure(QStringLiteral("Tavoli"), QStringLiteral("Tavoli serviti"));
    layout->addLayout(figures);
    return sfoRiepilogo;
}

QWidget *TakingsScreen::buildNoticeRow()
{
    auto *row = new QWidget(container());
    row->setObjectName(QStringLiteral("panAvvisi"));
    setHint(row, QString());
    // A second line for the files that are not orders: with the other two warnings they
    // would not fit across, and then the whole screen would scroll.
    auto *lines = new QVBoxLayout(row);
    look::setDesignSpacing(lines, 4);
    auto *layout = new QHBoxLayout;
    look::setDesignSpacing(layout, look::kGap);
    auto *second = new QHBoxLayout;
    look::setDesignSpacing(second, look::kGap);
    lines->addLayout(layout);
    lines->addLayout(second);
    // The row keeps its height whatever it shows, so the chart does not jump when a reading
    // starts or a warning comes and goes.
    look::setDesignMinimumSize(row, QSize(-1, qRound(kNoticeHeight)));

    m_lnkUltimaGiornata = new TextLink(QStringLiteral("lnkUltimaGiornata"), QString(), look::verdana(11), row);
    look::setTouchTarget(m_lnkUltimaGiornata);
    m_lnkUltimaGiornata->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setHint(m_lnkUltimaGiornata, QStringLiteral("Mostra l'ultima giornata con comande."));
    connect(m_lnkUltimaGiornata, &TextLink::clicked, this, &TakingsScreen::lnkUltimaGiornataClick);

    const auto addWarning = [this, row](const QString &objectName, const QString *words) {
        auto *button = new PictureButton(
            objectName, QString(),
            [words](QPainter &p, const QRectF &r) {
                art::paintWordButton(p, r, kWarningEmoji, *words, look::highlightYellow(), look::crimson(),
                                     kNoticePixels);
            },
            row);
        setHint(button, QStringLiteral("Elenca le comande e le righe che non è stato possibile leggere."));
        connect(button, &PictureButton::clicked, this, &TakingsScreen::btnAvvisiClick);
        return button;
    };
    m_btnAvvisi = addWarning(QStringLiteral("btnAvvisi"), &m_warningText);
    m_btnQuantita = addWarning(QStringLiteral("btnQuantita"), &m_quantityText);
    m_btnNonComande = addWarning(QStringLiteral("btnNonComande"), &m_unrecognisedText);

    m_lblLetture = addText(row, QStringLiteral("lblLetture"), QString(), 11);
    look::setRole(m_lblLetture, look::Role::Count);
    setHint(m_lblLetture, QString());

    m_prgLettura = new QProgressBar(row);
    m_prgLettura->setObjectName(QStringLiteral("prgLettura"));
    m_prgLettura->setFont(look::verdana(10));
    m_prgLettura->setFormat(QStringLiteral("%v di %m comande"));
    m_prgLettura->setAlignment(Qt::AlignCenter);
    look::setDesignMinimumSize(m_prgLettura, QSize(260, -1));
    setHint(m_prgLettura, QString());

    const QString cancelWords = QStringLiteral("Annulla");
    m_btnAnnulla = new PictureButton(
        QStringLiteral("btnAnnulla"), cancelWords,
        [cancelWords](QPainter &p, const QRectF &r) {
            art::paintWordButton(p, r, QString(), cancelWords, look::buttonGrey(), look::textDark(), kNoticePixels);
        },
        row);
    m_btnAnnulla->setDesignSize(art::wordButtonSize(QString(), cancelWords, kNoticePixels, kNoticeHeight));
    setHint(m_btnAnnulla, QStringLiteral("Interrompe la lettura delle comande."));
    connect(m_btnAnnulla, &PictureButton::clicked, this, &TakingsScreen::btnAnnullaClick);

    layout->addWidget(m_lnkUltimaGiornata);
    layout->addWidget(m_btnAvvisi);
    layout->addWidget(m_btnQuantita);
    layout->addWidget(m_lblLetture);
    layout->addWidget(m_prgLettura, 1);
    layout->addWidget(m_btnAnnulla);
    layout->addStretch(0);
    second->addWidget(m_btnNonComande);
    second->addStretch(1);
    return row;
}

QTreeWidget *TakingsScreen::addTable(QWidget *parent, const QString &objectName, const QStringList &headers)
{
    auto *table = new QTreeWidget(parent);
    table->setObjectName(objectName);
    table->setFont(look::verdana(11));
    // The header too, and the part of it that paints the words: they would keep the
    // desktop's own header font at every scale.
    table->header()->setFont(look::verdana(10, true));
    table->header()->viewport()->setFont(look::verdana(10, true));
    look::setRole(table, look::Role::Records);
    table->setColumnCount(static_cast<int>(headers.size()));
    table->setHeaderLabels(headers);
    table->setRootIsDecorated(false);
    table->setUniformRowHeights(true);
    table->setAllColumnsShowFocus(true);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->header()->setStretchLastSection(false);
    table->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    table->header()->setSectionsClickable(true);
    for (int column = 1; column < headers.size(); ++column)
        table->headerItem()->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
    makeRowsTouchFriendly(table);
    setHint(table, QString());
    setHint(table->viewport(), QString());
    return table;
}

QWidget *TakingsScreen::buildTablesPanel()
{
    GradientPanel *sfoTabelle = addWorkPanel(container(), QStringLiteral("sfoTabelle"));
    setHint(sfoTabelle, QString());
    QVBoxLayout *layout = panelLayout(sfoTabelle);

    auto *tabs = new QHBoxLayout;
    look::setDesignSpacing(tabs, look::kGap);
    struct Tab
    {
        const char *name;
        QString words;
        Page page;
        QString hint;
    };
    const Tab tabList[] = {
        {"optPiatti", QStringLiteral("Piatti più venduti"), Page::Dishes,
         QStringLiteral("Mostra i piatti venduti nel periodo, i più venduti per primi.")},
        {"optPortate", QStringLiteral("Per portata"), Page::Categories,
         QStringLiteral("Mostra gli incassi per portata.")},
        {"optTavoli", QStringLiteral("Per tavolo"), Page::Tables,
         QStringLiteral("Mostra gli incassi per tavolo e le comande di ogni tavolo.")},
    };
    for (const Tab &tab : tabList) {
        const Page page = tab.page;
        PictureButton *button =
            addChoice(sfoTabelle, QString::fromLatin1(tab.name), tab.words, [this, page] { return m_page == page; });
        setHint(button, tab.hint);
        connect(button, &PictureButton::clicked, this, [this, page] { showPage(page); });
        tabs->addWidget(button);
    }
    tabs->addStretch(1);
    layout->addLayout(tabs);

    m_pages = new QStackedWidget(sfoTabelle);
    m_pages->setObjectName(QStringLiteral("stkTabelle"));
    layout->addWidget(m_pages, 1);

    m_tblPiatti = addTable(
        m_pages, QStringLiteral("tblPiatti"),
        {QStringLiteral("Piatto"), QStringLiteral("Quantità"), QStringLiteral("Importo"), QStringLiteral("Quota")});
    m_tblPiatti->setAccessibleName(QStringLiteral("Piatti più venduti"));
    m_tblPiatti->setSortingEnabled(true);
    m_tblPiatti->sortByColumn(1, Qt::DescendingOrder);
    m_pages->addWidget(m_tblPiatti);

    auto *categories = new QWidget(m_pages);
    auto *categoriesLayout = new QVBoxLayout(categories);
    look::setDesignSpacing(categoriesLayout, look::kGap);
    // The names of unreadable price lists may make the note longer than the panel: it is
    // shortened in the middle, whole in its tooltip.
    m_lblNotaPortate = new ElidedLabel(QStringLiteral("lblNotaPortate"), kTakingsCategoriesNote.toString(), categories);
    m_lblNotaPortate->setFont(look::verdana(10));
    setHint(m_lblNotaPortate, QString());
    m_tblPortate = addTable(
        categories, QStringLiteral("tblPortate"),
        {QStringLiteral("Portata"), QStringLiteral("Quantità"), QStringLiteral("Importo"), QStringLiteral("Quota")});
    m_tblPortate->setAccessibleName(QStringLiteral("Incassi per portata"));
    m_tblPortate->setSortingEnabled(true);
    m_tblPortate->sortByColumn(0, Qt::AscendingOrder);
    categoriesLayout->addWidget(m_lblNotaPortate);
    categoriesLayout->addWidget(m_tblPortate, 1);
    m_pages->addWidget(categories);

    auto *tables = new QWidget(m_pages);
    auto *tablesLayout = new QHBoxLayout(tables);
    look::setDesignSpacing(tablesLayout, look::kWideGap);
    m_tblTavoli = addTable(tables, QStringLiteral("tblTavoli"),
                           {QStringLiteral("Tavolo"), QStringLiteral("Comande"), QStringLiteral("Importo")});
    m_tblTavoli->setAccessibleName(QStringLiteral("Incassi per tavolo"));
    m_tblTavoli->setSortingEnabled(true);
    m_tblTavoli->sortByColumn(0, Qt::AscendingOrder);
    connect(m_tblTavoli, &QTreeWidget::currentItemChanged, this, &TakingsScreen::fillTableOrders);
    auto *orders = new QVBoxLayout;
    look::setDesignSpacing(orders, look::kGap);
    m_lblComandeTavolo = new ElidedLabel(QStringLiteral("lblComandeTavolo"), kPickTableText, tables);
    m_lblComandeTavolo->setFont(look::verdana(10));
    setHint(m_lblComandeTavolo, QString());
    m_lstComande = new QListWidget(tables);
    m_lstComande->setObjectName(QStringLiteral("lstComande"));
    m_lstComande->setAccessibleName(QStringLiteral("Comande del tavolo"));
    m_lstComande->setFont(look::courierNew(11));
    look::setRole(m_lstComande, look::Role::Records);
    m_lstComande->setSelectionMode(QAbstractItemView::SingleSelection);
    makeRowsTouchFriendly(m_lstComande);
    m_lstComande->installEventFilter(this);
    const QString openHint = QStringLiteral("Fare doppio clic su una comanda per aprirla in sola lettura.");
    setHint(m_lstComande, openHint);
    setHint(m_lstComande->viewport(), openHint);
    connect(m_lstComande, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem *item) { openOrder(item->data(kFileRole).toString()); });
    orders->addWidget(m_lblComandeTavolo);
    orders->addWidget(m_lstComande, 1);
    tablesLayout->addWidget(m_tblTavoli, 1);
    tablesLayout->addLayout(orders, 1);
    m_pages->addWidget(tables);

    auto *problems = new QWidget(m_pages);
    auto *problemsLayout = new QVBoxLayout(problems);
    look::setDesignSpacing(problemsLayout, look::kGap);
    QLabel *lblAvvisi = addText(problems, QStringLiteral("lblAvvisi"), kProblemsHeading, 10);
    look::setRole(lblAvvisi, look::Role::Warning);
    setHint(lblAvvisi, QString());
    m_tblAvvisi = addTable(problems, QStringLiteral("tblAvvisi"),
                           {QStringLiteral("File"), QStringLiteral("Riga"), QStringLiteral("Motivo")});
    m_tblAvvisi->setAccessibleName(QStringLiteral("Comande e righe non lette"));
    // File names and reasons are long: each column as wide as its words, shown whole, and
    // the list scrolls sideways when they do not fit.
    m_tblAvvisi->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_tblAvvisi->headerItem()->setTextAlignment(2, Qt::AlignLeft | Qt::AlignVCenter);
    m_tblAvvisi->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    connect(m_tblAvvisi, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *item) {
        const QString file = item->data(0, kFileRole).toString();
        if (!file.isEmpty())
            openOrder(file);
    });
    problemsLayout->addWidget(lblAvvisi);
    problemsLayout->addWidget(m_tblAvvisi, 1);
    m_pages->addWidget(problems);

    return sfoTabelle;
}

void TakingsScreen::setHint(QWidget *control, const QString &hint)
{
    m_hints->add(control, hint);
}

// ---- Periods and reading --------------------------------------------------------------

void TakingsScreen::showEvent(QShowEvent *event)
{
    MaximisedScreen::showEvent(event);
    // Un-minimising is no new showing: the owner keeps the period being looked at.
    if (event->spontaneous())
        return;
    showPage(Page::Dishes);
    showQuickPeriod(QuickPeriod::Today);
}

void TakingsScreen::showQuickPeriod(QuickPeriod choice)
{
    m_quick = choice;
    const TakingsPeriod period = quickPeriod(choice, m_context.clock.now().date());
    setDates(period);
    startReading(period, choice == QuickPeriod::Today);
}

void TakingsScreen::showPeriod(const TakingsPeriod &period)
{
    m_quick.reset();
    setDates(period);
    startReading(period, false);
}

void TakingsScreen::setDates(const TakingsPeriod &period)
{
    m_dtpDal->showDate(period.from);
    m_dtpAl->showDate(period.to);
}

void TakingsScreen::datesEdited()
{
    m_quick.reset();
    startReading(TakingsPeriod{m_dtpDal->date(), m_dtpAl->date()}, false);
}

void TakingsScreen::startReading(const TakingsPeriod &period, bool today)
{
    stopReading();
    Q_EMIT readingStarted(period);
    m_period = period;
    m_offeredDay = QDate();
    for (PictureButton *choice : std::as_const(m_choices))
        choice->update();
    m_periodTitle = takingsPrintTitle(period);
    m_titRiepilogo->setAccessibleName(m_periodTitle);
    m_titRiepilogo->setDesignSize(art::titleSize(m_periodTitle, kTitlePixels));
    m_titRiepilogo->update();
    // Nothing of the new period can be printed or exported yet; the commands fade only if
    // the reading lasts, with the rest of the previous period.
    for (QWidget *command : std::as_const(m_commands))
        command->setEnabled(false);
    m_readingShown = false;

    m_lnkUltimaGiornata->hide();
    m_btnAvvisi->hide();
    m_btnQuantita->hide();
    m_btnNonComande->hide();
    m_lblLetture->hide();
    m_prgLettura->setRange(0, 0);
    m_prgLettura->show();
    m_btnAnnulla->show();
    // Annulla is where it shows at once, not at the next turn of the event loop, which may
    // bring the end of a short reading first.
    m_btnAnnulla->parentWidget()->layout()->activate();
    m_staleTimer->start();
    const QString folder = m_context.programFolder;
    m_reading->start(
        [folder, period, today](const JobControl &control) {
            TakingsReading reading;
            const QStringList names = listEurFileNames(folder);
            const PeriodFiles files = selectPeriodFiles(names, period);
            reading.summary = summariseTakings(folder, period, files, control);
            if (today && !reading.summary.cancelled && reading.summary.orders.isEmpty())
                reading.latestDay = latestOrderDay(names, period.to);
            return reading;
        },
        [this](const TakingsReading &reading) { readingFinished(reading); },
        [this](qsizetype done, qsizetype total) { showProgress(done, total); });
}

void TakingsScreen::stopReading()
{
    m_reading->cancel();
    m_staleTimer->stop();
}

void TakingsScreen::showProgress(qsizetype done, qsizetype total)
{
    if (!isReading() || total <= 0)
        return;
    m_prgLettura->setRange(0, static_cast<int>(total));
    m_prgLettura->setValue(static_cast<int>(done));
}

void TakingsScreen::showReading()
{
    // The previous period's figures stand while a short reading runs; a long one shows that
    // it is reading instead of figures that belong to another period.
    if (isReading() && !m_readingShown) {
        m_readingShown = true;
        clearSummary(kReadingText);
    }
}

void TakingsScreen::readingFinished(const TakingsReading &reading)
{
    m_staleTimer->stop();
    m_prgLettura->hide();
    m_btnAnnulla->hide();
    m_offeredDay = reading.latestDay;
    showSummary(reading.summary);
    Q_EMIT summaryShown();
}

void TakingsScreen::btnAnnullaClick()
{
    if (!isReading())
        return;
    stopReading();
    m_prgLettura->hide();
    m_btnAnnulla->hide();
    clearSummary(kCancelledText.toString());
    m_lblLetture->setText(kCancelledText.toString());
    m_lblLetture->show();
}

// ---- What is shown --------------------------------------------------------------------

void TakingsScreen::clearSummary(const QString &chartText)
{
    m_summary = TakingsSummary{};
    m_summary.period = m_period;
    const QString none = QStringLiteral("\u2014");
    m_lblIncasso->setText(none);
    m_lblComande->setText(none);
    m_lblScontrino->setText(none);
    m_lblTavoli->setText(none);
    m_chart->showMessage(chartText, m_period);
    m_tblPiatti->clear();
    m_tblPortate->clear();
    m_tblTavoli->clear();
    m_tblAvvisi->clear();
    m_lstComande->clear();
    m_lblComandeTavolo->setFullText(kPickTableText);
    setCommandsEnabled(false);
}

void TakingsScreen::showSummary(const TakingsSummary &summary)
{
    m_summary = summary;
    m_lblIncasso->setText(euro(summary.takings));
    m_lblComande->setText(QString::number(summary.orderCount()));
    m_lblScontrino->setText(euro(summary.average()));
    m_lblTavoli->setText(QString::number(summary.tableCount()));
    m_chart->setSummary(summary);
    fillTables();

    const bool offer = m_offeredDay.isValid();
    if (offer)
        m_lnkUltimaGiornata->setText(noOrdersTodayText(m_offeredDay));
    m_lnkUltimaGiornata->setVisible(offer);

    m_warningText = unreadableOrdersText(summary.problemFileCount());
    m_btnAvvisi->setAccessibleName(m_warningText);
    m_btnAvvisi->setDesignSize(art::wordButtonSize(kWarningEmoji, m_warningText, kNoticePixels, kNoticeHeight));
    m_btnAvvisi->setVisible(!summary.problems.isEmpty());
    m_quantityText = quantityNoticesText(summary.quantityNotices.size());
    m_btnQuantita->setAccessibleName(m_quantityText);
    m_btnQuantita->setDesignSize(art::wordButtonSize(kWarningEmoji, m_quantityText, kNoticePixels, kNoticeHeight));
    m_btnQuantita->setVisible(!summary.quantityNotices.isEmpty());
    // Files that are not orders are no damaged orders: they have a warning of their own.
    m_unrecognisedText = unrecognisedFilesText(summary.unrecognisedFiles.size());
    m_btnNonComande->setAccessibleName(m_unrecognisedText);
    m_btnNonComande->setDesignSize(
        art::wordButtonSize(kWarningEmoji, m_unrecognisedText, kNoticePixels, kNoticeHeight));
    m_btnNonComande->setVisible(!summary.unrecognisedFiles.isEmpty());

    const bool warned =
        !summary.problems.isEmpty() || !summary.quantityNotices.isEmpty() || !summary.unrecognisedFiles.isEmpty();
    m_lblLetture->setText(summary.orders.isEmpty() ? QStringLiteral("Nessuna comanda nel periodo.")
                                                   : kAllReadText.toString());
    m_lblLetture->setVisible(!offer && !warned);
    if (m_page == Page::Problems && !warned && summary.unreadablePriceLists.isEmpty())
        showPage(Page::Dishes);
    setCommandsEnabled(true);
}

void TakingsScreen::fillTables()
{
    const TakingsSummary &summary = m_summary;
    const auto numberItem = [](QTreeWidgetItem *item, int column, const QString &text, qint64 key) {
        item->setText(column, text);
        item->setData(column, kSortRole, key);
        item->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
    };
    const auto share = [&summary](const Money &amount) {
        const QString text = amount.shareText(summary.takings);
        return text.isEmpty() ? text : text + QStringLiteral(" %");
    };

    // Sorting while filling would sort again at every row.
    m_tblPiatti->setSortingEnabled(false);
    m_tblPiatti->clear();
    QList<QTreeWidgetItem *> rows;
    rows.reserve(summary.dishes.size());
    for (const DishTakings &dish : summary.dishes) {
        auto *item = new NumberSortedItem;
        item->setText(0, dish.name);
        numberItem(item, 1, QString::number(dish.quantity), dish.quantity);
        numberItem(item, 2, dish.amount.centsText(), sortKey(dish.amount));
        numberItem(item, 3, share(dish.amount), sortKey(dish.amount));
        rows.append(item);
    }
    m_tblPiatti->addTopLevelItems(rows);
    m_tblPiatti->setSortingEnabled(true);

    m_tblPortate->setSortingEnabled(false);
    m_tblPortate->clear();
    rows.clear();
    for (qsizetype i = 0; i < summary.categories.size(); ++i) {
        const CategoryTakings &category = summary.categories[i];
        auto *item = new NumberSortedItem;
        // By name, the categories keep their fixed order, Altro last.
        item->setText(0, category.category);
        item->setData(0, kSortRole, qint64(i));
        numberItem(item, 1, QString::number(category.quantity), category.quantity);
        numberItem(item, 2, category.amount.centsText(), sortKey(category.amount));
        numberItem(item, 3, share(category.amount), sortKey(category.amount));
        rows.append(item);
    }
    m_tblPortate->addTopLevelItems(rows);
    m_tblPortate->setSortingEnabled(true);
    QString categoriesNote = kTakingsCategoriesNote.toString();
    if (!summary.unreadablePriceLists.isEmpty())
        categoriesNote += QStringLiteral(" Listini non leggibili, i cui piatti contano come Altro: ")
                          + summary.unreadablePriceLists.join(QStringLiteral(", ")) + u'.';
    m_lblNotaPortate->setFullText(categoriesNote);

    m_tblTavoli->setSortingEnabled(false);
    m_tblTavoli->clear();
    rows.clear();
    for (qsizetype i = 0; i < summary.tables.size(); ++i) {
        const TableTakings &table = summary.tables[i];
        auto *item = new NumberSortedItem;
        item->setText(0, table.table);
        item->setData(0, kSortRole, qint64(i));
        numberItem(item, 1, QString::number(table.fileNames.size()), table.fileNames.size());
        numberItem(item, 2, table.amount.centsText(), sortKey(table.amount));
        rows.append(item);
    }
    m_tblTavoli->addTopLevelItems(rows);
    m_tblTavoli->setSortingEnabled(true);
    m_tblTavoli->setCurrentItem(nullptr);
    fillTableOrders();

    m_tblAvvisi->clear();
    rows.clear();
    const auto problemRow = [&rows](const QString &file, qsizetype line, const QString &reason, bool isOrder) {
        auto *item = new NumberSortedItem;
        item->setText(0, file);
        item->setToolTip(0, file);
        if (isOrder)
            item->setData(0, kFileRole, file);
        if (line > 0) {
            item->setText(1, QString::number(line));
            item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        }
        item->setText(2, reason);
        item->setToolTip(2, reason);
        rows.append(item);
    };
    for (const TakingsProblem &problem : summary.problems)
        problemRow(problem.fileName, problem.lineNumber, problem.reason, true);
    for (const QuantityNotice &notice : summary.quantityNotices)
        problemRow(notice.fileName, notice.lineNumber, kQuantityReason, true);
    for (const QString &file : summary.unrecognisedFiles)
        problemRow(file, 0, kUnrecognisedFileReason.toString(), true);
    for (const QString &list : summary.unreadablePriceLists)
        problemRow(list, 0, kPriceListReason, false);
    m_tblAvvisi->addTopLevelItems(rows);
}

void TakingsScreen::fillTableOrders()
{
    m_lstComande->clear();
    const QTreeWidgetItem *current = m_tblTavoli->currentItem();
    if (!current) {
        m_lblComandeTavolo->setFullText(kPickTableText);
        return;
    }
    const TableTakings &table = m_summary.tables.at(current->data(0, kSortRole).toLongLong());
    m_lblComandeTavolo->setFullText(QStringLiteral("Comande del tavolo ") + table.table);
    QHash<QString, qsizetype> orderOfFile;
    orderOfFile.reserve(m_summary.orders.size());
    for (qsizetype i = 0; i < m_summary.orders.size(); ++i)
        orderOfFile.insert(m_summary.orders[i].fileName, i);
    QList<const TakingsOrder *> orders;
    orders.reserve(table.fileNames.size());
    qsizetype widest = 0;
    for (const QString &fileName : table.fileNames) {
        orders.append(&m_summary.orders.at(orderOfFile.value(fileName)));
        widest = std::max(widest, euro(orders.last()->amount).size());
    }
    // The amounts line up on the right, the widest one included.
    for (const TakingsOrder *order : std::as_const(orders)) {
        auto *item = new QListWidgetItem(formatOrderDate(order->date) + u' ' + formatOrderTime(order->time)
                                         + QStringLiteral("  ") + euro(order->amount).rightJustified(widest));
        item->setData(kFileRole, order->fileName);
        item->setToolTip(order->fileName);
        m_lstComande->addItem(item);
    }
}

void TakingsScreen::showPage(Page page)
{
    m_page = page;
    m_pages->setCurrentIndex(static_cast<int>(page));
    for (PictureButton *choice : std::as_const(m_choices))
        choice->update();
}

void TakingsScreen::setCommandsEnabled(bool enabled)
{
    for (QWidget *command : std::as_const(m_commands)) {
        command->setEnabled(enabled);
        // The pictures have no look of their own for "not now": the frame fades instead.
        if (enabled) {
            command->setGraphicsEffect(nullptr);
        } else if (!command->graphicsEffect()) {
            auto *fade = new QGraphicsOpacityEffect(command);
            fade->setOpacity(0.45);
            command->setGraphicsEffect(fade);
        }
    }
}

// ---- Commands -------------------------------------------------------------------------

void TakingsScreen::lnkUltimaGiornataClick()
{
    if (m_offeredDay.isValid())
        showPeriod(TakingsPeriod{m_offeredDay, m_offeredDay});
}

void TakingsScreen::btnAvvisiClick()
{
    showPage(Page::Problems);
}

void TakingsScreen::openOrder(const QString &fileName)
{
    openModal<OrderViewerScreen>(this, m_context, m_context.programFolder + fileName, bareName(fileName));
}

void TakingsScreen::cmdStampaClick()
{
    if (isReading())
        return;
    const TakingsPrintout printout = takingsPrintout(m_summary);
    QList<SummaryReportTable> tables;
    tables.reserve(printout.tables.size());
    for (const TakingsPrintTable &table : printout.tables)
        tables.append(SummaryReportTable{table.headingLine, table.lastLine});
    PrintSummaryReport(m_context.printer, ReportTemplate::Takings, takingsPrintTitle(m_summary.period), printout.lines,
                       tables);
}

void TakingsScreen::cmdEsportaClick()
{
    if (isReading())
        return;
    exportCsv(takingsLinesCsv(m_summary), takingsCsvFileName(m_summary.period));
}

void TakingsScreen::cmdEsportaPiattiClick()
{
    if (isReading())
        return;
    exportCsv(takingsDishesCsv(m_summary), dishesCsvFileName(m_summary.period));
}

void TakingsScreen::exportCsv(const QByteArray &bytes, const QString &fileName)
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QString path = m_picker(this, QDir(documents).filePath(fileName));
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".csv");
    const FileWriteResult result = writeCsvFile(path, bytes);
    if (!result.written()) {
        m_context.messages.plain(kExportFailedMessage.toString());
        return;
    }
    m_context.messages.information(kExportedMessage.toString() + u'\n' + QDir::toNativeSeparators(path));
}

void TakingsScreen::cmdChiudiClick()
{
    close();
}

bool TakingsScreen::eventFilter(QObject *watched, QEvent *event)
{
    // On the list of a table's orders, Enter opens the order as a double click does.
    if (watched == m_lstComande && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && m_lstComande->currentItem()) {
            openOrder(m_lstComande->currentItem()->data(kFileRole).toString());
            return true;
        }
    }
    return MaximisedScreen::eventFilter(watched, event);
}

void TakingsScreen::closeEvent(QCloseEvent *event)
{
    stopReading();
    m_registry.showLauncher();
    event->accept();
}

} // namespace brisella
