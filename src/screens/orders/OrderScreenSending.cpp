#include "screens/orders/OrderScreen.h"

#include "core/Dispatch.h"
#include "core/OrderArchive.h"
#include "core/PrinterSettings.h"
#include "core/TextHelpers.h"
#include "report/OrderPrint.h"
#include "screens/frame/InputPause.h"
#include "screens/frame/ModalScreen.h"
#include "screens/frame/StatusHints.h"
#include "screens/orders/DispatchScreen.h"
#include "screens/orders/KitchenPrintRun.h"
#include "screens/orders/OrderLinesModel.h"
#include "screens/widgets/EntryField.h"
#include "services/AppContext.h"

#include <QApplication>
#include <QLineEdit>

#include <memory>

// What the order screen does with the order it holds: save it to the archive, print it, send
// it to the kitchen.
namespace brisella {

namespace {

// The strip keeps saying what the last save did after its message box has gone.
QString savedStatusText(const OrderHeader &header)
{
    return QStringLiteral("Comanda del tavolo %1 delle %2 salvata in archivio.")
        .arg(trimBlanks(header.table), header.time);
}
const QString kSendNeedsTableMessage = QStringLiteral(
    "Attenzione: per inviare la comanda in cucina tramite WhatsApp è necessario indicare il numero o nome del tavolo.");
const QString kSendNeedsLinesMessage = QStringLiteral(
    "Attenzione: per inviare la comanda in cucina tramite WhatsApp è necessario indicare almeno una portata.");
enum SendWhatAnswer { SendChanges, SendWhole, SendNothing };

} // namespace

void OrderScreen::cmdSalvaClick()
{
    saveOrderNow();
}

bool OrderScreen::saveOrderNow()
{
    if (trimBlanks(m_txtTavolo->text()).isEmpty()) {
        m_context.messages.warning(kSaveNeedsTableMessage.toString());
        m_txtTavolo->setFocus(Qt::OtherFocusReason);
        return false;
    }
    if (m_lines->rowCount() == 0) {
        m_context.messages.warning(kSaveNeedsLinesMessage.toString());
        return false;
    }
    btnTotaleClick();
    // A table picked from a list edited by hand may still hold characters that no file
    // name can: say so, rather than blame the computer's permissions.
    const QString refused = refusedTableNameCharacters(trimBlanks(m_txtTavolo->text()));
    if (!refused.isEmpty()) {
        m_context.messages.warning(saveRefusedForTableMessage(refused));
        m_txtTavolo->setFocus(Qt::OtherFocusReason);
        return false;
    }
    if (!allergiesAllowOrder())
        return false;
    // The screen owns the one file of the order on screen: saved under a corrected table, the
    // order moves there and its old file goes, so the archive and the takings count it once.
    const Order saving = order();
    const QString table = trimBlanks(saving.table);
    const OrderSave save = saveOrder(m_context.programFolder, saving, OwnArchiveFile{m_savedFile, m_savedLines});
    if (save.result != SaveOrderResult::Saved) {
        m_context.messages.plain(kSaveFailedMessage.toString());
        return false;
    }
    const QString previousTable = m_savedTable;
    m_savedFile = save.fileName;
    m_savedLines = saving.lineTexts();
    m_savedTable = table;
    m_saved.recordSave(saving);
    // Another till held this table's name for that second, so the order took the next free
    // one: the screen shows what the archive name says, which the printout and the
    // kitchen's message then carry too.
    showMoment(orderHeaderMoment(save.header));
    m_hints->tell(savedStatusText(save.header));
    tellSaved(save.previous, previousTable, table);
    return true;
}

void OrderScreen::tellSaved(PreviousArchiveFile previous, const QString &previousTable, const QString &table)
{
    switch (previous) {
    case PreviousArchiveFile::None:
        m_context.messages.information(kSaveSucceededMessage.toString());
        break;
    case PreviousArchiveFile::Removed:
    case PreviousArchiveFile::Gone:
        m_context.messages.information(orderMovedMessage(previousTable, table));
        break;
    case PreviousArchiveFile::ChangedByOthers:
    case PreviousArchiveFile::NotRemovable:
        m_context.messages.warning(previousOrderKeptMessage(previousTable, table, previous));
        break;
    }
}

void OrderScreen::cmdStampaClick()
{
    // The printed order may be the kitchen's copy.
    if (!allergiesAllowOrder())
        return;
    printOrder(
        m_context.printer, m_context.messages,
        [this] {
            btnTotaleClick();
            return m_txtTotale->text();
        },
        orderPrintTitle(m_txtTavolo->text(), m_txtData->text(), m_txtOra->text()), m_lines->lines());
}

void OrderScreen::cmdInviaClick()
{
    // Printers answer in a moment: the second press of a double click finds the order just
    // printed with nothing new, and is the same send, not a second set of tickets.
    if (m_sinceTickets.isValid() && m_sinceTickets.elapsed() < QApplication::doubleClickInterval()
        && m_lines->kitchen().hasBeenSent() && !m_lines->kitchen().hasChangesSinceSend())
        return;
    const QString table = trimBlanks(m_txtTavolo->text());
    if (table.isEmpty()) {
        m_context.messages.warning(kSendNeedsTableMessage);
        m_txtTavolo->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Every line the kitchen had was deleted: the kitchen must hear that the order is off,
    // or it cooks it all.
    const KitchenSendTracker &kitchen = m_lines->kitchen();
    const bool cancelsOrder = kitchen.isWhollyCancelled();
    if (m_lines->rowCount() == 0 && !cancelsOrder) {
        m_context.messages.warning(kSendNeedsLinesMessage);
        return;
    }
    if (!allergiesAllowOrder())
        return;
    // Departments with roll printers get tickets; without any, the kitchen hears through WhatsApp.
    const KitchenPrintersRead printers = readKitchenPrinters(m_context.programFolder);
    if (!printers.fault.isEmpty())
        m_context.messages.warning(printers.fault);
    if (m_context.tickets && KitchenPrintRun::anyPrinter(printers.printers)) {
        sendToDepartments(printers.printers, table, cancelsOrder);
        return;
    }
    const std::optional<QString> message =
        cancelsOrder ? kitchenCancelledMessage(kitchen.sentTable(), kitchen.sentTime()) : kitchenMessage(table);
    if (!message)
        return;
    btnTotaleClick();
    const QString subject =
        BuildDispatchSubject(table, trimBlanks(m_txtData->text()), trimBlanks(Left(m_txtOra->text(), 5)));
    if (!openDispatch(subject, *message))
        return;
    if (cancelsOrder)
        m_lines->recordCancellation();
    else
        m_lines->recordSend(table, m_txtOra->text());
}

std::optional<QString> OrderScreen::kitchenMessage(const QString &table)
{
    const KitchenSendTracker &kitchen = m_lines->kitchen();
    QString message = buildKitchenOrderMessage(m_lines->lines());
    const bool moved = kitchen.isMovedTo(table);
    // After a send, the kitchen may need only what changed since: the cashier says which.
    if (kitchen.hasBeenSent() && kitchen.hasChangesSinceSend()) {
        const KitchenChanges changes = kitchen.changes();
        const KitchenSendQuestion question = kitchenSendQuestion(changes);
        const QStringList buttons{question.changesButton, QStringLiteral("Tutta"), QStringLiteral("Annulla")};
        switch (m_context.messages.choose(question.text, buttons, SendChanges)) {
        case SendChanges:
            message = buildKitchenChangesMessage(table, kitchen.sentTime(), changes);
            break;
        case SendWhole:
            break;
        default:
            return std::nullopt;
        }
    } else if (moved) {
        // Nothing new: the kitchen only hears where its order went.
        message.clear();
    }
    // A table corrected after a send: the kitchen moves the order it has rather than
    // start a second one, and lines already sent stay sent.
    if (moved) {
        const QString movedLine = kitchenMovedLine(kitchen.sentTable(), kitchen.sentTime(), table);
        message = message.isEmpty() ? movedLine : movedLine + u'\n' + message;
    }
    return message;
}

void OrderScreen::sendToDepartments(const KitchenPrinters &printers, const QString &table, bool cancelsOrder)
{
    const KitchenSendTracker &kitchen = m_lines->kitchen();
    bool onlyNew = false;
    if (!cancelsOrder && kitchen.hasBeenSent() && kitchen.hasChangesSinceSend()) {
        const KitchenSendQuestion question = kitchenSendQuestion(kitchen.changes());
        const QStringList buttons{question.changesButton, QStringLiteral("Tutta"), QStringLiteral("Annulla")};
        const int answer = m_context.messages.choose(question.text, buttons, SendChanges);
        if (answer != SendChanges && answer != SendWhole)
            return;
        onlyNew = answer == SendChanges;
    }
    btnTotaleClick();
    const QString subject =
        BuildDispatchSubject(table, trimBlanks(m_txtData->text()), trimBlanks(Left(m_txtOra->text(), 5)));
    auto *run = new KitchenPrintRun(
        m_context, *m_lines,
        KitchenPrintRun::Request{printers, table, subject, m_txtOra->text(), onlyNew, cancelsOrder},
        [this, subject](const QString &message) { return openDispatch(subject, message); }, this);
    // The tickets are out for a few moments at most: the order stays as it is until every
    // printer answered, so what is marked sent is what the tickets carried.
    auto pause = std::make_shared<InputPause>(container());
    m_hints->tell(QStringLiteral("Invio della comanda alle stampanti dei reparti..."));
    connect(run, &KitchenPrintRun::finished, this, [this, run, pause] {
        pause->resume();
        m_sinceTickets.start();
        m_hints->tell(run->summary());
        run->deleteLater();
    });
    run->start();
}

void OrderScreen::btnRistampaClick()
{
    auto pause = std::make_shared<InputPause>(container());
    m_hints->tell(QStringLiteral("Ristampa degli ultimi scontrini dei reparti..."));
    reprintLastTickets(m_context, this, [this, pause](const QString &status) {
        pause->resume();
        m_hints->tell(status);
    });
}

bool OrderScreen::openDispatch(const QString &subject, const QString &message)
{
    return openModal<DispatchScreen>(this, m_context, subject, message) == QDialog::Accepted;
}

} // namespace brisella
