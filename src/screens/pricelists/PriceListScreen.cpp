/*
 * Edits one course category's price list: the user types a name and a unit price, each pair is
 * added as one line to the inherited list, and a side panel shows and edits the allergens of the
 * selected entry. Nothing is read in the constructor. The first show clears the entry fields,
 * loads the list file, warns about reserved names, then reads the allergen file and records
 * whether it was whole, cut at a NUL byte or not read. Panel edits update m_allergens and mark the
 * dish in m_editedDishes. On closing, only those dishes' allergen lines are rewritten, and both
 * files go through savePriceListWithAllergens, whose outcome picks the messages and whether the
 * screen is accepted.
 */
#include "screens/pricelists/PriceListScreen.h"

#include "core/AllergenFile.h"
#include "core/AllergenSave.h"
#include "core/BillLines.h"
#include "core/CourseCategory.h"
#include "core/ListFile.h"
#include "core/Money.h"
#include "core/TextHelpers.h"
#include "look/Look.h"
#include "look/Scale.h"
#include "report/PrintSummaryReport.h"
#include "screens/art/Artwork.h"
#include "screens/pricelists/AllergenPanel.h"
#include "screens/widgets/EntryField.h"
#include "screens/widgets/HighlightFrame.h"
#include "screens/widgets/PlainLabel.h"
#include "screens/widgets/PriceField.h"
#include "screens/widgets/SortedListView.h"
#include "services/AppContext.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>

