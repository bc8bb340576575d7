/*
 * Lets the user pick a period, reads its takings from the archive in a background job and shows
 * the figures, the chart, the tables and the notices, with print and CSV export of what is shown.
 * The flow is showEvent or a period choice, then startReading, which cancels any running reading,
 * resets the widgets and starts both the stale timer and the job; the job's result reaches
 * readingFinished and then showSummary. If the stale timer fires first, showReading replaces the
 * previous period's figures with the reading text. m_summary is the state every command reads, and
 * the commands are disabled while it does not belong to the current period.
 */
#include "screens/takings/TakingsScreen.h"

#include "core/Conventions.h"
#include "core/CsvText.h"
#include "report/PrintSummaryReport.h"
#include "screens/archive/OrderViewerScreen.h"
#include "screens/art/Artwork.h"
#include "screens/frame/ModalScreen.h"
#include "screens/frame/ScreenRegistry.h"
#include "screens/frame/StatusHints.h"
#include "screens/frame/WorkScreenParts.h"
#include "screens/takings/TakingsChart.h"
#include "screens/takings/TakingsScreenLook.h"
#include "screens/takings/TakingsTableModel.h"
#include "screens/takings/TakingsTableRows.h"
#include "screens/widgets/BackgroundJob.h"
#include "screens/widgets/DateField.h"
#include "screens/widgets/ElidedLabel.h"
#include "screens/widgets/GradientPanel.h"
#include "screens/widgets/PaintedPicture.h"
#include "screens/widgets/PictureButton.h"
#include "screens/widgets/TextLink.h"
#include "services/AppContext.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGraphicsOpacityEffect>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QShowEvent>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>

