/*
 * Builds the takings screen's widget tree once, from the constructor: the period and command
 * panels on the left, and the figures, the notices, the chart, the tables and the fiscal note on
 * the right. Each build method creates its panel, keeps in members the widgets that the screen's
 * logic later fills or shows, registers a status hint for every control it makes and connects the
 * controls to the screen's slots. The quick-period and tab buttons paint from lambdas that read
 * m_quick and m_page at paint time, so they show a change only after an update through m_choices.
 * The tables' pages go into the stacked widget in the order of the Page enum, which showPage
 * relies on.
 */
#include "screens/takings/TakingsScreen.h"

#include "look/Look.h"
#include "look/Scale.h"
#include "screens/art/Artwork.h"
#include "screens/frame/StatusHints.h"
#include "screens/frame/WorkScreenParts.h"
#include "screens/takings/TakingsChart.h"
#include "screens/takings/TakingsScreenLook.h"
#include "screens/takings/TakingsSortProxy.h"
#include "screens/takings/TakingsTableModel.h"
#include "screens/widgets/DateField.h"
#include "screens/widgets/ElidedLabel.h"
#include "screens/widgets/GradientPanel.h"
#include "screens/widgets/PaintedPicture.h"
#include "screens/widgets/PictureButton.h"
#include "screens/widgets/TextLink.h"
#include "screens/widgets/TouchRows.h"
#include "screens/widgets/WordButton.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QStackedWidget>
#include <QTreeView>
#include <QVBoxLayout>

// The takings screen's panels, built once: the period, the commands, the figures, the
// warnings' strip and the tables.
namespace brisella {

using namespace takings;

namespace {

PaintedPicture *addTitle(QWidget *parent, const QString &objectName, const QString &words)
{
    // The words are captured by value, so the title keeps painting them whatever the caller does
    // with its own string.
    auto *title = new PaintedPicture(
        objectName, words,
        [words](QPainter &p, const QRectF &r) {
            art::paintTitle(p, r, words, kTitlePixels, look::deepBlue(), Qt::AlignLeft | Qt::AlignVCenter);
        },
        parent);
    // Sized from its words at the title's pixel size, so the layout gives it exactly that room.
    title->setDesignSize(art::titleSize(words, kTitlePixels));
    return title;
}

QLabel *addText(QWidget *parent, const QString &objectName, const QString &text, look::FontRole role)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(objectName);
    // Plain text, so the label never reads markup in what it is given.
    label->setTextFormat(Qt::PlainText);
    label->setFont(look::roleFont(role));
    return label;
}

DateField *addDateField(QWidget *parent, const QString &objectName)
{
    auto *field = new DateField(objectName, parent);
    // Set on the field, and below on its editor as well.
    field->setFont(look::roleFont(look::FontRole::Work));
    // The field's own editor takes its font from the style sheet, not from the field: it is
    // given the field's, so that the date grows with the window.
    if (auto *editor = field->findChild<QLineEdit *>())
        editor->setFont(look::roleFont(look::FontRole::Work));
    // As wide as its cell allows, with a fixed height.
    field->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // As tall as the order screen's fields; the quick choices above are the finger's way.
    look::setDesignMinimumSize(field, QSize(-1, look::kWorkFieldHeight));
    return field;
}

} // namespace

