#include "screens/pricelists/PriceListScreen.h"

#include "core/BillLines.h"
#include "core/CourseCategory.h"
#include "core/ListFile.h"
#include "core/Money.h"
#include "core/TextHelpers.h"
#include "look/Look.h"
#include "look/Scale.h"
#include "report/PrintSummaryReport.h"
#include "screens/art/Artwork.h"
#include "screens/widgets/EntryField.h"
#include "screens/widgets/HighlightFrame.h"
#include "screens/widgets/PlainLabel.h"
#include "screens/widgets/PriceField.h"
#include "screens/widgets/SortedListView.h"
#include "services/AppContext.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace brisella {

namespace {

// In design pixels.
constexpr int kPriceWidth = 150;
constexpr int kAddWidth = 184;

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
    };
}

QLabel *addFieldLabel(QWidget *panel, const QString &objectName, const QString &text)
{
    return makeLabel(objectName, text, look::roleFont(look::FontRole::Emphasis), panel);
}

} // namespace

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
    look::setDesignMinimumSize(m_txtProdotto, QSize(-1, look::kFieldHeight));
    new HighlightFrame(QStringLiteral("effProdotto"), m_txtProdotto, 4);

    QLabel *label2 = addFieldLabel(row, QStringLiteral("Label2"), QStringLiteral("Prezzo unitario:"));
    m_txtPrezzo = new PriceField(QStringLiteral("txtPrezzo"), row);
    m_txtPrezzo->setAccessibleName(QStringLiteral("Prezzo unitario"));
    m_txtPrezzo->setFont(look::roleFont(look::FontRole::Entry));
    look::setDesignMinimumSize(m_txtPrezzo, QSize(kPriceWidth, look::kFieldHeight));
    m_txtPrezzo->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    new HighlightFrame(QStringLiteral("effPrezzo"), m_txtPrezzo, 4);

    m_btnTrova = addCommand(QStringLiteral("btnTrova"), QStringLiteral("Aggiungi all'elenco"), kAddWidth);

    // The name takes the room the price and the command leave.
    addEntryField(lblCampo01, m_txtProdotto, 1);
    addEntryField(label2, m_txtPrezzo, 0);
    entryRow()->addWidget(m_btnTrova, 0, Qt::AlignBottom);

    m_txtProdotto->setNextOnEnter(m_txtPrezzo);
    // Enter in the price completes the entry, as "Aggiungi all'elenco" does.
    connect(m_txtPrezzo, &PriceField::enterPressed, this, &PriceListScreen::btnTrovaClick);
    setTabOrder(m_txtProdotto, m_txtPrezzo);
    setTabOrder(m_txtPrezzo, m_btnTrova);
    setTabOrder(m_btnTrova, list());

    connect(m_btnTrova, &QPushButton::clicked, this, &PriceListScreen::btnTrovaClick);
    connect(stampa(), &QPushButton::clicked, this, &PriceListScreen::btnStampaClick);
    connect(chiudi(), &QPushButton::clicked, this, &PriceListScreen::btnChiudiClick);
}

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
        m_txtPrezzo->replaceText(PriceField::kZeroPrice);
        loadList(priceListPath(m_context.programFolder, m_category));
        QStringList reserved;
        for (const QString &entry : reservedPriceListEntries(list()->entries()))
            reserved.append(priceListLineName(entry));
        if (!reserved.isEmpty())
            m_context.messages.warning(reservedEntriesMessage(reserved));
        m_txtProdotto->setFocus(Qt::OtherFocusReason);
    }
    ListEditorScreen::showEvent(event);
}

void PriceListScreen::btnTrovaClick()
{
    // The entry takes the price as the field holds it, so a price still being edited must
    // first be put right, as leaving the field does, whatever activated the button.
    if (m_txtPrezzo->hasFocus())
        m_btnTrova->setFocus(Qt::OtherFocusReason);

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

    const int row = list()->addEntry(buildPriceListLine(name, m_txtPrezzo->text()));
    list()->scrollToRow(row);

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
    if (!acceptLosingCharacters())
        return;
    saveListAndClose(priceListPath(m_context.programFolder, m_category), kSaveFailedMessage);
}

} // namespace brisella