namespace brisella {

namespace {

// In design pixels.
constexpr int kPriceWidth = 150;
constexpr int kAddWidth = 184;
// Wider and taller than the other list editors: the allergens' keys stand beside the list,
// which keeps the width its lines need. Still within the design desktop's height, so that a
// small display shrinks it no more than it does the others.
constexpr QSize kScreenSize(1160, 650);

// Builds the inherited editor's design from the category: the object name is "frmListino_" plus
// the category key, the caption, header and remove hint come from the category, and the header art
// uses the category's emoji and tint. The braces fill Design's fields in their declared order, so
// a new field in Design must be placed here in the same position.
ListEditorScreen::Design designFor(const CourseCategory &category)
{
    return {
        QStringLiteral("frmListino_") + category.key,
        category.listCaption,
        QStringLiteral("imgLogo"),
        category.headerText,
        {art::categoryEmoji(category.key), art::categoryTint(category.key)},
        {QStringLiteral("\U0001F9D1\u200D\U0001F373"), look::paleBlue()},
        QStringLiteral("icoIstruzioni"),
        {QStringLiteral("Puoi creare un listino prezzi personalizzato di questa categoria, da richiamare al momento "
                        "della composizione della comanda."),
         QStringLiteral("Digita il nome e il prezzo unitario nei campi qui sotto, poi fai clic su \"Aggiungi "
                        "all'elenco\".")},
        category.removeHint,
        QStringLiteral("Stampa listino"),
        ListKind::PriceList,
        QStringLiteral("il listino"),
        kScreenSize,
    };
}

// Every field caption in the entry row uses the emphasis font and is parented to the row's panel.
QLabel *addFieldLabel(QWidget *panel, const QString &objectName, const QString &text)
{
    return makeLabel(objectName, text, look::roleFont(look::FontRole::Emphasis), panel);
}

} // namespace

// Builds the entry row inside the inherited panel, adds the allergen panel beside the list, chains
// the tab order and connects the list's signals to the allergen panel. The list and the allergen
// file are loaded later, on the first show.
PriceListScreen::PriceListScreen(AppContext &context, const CourseCategory &category, QWidget *owner)
    : ListEditorScreen(context, designFor(category), owner), m_category(category)
{
    QWidget *row = panel();
    QLabel *lblCampo01 = addFieldLabel(row, QStringLiteral("lblCampo01"), category.nameLabel);
    m_txtProdotto = new EntryField(QStringLiteral("txtProdotto"), static_cast<int>(kPriceListNameWidth), row);
    m_txtProdotto->setAccessibleName(category.nameLabel);
    // The list file is Windows-1252: a name with an emoji or a Greek letter would be saved
    // with "?" in its place, so such a character is refused as it arrives, with a word.
    m_txtProdotto->setStorableOnly(true);
    connect(m_txtProdotto, &EntryField::insertionRefused, this,
            [this](const QString &message) { m_context.messages.warning(message); });
    m_txtProdotto->setFont(look::roleFont(look::FontRole::Entry));
    // A width of -1 leaves the width to the layout; only the height gets a design minimum.
    look::setDesignMinimumSize(m_txtProdotto, QSize(-1, look::kFieldHeight));
    new HighlightFrame(QStringLiteral("effProdotto"), m_txtProdotto, 4);

    QLabel *label2 = addFieldLabel(row, QStringLiteral("Label2"), QStringLiteral("Prezzo unitario:"));
    m_txtPrezzo = new PriceField(QStringLiteral("txtPrezzo"), row);
    m_txtPrezzo->setAccessibleName(QStringLiteral("Prezzo unitario"));
    m_txtPrezzo->setFont(look::roleFont(look::FontRole::Entry));
    look::setDesignMinimumSize(m_txtPrezzo, QSize(kPriceWidth, look::kFieldHeight));
    // A fixed policy keeps the price at its design width, so any extra width goes to the name
    // field.
    m_txtPrezzo->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    new HighlightFrame(QStringLiteral("effPrezzo"), m_txtPrezzo, 4);

    m_btnTrova = addCommand(QStringLiteral("btnTrova"), QStringLiteral("Aggiungi all'elenco"), kAddWidth);

    // The name takes the room the price and the command leave.
    addEntryField(lblCampo01, m_txtProdotto, 1);
    addEntryField(label2, m_txtPrezzo, 0);
    entryRow()->addWidget(m_btnTrova, 0, Qt::AlignBottom);

    // Enter in the name moves to the price, and Enter in the price then adds the entry.
    m_txtProdotto->setNextOnEnter(m_txtPrezzo);
    // Enter in the price completes the entry, as "Aggiungi all'elenco" does.
    connect(m_txtPrezzo, &PriceField::enterPressed, this, &PriceListScreen::btnTrovaClick);

    m_allergenPanel = new AllergenPanel(this);
    addSidePanel(m_allergenPanel);
    // Tab goes through the entry row, the list, the picked dish's allergens, then the commands.
    QList<QWidget *> tabOrder{m_txtProdotto, m_txtPrezzo, m_btnTrova, list()};
    for (QPushButton *key : m_allergenPanel->keys())
        tabOrder.append(key);
    // Commands are found by object name in the panel. A name that is not found is skipped, and the
    // chain goes on with the next one.
    for (const char *command : {"btnElimina", "btnStampa", "btnAnnulla", "btnChiudi"}) {
        if (auto *button = panel()->findChild<QPushButton *>(QLatin1String(command)))
            tabOrder.append(button);
    }
    // Each widget is linked to the one before it, so the chain follows the list's order from the
    // name field to the last command.
    for (qsizetype index = 1; index < tabOrder.size(); ++index)
        setTabOrder(tabOrder.at(index - 1), tabOrder.at(index));
    // A new selection, a reset model and removed rows each refresh the panel, so it never keeps
    // showing the allergens of an entry that has gone.
    connect(list()->selectionModel(), &QItemSelectionModel::selectionChanged, this, &PriceListScreen::showPickedDish);
    connect(list()->model(), &QAbstractItemModel::modelReset, this, &PriceListScreen::showPickedDish);
    connect(list()->model(), &QAbstractItemModel::rowsRemoved, this, &PriceListScreen::showPickedDish);
    // Allergens the user changes in the panel are recorded against the dish picked at that moment.
    connect(m_allergenPanel, &AllergenPanel::allergensChanged, this, &PriceListScreen::pickedDishChanged);

    connect(m_btnTrova, &QPushButton::clicked, this, &PriceListScreen::btnTrovaClick);
    connect(stampa(), &QPushButton::clicked, this, &PriceListScreen::btnStampaClick);
    connect(chiudi(), &QPushButton::clicked, this, &PriceListScreen::btnChiudiClick);
}

// Wraps each name in quotes and joins them: ["Coperto", "Sconto"] gives "Coperto", "Sconto" in the
// plural wording. Exactly one name uses the singular wording.
QString PriceListScreen::reservedEntriesMessage(const QStringList &names)
{
    const QString quoted = u'"' + names.join(QStringLiteral("\", \"")) + u'"';
    if (names.size() == 1)
        return QStringLiteral("Attenzione: il listino contiene la voce %1, riservata al conto: alla cassa non viene "
                              "proposta. Eliminarla dal listino; il coperto si imposta in Impostazioni del conto.")
            .arg(quoted);
    return QStringLiteral("Attenzione: il listino contiene le voci %1, riservate al conto: alla cassa non vengono "
                          "proposte. Eliminarle dal listino; il coperto si imposta in Impostazioni del conto.")
        .arg(quoted);
}

void PriceListScreen::showEvent(QShowEvent *event)
{
    // Each opening is a new screen, so this runs once and the file is always read afresh.
    if (!m_loaded) {
        m_loaded = true;
        m_txtProdotto->clear();
        // The price field starts at the zero price rather than empty, both here and after each
        // added entry.
        m_txtPrezzo->replaceText(PriceField::kZeroPrice);
        loadList(priceListPath(m_context.programFolder, m_category));
        QStringList reserved;
        // Reserved entries stay in the list as loaded. Only their names are collected, so the user
        // is warned once with all of them.
        for (const QString &entry : reservedPriceListEntries(list()->entries()))
            reserved.append(priceListLineName(entry));
        if (!reserved.isEmpty())
            m_context.messages.warning(reservedEntriesMessage(reserved));
        // The allergens are loaded after the list, because loadAllergens ends by showing the
        // allergens of whatever the list has selected.
        loadAllergens();
        m_txtProdotto->setFocus(Qt::OtherFocusReason);
    }
    // The base show runs on every show, not just the first.
    ListEditorScreen::showEvent(event);
}

// The checks run in this order: name empty, reserved name, price empty, price wider than the
// list's price column. Each failure warns, focuses the field at fault and adds nothing.
void PriceListScreen::btnTrovaClick()
{
    // The entry takes the price as the field holds it, so a price still being edited must
    // first be put right, as leaving the field does, whatever activated the button.
    if (m_txtPrezzo->hasFocus())
        m_btnTrova->setFocus(Qt::OtherFocusReason);

    // Surrounding blanks are trimmed, so a name made only of blanks counts as empty.
    const QString name = trimBlanks(m_txtProdotto->text());
    if (name.isEmpty()) {
        m_context.messages.warning(m_category.noItemMessage);
        m_txtProdotto->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (isReservedLineName(name)) {
        m_context.messages.warning(kReservedNameMessage);
        m_txtProdotto->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (trimBlanks(m_txtPrezzo->text()).isEmpty()) {
        m_context.messages.warning(m_category.noPriceMessage);
        m_txtPrezzo->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (!moneyTextFits(m_txtPrezzo->text(), kPriceListPriceWidth)) {
        m_context.messages.warning(kPriceTooLargeMessage);
        m_txtPrezzo->setFocus(Qt::OtherFocusReason);
        return;
    }

    // addEntry returns the row it reports for the new line, which need not be the last row. The
    // view scrolls there so the user sees the line just added.
    const int row = list()->addEntry(buildPriceListLine(name, m_txtPrezzo->text()));
    list()->scrollToRow(row);

    // The fields are reset and the name field focused, ready for the next entry.
    m_txtProdotto->clear();
    m_txtPrezzo->replaceText(PriceField::kZeroPrice);
    m_txtProdotto->setFocus(Qt::OtherFocusReason);
}

void PriceListScreen::btnStampaClick()
{
    // The printer tells the user itself when the pages could not go out.
    printPriceList(m_context.printer, m_category, list()->entries());
}

void PriceListScreen::btnChiudiClick()
{
    // If the user does not accept losing characters, the screen stays open and nothing is saved.
    if (!acceptLosingCharacters())
        return;
    saveListAndAllergensAndClose();
}

QString PriceListScreen::allergensUnreadableMessage(const QString &fileName)
{
    return QStringLiteral("Attenzione: il file ") + fileName
           + QStringLiteral(" non può essere letto.\n\nGli allergeni dei piatti non si possono modificare e il file "
                            "non sarà sovrascritto.");
}

QString PriceListScreen::allergensTooBigMessage(const QString &fileName)
{
    // Uses the same too-big wording as the list, then adds that allergens cannot be edited and the
    // file is kept.
    return fileTooBigMessage(fileName)
           + QStringLiteral("\n\nGli allergeni dei piatti non si possono modificare e il file non sarà sovrascritto.");
}

QString PriceListScreen::allergensDamagedMessage(const QString &fileName)
{
    return QStringLiteral("Attenzione: il file ") + fileName
           + QStringLiteral(" è danneggiato e non può essere letto per intero: sono mostrati solo gli allergeni dei "
                            "piatti che precedono il danno.");
}

QString PriceListScreen::allergensKeptMessage(const QString &fileName)
{
    // An allergen file not read on opening is kept for the same reason, in the same words, as a list.
    return fileKeptMessage(fileName);
}

QString PriceListScreen::dropDamagedAllergensQuestion(const QString &fileName)
{
    return QStringLiteral("Il file ") + fileName
           + QStringLiteral(" è danneggiato: salvando gli allergeni, le righe che seguivano il danno andranno "
                            "perse.\n\nSi vuole salvare comunque?");
}

namespace {

// Describes only the first of a dish's allergen lines. No lines gives kAllergensNotStated, and a
// line that does not parse is shown verbatim in quotes. Otherwise it is "nessun allergene" or the
// allergen numbers, with ", surgelato" added when the dish is frozen.
QString describeAllergenLines(const QStringList &lines)
{
    if (lines.isEmpty())
        return kAllergensNotStated.toString();
    const std::optional<AllergenLine> line = parseAllergenLine(lines.constFirst());
    if (!line)
        return u'"' + lines.constFirst() + u'"';
    QString words = line->allergens.isNone() ? QStringLiteral("nessun allergene") : line->allergens.numbersText();
    if (line->allergens.frozen)
        words += QStringLiteral(", surgelato");
    return words;
}

} // namespace

// Yes keeps this till's allergens for the dish, and No keeps the other till's. Both sides are
// described by describeAllergenLines.
QString PriceListScreen::allergenConflictQuestion(const ListConflict &conflict)
{
    return QStringLiteral("Attenzione: gli allergeni di \"") + conflict.name
           + QStringLiteral("\" sono stati cambiati qui e, nel frattempo, da un'altra cassa.\n\nQui: ")
           + describeAllergenLines(conflict.here) + QStringLiteral(".\nL'altra cassa: ")
           + describeAllergenLines(conflict.there)
           + QStringLiteral(
               ".\n\nTenere gli allergeni come sono qui? Con No restano come li ha lasciati l'altra cassa.");
}

void PriceListScreen::loadAllergens()
{
    const QString path = allergensPath(m_context.programFolder, m_category);
    const QString fileName = QFileInfo(path).fileName();
    m_allergenFile = openAllergenFile(path);
    // The working table starts as a copy of the file's table, and any earlier edits are dropped.
    m_allergens = m_allergenFile.table.byDish;
    m_editedDishes.clear();
    const TextFileRead &read = m_allergenFile.table.read;
    switch (read.status) {
    // A missing file counts as whole: there is nothing in it to lose, so the save may create it.
    case FileReadStatus::Missing:
        m_allergenFileState = AllergenFileState::Whole;
        break;
    case FileReadStatus::Read:
        // A read cut at a NUL byte keeps the dishes before the damage and warns. Saving changed
        // allergens will then ask before dropping the rest.
        m_allergenFileState = read.cutAtNul ? AllergenFileState::CutAtNul : AllergenFileState::Whole;
        if (read.cutAtNul)
            m_context.messages.plain(allergensDamagedMessage(fileName));
        break;
    case FileReadStatus::Unreadable:
    case FileReadStatus::TooBig:
        // An unreadable or oversized file disables the panel. Any allergen change then blocks the
        // save, and the file is never overwritten.
        m_allergenFileState = AllergenFileState::NotRead;
        m_allergenPanel->setUnavailable();
        m_context.messages.plain(read.status == FileReadStatus::TooBig ? allergensTooBigMessage(fileName)
                                                                       : allergensUnreadableMessage(fileName));
        break;
    }
    // Lines that could not be parsed are reported separately, in any read status.
    if (!m_allergenFile.table.badLines.isEmpty())
        m_context.messages.plain(badAllergenLinesMessage(fileName, m_allergenFile.table.badLines));
    showPickedDish();
}

void PriceListScreen::showPickedDish()
{
    // With no selection the entry is empty. The name is taken from the trimmed line, and a dish
    // with no allergen record is shown to the panel as nullopt.
    const QString entry = list()->hasSelection() ? list()->selectedEntry() : QString();
    m_pickedDish = priceListLineName(trimBlanksView(entry));
    const auto found = m_allergens.constFind(m_pickedDish);
    m_allergenPanel->showDish(m_pickedDish,
                              found == m_allergens.constEnd() ? std::nullopt : std::optional<DishAllergens>(*found));
}

void PriceListScreen::pickedDishChanged(const std::optional<DishAllergens> &allergens)
{
    // Changes made while no dish is picked are ignored. The dish is marked as edited even when its
    // allergens are removed, so the save also writes the removal.
    if (m_pickedDish.isEmpty())
        return;
    // A dish stays in the edited set even if the user later puts its allergens back as they were;
    // editedAllergenLines still sends it as an edit.
    m_editedDishes.insert(m_pickedDish);
    if (allergens)
        m_allergens.insert(m_pickedDish, *allergens);
    else
        m_allergens.remove(m_pickedDish);
}

// Turns each edited dish into an edit holding its current allergens, or nullopt if they were
// removed. editAllergenLines applies these edits to the file's lines as read, using the list as
// opened and as it is now.
QStringList PriceListScreen::editedAllergenLines() const
{
    AllergenEdits edits;
    for (const QString &dish : m_editedDishes) {
        const auto found = m_allergens.constFind(dish);
        edits.insert(dish, found == m_allergens.constEnd() ? std::nullopt : std::optional<DishAllergens>(*found));
    }
    return editAllergenLines(m_allergenFile.table.read.lines, openedEntries(), list()->entries(), edits);
}

void PriceListScreen::saveListAndAllergensAndClose()
{
    const QString listPath = priceListPath(m_context.programFolder, m_category);
    const QString listName = QFileInfo(listPath).fileName();
    const QString allergenPath = allergensPath(m_context.programFolder, m_category);
    const QString allergenName = QFileInfo(allergenPath).fileName();
    // If the list file may not be replaced, the screen stays open and neither file is written.
    if (!mayReplaceList(listName))
        return;

    PriceListSave save{listPath,
                       openedVersion(),
                       openedEntries(),
                       list()->entries(),
                       allergenPath,
                       m_allergenFile.version,
                       m_allergenFile.table.read.lines,
                       editedAllergenLines()};
    // The allergen file's state matters only when the edits change its lines. With no change, even
    // an unread or damaged file is left alone.
    if (!sameListEntries(save.allergensOpened, save.allergensEdited)) {
        if (m_allergenFileState == AllergenFileState::NotRead) {
            // The whole save is refused, list included, because the list and allergens are saved
            // together or not at all.
            m_context.messages.plain(allergensKeptMessage(allergenName));
            return;
        }
        if (m_allergenFileState == AllergenFileState::CutAtNul
            && !m_context.messages.confirmDestructive(dropDamagedAllergensQuestion(allergenName)))
            return;
    }

    ListSaveQuestions allergenQuestions;
    // These callbacks answer questions raised during the save: choose settles a dish changed both
    // here and by another till, and dropDamagedLines asks again before damaged lines are lost.
    allergenQuestions.choose = [this](const ListConflict &conflict) {
        return m_context.messages.confirmDestructive(allergenConflictQuestion(conflict));
    };
    allergenQuestions.dropDamagedLines = [this, allergenName] {
        return m_context.messages.confirmDestructive(dropDamagedAllergensQuestion(allergenName));
    };
    const PriceListSaveOutcome outcome =
        savePriceListWithAllergens(save, listSaveQuestions(listName), allergenQuestions);
    if (!outcome.done()) {
        // Neither file was changed: what stopped the save is said, the list's first.
        if (outcome.allergens == ListSaveStatus::Failed || outcome.list == ListSaveStatus::Failed)
            m_context.messages.plain(kSaveFailedMessage);
        else if (outcome.list == ListSaveStatus::NotReplaced || outcome.list == ListSaveStatus::Declined)
            tellListSave(outcome.list, listName, kSaveFailedMessage);
        else
            tellListSave(outcome.allergens, allergenName, kSaveFailedMessage);
        return;
    }
    tellListSave(outcome.list, listName, kSaveFailedMessage);
    // One word for the merge of both files: to the user they are one price list.
    if (outcome.allergens == ListSaveStatus::Merged && outcome.list != ListSaveStatus::Merged)
        m_context.messages.information(mergedMessage(listWords()));
    if (outcome.allergens == ListSaveStatus::Recreated)
        m_context.messages.information(recreatedMessage(allergenName));
    // The screen closes only when the save completed, with both files written.
    accept();
}

} // namespace brisella
