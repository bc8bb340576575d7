/*
 * Lays out a modal list editor shared by several list screens: header, instructions, an entry row
 * for subclasses to fill, a sorted list, a removal hint and four commands. loadList records the
 * file's version and entries as a baseline. saveListAndClose passes that baseline and the current
 * entries to saveListEdits, which reconciles them with changes another till made meanwhile and
 * asks about conflicts through listSaveQuestions. tellListSave turns the outcome into a message
 * and decides whether the screen closes. FileState stops a save from overwriting a file that was
 * not read, or from cutting a damaged one, without the user's consent.
 */
#include "screens/pricelists/ListEditorScreen.h"

#include "core/ListFile.h"
#include "core/SafeFile.h"
#include "core/TextHelpers.h"
#include "core/Windows1252.h"
#include "look/Look.h"
#include "look/Scale.h"
#include "screens/art/Artwork.h"
#include "screens/widgets/GradientPanel.h"
#include "screens/widgets/PaintedPicture.h"
#include "screens/widgets/PlainLabel.h"
#include "screens/widgets/SortedListView.h"
#include "services/AppContext.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace brisella {

namespace {

// In design pixels.
constexpr qreal kHeaderHeight = 80;

} // namespace

ListEditorScreen::ListEditorScreen(AppContext &context, const Design &design, QWidget *owner)
    : ModalScreen(design.objectName, design.caption, design.screenSize, owner), m_context(context), m_kind(design.kind),
      m_listWords(design.listWords)
{
    // The lambdas capture this copy by value, so the painters still have the words and tints
    // whenever they run after the constructor returns.
    const Design d = design;
    auto *header = new PaintedPicture(
        d.headerName, d.headerWords,
        [d](QPainter &p, const QRectF &r) {
            art::paintListHeader(p, r, d.headerWords, d.headerLeft.emoji, d.headerLeft.tint, d.headerRight.emoji,
                                 d.headerRight.tint);
        },
        this);
    header->setDesignSize(
        art::listHeaderSize(d.headerWords, d.screenSize.width() - 2 * look::kScreenMargin, kHeaderHeight));
    header->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    // Each instruction string is painted on its own line, and joined with spaces for the picture's
    // text.
    auto *instructions = new PaintedPicture(
        d.instructionsName, d.instructions.join(u' '),
        [d](QPainter &p, const QRectF &r) {
            art::paintInstructions(p, r, d.instructions.join(u'\n'), art::listInstructionStyle());
        },
        this);
    instructions->setDesignSize(art::instructionsSize(d.instructions.join(u'\n'), art::listInstructionStyle()));
    instructions->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    GradientPanel *panRecords = makeCard(QStringLiteral("panRecords"), this, look::kCardRadius);
    m_panel = panRecords;

    m_lstRecords = new SortedListView(QStringLiteral("lstRecords"), look::courierNew(12), m_panel);
    // The caption starts with a space, as in " Gestione varianti per la cucina", so it is trimmed
    // before becoming the list's accessible name.
    m_lstRecords->setAccessibleName(windowTitle().trimmed());

    QLabel *lblRigo03 =
        makeLabel(QStringLiteral("lblRigo03"), d.removeHint, look::roleFont(look::FontRole::Small), m_panel);
    lblRigo03->setWordWrap(true);
    look::setRole(lblRigo03, look::Role::Warning);

    // All four commands go through addCommand, so Enter presses them. Removing and cancelling are
    // wired here; print and save are kept for subclasses to connect.
    auto *btnElimina = addCommand(QStringLiteral("btnElimina"), QStringLiteral("Elimina voce selezionata"), 210);
    m_btnStampa = addCommand(QStringLiteral("btnStampa"), d.printCaption, 170);
    auto *btnAnnulla = addCommand(QStringLiteral("btnAnnulla"), QStringLiteral("Chiudi senza salvare"), 175);
    m_btnChiudi = addCommand(QStringLiteral("btnChiudi"), QStringLiteral("Salva e chiudi"), 175);

    // The entry row on top, the list taking whatever height is left, the hint and the
    // commands under it: removing and printing at the left, the two ways out at the right.
    m_entryRow = new QHBoxLayout;
    // Subclasses add to this row through entryRow and addEntryField.
    look::setDesignSpacing(m_entryRow, look::kWideGap);
    auto *commands = new QHBoxLayout;
    look::setDesignSpacing(commands, look::kGap);
    commands->addWidget(btnElimina);
    commands->addWidget(m_btnStampa);
    commands->addStretch(1);
    commands->addWidget(btnAnnulla);
    commands->addWidget(m_btnChiudi);

    auto *inside = new QVBoxLayout(m_panel);
    look::setDesignSpacing(inside, look::kGap, QMargins(14, 8, 14, 10));
    inside->addLayout(m_entryRow);
    inside->addWidget(m_lstRecords, 1);
    inside->addWidget(lblRigo03);
    inside->addLayout(commands);

    auto *screen = new QVBoxLayout(this);
    look::setDesignSpacing(screen, 6, QMargins(look::kScreenMargin, 10, look::kScreenMargin, look::kScreenMargin));
    screen->addWidget(header);
    screen->addWidget(instructions);
    // The card stretches; addSidePanel can put more widgets to its right in this row.
    m_body = new QHBoxLayout;
    look::setDesignSpacing(m_body, look::kGap);
    m_body->addWidget(panRecords, 1);
    screen->addLayout(m_body, 1);

    connect(btnElimina, &QPushButton::clicked, this, &ListEditorScreen::btnEliminaClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &ListEditorScreen::btnAnnullaClick);
}

