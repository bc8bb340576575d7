/*
 * Sends a summary report or a self-laid-out document into a PDF through saveFileAtomically. print
 * and printDocument differ only in how they set the page and draw; write gives each call its own
 * titled writer and turns the save result into an outcome and errorString.
 */
#include "report/PdfReportPrinter.h"

#include "core/SafeFile.h"
#include "report/PrintDocument.h"
#include "report/SummaryReportRenderer.h"

#include <QPdfWriter>

#include <utility>

namespace brisella {

PdfReportPrinter::PdfReportPrinter(QString filePath) : m_filePath(std::move(filePath))
{}

PrintOutcome PdfReportPrinter::print(const SummaryReport &report)
{
    return write(report.documentName, [&](QPdfWriter &writer) {
        applyReportPageLayout(writer);
        return renderSummaryReport(writer, report);
    });
}

PrintOutcome PdfReportPrinter::printDocument(const PrintDocument &document)
{
    return write(document.documentName(), [&](QPdfWriter &writer) {
        writer.setPageLayout(document.pageLayout());
        return document.render(writer);
    });
}

PrintOutcome PdfReportPrinter::write(const QString &title, const std::function<bool(QPdfWriter &)> &render)
{
    m_errorString.clear();
    // Tells a render that failed, which gets the general message, from a good render whose file
    // could not be saved, whose reason from the save is kept.
    bool rendered = false;
    const FileWriteResult saved = saveFileAtomically(m_filePath, [&](QIODevice &device) {
        // The writer has written the whole document when its painter ends, inside the render.
        QPdfWriter writer(&device);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Brisella"));
        rendered = render(writer);
        return rendered;
    });
    if (!saved.written()) {
        m_errorString = rendered ? saved.reason : QStringLiteral("The PDF file could not be written");
        return PrintOutcome::Failed;
    }
    return PrintOutcome::Printed;
}

} // namespace brisella
