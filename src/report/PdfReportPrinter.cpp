#include "report/PdfReportPrinter.h"

#include "core/SafeFile.h"
#include "report/SummaryReportRenderer.h"

#include <QPdfWriter>

#include <utility>

namespace brisella {

PdfReportPrinter::PdfReportPrinter(QString filePath) : m_filePath(std::move(filePath))
{}

PrintOutcome PdfReportPrinter::print(const SummaryReport &report)
{
    m_errorString.clear();
    bool rendered = false;
    const FileWriteResult saved = saveFileAtomically(m_filePath, [&](QIODevice &device) {
        // The writer has written the whole document when its painter ends, inside the render.
        QPdfWriter writer(&device);
        writer.setTitle(report.documentName);
        writer.setCreator(QStringLiteral("Brisella"));
        applyReportPageLayout(writer);
        rendered = renderSummaryReport(writer, report);
        return rendered;
    });
    if (!saved.written()) {
        m_errorString = rendered ? saved.reason : QStringLiteral("The PDF file could not be written");
        return PrintOutcome::Failed;
    }
    return PrintOutcome::Printed;
}

} // namespace brisella