void TakingsScreen::buildLayout(QWidget *statusStrip)
{
    // The period and the commands at the left; the figures, the chart and the tables at the
    // right, where the room a larger display brings goes to the chart and the tables.
    auto *left = new QVBoxLayout;
    look::setDesignSpacing(left, look::kPanelPadding);
    // The period panel takes the left column's spare height; the commands keep their own.
    left->addWidget(buildPeriodPanel(), 1);
    left->addWidget(buildCommandPanel());

    auto *right = new QVBoxLayout;
    look::setDesignSpacing(right, look::kPanelPadding);
    right->addWidget(buildFiguresPanel());
    right->addWidget(buildNoticeRow());
    // The chart sits inside a work panel of its own, which has an empty hint so only the chart
    // itself gives one.
    GradientPanel *sfoGrafico = addWorkPanel(container(), QStringLiteral("sfoGrafico"));
    setHint(sfoGrafico, QString());
    m_chart = new TakingsChart(sfoGrafico);
    setHint(m_chart, QStringLiteral("Fermare il puntatore su una barra per leggerne l'importo esatto."));
    panelLayout(sfoGrafico)->addWidget(m_chart);
    // Of the right column's spare height, the chart gets two parts and the tables three; the
    // figures, the notices and the note keep their natural heights.
    right->addWidget(sfoGrafico, 2);
    right->addWidget(buildTablesPanel(), 3);
    QLabel *lblNotaFiscale =
        addText(container(), QStringLiteral("lblNotaFiscale"), kTakingsFiscalNote.toString(), look::FontRole::Small);
    setHint(lblNotaFiscale, QString());
    right->addWidget(lblNotaFiscale);

    auto *work = new QHBoxLayout;
    // Screen margins at the sides, panel padding above and below.
    look::setDesignSpacing(
        work, look::kPanelPadding,
        QMargins(look::kScreenMargin, look::kPanelPadding, look::kScreenMargin, look::kPanelPadding));
    work->addLayout(left);
    // The right column takes all spare width; the left keeps what its panels need.
    work->addLayout(right, 1);

    // The layout is installed on the container; the status strip ends it, under the work.
    auto *screen = new QVBoxLayout(container());
    look::setDesignSpacing(screen, 0);
    screen->addLayout(work, 1);
    screen->addWidget(statusStrip);
}

