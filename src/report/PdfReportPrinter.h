#pragma once

#include "report/ReportPrinter.h"

#include <QString>

#include <functional>

class QPdfWriter;

namespace brisella {

// Writes the report, or a document on its own page, as a PDF file at a fixed path, without any
// dialog: how tests see a printout, and a way to keep one without a printer. The file is
// replaced whole or not at all; a printout that cannot be written leaves the previous file as
// it was. It shows no message: the caller reads errorString() after a failure.
class PdfReportPrinter final : public ReportPrinter
{
public:
    explicit PdfReportPrinter(QString filePath);

    PrintOutcome print(const SummaryReport &report) override;
    PrintOutcome printDocument(const PrintDocument &document) override;

    const QString &filePath() const { return m_filePath; }
    // Why the last print failed; empty after a print that succeeded.
    const QString &errorString() const { return m_errorString; }

private:
    PrintOutcome write(const QString &title, const std::function<bool(QPdfWriter &)> &render);

    QString m_filePath;
    QString m_errorString;
};

} // namespace brisella
