/*
 * The course-price-list menu: a grid with one tile per course category, each opening that
 * category's price list, and under it three groups of two links: the table list and the kitchen
 * notes, the bill settings and the printers, and the two printouts. Each list or settings link
 * clears its pressed look and opens its modal screen with the shared context. Each printout reads
 * the menu content from the program folder afresh on every click and goes ahead only if
 * readyToPrint allows. The customers' menu then goes to the printer or is saved as a web page at a
 * path asked through m_picker, which a test can replace.
 */
#include "screens/pricelists/PriceListMenuScreen.h"

#include "core/CourseCategory.h"
#include "core/HelpTopics.h"
#include "look/Look.h"
#include "report/AllergenRegisterDocument.h"
#include "report/MenuContent.h"
#include "report/MenuDocument.h"
#include "report/MenuHtml.h"
#include "report/ReportPrinter.h"
#include "screens/art/Artwork.h"
#include "screens/frame/ModalScreen.h"
#include "screens/help/HelpScreen.h"
#include "screens/pricelists/BillSettingsScreen.h"
#include "screens/pricelists/KitchenNotesListScreen.h"
#include "screens/pricelists/PriceListScreen.h"
#include "screens/pricelists/PrintersScreen.h"
#include "screens/pricelists/TableListScreen.h"
#include "screens/widgets/CategoryTile.h"
#include "screens/widgets/GradientPanel.h"
#include "screens/widgets/PictureButton.h"
#include "screens/widgets/TextLink.h"
#include "services/AppContext.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QStandardPaths>
#include <QVBoxLayout>

#include <algorithm>