namespace brisella {

using namespace takings;

// What one reading of the archive brings back to the screen.
struct TakingsReading
{
    // Marked cancelled when the job stopped before its end; readingFinished shows it as it is.
    TakingsSummary summary;
    QDate latestDay; // when today had no order and one was looked for
};

namespace {

QString euro(const Money &amount)
{
    // The euro sign before the cents text, as the figures and the orders list show amounts.
    return QStringLiteral("\u20AC ") + amount.centsText();
}

QString bareName(const QString &fileName)
{
    // Drops a ".eur" ending in any case, four characters: "X.EUR" becomes "X"; other names stay
    // whole.
    return fileName.endsWith(QStringLiteral(".eur"), Qt::CaseInsensitive) ? fileName.chopped(4) : fileName;
}

} // namespace

TakingsScreen::TakingsScreen(AppContext &context, ScreenRegistry &registry)
    : MaximisedScreen(QStringLiteral("frmRiepilogoIncassi"), QStringLiteral(" Brisella - Riepilogo incassi")),
      m_context(context), m_registry(registry)
{
    // The desktop's save dialog, until setSavePathPicker replaces it.
    m_picker = [](QWidget *parent, const QString &proposedPath) {
        return QFileDialog::getSaveFileName(parent, QStringLiteral("Esporta in un file CSV"), proposedPath,
                                            QStringLiteral("File CSV (*.csv)"));
    };

    // Status bar first, so every control built after it can register its hint.
    const StatusBar status = addStatusBar(container(), kReadyText.toString());
    m_hints = new StatusHints(this, status.label, status.strip);
    // The screen and its container get empty hints of their own.
    setHint(this, QString());
    setHint(container(), QString());

    m_reading = std::make_unique<BackgroundJob<TakingsReading>>(this);
    m_staleTimer = new QTimer(this);
    // Single shot: showReading runs once, kStaleAfterMs after a reading starts, unless the reading
    // ends or stops first.
    m_staleTimer->setSingleShot(true);
    m_staleTimer->setInterval(kStaleAfterMs);
    connect(m_staleTimer, &QTimer::timeout, this, &TakingsScreen::showReading);

    buildLayout(status.strip);
    // After buildLayout, since it writes to the labels, chart and tables built there; the chart
    // starts with no words.
    clearSummary(QString());
}

// The reading, cancelled, ends at its next file: the helper waits for it as it goes.
TakingsScreen::~TakingsScreen()
{
    stopReading();
}

bool TakingsScreen::isReading() const
{
    // True from start until the job's result or cancel.
    return m_reading->isRunning();
}

// ---- Periods and reading --------------------------------------------------------------

void TakingsScreen::showEvent(QShowEvent *event)
{
    // The base class handles the showing before this screen resets its period.
    MaximisedScreen::showEvent(event);
    // Un-minimising is no new showing: the owner keeps the period being looked at.
    if (event->spontaneous())
        return;
    // Each showing opened by the program starts from the dishes page and today.
    showPage(Page::Dishes);
    showQuickPeriod(QuickPeriod::Today);
}

void TakingsScreen::showQuickPeriod(QuickPeriod choice)
{
    m_quick = choice;
    // Today comes from the context's clock, not from the system date directly.
    const TakingsPeriod period = quickPeriod(choice, m_context.clock.now().date());
    setDates(period);
    // Only the Today choice asks the job for the latest day with orders.
    startReading(period, choice == QuickPeriod::Today);
}

void TakingsScreen::showPeriod(const TakingsPeriod &period)
{
    // With no quick choice set, no quick button paints as chosen.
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
    // The dateChosen handlers keep from no later than to before calling here.
    startReading(TakingsPeriod{m_dtpDal->date(), m_dtpAl->date()}, false);
}

void TakingsScreen::startReading(const TakingsPeriod &period, bool today)
{
    // Any reading still running is cancelled before the new one is announced.
    stopReading();
    Q_EMIT readingStarted(period);
    m_period = period;
    // Set again only by readingFinished, from this reading's result.
    m_offeredDay = QDate();
    for (PictureButton *choice : std::as_const(m_choices))
        choice->update();
    m_periodTitle = takingsPrintTitle(period);
    m_titRiepilogo->setAccessibleName(m_periodTitle);
    // The title picture is resized to the new words before it repaints.
    m_titRiepilogo->setDesignSize(art::titleSize(m_periodTitle, kTitlePixels));
    m_titRiepilogo->update();
    // Nothing of the new period can be printed or exported yet; the commands fade only if
    // the reading lasts, with the rest of the previous period.
    for (QWidget *command : std::as_const(m_commands))
        command->setEnabled(false);
    // Lets showReading clear the previous figures once for this reading.
    m_readingShown = false;

    m_lnkUltimaGiornata->hide();
    m_btnAvvisi->hide();
    m_btnQuantita->hide();
    m_btnNonComande->hide();
    m_lblLetture->hide();
    // A range of 0 to 0 makes the bar a busy indicator until the first progress report.
    m_prgLettura->setRange(0, 0);
    m_prgLettura->show();
    m_btnAnnulla->show();
    // Annulla is where it shows at once, not at the next turn of the event loop, which may
    // bring the end of a short reading first.
    m_btnAnnulla->parentWidget()->layout()->activate();
    m_staleTimer->start();
    // The work captures only copies of the folder, the period and the flag, not the screen.
    const QString folder = m_context.programFolder;
    m_reading->start(
        [folder, period, today](const JobControl &control) {
            TakingsReading reading;
            const QStringList names = listEurFileNames(folder);
            const PeriodFiles files = selectPeriodFiles(names, period);
            reading.summary = summariseTakings(folder, period, files, control);
            // The latest day is looked for only for today, an uncancelled reading and no orders
            // found.
            if (today && !reading.summary.cancelled && reading.summary.orders.isEmpty())
                reading.latestDay = latestOrderDay(names, period.to);
            return reading;
        },
        [this](const TakingsReading &reading) { readingFinished(reading); },
        [this](qsizetype done, qsizetype total) { showProgress(done, total); });
}

void TakingsScreen::stopReading()
{
    // The stale timer stops too, so showReading cannot clear figures after a cancel.
    m_reading->cancel();
    m_staleTimer->stop();
}

void TakingsScreen::showProgress(qsizetype done, qsizetype total)
{
    // Reports that arrive after a cancel, or with no total, leave the bar as it is.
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
        // The previous period's figures go, and the chart shows the reading text.
        clearSummary(kReadingText);
    }
}

