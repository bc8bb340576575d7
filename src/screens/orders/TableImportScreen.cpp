#include "screens/orders/TableImportScreen.h"

#include "core/ListFile.h"
#include "core/TextHelpers.h"
#include "look/Look.h"
#include "screens/orders/PickScreenFrame.h"
#include "screens/widgets/SortedListBox.h"
#include "services/AppContext.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace brisella {

namespace {

const QString kHeading = QStringLiteral("IMPORTAZIONE DATI TAVOLO");
const QString kInstructions = QStringLiteral("Selezionare il tavolo con un clic e premere il pulsante Importa dati");
// A laid table, on the warm wood tone of the table badges.
const QString kTableEmoji = QStringLiteral("\U0001F37D\uFE0F");
const QColor kTableTint(0xE8, 0xC9, 0x9B);

} // namespace

TableImportScreen::TableImportScreen(AppContext &context, QWidget *owner)
    : ModalScreen(QStringLiteral("frmImportaTavoli"), QStringLiteral(" Importazione dati tavolo"), QSize(862, 560),
                  owner),
      m_context(context)
{
    const PickScreenFrame frame = buildPickScreenFrame(this, kHeading, kTableEmoji, kTableTint, kInstructions);
    m_lstRecords = new SortedListBox(QStringLiteral("lstRecords"), look::courierNew(16), frame.panel);
    m_lstRecords->setAccessibleName(QStringLiteral("Elenco tavoli"));
    frame.body->addWidget(m_lstRecords, 1);
    // Enter on the list, or a double click on a table, does what "Importa dati" does.
    m_lstRecords->installEventFilter(this);
    connect(m_lstRecords, &QListWidget::itemDoubleClicked, this, &TableImportScreen::btnImportaClick);

    connect(frame.btnImporta, &QPushButton::clicked, this, &TableImportScreen::btnImportaClick);
    connect(frame.btnChiudi, &QPushButton::clicked, this, &TableImportScreen::btnChiudiClick);
}

std::optional<QString> TableImportScreen::pickTable(AppContext &context, QWidget *owner)
{
    TableImportScreen screen(context, owner);
    screen.exec();
    return screen.pickedTable();
}

void TableImportScreen::showEvent(QShowEvent *event)
{
    ModalScreen::showEvent(event);
    // Read afresh on every opening; a missing or unreadable file is simply an empty list,
    // one too big to read is said.
    const TextFileRead read = readListFileChecked(m_context.programFolder + kTableListFile.toString());
    m_lstRecords->setEntries(read.lines);
    if (read.status == FileReadStatus::TooBig)
        m_context.messages.plain(fileTooBigMessage(kTableListFile.toString()));
    m_lstRecords->setFocus(Qt::OtherFocusReason);
}

void TableImportScreen::done(int result)
{
    m_lstRecords->clear();
    ModalScreen::done(result);
}

void TableImportScreen::btnImportaClick()
{
    if (m_lstRecords->count() == 0) {
        m_context.messages.warning(kEmptyListMessage);
        m_lstRecords->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (!m_lstRecords->hasSelection()) {
        m_context.messages.warning(kNoSelectionMessage);
        m_lstRecords->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The order's table field holds at most 50 characters; a longer line typed into the
    // file by hand is cut as the field would cut it.
    m_pickedTable = Left(trimBlanks(m_lstRecords->selectedEntry()), kTableNameMaxLength);
    accept();
}

void TableImportScreen::btnChiudiClick()
{
    reject();
}

bool TableImportScreen::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_lstRecords && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            btnImportaClick();
            return true;
        }
    }
    return ModalScreen::eventFilter(watched, event);
}

void TableImportScreen::keyPressEvent(QKeyEvent *event)
{
    // Escape leaves without importing, as "Chiudi" does.
    if (event->key() == Qt::Key_Escape) {
        btnChiudiClick();
        event->accept();
        return;
    }
    ModalScreen::keyPressEvent(event);
}

} // namespace brisella