namespace brisella {

namespace {

// A category tile's least size, in design pixels.
constexpr QSize kTileSize(146, 172);
// Tile index i lands at row i / 6 and column i % 6: the eighth category (index 7) stands at row 1,
// column 1.
constexpr int kTilesPerRow = 6;

} // namespace

PriceListMenuScreen::PriceListMenuScreen(AppContext &context, ScreenRegistry &registry)
    : MenuScreen(QStringLiteral("frmMenuListini"), QStringLiteral(" Brisella - Menu Portate"), registry),
      m_context(context)
{
    QWidget *panel = container();

    addHeader({QStringLiteral("MENU PORTATE"),
               52,
               {QStringLiteral("Cameriere"), QStringLiteral("\U0001F935")},
               {QStringLiteral("Cameriera"), QStringLiteral("\U0001F481\u200D\u2640\uFE0F")},
               look::paleBlue(),
               look::lightBlue(),
               QStringLiteral("Premere il pulsante corrispondente al listino prezzi che si vuole creare o aggiornare."),
               true});

    GradientPanel *tiles = makeCard(QStringLiteral("bkgSelezione"), panel, look::kPanelRadius, look::veilWhite());

    // Two rows of six tiles, in the categories' order; the tiles share whatever room the
    // display gives the panel.
    auto *grid = new QGridLayout(tiles);
    look::setDesignSpacing(grid, 12, QMargins(8, 12, 8, 12));
    const auto categories = courseCategories();
    // The tiles follow the order courseCategories() returns; nothing here limits their number to
    // twelve, so more categories add rows.
    for (std::size_t index = 0; index < categories.size(); ++index) {
        auto *tile = new CategoryTile(categories[index], kTileSize, tiles);
        grid->addWidget(tile, static_cast<int>(index / kTilesPerRow), static_cast<int>(index % kTilesPerRow));
        connect(tile, &CategoryTile::activated, this, [this, tile] { openPriceList(tile); });
        // Only the first category's tile gives its photo to setFirstChoice.
        if (index == 0)
            setFirstChoice(tile->photo());
    }
    // Equal stretch on every column and row lets each tile grow by the same share beyond
    // kTileSize.
    for (int column = 0; column < kTilesPerRow; ++column)
        grid->setColumnStretch(column, 1);
    // rowCount() is read after the tiles are placed, so every row that holds a tile gets a
    // stretch: twelve categories give rows 0 and 1.
    for (int row = 0; row < grid->rowCount(); ++row)
        grid->setRowStretch(row, 1);
    // The stretch of 1 gives the tile card the body's spare room.
    body()->addWidget(tiles, 1);

    auto *imgTavoli = new PictureButton(
        QStringLiteral("imgTavoli"), QStringLiteral("Gestione elenco tavoli"),
        [](QPainter &p, const QRectF &r) { art::paintIcon(p, r, art::Icon::Table); }, panel);
    imgTavoli->setDesignSize(QSizeF(40, 40));
    m_lnkTavoli = new TextLink(QStringLiteral("lnkTavoli"), QStringLiteral("Gestione elenco tavoli"),
                               look::roleFont(look::FontRole::MenuLink), panel);
    m_lnkTavoli->attachIcon(imgTavoli);
    connect(m_lnkTavoli, &TextLink::clicked, this, &PriceListMenuScreen::lnkTavoliClick);
    // The links stand in three pairs between "Guida" and "Esci", one above the other: the lists,
    // the settings, the printouts. The row has no room for six links side by side.
    auto *lists = new QGridLayout;
    look::setDesignSpacing(lists, 4);
    // The table link goes in row 1 and the kitchen notes, added later, in row 0, so the notes
    // stand above the tables.
    lists->addWidget(imgTavoli, 1, 0, Qt::AlignVCenter);
    lists->addWidget(m_lnkTavoli, 1, 1, Qt::AlignVCenter | Qt::AlignLeft);

    // The quick notes for the kitchen are kept as the tables are, so their link stands above it;
    // the table list's link stays at the foot of the row, clear of the table list that opens
    // in the middle of the display.
    const QString notesWords = QStringLiteral("Gestione varianti per la cucina");
    auto *imgVarianti = new PictureButton(
        QStringLiteral("imgVarianti"), notesWords,
        [](QPainter &p, const QRectF &r) { art::paintEmoji(p, r, QStringLiteral("\U0001F4DD")); }, panel);
    imgVarianti->setDesignSize(QSizeF(40, 40));
    m_lnkVarianti =
        new TextLink(QStringLiteral("lnkVarianti"), notesWords, look::roleFont(look::FontRole::MenuLink), panel);
    m_lnkVarianti->attachIcon(imgVarianti);
    connect(m_lnkVarianti, &TextLink::clicked, this, &PriceListMenuScreen::lnkVariantiClick);
    lists->addWidget(imgVarianti, 0, 0, Qt::AlignVCenter);
    lists->addWidget(m_lnkVarianti, 0, 1, Qt::AlignVCenter | Qt::AlignLeft);
    // The three two-row grids are added to bottomMiddle() in this order: lists, settings,
    // printouts.
    bottomMiddle()->addLayout(lists);

    // What the owner sets once for the customer's bill, kept with the other lists of the owner.
    // One word, as the row has no room for more beside the other links.
    const QString billWords = QStringLiteral("Conto");
    auto *imgConto = new PictureButton(
        QStringLiteral("imgConto"), billWords,
        [](QPainter &p, const QRectF &r) { art::paintEmoji(p, r, QStringLiteral("\U0001F9FE")); }, panel);
    imgConto->setDesignSize(QSizeF(40, 40));
    m_lnkConto = new TextLink(QStringLiteral("lnkConto"), billWords, look::roleFont(look::FontRole::MenuLink), panel);
    m_lnkConto->attachIcon(imgConto);
    m_lnkConto->setToolTip(QStringLiteral("Impostazioni del conto"));
    // The picture gets the link's tooltip, so hovering either shows the same words.
    imgConto->setToolTip(m_lnkConto->toolTip());
    connect(m_lnkConto, &TextLink::clicked, this, &PriceListMenuScreen::lnkContoClick);
    // The bill's settings and the printers the bill and the orders go to stand one above the other.
    auto *settings = new QGridLayout;
    look::setDesignSpacing(settings, 4);
    settings->addWidget(imgConto, 0, 0, Qt::AlignVCenter);
    settings->addWidget(m_lnkConto, 0, 1, Qt::AlignVCenter | Qt::AlignLeft);

    const QString printersWords = QStringLiteral("Stampanti");
    auto *imgStampanti = new PictureButton(
        QStringLiteral("imgStampanti"), printersWords,
        [](QPainter &p, const QRectF &r) { art::paintEmoji(p, r, QStringLiteral("\U0001F5A8")); }, panel);
    imgStampanti->setDesignSize(QSizeF(40, 40));
    m_lnkStampanti =
        new TextLink(QStringLiteral("lnkStampanti"), printersWords, look::roleFont(look::FontRole::MenuLink), panel);
    m_lnkStampanti->attachIcon(imgStampanti);
    m_lnkStampanti->setToolTip(QStringLiteral("Stampanti dei reparti e del conto"));
    imgStampanti->setToolTip(m_lnkStampanti->toolTip());
    connect(m_lnkStampanti, &TextLink::clicked, this, &PriceListMenuScreen::lnkStampantiClick);
    settings->addWidget(imgStampanti, 1, 0, Qt::AlignVCenter);
    settings->addWidget(m_lnkStampanti, 1, 1, Qt::AlignVCenter | Qt::AlignLeft);
    bottomMiddle()->addLayout(settings);

    // The two printouts made from the lists stand one above the other, as the settings do.
    auto *printouts = new QGridLayout;
    look::setDesignSpacing(printouts, 4);
    // The helper captures printouts and panel by reference, which holds only because it runs
    // inside the constructor. The painting lambda, which runs later, copies emoji by value
    // instead.
    const auto addPrintout = [&](int row, const QString &name, const QString &words, const QString &emoji,
                                 const QString &toolTip) {
        auto *picture = new PictureButton(
            QStringLiteral("img") + name, words,
            [emoji](QPainter &p, const QRectF &r) { art::paintEmoji(p, r, emoji); }, panel);
        picture->setDesignSize(QSizeF(40, 40));
        auto *link = new TextLink(QStringLiteral("lnk") + name, words, look::roleFont(look::FontRole::MenuLink), panel);
        link->attachIcon(picture);
        link->setToolTip(toolTip);
        picture->setToolTip(toolTip);
        printouts->addWidget(picture, row, 0, Qt::AlignVCenter);
        printouts->addWidget(link, row, 1, Qt::AlignVCenter | Qt::AlignLeft);
        return link;
    };
    // Row 0 holds the customers' menu and row 1 the allergen register. Each call returns the link
    // so that its click can be connected below.
    m_lnkStampaMenu =
        addPrintout(0, QStringLiteral("StampaMenu"), QStringLiteral("Stampa menu"), QStringLiteral("\U0001F4D6"),
                    QStringLiteral("Il menu per i clienti con i prezzi e gli allergeni, su carta, in PDF "
                                   "o come pagina web"));
    m_lnkRegistroAllergeni = addPrintout(1, QStringLiteral("RegistroAllergeni"), QStringLiteral("Registro allergeni"),
                                         QStringLiteral("\U0001F4CB"),
                                         QStringLiteral("La tabella degli allergeni di ogni piatto per il personale"));
    connect(m_lnkStampaMenu, &TextLink::clicked, this, &PriceListMenuScreen::lnkStampaMenuClick);
    connect(m_lnkRegistroAllergeni, &TextLink::clicked, this, &PriceListMenuScreen::lnkRegistroAllergeniClick);
    bottomMiddle()->addLayout(printouts);

    // This default asks through a standard save dialog filtered to .html files; setSavePathPicker
    // replaces it.
    m_picker = [](QWidget *parent, const QString &proposedPath) {
        return QFileDialog::getSaveFileName(parent, QStringLiteral("Salva il menu come pagina web"), proposedPath,
                                            QStringLiteral("Pagina web (*.html)"));
    };

    connect(guida(), &PictureButton::clicked, this, &PriceListMenuScreen::imgGuidaClick);
}

void PriceListMenuScreen::openPriceList(const CategoryTile *tile)
{
    // The tile's own category chooses which price list opens.
    openModal<PriceListScreen>(this, m_context, tile->category());
}

void PriceListMenuScreen::lnkTavoliClick()
{
    m_lnkTavoli->setPressedLook(false);
    openModal<TableListScreen>(this, m_context);
}

void PriceListMenuScreen::lnkVariantiClick()
{
    m_lnkVarianti->setPressedLook(false);
    openModal<KitchenNotesListScreen>(this, m_context);
}

void PriceListMenuScreen::lnkContoClick()
{
    m_lnkConto->setPressedLook(false);
    openModal<BillSettingsScreen>(this, m_context);
}

void PriceListMenuScreen::lnkStampantiClick()
{
    m_lnkStampanti->setPressedLook(false);
    openModal<PrintersScreen>(this, m_context);
}

QStringList PriceListMenuScreen::menuChoiceButtons()
{
    return {QStringLiteral("Stampa o PDF"), QStringLiteral("Pagina web"), QStringLiteral("Annulla")};
}

bool PriceListMenuScreen::readyToPrint(const MenuContent &content, bool withRegisterOnlyDishes)
{
    // A course counts when it has dishes. For the register only, entries in notInList count too: a
    // menu whose only dishes are in notInList warns on "Stampa menu" but still prints a register.
    const bool anyDish = std::any_of(content.courses.cbegin(), content.courses.cend(), [&](const MenuCourse &course) {
        return !course.dishes.isEmpty() || (withRegisterOnlyDishes && !course.notInList.isEmpty());
    });
    // With nothing to print, the warning is the only result and nothing is printed or saved.
    if (!anyDish) {
        m_context.messages.warning(kNoDishesMessage.toString());
        return false;
    }
    // When the read reported no problems, the printout goes on without a question.
    if (content.problems.isEmpty())
        return true;
    // Each problem stands on its own line, then a blank line and the print-anyway words. Only an
    // OK answer lets the printout go on.
    const QString text = content.problems.join(u'\n') + QStringLiteral("\n\n") + kPrintAnywayWords.toString();
    return m_context.messages.show(MessageKind::Warning, text) == MessageAnswer::Ok;
}

void PriceListMenuScreen::lnkStampaMenuClick()
{
    m_lnkStampaMenu->setPressedLook(false);
    // Read again on each click, so the menu reflects the price lists as saved by then.
    const MenuContent content = readMenuContent(m_context.programFolder);
    if (!readyToPrint(content, false))
        return;
    // Button 0 is the default. Index 0 prints (or makes a PDF through the print path), 1 saves the
    // web page, and "Annulla" (index 2) or any other answer does nothing.
    switch (m_context.messages.choose(kMenuChoiceQuestion.toString(), menuChoiceButtons(), 0)) {
    case 0:
        m_context.printer.printDocument(MenuDocument(content));
        break;
    case 1:
        saveMenuPage(content);
        break;
    default:
        break;
    }
}

void PriceListMenuScreen::saveMenuPage(const MenuContent &content)
{
    // The dialog starts in the Documents folder, or in the home folder when that location is empty
    // or does not exist.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    // The proposed name is Menu.html in that folder; an empty answer means the user gave up, and
    // nothing is written or said.
    QString path = m_picker(this, QDir(folder).filePath(QStringLiteral("Menu.html")));
    if (path.isEmpty())
        return;
    // A suffix is added only when the chosen name has none: "menu" becomes "menu.html", while
    // "menu.htm" is kept as typed.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".html");
    // On failure the plain message is shown and the success message is skipped.
    if (!saveMenuHtml(path, content).written()) {
        m_context.messages.plain(kPageNotSavedMessage.toString());
        return;
    }
    // The saved path is shown with the platform's separators after the success words.
    m_context.messages.information(kPageSavedMessage.toString() + u'\n' + QDir::toNativeSeparators(path));
}

void PriceListMenuScreen::lnkRegistroAllergeniClick()
{
    m_lnkRegistroAllergeni->setPressedLook(false);
    const MenuContent content = readMenuContent(m_context.programFolder);
    // The register also counts dishes kept out of the price lists, unlike the menu printout.
    if (!readyToPrint(content, true))
        return;
    // The register is dated with today's date from the context clock, which a test can control.
    m_context.printer.printDocument(AllergenRegisterDocument(content, m_context.clock.now().date()));
}

void PriceListMenuScreen::imgGuidaClick()
{
    // Guida opens the help at the price lists' topic.
    showHelpTopic(m_context, this, priceListHelpTopic());
}

} // namespace brisella