void TakingsScreen::readingFinished(const TakingsReading &reading)
{
    m_staleTimer->stop();
    m_prgLettura->hide();
    m_btnAnnulla->hide();
    // Set before showSummary, which reads it to show or hide the link.
    m_offeredDay = reading.latestDay;
    showSummary(reading.summary);
    Q_EMIT summaryShown();
}

void TakingsScreen::btnAnnullaClick()
{
    // A click after the reading ended changes nothing.
    if (!isReading())
        return;
    stopReading();
    m_prgLettura->hide();
    m_btnAnnulla->hide();
    // The chart and the status label both say the reading was cancelled.
    clearSummary(kCancelledText.toString());
    m_lblLetture->setText(kCancelledText.toString());
    m_lblLetture->show();
}

// ---- What is shown --------------------------------------------------------------------

void TakingsScreen::clearSummary(const QString &chartText)
{
    m_summary = TakingsSummary{};
    // The empty summary still names the period being read, so summary() matches period().
    m_summary.period = m_period;
    // An em dash stands in each figure while there is none.
    const QString none = QStringLiteral("\u2014");
    m_lblIncasso->setText(none);
    m_lblComande->setText(none);
    m_lblScontrino->setText(none);
    m_lblTavoli->setText(none);
    m_chart->showMessage(chartText, m_period);
    m_dishes->setRows({});
    m_categories->setRows({});
    m_tables->setRows({});
    m_problems->setRows({});
    m_lstComande->clear();
    m_lblComandeTavolo->setFullText(kPickTableText);
    // The commands are disabled and faded, since nothing of this period can be printed or
    // exported.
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
    // fillTables reads m_summary, so it has to follow the assignment above.
    fillTables();

    const bool offer = m_offeredDay.isValid();
    if (offer)
        m_lnkUltimaGiornata->setText(noOrdersTodayText(m_offeredDay));
    // The link shows only when the job found a latest day with orders.
    m_lnkUltimaGiornata->setVisible(offer);

    // The warning buttons paint these strings through pointers, so each text is set before the
    // button is resized and shown.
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
    // The status words share the row with the link and the warnings, and show only when neither is
    // there.
    m_lblLetture->setVisible(!offer && !warned);
    // The problems page is left when it would have nothing to show.
    if (m_page == Page::Problems && !warned && summary.unreadablePriceLists.isEmpty())
        showPage(Page::Dishes);
    setCommandsEnabled(true);
}

void TakingsScreen::fillTables()
{
    const TakingsSummary &summary = m_summary;
    m_dishes->setRows(dishRows(summary));
    m_categories->setRows(categoryRows(summary));
    QString categoriesNote = kTakingsCategoriesNote.toString();
    if (!summary.unreadablePriceLists.isEmpty())
        categoriesNote += QStringLiteral(" Listini non leggibili, i cui piatti contano come Altro: ")
                          + summary.unreadablePriceLists.join(QStringLiteral(", ")) + u'.';
    m_lblNotaPortate->setFullText(categoriesNote);
    m_tables->setRows(tableRows(summary));
    // The new rows need a new choice of table, so the orders list goes back to asking for one.
    m_tblTavoli->setCurrentIndex(QModelIndex());
    fillTableOrders();
    m_problems->setRows(problemRows(summary));
}