// Stacks a caption over its field and adds the pair to the entry row with the given stretch.
void ListEditorScreen::addEntryField(QLabel *caption, QWidget *field, int stretch)
{
    auto *column = new QVBoxLayout;
    look::setDesignSpacing(column, 2);
    column->addWidget(caption);
    column->addWidget(field);
    m_entryRow->addLayout(column, stretch);
}

void ListEditorScreen::addSidePanel(QWidget *side)
{
    // Added with no stretch, so the card keeps taking the spare width.
    m_body->addWidget(side);
}

// The event filter installed here is what makes Enter and Return click the button.
QPushButton *ListEditorScreen::addCommand(const QString &objectName, const QString &text, int designWidth)
{
    auto *button = new QPushButton(text, m_panel);
    button->setObjectName(objectName);
    look::setDesignMinimumSize(button, QSize(designWidth, look::kSmallCommandHeight));
    look::setTouchTarget(button);
    button->installEventFilter(this);
    return button;
}

// Return or Enter on a watched push button clicks it and consumes the key; every other event goes
// on to ModalScreen.
bool ListEditorScreen::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        auto *button = qobject_cast<QPushButton *>(watched);
        if (button && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            button->click();
            return true;
        }
    }
    return ModalScreen::eventFilter(watched, event);
}

// Shown when the file cannot be read; mayReplaceList later keeps the file through
// FileState::NotRead, as the text promises.
QString ListEditorScreen::unreadableFileMessage(const QString &fileName)
{
    return QStringLiteral("Attenzione: il file ") + fileName
           + QStringLiteral(" non può essere letto.\n\nL'elenco viene aperto vuoto e il file non sarà sovrascritto.");
}

QString ListEditorScreen::tooBigFileMessage(const QString &fileName)
{
    return fileTooBigMessage(fileName)
           + QStringLiteral("\n\nL'elenco viene aperto vuoto e il file non sarà sovrascritto.");
}

// Shown when the read stopped at a NUL, leaving only the entries before it in the list.
QString ListEditorScreen::damagedFileMessage(const QString &fileName)
{
    return QStringLiteral("Attenzione: il file ") + fileName
           + QStringLiteral(" è danneggiato e non può essere letto per intero: l'elenco mostra solo le voci "
                            "che precedono il danno.");
}

// Shown at save time for a file that was not read on opening; the screen stays open.
QString ListEditorScreen::fileKeptMessage(const QString &fileName)
{
    return QStringLiteral("Attenzione: il file ") + fileName
           + QStringLiteral(" non è stato letto all'apertura e non viene sovrascritto, per non perderne il "
                            "contenuto.\n\nChiudere senza salvare e controllare il file.");
}

