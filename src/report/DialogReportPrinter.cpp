#include "report/DialogReportPrinter.h"

#include "report/PdfReportPrinter.h"
#include "report/PrintDocument.h"
#include "report/SummaryReportRenderer.h"
#include "services/MessageService.h"

#include <QApplication>
#include <QDir>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>

namespace brisella {

namespace {

// The name a PDF of the report is proposed under, without ".pdf": made from what is printed.
QString proposedName(const SummaryReport &report)
{
    return report.fileName.isEmpty() ? report.documentName : report.fileName;
}

// Where the dialog proposes to write when the machine has no printer at all.
QString proposedPdfPath(const QString &name)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    return QDir(folder).filePath(name + QStringLiteral(".pdf"));
}

} // namespace

DialogReportPrinter::DialogReportPrinter(MessageService &messages, QWidget *parent)
    : m_messages(messages), m_parent(parent)
{}

PrintOutcome DialogReportPrinter::print(const SummaryReport &report)
{
    return run(
        proposedName(report), [](QPrinter &printer) { applyReportPageLayout(printer); },
        [&](QPrinter &printer) { return renderSummaryReport(printer, report); },
        [&](const QString &path) { return PdfReportPrinter(path).print(report); });
}

PrintOutcome DialogReportPrinter::printDocument(const PrintDocument &document)
{
    const QString name = document.fileName().isEmpty() ? document.documentName() : document.fileName();
    return run(
        name, [&](QPrinter &printer) { printer.setPageLayout(document.pageLayout()); },
        [&](QPrinter &printer) { return document.render(printer); },
        [&](const QString &path) { return PdfReportPrinter(path).printDocument(document); });
}

PrintOutcome DialogReportPrinter::run(const QString &name, const std::function<void(QPrinter &)> &applyPage,
                                      const std::function<bool(QPrinter &)> &render,
                                      const std::function<PrintOutcome(const QString &)> &printPdf)
{
    // A fresh printer each time: every print starts from the default printer.
    QPrinter printer(QPrinter::HighResolution);
    // The job carries the printout's own name: the print queue tells one order from another,
    // and Qt's dialog on X11 proposes it for its print-to-file choice.
    printer.setDocName(name);
    printer.setCreator(QStringLiteral("Brisella"));
    applyPage(printer);
    // Without a printer, Qt falls back to PDF output with an empty or folder-only file name.
    if (printer.outputFormat() == QPrinter::PdfFormat && !name.isEmpty())
        printer.setOutputFileName(proposedPdfPath(name));

    QWidget *parent = m_parent ? m_parent.data() : QApplication::activeWindow();
    QPrintDialog dialog(&printer, parent);
    // The whole printout is always printed: the pages are laid out only after the dialog.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    if (dialog.exec() != QDialog::Accepted)
        return PrintOutcome::Cancelled;

    bool printed = false;
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        // Qt's own PDF output neither reports a failed write nor keeps the previous file: the
        // file choice goes through the PDF printer, which does both.
        printed = printPdf(printer.outputFileName()) == PrintOutcome::Printed;
    } else {
        // The printout's page is fixed; the printer's properties may have turned it in the dialog.
        applyPage(printer);
        printed =
            render(printer) && printer.printerState() != QPrinter::Error && printer.printerState() != QPrinter::Aborted;
    }
    if (!printed) {
        m_messages.plain(kPrintFailedMessage.toString());
        return PrintOutcome::Failed;
    }
    return PrintOutcome::Printed;
}

} // namespace brisella