void TakingsScreen::fillTableOrders()
{
    m_lstComande->clear();
    const QModelIndex current = m_tblTavoli->currentIndex();
    // Without a current table the list stays empty under the prompt.
    if (!current.isValid()) {
        m_lblComandeTavolo->setFullText(kPickTableText);
        return;
    }
    // The sort role of column 0 is taken as the table's position in m_summary.tables.
    const TableTakings &table =
        m_summary.tables.at(current.siblingAtColumn(0).data(TakingsTableModel::kSortRole).toLongLong());
    m_lblComandeTavolo->setFullText(QStringLiteral("Comande del tavolo ") + table.table);
    // File name to position in m_summary.orders, so each of the table's files is found without a
    // search.
    QHash<QString, qsizetype> orderOfFile;
    orderOfFile.reserve(m_summary.orders.size());
    for (qsizetype i = 0; i < m_summary.orders.size(); ++i)
        orderOfFile.insert(m_summary.orders[i].fileName, i);
    QList<const TakingsOrder *> orders;
    orders.reserve(table.fileNames.size());
    // First pass finds the widest amount, so the second can pad: amounts of 6 and 8 characters
    // become two spaces plus 6, then 8.
    qsizetype widest = 0;
    for (const QString &fileName : table.fileNames) {
        orders.append(&m_summary.orders.at(orderOfFile.value(fileName)));
        widest = std::max(widest, euro(orders.last()->amount).size());
    }
    // The amounts line up on the right, the widest one included.
    for (const TakingsOrder *order : std::as_const(orders)) {
        auto *item = new QListWidgetItem(formatOrderDate(order->date) + u' ' + formatOrderTime(order->time)
                                         + QStringLiteral("  ") + euro(order->amount).rightJustified(widest));
        // The file name opens the order on Enter or a double click.
        item->setData(TakingsTableModel::kFileRole, order->fileName);
        item->setToolTip(order->fileName);
        m_lstComande->addItem(item);
    }
}

void TakingsScreen::showPage(Page page)
{
    m_page = page;
    // Page's values are the stacked widget's indexes, in the order buildTablesPanel adds the
    // pages.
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
            // Setting no effect deletes the fade the command had.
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
    // Without a latest day the link does nothing.
    if (m_offeredDay.isValid())
        showPeriod(TakingsPeriod{m_offeredDay, m_offeredDay});
}

void TakingsScreen::btnAvvisiClick()
{
    showPage(Page::Problems);
}

void TakingsScreen::openOrder(const QString &fileName)
{
    // The viewer's title is the file name without its ".eur".
    openModal<OrderViewerScreen>(this, m_context, m_context.programFolder + fileName, bareName(fileName));
}

void TakingsScreen::cmdStampaClick()
{
    // The slot can be called while the commands are disabled, so it checks for itself.
    if (isReading())
        return;
    const TakingsPrintout printout = takingsPrintout(m_summary);
    QList<SummaryReportTable> tables;
    tables.reserve(printout.tables.size());
    // The printout's tables become report tables with the same heading and last lines.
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
    // The proposed path is the given file name in the user's documents folder.
    QString path = m_picker(this, QDir(documents).filePath(fileName));
    // An empty path means the user gave none; nothing is written and nothing is said.
    if (path.isEmpty())
        return;
    // Only a name with no suffix gets ".csv": "incassi" becomes "incassi.csv", "incassi.txt" stays
    // as it is.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".csv");
    const FileWriteResult result = writeCsvFile(path, bytes);
    // A failed write shows the failure message and not the saved path.
    if (!result.written()) {
        m_context.messages.plain(kExportFailedMessage.toString());
        return;
    }
    m_context.messages.information(kExportedMessage.toString() + u'\n' + QDir::toNativeSeparators(path));
}

void TakingsScreen::cmdChiudiClick()
{
    // close() leads to closeEvent, which stops the reading and shows the launcher.
    close();
}

bool TakingsScreen::eventFilter(QObject *watched, QEvent *event)
{
    // On the list of a table's orders, Enter opens the order as a double click does.
    if (watched == m_lstComande && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Only with an order chosen; otherwise the key goes on to the base class.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && m_lstComande->currentItem()) {
            openOrder(m_lstComande->currentItem()->data(TakingsTableModel::kFileRole).toString());
            // Consumed, so the list does not handle the key itself.
            return true;
        }
    }
    return MaximisedScreen::eventFilter(watched, event);
}

void TakingsScreen::closeEvent(QCloseEvent *event)
{
    // The reading is stopped before the launcher is shown and the close accepted.
    stopReading();
    m_registry.showLauncher();
    event->accept();
}

} // namespace brisella