// Asked both before saving a list cut at a NUL and, through listSaveQuestions, when saveListEdits
// asks about dropping damaged lines.
QString ListEditorScreen::dropDamagedLinesQuestion(const QString &fileName)
{
    return QStringLiteral("Il file ") + fileName
           + QStringLiteral(" è danneggiato: salvando l'elenco, le voci che seguivano il danno andranno "
                            "perse.\n\nSi vuole salvare comunque?");
}

QString ListEditorScreen::mergedMessage(const QString &listWords)
{
    return QStringLiteral("Nel frattempo un'altra cassa ha modificato ") + listWords
           + QStringLiteral(": le tue modifiche sono state aggiunte alle sue.");
}

QString ListEditorScreen::recreatedMessage(const QString &fileName)
{
    return QStringLiteral("Attenzione: nel frattempo il file ") + fileName
           + QStringLiteral(" è stato tolto dalla cartella: è stato creato di nuovo con l'elenco di questa cassa.");
}

QString ListEditorScreen::changedUnreadableMessage(const QString &fileName)
{
    return QStringLiteral("Attenzione: nel frattempo il file ") + fileName
           + QStringLiteral(" è stato modificato e ora non può essere letto: non viene sovrascritto, per non perderne "
                            "il contenuto.\n\nChiudere senza salvare e controllare il file.");
}

namespace {

// Builds the conflict question's summary of one side: "eliminata" when the entry is gone,
// otherwise each entry's price. For example, two entries priced 3,50 and 4,00 give "prezzo 3,50,
// 4,00".
QString describeEntries(const QStringList &entries)
{
    if (entries.isEmpty())
        return QStringLiteral("eliminata");
    QStringList prices;
    for (const QString &entry : entries)
        prices.append(priceListLinePrice(entry));
    return QStringLiteral("prezzo ") + prices.join(QStringLiteral(", "));
}

} // namespace

// A Yes to confirmDestructive keeps this till's version of the entry; a No keeps the other till's.
QString ListEditorScreen::conflictQuestion(const ListConflict &conflict)
{
    return QStringLiteral("Attenzione: la voce \"") + conflict.name
           + QStringLiteral("\" è stata cambiata qui e, nel frattempo, da un'altra cassa.\n\nQui: ")
           + describeEntries(conflict.here) + QStringLiteral(".\nL'altra cassa: ") + describeEntries(conflict.there)
           + QStringLiteral(".\n\nTenere la voce come è qui? Con No resta come l'ha lasciata l'altra cassa.");
}

// The version and entries are stored before the status is checked, so even a failed read leaves a
// baseline, with an empty list, for saveListEdits.
void ListEditorScreen::loadList(const QString &path)
{
    const OpenedListFile opened = openListFile(path);
    const TextFileRead &read = opened.read;
    m_openedVersion = opened.version;
    m_openedEntries = read.lines;
    m_lstRecords->setEntries(read.lines);
    const QString fileName = QFileInfo(path).fileName();
    switch (read.status) {
    case FileReadStatus::Missing:
        // A missing file shows an empty list and counts as whole.
        m_fileState = FileState::Whole; // the first save creates it
        return;
    case FileReadStatus::Read:
        // A read cut at a NUL is remembered, so that saving later asks before the lost entries are
        // dropped.
        m_fileState = read.cutAtNul ? FileState::CutAtNul : FileState::Whole;
        if (read.cutAtNul)
            m_context.messages.plain(damagedFileMessage(fileName));
        return;
    case FileReadStatus::Unreadable:
        m_fileState = FileState::NotRead;
        m_context.messages.plain(unreadableFileMessage(fileName));
        return;
    case FileReadStatus::TooBig:
        m_fileState = FileState::NotRead;
        m_context.messages.plain(tooBigFileMessage(fileName));
        return;
    }
}

void ListEditorScreen::btnEliminaClick()
{
    // Nothing is removed without a selected row; the user is told instead.
    if (!m_lstRecords->hasSelection()) {
        m_context.messages.warning(kNothingSelectedMessage);
        return;
    }
    m_lstRecords->removeEntry(m_lstRecords->currentRow());
    // The view would hand the selection on to a neighbour; a second press must not remove
    // an entry the user never picked.
    m_lstRecords->setCurrentRow(-1);
}

