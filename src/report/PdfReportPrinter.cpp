#include "report/PdfReportPrinter.h"

#include "report/SummaryReportRenderer.h"

#include <QPdfWriter>
#include <QSaveFile>

#include <utility>

namespace brisella {

PdfReportPrinter::PdfReportPrinter(QString filePath) : m_filePath(std::move(filePath))
{}

PrintOutcome PdfReportPrinter::print(const SummaryReport &report)
{
    m_errorString.clear();
    QSaveFile file(m_filePath);
    if (!file.open(QIODevice::WriteOnly)) {
        m_errorString = file.errorString();
        return PrintOutcome::Failed;
    }
    bool rendered = false;
    {
        // The writer has written the whole file when its painter ends; it goes before the commit.
        QPdfWriter writer(&file);
        writer.setTitle(report.documentName);
        writer.setCreator(QStringLiteral("Brisella"));
        applyReportPageLayout(writer);
        rendered = renderSummaryReport(writer, report);
    }
    // QSaveFile holds back what it is given, and its commit() would put a short file in
    // place when the disk fills up: flush first and give up on any error.
    if (!rendered || !file.flush() || file.error() != QFileDevice::NoError) {
        m_errorString = rendered ? file.errorString() : QString();
        if (m_errorString.isEmpty())
            m_errorString = QStringLiteral("The PDF file could not be written");
        file.cancelWriting();
        file.commit();
        return PrintOutcome::Failed;
    }
    if (!file.commit()) {
        m_errorString = file.errorString();
        return PrintOutcome::Failed;
    }
    return PrintOutcome::Printed;
}

} // namespace brisella