PictureButton *TakingsScreen::addChoice(QWidget *parent, const QString &objectName, const QString &words,
                                        const std::function<bool()> &isChosen)
{
    auto *button = new PictureButton(
        objectName, words,
        [words, isChosen](QPainter &p, const QRectF &r) {
            // Asked at each paint, so a button shows a new choice only once it repaints; m_choices
            // lists them for that.
            const bool chosen = isChosen();
            art::paintWordButton(p, r, QString(), words, chosen ? look::steelBlue() : look::buttonGrey(),
                                 chosen ? QColor(Qt::white) : look::textDark(), kChoicePixels);
        },
        parent);
    // Sized from its words at the choice's pixel size and height.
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
    // Each entry becomes one button, in this order, top to bottom.
    const Quick quicks[] = {
        {"optOggi", QuickPeriod::Today, QStringLiteral("Mostra gli incassi di oggi.")},
        {"optIeri", QuickPeriod::Yesterday, QStringLiteral("Mostra gli incassi di ieri.")},
        {"optUltimi7Giorni", QuickPeriod::LastSevenDays,
         QStringLiteral("Mostra gli incassi degli ultimi sette giorni, oggi compreso.")},
        {"optQuestoMese", QuickPeriod::ThisMonth, QStringLiteral("Mostra gli incassi del mese in corso.")},
        {"optMeseScorso", QuickPeriod::LastMonth, QStringLiteral("Mostra gli incassi del mese scorso.")},
    };
    for (const Quick &quick : quicks) {
        // A copy for each button, so each lambda keeps its own choice.
        const QuickPeriod choice = quick.choice;
        PictureButton *button = addChoice(sfoPeriodo, QString::fromLatin1(quick.name), quickPeriodLabel(choice),
                                          [this, choice] { return m_quick == choice; });
        setHint(button, quick.hint);
        connect(button, &PictureButton::clicked, this, [this, choice] { showQuickPeriod(choice); });
        layout->addWidget(button);
    }

    // Captions in column 0, fields in column 1, which takes the spare width.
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
    // A gap between the last quick button and the dates.
    layout->addSpacing(look::kGap);
    layout->addLayout(dates);
    // The stretch holds everything at the top of the panel.
    layout->addStretch(1);
    // A period is read once its day is chosen, not at every key or arrow step on the way.
    connect(m_dtpDal, &DateField::dateChosen, this, [this] {
        // A from day later than the to day moves the to day with it: from 10/05 with to 03/05
        // reads 10/05 to 10/05.
        if (m_dtpDal->date() > m_dtpAl->date())
            m_dtpAl->showDate(m_dtpDal->date());
        datesEdited();
    });
    connect(m_dtpAl, &DateField::dateChosen, this, [this] {
        // The same the other way: a to day before the from day moves the from day back to it.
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
    // needsSummary marks the commands that have nothing to work on without a summary; Chiudi is
    // the only one without it.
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
    // Two columns: commands 0 and 1 on the first row, 2 and 3 on the second.
    int index = 0;
    for (const Command &command : commands) {
        const FramedCommand framed =
            addFramedCommand(shpComandi, QString::fromLatin1(command.name), command.word, command.emoji);
        setHint(framed.frame, QString());
        setHint(framed.button, command.hint);
        // Each button calls its screen slot through the member pointer.
        connect(framed.button, &PictureButton::clicked, this, command.handler);
        grid->addWidget(framed.frame, index / 2, index % 2, Qt::AlignCenter);
        // The frame, not the button, goes in the list, so enabling and fading act on the frame and
        // the button inside it.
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

    // Starts with no words; startReading sets m_periodTitle and the design size and asks for the
    // repaint.
    m_titRiepilogo = new PaintedPicture(
        QStringLiteral("titRiepilogo"), QString(),
        [this](QPainter &p, const QRectF &r) {
            // Reads m_periodTitle at each paint, not a copy made here.
            art::paintTitle(p, r, m_periodTitle, kTitlePixels, look::deepBlue(), Qt::AlignLeft | Qt::AlignVCenter);
        },
        sfoRiepilogo);
    setHint(m_titRiepilogo, QString());
    layout->addWidget(m_titRiepilogo);

    auto *figures = new QHBoxLayout;
    look::setDesignSpacing(figures, look::kGap);
    // Returns the label of the figure; the key names all three widgets, so "Incasso" gives
    // sfoIncasso, titIncasso and lblIncasso.
    const auto addFigure = [this, sfoRiepilogo, figures](const QString &key, const QString &caption) {
        auto *card = new GradientPanel(QStringLiteral("sfo") + key, look::paleBlue(), Qt::white, sfoRiepilogo);
        card->setRadius(look::kInsetRadius);
        card->setBorder(look::panelBorder());
        setHint(card, QString());
        auto *cardLayout = new QVBoxLayout(card);
        // 2 design pixels between caption and figure, 4 above and below, a gap at the sides.
        look::setDesignSpacing(cardLayout, 2, QMargins(look::kGap, 4, look::kGap, 4));
        QLabel *title = addText(card, QStringLiteral("tit") + key, caption, look::FontRole::Body);
        title->setAlignment(Qt::AlignCenter);
        setHint(title, QString());
        QLabel *value = addText(card, QStringLiteral("lbl") + key, QString(), look::FontRole::Figure);
        value->setAlignment(Qt::AlignCenter);
        setHint(value, QString());
        cardLayout->addWidget(title);
        cardLayout->addWidget(value);
        // Each card has stretch 1, so the four share the row's width equally.
        figures->addWidget(card, 1);
        return value;
    };
    m_lblIncasso = addFigure(QStringLiteral("Incasso"), QStringLiteral("Incasso"));
    // The takings figure takes the Total role's look.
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
    // 4 design pixels between the two lines.
    look::setDesignSpacing(lines, 4);
    auto *layout = new QHBoxLayout;
    // The warnings, the status words, the progress bar and Annulla go on this first line.
    look::setDesignSpacing(layout, look::kGap);
    auto *second = new QHBoxLayout;
    look::setDesignSpacing(second, look::kGap);
    lines->addLayout(layout);
    lines->addLayout(second);
    // The row keeps its height whatever it shows, so the chart does not jump when a reading
    // starts or a warning comes and goes.
    look::setDesignMinimumSize(row, QSize(-1, qRound(kNoticeHeight)));

    // No words until showSummary offers a day.
    m_lnkUltimaGiornata =
        new TextLink(QStringLiteral("lnkUltimaGiornata"), QString(), look::roleFont(look::FontRole::Entry), row);
    // Given a touch target's size, though its words are short.
    look::setTouchTarget(m_lnkUltimaGiornata);
    m_lnkUltimaGiornata->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setHint(m_lnkUltimaGiornata, QStringLiteral("Mostra l'ultima giornata con comande."));
    connect(m_lnkUltimaGiornata, &TextLink::clicked, this, &TakingsScreen::lnkUltimaGiornataClick);

    // The painter holds a pointer to one of the screen's text members, so new words in that member
    // are painted at the next repaint without rebuilding the button.
    const auto addWarning = [this, row](const QString &objectName, const QString *words) {
        auto *button = new PictureButton(
            objectName, QString(),
            [words](QPainter &p, const QRectF &r) {
                // Every warning paints on highlight yellow with crimson words.
                art::paintWordButton(p, r, kWarningEmoji, *words, look::highlightYellow(), look::crimson(),
                                     kNoticePixels);
            },
            row);
        // All three share this hint and open the problems page.
        setHint(button, QStringLiteral("Elenca le comande e le righe che non è stato possibile leggere."));
        connect(button, &PictureButton::clicked, this, &TakingsScreen::btnAvvisiClick);
        return button;
    };
    m_btnAvvisi = addWarning(QStringLiteral("btnAvvisi"), &m_warningText);
    m_btnQuantita = addWarning(QStringLiteral("btnQuantita"), &m_quantityText);
    m_btnNonComande = addWarning(QStringLiteral("btnNonComande"), &m_unrecognisedText);

    // The status words: no orders, all read or the reading was cancelled.
    m_lblLetture = addText(row, QStringLiteral("lblLetture"), QString(), look::FontRole::Table);
    look::setRole(m_lblLetture, look::Role::Count);
    setHint(m_lblLetture, QString());

    m_prgLettura = new QProgressBar(row);
    m_prgLettura->setObjectName(QStringLiteral("prgLettura"));
    m_prgLettura->setFont(look::roleFont(look::FontRole::Body));
    // %v is the value and %m the maximum: 12 of 40 files read shows "12 di 40 comande".
    m_prgLettura->setFormat(QStringLiteral("%v di %m comande"));
    m_prgLettura->setAlignment(Qt::AlignCenter);
    // At least 260 design pixels wide, so the words fit inside it.
    look::setDesignMinimumSize(m_prgLettura, QSize(260, -1));
    setHint(m_prgLettura, QString());

    // A plain word button at the notices' size.
    m_btnAnnulla = makeWordButton(QStringLiteral("btnAnnulla"), QString(), QStringLiteral("Annulla"),
                                  plainWordButton(kNoticePixels, kNoticeHeight), row);
    setHint(m_btnAnnulla, QStringLiteral("Interrompe la lettura delle comande."));
    connect(m_btnAnnulla, &PictureButton::clicked, this, &TakingsScreen::btnAnnullaClick);

    layout->addWidget(m_lnkUltimaGiornata);
    layout->addWidget(m_btnAvvisi);
    layout->addWidget(m_btnQuantita);
    layout->addWidget(m_lblLetture);
    // The progress bar takes the first line's spare width.
    layout->addWidget(m_prgLettura, 1);
    layout->addWidget(m_btnAnnulla);
    // A zero stretch after Annulla.
    layout->addStretch(0);
    // Only the not-orders warning goes on the second line, held to the left by the stretch.
    second->addWidget(m_btnNonComande);
    second->addStretch(1);
    return row;
}

QTreeView *TakingsScreen::addTable(QWidget *parent, const QString &objectName, TakingsTableModel *model)
{
    auto *table = new QTreeView(parent);
    table->setObjectName(objectName);
    table->setFont(look::roleFont(look::FontRole::Table));
    // The header too, and the part of it that paints the words: they would keep the
    // desktop's own header font at every scale.
    table->header()->setFont(look::roleFont(look::FontRole::Emphasis));
    // The header's viewport gets the font as well as the header.
    table->header()->viewport()->setFont(look::roleFont(look::FontRole::Emphasis));
    look::setRole(table, look::Role::Records);
    // The proxy belongs to the table and sorts it; the view's indexes are the proxy's, and the
    // roles read through them come from the source model.
    auto *sorted = new TakingsSortProxy(table);
    sorted->setSourceModel(model);
    table->setModel(sorted);
    // Rows of a flat list, with no space for branch marks.
    table->setRootIsDecorated(false);
    table->setUniformRowHeights(true);
    table->setAllColumnsShowFocus(true);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    // The first column takes the spare width, the others only what their contents need.
    table->header()->setStretchLastSection(false);
    table->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    table->header()->setSectionsClickable(true);
    // Rows sized for fingers as well as the pointer.
    makeRowsTouchFriendly(table);
    setHint(table, QString());
    // The table and its viewport both get empty hints.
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
    // The stretch holds the tabs to the left.
    tabs->addStretch(1);
    layout->addLayout(tabs);

    m_pages = new QStackedWidget(sfoTabelle);
    m_pages->setObjectName(QStringLiteral("stkTabelle"));
    layout->addWidget(m_pages, 1);

    // Owned by the screen, not by the table that shows it.
    m_dishes = new TakingsTableModel(
        {QStringLiteral("Piatto"), QStringLiteral("Quantità"), QStringLiteral("Importo"), QStringLiteral("Quota")},
        this);
    m_tblPiatti = addTable(m_pages, QStringLiteral("tblPiatti"), m_dishes);
    m_tblPiatti->setAccessibleName(QStringLiteral("Piatti più venduti"));
    m_tblPiatti->setSortingEnabled(true);
    // The dishes open sorted by quantity, largest first.
    m_tblPiatti->sortByColumn(1, Qt::DescendingOrder);
    m_pages->addWidget(m_tblPiatti);
    // Pages added in Page order: dishes, categories, tables, problems.
    m_pages->addWidget(buildCategoriesPage());
    m_pages->addWidget(buildTableOrdersPage());
    m_pages->addWidget(buildProblemsPage());
    return sfoTabelle;
}

QWidget *TakingsScreen::buildCategoriesPage()
{
    auto *categories = new QWidget(m_pages);
    auto *categoriesLayout = new QVBoxLayout(categories);
    look::setDesignSpacing(categoriesLayout, look::kGap);
    // The names of unreadable price lists may make the note longer than the panel: it is
    // shortened in the middle, whole in its tooltip.
    m_lblNotaPortate = new ElidedLabel(QStringLiteral("lblNotaPortate"), kTakingsCategoriesNote.toString(), categories);
    // Body font for the note.
    m_lblNotaPortate->setFont(look::roleFont(look::FontRole::Body));
    setHint(m_lblNotaPortate, QString());
    m_categories = new TakingsTableModel(
        {QStringLiteral("Portata"), QStringLiteral("Quantità"), QStringLiteral("Importo"), QStringLiteral("Quota")},
        this);
    m_tblPortate = addTable(categories, QStringLiteral("tblPortate"), m_categories);
    m_tblPortate->setAccessibleName(QStringLiteral("Incassi per portata"));
    m_tblPortate->setSortingEnabled(true);
    // The courses open sorted by name.
    m_tblPortate->sortByColumn(0, Qt::AscendingOrder);
    categoriesLayout->addWidget(m_lblNotaPortate);
    categoriesLayout->addWidget(m_tblPortate, 1);
    return categories;
}

QWidget *TakingsScreen::buildTableOrdersPage()
{
    auto *tables = new QWidget(m_pages);
    auto *tablesLayout = new QHBoxLayout(tables);
    look::setDesignSpacing(tablesLayout, look::kWideGap);
    m_tables =
        new TakingsTableModel({QStringLiteral("Tavolo"), QStringLiteral("Comande"), QStringLiteral("Importo")}, this);
    m_tblTavoli = addTable(tables, QStringLiteral("tblTavoli"), m_tables);
    m_tblTavoli->setAccessibleName(QStringLiteral("Incassi per tavolo"));
    m_tblTavoli->setSortingEnabled(true);
    m_tblTavoli->sortByColumn(0, Qt::AscendingOrder);
    // Connected after addTable, since the view's selection model exists once the model is set;
    // each new current table refills the orders list.
    connect(m_tblTavoli->selectionModel(), &QItemSelectionModel::currentChanged, this, &TakingsScreen::fillTableOrders);
    auto *orders = new QVBoxLayout;
    look::setDesignSpacing(orders, look::kGap);
    m_lblComandeTavolo = new ElidedLabel(QStringLiteral("lblComandeTavolo"), kPickTableText, tables);
    m_lblComandeTavolo->setFont(look::roleFont(look::FontRole::Body));
    setHint(m_lblComandeTavolo, QString());
    m_lstComande = new QListWidget(tables);
    m_lstComande->setObjectName(QStringLiteral("lstComande"));
    m_lstComande->setAccessibleName(QStringLiteral("Comande del tavolo"));
    // A monospaced font, so the amounts padded with spaces line up.
    m_lstComande->setFont(look::courierNew(11));
    look::setRole(m_lstComande, look::Role::Records);
    m_lstComande->setSelectionMode(QAbstractItemView::SingleSelection);
    makeRowsTouchFriendly(m_lstComande);
    // The screen's eventFilter opens the chosen order on Enter.
    m_lstComande->installEventFilter(this);
    const QString openHint = QStringLiteral("Fare doppio clic su una comanda per aprirla in sola lettura.");
    setHint(m_lstComande, openHint);
    setHint(m_lstComande->viewport(), openHint);
    connect(m_lstComande, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem *item) { openOrder(item->data(TakingsTableModel::kFileRole).toString()); });
    orders->addWidget(m_lblComandeTavolo);
    orders->addWidget(m_lstComande, 1);
    // The tables and the list of a table's orders share the width equally.
    tablesLayout->addWidget(m_tblTavoli, 1);
    tablesLayout->addLayout(orders, 1);
    return tables;
}

QWidget *TakingsScreen::buildProblemsPage()
{
    auto *problems = new QWidget(m_pages);
    auto *problemsLayout = new QVBoxLayout(problems);
    look::setDesignSpacing(problemsLayout, look::kGap);
    QLabel *lblAvvisi = addText(problems, QStringLiteral("lblAvvisi"), kProblemsHeading, look::FontRole::Body);
    look::setRole(lblAvvisi, look::Role::Warning);
    setHint(lblAvvisi, QString());
    m_problems =
        new TakingsTableModel({QStringLiteral("File"), QStringLiteral("Riga"), QStringLiteral("Motivo")}, this);
    // The reason column's header is left aligned.
    m_problems->setHeaderAlignment(2, Qt::AlignLeft | Qt::AlignVCenter);
    m_tblAvvisi = addTable(problems, QStringLiteral("tblAvvisi"), m_problems);
    m_tblAvvisi->setAccessibleName(QStringLiteral("Comande e righe non lette"));
    // File names and reasons are long: each column as wide as its words, shown whole, and
    // the list scrolls sideways when they do not fit.
    m_tblAvvisi->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_tblAvvisi->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    connect(m_tblAvvisi, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &index) {
        // The file is read from column 0 whichever cell was double clicked; a row with no file
        // name opens nothing.
        const QString file = index.siblingAtColumn(0).data(TakingsTableModel::kFileRole).toString();
        if (!file.isEmpty())
            openOrder(file);
    });
    problemsLayout->addWidget(lblAvvisi);
    problemsLayout->addWidget(m_tblAvvisi, 1);
    return problems;
}

void TakingsScreen::setHint(QWidget *control, const QString &hint)
{
    // Every hint goes through m_hints, which the constructor makes before buildLayout runs.
    m_hints->add(control, hint);
}

} // namespace brisella
