#pragma once

#include "report/ReportPrinter.h"

#include <QPointer>
#include <QString>
#include <QStringView>
#include <QWidget>

#include <functional>

class QPrinter;

namespace brisella {

class MessageService;

// Told in a plain box when the chosen printer or file did not take the pages.
inline constexpr QStringView kPrintFailedMessage =
    QStringView(u"Attenzione: il sistema non permette di eseguire la stampa.\n\r\n\r"
                u"Verificare la stampante scelta o il file di destinazione.");

// The production printer: shows Qt's print dialog with the default printer chosen (there is
// no preview), then prints to the chosen printer, or to a PDF file through the dialog's
// print-to-file choice. On a machine without any printer the dialog offers only the file,
// named after what is printed (the report's or the document's fileName, "Elenco tavoli
// ristorante.pdf" or "Menu.pdf" in the documents folder) so that one press of Print gives a PDF.
class DialogReportPrinter final : public ReportPrinter
{
public:
    // The dialog is shown over parent, or over the active window when there is none.
    explicit DialogReportPrinter(MessageService &messages, QWidget *parent = nullptr);

    PrintOutcome print(const SummaryReport &report) override;
    PrintOutcome printDocument(const PrintDocument &document) override;

private:
    // The dialog, then the pages on the chosen printer, or the PDF file chosen in it.
    PrintOutcome run(const QString &name, const std::function<void(QPrinter &)> &applyPage,
                     const std::function<bool(QPrinter &)> &render,
                     const std::function<PrintOutcome(const QString &)> &printPdf);

    MessageService &m_messages;
    QPointer<QWidget> m_parent;
};

} // namespace brisella
