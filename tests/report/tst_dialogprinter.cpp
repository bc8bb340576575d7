#include "support/DiskFull.h"
#include "support/FakeMessageService.h"
#include "support/PdfText.h"

#include "report/DialogReportPrinter.h"
#include "report/MenuDocument.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using namespace brisella;
using namespace Qt::StringLiterals;

namespace {

SummaryReport tableList()
{
    return {u"Elenco Tavoli"_s,
            u"Elenco tavoli ristorante"_s,
            {u"1"_s, u"2"_s, u"Terrazza"_s},
            QDate(2025, 3, 9),
            u"Elenco tavoli ristorante"_s};
}

// Drives the print dialog once it is open: the action gets the dialog, and the dialog is
// closed afterwards whatever the action did, so a failing check never leaves it open. The
// drive ends with the scope, so it never reaches into a later test.
class DialogDriver
{
public:
    explicit DialogDriver(std::function<void(QPrintDialog &)> action)
    {
        QTimer::singleShot(0, &m_scope, [this, run = std::move(action)] {
            auto *dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            m_opened = true;
            run(*dialog);
            if (dialog->isVisible())
                dialog->reject();
        });
    }
    bool opened() const { return m_opened; }

private:
    QObject m_scope;
    bool m_opened = false;
};

// Qt's own dialog on Linux: the printer list ends with its print-to-file choice, and the
// file name field belongs to it.
QComboBox *printerList(QPrintDialog &dialog)
{
    return dialog.findChild<QComboBox *>(u"printers"_s);
}

QLineEdit *fileNameField(QPrintDialog &dialog)
{
    return dialog.findChild<QLineEdit *>(u"filename"_s);
}

void chooseFile(QPrintDialog &dialog, const QString &path)
{
    QComboBox *printers = printerList(dialog);
    printers->setCurrentIndex(printers->count() - 1);
    fileNameField(dialog)->setText(path);
}

} // namespace

class TestDialogPrinter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void printsToFileWithoutPrinter();
    void printsDocumentOnItsOwnPage();
    void cancelPrintsNothing();
    void tellsWhenPrintFails();

private:
    QTemporaryDir m_dir;
};

void TestDialogPrinter::printsToFileWithoutPrinter()
{
    const bool noPrinter = QPrinterInfo::availablePrinterNames().isEmpty();
    const QString path = m_dir.filePath(u"tavoli.pdf"_s);
    FakeMessageService messages;
    DialogReportPrinter printer(messages);

    bool found = false;
    QString proposed;
    const DialogDriver driver([&](QPrintDialog &dialog) {
        found = printerList(dialog) && fileNameField(dialog);
        if (!found)
            return;
        proposed = fileNameField(dialog)->text();
        chooseFile(dialog, path);
        dialog.accept();
    });
    QCOMPARE(printer.print(tableList()), PrintOutcome::Printed);
    QVERIFY(driver.opened() && found);
    if (noPrinter)
        QVERIFY2(proposed.endsWith(u"/Elenco tavoli ristorante.pdf"_s), qPrintable(proposed));
    QVERIFY2(messages.problems().isEmpty(), qPrintable(messages.problems()));

    QCOMPARE(pdfInfo(path, u"Title"_s), u"Elenco Tavoli"_s);
    QCOMPARE(pdfInfo(path, u"Page size"_s), u"842 x 595 pts (A4)"_s);
    QCOMPARE(textLines(pdfPages(path).value(0)), (QStringList{u"Elenco tavoli ristorante"_s, u"1"_s, u"2"_s,
                                                              u"Terrazza"_s, u"Stampa eseguita in data 09/03/2025"_s}));
}

// A document keeps its own page (the menu is portrait, unlike the summary report) and its own
// name, through the dialog's file choice as through the PDF printer.
void TestDialogPrinter::printsDocumentOnItsOwnPage()
{
    const bool noPrinter = QPrinterInfo::availablePrinterNames().isEmpty();
    const QString path = m_dir.filePath(u"menu.pdf"_s);
    FakeMessageService messages;
    DialogReportPrinter printer(messages);

    QString proposed;
    const DialogDriver driver([&](QPrintDialog &dialog) {
        if (!printerList(dialog) || !fileNameField(dialog))
            return;
        proposed = fileNameField(dialog)->text();
        chooseFile(dialog, path);
        dialog.accept();
    });
    QCOMPARE(printer.printDocument(MenuDocument({})), PrintOutcome::Printed);
    QVERIFY(driver.opened());
    if (noPrinter)
        QVERIFY2(proposed.endsWith(u"/Menu.pdf"_s), qPrintable(proposed));
    QVERIFY2(messages.problems().isEmpty(), qPrintable(messages.problems()));
    QCOMPARE(pdfInfo(path, u"Title"_s), u"Menu"_s);
    QCOMPARE(pdfInfo(path, u"Page size"_s), u"595 x 842 pts (A4)"_s);
}

void TestDialogPrinter::cancelPrintsNothing()
{
    const QString path = m_dir.filePath(u"annullata.pdf"_s);
    FakeMessageService messages;
    DialogReportPrinter printer(messages);

    const DialogDriver driver([&](QPrintDialog &dialog) {
        chooseFile(dialog, path);
        dialog.reject();
    });
    QCOMPARE(printer.print(tableList()), PrintOutcome::Cancelled);
    QVERIFY(driver.opened());
    QVERIFY(!QFile::exists(path));
    QVERIFY2(messages.problems().isEmpty(), qPrintable(messages.problems()));
}

// Pages that cannot be written are not a print: the user is told in a plain box, and no
// partial file is left behind.
void TestDialogPrinter::tellsWhenPrintFails()
{
    const QString path = m_dir.filePath(u"piena.pdf"_s);
    FakeMessageService messages;
    messages.expect(MessageKind::Plain,
                    u"Attenzione: il sistema non permette di eseguire la stampa.\n\r\n\r"
                    u"Verificare la stampante scelta o il file di destinazione."_s,
                    MessageAnswer::Ok);
    DialogReportPrinter printer(messages);

    std::unique_ptr<DiskFull> full;
    const DialogDriver driver([&](QPrintDialog &dialog) {
        chooseFile(dialog, path);
        full = std::make_unique<DiskFull>();
        dialog.accept();
    });
    const PrintOutcome outcome = printer.print(tableList());
    QVERIFY(driver.opened() && full && full->active());
    full.reset();
    QCOMPARE(outcome, PrintOutcome::Failed);
    QVERIFY2(messages.problems().isEmpty(), qPrintable(messages.problems()));
    QVERIFY(!QFile::exists(path));
}

QTEST_MAIN(TestDialogPrinter)
#include "tst_dialogprinter.moc"
