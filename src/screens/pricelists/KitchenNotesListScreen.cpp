/*
 * Fills the shared list editor with the kitchen-notes design and adds a text field and an
 * "Aggiungi all'elenco" key above the list. The notes file is loaded on the first show. Each note
 * is checked with the same rules the note screen uses before it enters the list. "Salva e chiudi"
 * first asks about characters the file cannot keep, then hands over to the base class's save,
 * which also handles changes made meanwhile by another till.
 */
#include "screens/pricelists/KitchenNotesListScreen.h"

#include "core/KitchenNotes.h"
#include "core/ListFile.h"
#include "look/Look.h"
#include "look/Scale.h"
#include "report/PrintSummaryReport.h"
#include "screens/widgets/HighlightFrame.h"
#include "screens/widgets/SortedListView.h"
#include "services/AppContext.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace brisella {

namespace {

// The design fields in the order the base expects: window name, caption, header name and words,
// two header marks with tints, instructions, removal hint, print caption, kind and the words
// naming the list.
ListEditorScreen::Design kitchenNotesListDesign()
{
    return {
        QStringLiteral("frmElenco_Varianti"),
        QStringLiteral(" Gestione varianti per la cucina"),
        QStringLiteral("imgIntestazione"),
        QStringLiteral("GESTIONE VARIANTI PER LA CUCINA"),
        {QStringLiteral("\U0001F4DD"), look::tanTint()},
        {QStringLiteral("\U0001F9D1\u200D\U0001F373"), look::paleBlue()},
        QStringLiteral("imgIstruzioni"),
        {QStringLiteral("Puoi creare un elenco di note rapide per la cucina, come \"senza cipolla\", da aggiungere "
                        "sotto una portata della comanda."),
         QStringLiteral("Digita la nota nel campo qui sotto, poi fai clic su \"Aggiungi all'elenco\".")},
        QStringLiteral("Per rimuovere una nota dall'elenco, selezionarla con un clic e premere il pulsante Elimina "
                       "voce selezionata."),
        QStringLiteral("Stampa elenco"),
        ListKind::Entries,
        QStringLiteral("l'elenco delle varianti"),
    };
}

} // namespace

// Adds the field and key to the base's entry row and wires the base's print and save commands to
// this class.
KitchenNotesListScreen::KitchenNotesListScreen(AppContext &context, QWidget *owner)
    : ListEditorScreen(context, kitchenNotesListDesign(), owner)
{
    QWidget *row = panel();
    m_txtVariante = new QLineEdit(row);
    m_txtVariante->setObjectName(QStringLiteral("txtVariante"));
    m_txtVariante->setAccessibleName(QStringLiteral("Nota per la cucina"));
    m_txtVariante->setPlaceholderText(QStringLiteral("Nota per la cucina"));
    // The field itself stops typing beyond kKitchenNoteMaxLength, so the length rule is met before
    // kitchenNoteProblem runs.
    m_txtVariante->setMaxLength(static_cast<int>(kKitchenNoteMaxLength));
    m_txtVariante->setFont(look::roleFont(look::FontRole::Entry));
    look::setDesignMinimumSize(m_txtVariante, QSize(-1, look::kFieldHeight));
    new HighlightFrame(QStringLiteral("effVariante"), m_txtVariante, 4);

    // Built through addCommand, so Enter on the focused key presses it.
    m_btnAggiungi = addCommand(QStringLiteral("btnAggiungi"), QStringLiteral("Aggiungi all'elenco"), 184);
    entryRow()->addWidget(m_txtVariante, 1, Qt::AlignVCenter);
    entryRow()->addWidget(m_btnAggiungi, 0, Qt::AlignVCenter);
    // Tab goes from the field to the key and then into the list.
    setTabOrder(m_txtVariante, m_btnAggiungi);
    setTabOrder(m_btnAggiungi, list());

    // Enter in the field adds the note just as the key does.
    connect(m_txtVariante, &QLineEdit::returnPressed, this, &KitchenNotesListScreen::btnAggiungiClick);
    connect(m_btnAggiungi, &QPushButton::clicked, this, &KitchenNotesListScreen::btnAggiungiClick);
    connect(stampa(), &QPushButton::clicked, this, &KitchenNotesListScreen::btnStampaClick);
    connect(chiudi(), &QPushButton::clicked, this, &KitchenNotesListScreen::btnChiudiClick);
}

// The notes file lives in the program folder under kKitchenNotesListFile.
QString KitchenNotesListScreen::filePath() const
{
    return QDir(m_context.programFolder).filePath(kKitchenNotesListFile.toString());
}

void KitchenNotesListScreen::showEvent(QShowEvent *event)
{
    // Each opening is a new screen, so this runs once and the file is always read afresh.
    if (!m_loaded) {
        m_loaded = true;
        loadList(filePath());
        m_txtVariante->setFocus(Qt::OtherFocusReason);
    }
    ListEditorScreen::showEvent(event);
}

void KitchenNotesListScreen::btnAggiungiClick()
{
    // The note screen offers only what it could write under a dish: the same refusals here,
    // with the same words, keep the list free of entries that would silently never show.
    const QString problem = kitchenNoteProblem(m_txtVariante->text());
    if (!problem.isEmpty()) {
        m_context.messages.warning(problem);
        m_txtVariante->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The trimmed text goes in; addEntry reports the row it landed on in the sorted list, and the
    // view scrolls to it.
    const int row = list()->addEntry(m_txtVariante->text().trimmed());
    list()->scrollToRow(row);
    // The field is emptied and keeps the focus, ready for the next note; after a refusal the text
    // stays so it can be corrected.
    m_txtVariante->clear();
    m_txtVariante->setFocus(Qt::OtherFocusReason);
}

// Prints the entries as they stand on screen, saved or not.
void KitchenNotesListScreen::btnStampaClick()
{
    // The printer tells the user itself when the pages could not go out.
    PrintSummaryReport(m_context.printer, ReportTemplate::TableList, kPrintTitle, list()->entries());
}

void KitchenNotesListScreen::btnChiudiClick()
{
    // Characters the file cannot keep are asked about before any save; a No leaves the screen
    // open.
    if (!acceptLosingCharacters())
        return;
    saveListAndClose(filePath(), kSaveFailedMessage);
}

} // namespace brisella
