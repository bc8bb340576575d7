/*
 * Edits the restaurant's table list through the shared list editor. The design fills in its title,
 * pictures, instructions and print caption, and this screen adds the entry field and its add
 * button. The list is read from the program folder the first time the screen is shown. An entry is
 * added only after it is trimmed and its characters are checked. Printing hands the shown entries
 * to the report, and closing saves the file unless the user declines to lose characters.
 */
#include "screens/pricelists/TableListScreen.h"

#include "core/ListFile.h"
#include "core/OrderArchive.h"
#include "core/TextHelpers.h"
#include "look/Look.h"
#include "look/Scale.h"
#include "report/PrintSummaryReport.h"
#include "screens/widgets/EntryField.h"
#include "screens/widgets/HighlightFrame.h"
#include "screens/widgets/SortedListView.h"
#include "services/AppContext.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace brisella {

namespace {

// The values fill ListEditorScreen::Design by position, so their order must match the order of its
// members.
ListEditorScreen::Design tableListDesign()
{
    return {
        QStringLiteral("frmElenco_Tavoli"),
        QStringLiteral(" Gestione elenco tavoli"),
        QStringLiteral("imgIntestazione"),
        QStringLiteral("GESTIONE ELENCO TAVOLI"),
        {QStringLiteral("\U0001F37D\uFE0F"), look::tanTint()},
        {QStringLiteral("\U0001F935"), look::paleBlue()},
        QStringLiteral("imgIstruzioni"),
        {QStringLiteral("Puoi creare un elenco personalizzato dei tavoli del ristorante, da richiamare al momento "
                        "della composizione della comanda."),
         QStringLiteral("Digita il numero o il nome del tavolo nel campo qui sotto, poi fai clic su \"Aggiungi "
                        "all'elenco\".")},
        QStringLiteral("Per rimuovere un tavolo dall'elenco, selezionarlo con un clic e premere il pulsante Elimina "
                       "voce selezionata."),
        QStringLiteral("Stampa elenco"),
        ListKind::Entries,
        QStringLiteral("l'elenco dei tavoli"),
    };
}

} // namespace

TableListScreen::TableListScreen(AppContext &context, QWidget *owner)
    : ListEditorScreen(context, tableListDesign(), owner)
{
    QWidget *row = panel();
    // The length cap is the table name limit, cast because the field takes an int.
    m_txtTrova = new EntryField(QStringLiteral("txtTrova"), static_cast<int>(kTableNameMaxLength), row);
    m_txtTrova->setAccessibleName(QStringLiteral("Numero o nome del tavolo"));
    m_txtTrova->setPlaceholderText(QStringLiteral("Numero o nome del tavolo"));
    // Both filters act as characters arrive. A refused insertion is reported through
    // insertionRefused, which is shown as a warning just below.
    m_txtTrova->setRefusedCharacters(kRefusedCharacters);
    m_txtTrova->setStorableOnly(true);
    connect(m_txtTrova, &EntryField::insertionRefused, this,
            [this](const QString &message) { m_context.messages.warning(message); });
    m_txtTrova->setFont(look::roleFont(look::FontRole::Entry));
    look::setDesignMinimumSize(m_txtTrova, QSize(-1, look::kFieldHeight));
    new HighlightFrame(QStringLiteral("effTrova"), m_txtTrova, 4);

    m_btnTrova = addCommand(QStringLiteral("btnTrova"), QStringLiteral("Aggiungi all'elenco"), 184);
    entryRow()->addWidget(m_txtTrova, 1, Qt::AlignVCenter);
    entryRow()->addWidget(m_btnTrova, 0, Qt::AlignVCenter);
    // Enter in the field moves to the add button, and the tab chain runs from the field to the
    // button, then to the list.
    m_txtTrova->setNextOnEnter(m_btnTrova);
    setTabOrder(m_txtTrova, m_btnTrova);
    setTabOrder(m_btnTrova, list());

    connect(m_btnTrova, &QPushButton::clicked, this, &TableListScreen::btnTrovaClick);
    connect(stampa(), &QPushButton::clicked, this, &TableListScreen::btnStampaClick);
    connect(chiudi(), &QPushButton::clicked, this, &TableListScreen::btnChiudiClick);
}

QString TableListScreen::filePath() const
{
    // The file name is appended straight to programFolder, with no separator added here.
    return m_context.programFolder + kTableListFile.toString();
}

void TableListScreen::showEvent(QShowEvent *event)
{
    // Each opening is a new screen, so this runs once and the file is always read afresh.
    if (!m_loaded) {
        m_loaded = true;
        m_txtTrova->clear();
        loadList(filePath());
        m_txtTrova->setFocus(Qt::OtherFocusReason);
    }
    ListEditorScreen::showEvent(event);
}

void TableListScreen::btnTrovaClick()
{
    // Blanks are trimmed first, so a name made only of spaces counts as empty and gets the
    // no-table warning.
    const QString table = trimBlanks(m_txtTrova->text());
    if (table.isEmpty()) {
        m_context.messages.warning(kNoTableMessage);
        m_txtTrova->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Pasted, a name may still hold characters that the key filter keeps out, or the
    // vertical bar and invisible format characters: an order for such a table could never
    // be archived, so it never enters the list. The text stays in the field to be put right.
    const QString refused = refusedTableNameCharacters(table);
    if (!refused.isEmpty()) {
        m_context.messages.warning(tableNameRefusedMessage(refused));
        m_txtTrova->setFocus(Qt::OtherFocusReason);
        return;
    }
    // addEntry returns the row where the sorted list placed the name, so scrolling to it brings
    // the new entry into view.
    const int row = list()->addEntry(table);
    list()->scrollToRow(row);
    // The field is cleared only on success, ready for the next table.
    m_txtTrova->clear();
    m_txtTrova->setFocus(Qt::OtherFocusReason);
}

void TableListScreen::btnStampaClick()
{
    // The printer tells the user itself when the pages could not go out.
    printTableList(m_context.printer, list()->entries());
}

void TableListScreen::btnChiudiClick()
{
    // When acceptLosingCharacters returns false, the screen stays open and nothing is saved.
    if (!acceptLosingCharacters())
        return;
    saveListAndClose(filePath(), kSaveFailedMessage);
}

} // namespace brisella