void ListEditorScreen::btnAnnullaClick()
{
    // Closes without writing; done still clears the list.
    reject();
}

// Returns false for a file that was not read, after telling the user, and asks before replacing a
// file cut at a NUL; a whole file passes without a question.
bool ListEditorScreen::mayReplaceList(const QString &fileName)
{
    if (m_fileState == FileState::NotRead) {
        m_context.messages.plain(fileKeptMessage(fileName));
        return false;
    }
    return m_fileState != FileState::CutAtNul
           || m_context.messages.confirmDestructive(dropDamagedLinesQuestion(fileName));
}

// Both answers come from confirmDestructive; the lambdas keep this and a copy of fileName, and run
// only when saveListEdits asks.
ListSaveQuestions ListEditorScreen::listSaveQuestions(const QString &fileName)
{
    ListSaveQuestions questions;
    questions.choose = [this](const ListConflict &conflict) {
        return m_context.messages.confirmDestructive(conflictQuestion(conflict));
    };
    questions.dropDamagedLines = [this, fileName] {
        return m_context.messages.confirmDestructive(dropDamagedLinesQuestion(fileName));
    };
    return questions;
}

// True means the file holds the list, after any message about merging or re-creating it; false
// keeps the screen open.
bool ListEditorScreen::tellListSave(ListSaveStatus status, const QString &fileName, const QString &failureMessage)
{
    switch (status) {
    case ListSaveStatus::Saved:
    case ListSaveStatus::Unchanged:
        return true;
    case ListSaveStatus::Merged:
        m_context.messages.information(mergedMessage(m_listWords));
        return true;
    case ListSaveStatus::Recreated:
        m_context.messages.information(recreatedMessage(fileName));
        return true;
    case ListSaveStatus::NotReplaced:
        m_context.messages.plain(changedUnreadableMessage(fileName));
        return false;
    case ListSaveStatus::Declined:
        return false;
    case ListSaveStatus::Failed:
        m_context.messages.plain(failureMessage);
        return false;
    }
    // Reached only by a value outside the listed statuses; the screen then stays open.
    return false;
}

void ListEditorScreen::saveListAndClose(const QString &path, const QString &failureMessage)
{
    const QString fileName = QFileInfo(path).fileName();
    // A refusal here returns before saveListEdits runs, so the file is not touched.
    if (!mayReplaceList(fileName))
        return;
    const ListSaveStatus status = saveListEdits(path, m_openedVersion, m_openedEntries, m_lstRecords->entries(), m_kind,
                                                listSaveQuestions(fileName));
    if (tellListSave(status, fileName, failureMessage))
        accept();
}

// Closes that come from the window system are ignored, so the window's own close does nothing;
// closes started by accept or reject go through.
void ListEditorScreen::closeEvent(QCloseEvent *event)
{
    if (event->spontaneous()) {
        event->ignore();
        return;
    }
    ModalScreen::closeEvent(event);
}

void ListEditorScreen::done(int result)
{
    // The list is emptied as the screen closes, whichever way it closes.
    m_lstRecords->clear();
    ModalScreen::done(result);
}

// describeCharacters names the characters; on saving they are written as "?".
QString ListEditorScreen::lostCharactersQuestion(QStringView characters)
{
    return QStringLiteral("Attenzione: alcune voci contengono caratteri che il file non può conservare: ")
           + describeCharacters(characters)
           + QStringLiteral(".\n\nSalvando, al loro posto sarà scritto \"?\". Si vuole salvare comunque?");
}

bool ListEditorScreen::acceptLosingCharacters()
{
    // Joins every entry with no separator and collects the characters outside Windows-1252. When
    // there are none it returns true without asking.
    const QString lost = charactersOutsideWindows1252(m_lstRecords->entries().join(QString()));
    return lost.isEmpty() || m_context.messages.confirmDestructive(lostCharactersQuestion(lost));
}

} // namespace brisella
