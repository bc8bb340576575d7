#include "screens/orders/CourseImportScreen.h"

#include "core/AllergenFile.h"
#include "core/AllergyCheck.h"
#include "core/BillLines.h"
#include "core/CourseCategory.h"
#include "core/ListFile.h"
#include "core/Money.h"
#include "core/OrderLine.h"
#include "core/TextHelpers.h"
#include "look/Look.h"
#include "look/Scale.h"
#include "screens/art/Artwork.h"
#include "screens/orders/AllergenRowDelegate.h"
#include "screens/orders/PickScreenFrame.h"
#include "screens/widgets/PaintedPicture.h"
#include "screens/widgets/PictureButton.h"
#include "screens/widgets/PlainLabel.h"
#include "screens/widgets/SortedListBox.h"
#include "services/AppContext.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace brisella {

namespace {

const QString kInstructions =
    QStringLiteral("Selezionare il prodotto con un clic, regolare la quantità e premere il pulsante Importa dati");
const QString kListPrefix = QStringLiteral("LISTINO PREZZI ");
// Under the fields until a course is picked: what the numbers beside the courses are.
const QString kAllergensLegend =
    QStringLiteral("Accanto a ogni prodotto i numeri dei suoi allergeni; * prodotto surgelato.");
// The picked course's allergens, spelled out, for the question at the table.
constexpr int kPickedAllergensRole = Qt::UserRole + 3;

// Design pixels: the fields' height, the quantity signs' side and the widths of the quantity
// and the prices.
constexpr int kFieldHeight = 38;
constexpr qreal kSignSide = 38;
constexpr int kPriceWidth = 125;
constexpr int kQuantityWidth = 68;

PaintedPicture *addFieldTitle(QWidget *panel, const QString &objectName, const QString &words, Qt::Alignment alignment)
{
    auto *title = new PaintedPicture(
        objectName, words,
        [words, alignment](QPainter &painter, const QRectF &area) {
            art::paintTitle(painter, area, words, 14, look::deepBlue(), alignment | Qt::AlignBottom);
        },
        panel);
    title->setDesignSize(art::titleSize(words, 14));
    return title;
}

QLineEdit *addReadOnlyField(QWidget *panel, const QString &objectName, const QString &accessibleName,
                            Qt::Alignment alignment, int width)
{
    auto *field = new QLineEdit(panel);
    field->setObjectName(objectName);
    field->setAccessibleName(accessibleName);
    field->setReadOnly(true);
    field->setFont(look::roleFont(look::FontRole::OrderField));
    field->setAlignment(alignment | Qt::AlignVCenter);
    // The quantity and the prices keep their width; the name takes the room left.
    if (width > 0)
        look::setDesignFixedSize(field, QSize(width, kFieldHeight));
    else
        look::setDesignMinimumSize(field, QSize(-1, kFieldHeight));
    // Nothing is typed here, so Tab passes these fields by; a click still lets the cashier
    // select and copy a text.
    field->setFocusPolicy(Qt::ClickFocus);
    return field;
}

} // namespace

CourseImportScreen::CourseImportScreen(AppContext &context, const CourseCategory &category, QWidget *owner)
    : ModalScreen(QStringLiteral("frmImporta") + category.key, category.importCaption, QSize(862, 560), owner),
      m_context(context), m_category(category)
{
    const PickScreenFrame frame = buildPickScreenFrame(this, headingWords(category), art::categoryEmoji(category.key),
                                                       art::categoryTint(category.key), kInstructions);
    QWidget *panel = frame.panel;

    m_lstRecords = new SortedListBox(QStringLiteral("lstRecords"), look::courierNew(16), panel);
    m_lstRecords->setAccessibleName(QStringLiteral("Listino prezzi"));
    m_lstRecords->setItemDelegate(new AllergenRowDelegate(m_lstRecords));
    frame.body->addWidget(m_lstRecords, 1);
    m_lstRecords->installEventFilter(this);
    m_lstRecords->viewport()->installEventFilter(this);
    // The arrow keys and type-ahead move the selection: each new selection picks as a click
    // does, so a cashier can work without the mouse.
    connect(m_lstRecords, &QListWidget::itemSelectionChanged, this, [this] {
        if (m_lstRecords->hasSelection())
            pickSelectedEntry();
    });
    // Enter on the list is taken by the key filter; a double click on a course imports it.
    connect(m_lstRecords, &QListWidget::itemDoubleClicked, this, &CourseImportScreen::btnImportaClick);

    buildFields(panel, frame.body);

    connect(frame.btnImporta, &QPushButton::clicked, this, &CourseImportScreen::btnImportaClick);
    connect(frame.btnChiudi, &QPushButton::clicked, this, &CourseImportScreen::btnChiudiClick);
}

std::optional<QString> CourseImportScreen::pickLine(AppContext &context, const CourseCategory &category, QWidget *owner)
{
    CourseImportScreen screen(context, category, owner);
    screen.exec();
    return screen.pickedLine();
}

QString CourseImportScreen::headingWords(const CourseCategory &category)
{
    QString words = category.headerText;
    if (words.startsWith(kListPrefix))
        words.remove(0, kListPrefix.size());
    return QStringLiteral("IMPORTAZIONE ") + words;
}

void CourseImportScreen::buildFields(QWidget *panel, QVBoxLayout *body)
{
    auto *btnMinus = new PictureButton(
        QStringLiteral("btnMinus"), QStringLiteral("Diminuisci la quantità"),
        [](QPainter &painter, const QRectF &area) { art::paintQuantitySign(painter, area, false); }, panel);
    btnMinus->setDesignSize(QSizeF(kSignSide, kSignSide));
    m_txtQuant = addReadOnlyField(panel, QStringLiteral("txtQuant"), QStringLiteral("Quantità"), Qt::AlignHCenter,
                                  kQuantityWidth);
    auto *btnPlus = new PictureButton(
        QStringLiteral("btnPlus"), QStringLiteral("Aumenta la quantità"),
        [](QPainter &painter, const QRectF &area) { art::paintQuantitySign(painter, area, true); }, panel);
    btnPlus->setDesignSize(QSizeF(kSignSide, kSignSide));
    btnPlus->setToolTip(kQuantityLimitHint);
    m_txtQuant->setToolTip(kQuantityLimitHint);
    m_txtNome = addReadOnlyField(panel, QStringLiteral("txtNome"), QStringLiteral("Nome"), Qt::AlignLeft, 0);
    m_txtPrezzoUni = addReadOnlyField(panel, QStringLiteral("txtPrezzoUni"), QStringLiteral("Prezzo unitario"),
                                      Qt::AlignRight, kPriceWidth);
    m_txtPrezzoTot = addReadOnlyField(panel, QStringLiteral("txtPrezzoTot"), QStringLiteral("Prezzo totale"),
                                      Qt::AlignRight, kPriceWidth);

    // Each title over its field; the quantity's title over its two signs and the field between them.
    auto *quantity = new QHBoxLayout;
    look::setDesignSpacing(quantity, 4);
    quantity->addWidget(btnMinus);
    quantity->addWidget(m_txtQuant, 1);
    quantity->addWidget(btnPlus);
    auto *fields = new QGridLayout;
    look::setDesignSpacing(fields, look::kGap);
    fields->addWidget(addFieldTitle(panel, QStringLiteral("titQuant"), QStringLiteral("Quantità"), Qt::AlignHCenter), 0,
                      0);
    fields->addWidget(addFieldTitle(panel, QStringLiteral("titNome"), QStringLiteral("Nome"), Qt::AlignLeft), 0, 1);
    fields->addWidget(
        addFieldTitle(panel, QStringLiteral("titPrezzoUni"), QStringLiteral("Prezzo unitario"), Qt::AlignRight), 0, 2);
    fields->addWidget(
        addFieldTitle(panel, QStringLiteral("titPrezzoTot"), QStringLiteral("Prezzo totale"), Qt::AlignRight), 0, 3);
    fields->addLayout(quantity, 1, 0);
    fields->addWidget(m_txtNome, 1, 1);
    fields->addWidget(m_txtPrezzoUni, 1, 2);
    fields->addWidget(m_txtPrezzoTot, 1, 3);
    fields->setColumnStretch(1, 1);
    body->addLayout(fields);

    // Two lines are kept for the names, so the list does not jump at each pick; a screen
    // reader reads the label's words as they change.
    m_lblAllergeni =
        makeLabel(QStringLiteral("lblAllergeni"), kAllergensLegend, look::roleFont(look::FontRole::Work), panel);
    m_lblAllergeni->setWordWrap(true);
    m_lblAllergeni->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    look::setDesignMinimumSize(m_lblAllergeni, QSize(-1, 2 * QFontMetrics(m_lblAllergeni->font()).lineSpacing()));
    body->addWidget(m_lblAllergeni);

    connect(btnMinus, &PictureButton::clicked, this, &CourseImportScreen::btnMinusClick);
    connect(btnPlus, &PictureButton::clicked, this, &CourseImportScreen::btnPlusClick);
}

void CourseImportScreen::showEvent(QShowEvent *event)
{
    ModalScreen::showEvent(event);
    // Read afresh on every opening: the price list may have changed since the last one. A
    // missing or unreadable file is simply an empty list; one too big to read is said.
    const QString path = priceListPath(m_context.programFolder, m_category);
    const TextFileRead read = readListFileChecked(path);
    // A dish named Coperto, Sconto or Servizio in a list edited by hand is not offered: those
    // lines come from the Coperti field and the bill, and one of them picked here would be
    // taken for theirs.
    m_lstRecords->setEntries(withoutReservedPriceListEntries(read.lines));
    showAllergens(readAllergenFile(allergensPath(m_context.programFolder, m_category)));
    showLongPricesWhole();
    if (read.status == FileReadStatus::TooBig)
        m_context.messages.plain(fileTooBigMessage(QFileInfo(path).fileName()));
    m_lstRecords->setFocus(Qt::OtherFocusReason);
}

void CourseImportScreen::showAllergens(const AllergenFileRead &allergens)
{
    // A file that cannot be read leaves every course "non indicati": the waiter then asks
    // the kitchen rather than read a course as free of allergens.
    for (int row = 0; row < m_lstRecords->count(); ++row) {
        QListWidgetItem *item = m_lstRecords->item(row);
        const QString name = priceListLineName(item->text());
        if (name.isEmpty())
            continue;
        const std::optional<DishAllergens> held = allergens.find(name);
        const QString names = allergenNamesText(held);
        item->setData(AllergenRowDelegate::kBadgeRole, allergenNumbersBadge(held));
        item->setData(AllergenRowDelegate::kBadgeStrongRole, held && !held->isNone());
        item->setData(kPickedAllergensRole, names);
        item->setData(Qt::ToolTipRole, names);
        item->setData(Qt::AccessibleDescriptionRole, names);
    }
}

void CourseImportScreen::showLongPricesWhole()
{
    // A price of twelve digits runs its entry past the list's right edge, where the cashier
    // would pick a course without seeing what it costs: the entries then take a size of their
    // font at which the longest shows whole, the columns still lined up. The allergen
    // numbers beside an entry count as part of it.
    // Only the characters that hold the name and the price count: a line lengthened by hand
    // past them would otherwise shrink every entry to an unreadable size for text the program
    // never reads. Such a line scrolls instead.
    constexpr qsizetype shownPart = kPriceListNameWidth + kPriceSeparator.size() + kPriceListPriceWidth;
    QFont font = m_lstRecords->font();
    qreal widest = 0;
    for (int row = 0; row < m_lstRecords->count(); ++row) {
        const QListWidgetItem *item = m_lstRecords->item(row);
        widest = std::max(widest, AllergenRowDelegate::neededWidth(
                                      item->text(), shownPart, item->data(AllergenRowDelegate::kBadgeRole).toString(),
                                      item->data(AllergenRowDelegate::kBadgeStrongRole).toBool(), font));
    }
    // What the entry's own margins and a last character's overhang take.
    const int margins =
        4 * (m_lstRecords->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_lstRecords) + 1);
    const qreal room = m_lstRecords->viewport()->width() - margins;
    if (widest <= room || room <= 0)
        return;
    const qreal ratio = room / widest;
    if (font.pixelSize() > 0)
        font.setPixelSize(std::max(1, static_cast<int>(font.pixelSize() * ratio)));
    else
        font.setPointSizeF(std::floor(font.pointSizeF() * ratio * 10) / 10);
    for (int row = 0; row < m_lstRecords->count(); ++row)
        m_lstRecords->item(row)->setFont(font);
}

void CourseImportScreen::done(int result)
{
    m_lstRecords->clear();
    ModalScreen::done(result);
}

void CourseImportScreen::lstRecordsClick()
{
    // A click that finds nothing selected (on the blank part of the list before any pick)
    // ends the screen without touching the order.
    if (!m_lstRecords->hasSelection()) {
        reject();
        return;
    }
    pickSelectedEntry();
}

void CourseImportScreen::pickSelectedEntry()
{
    const QString entry = m_lstRecords->selectedEntry();
    const QString price = priceListLinePrice(entry);
    m_txtQuant->setText(QStringLiteral("1"));
    m_txtNome->setText(priceListLineName(entry));
    m_txtPrezzoUni->setText(price);
    // The amount of one portion is the price exactly as the price list writes it.
    m_txtPrezzoTot->setText(price);
    const QListWidgetItem *picked = m_lstRecords->currentItem();
    const QString allergens = picked ? picked->data(kPickedAllergensRole).toString() : QString();
    m_lblAllergeni->setText(allergens.isEmpty() ? kAllergensLegend : allergens);
}

void CourseImportScreen::btnPlusClick()
{
    bool ok = false;
    const qint64 quantity = trimBlanks(m_txtQuant->text()).toLongLong(&ok);
    if (!ok) {
        m_txtQuant->setText(QStringLiteral("1"));
        return;
    }
    if (quantity >= kMaxQuantity) {
        m_context.messages.warning(kQuantityLimitMessage);
        return;
    }
    m_txtQuant->setText(QString::number(quantity + 1));
    updateAmount();
}

void CourseImportScreen::btnMinusClick()
{
    bool ok = false;
    const qint64 quantity = trimBlanks(m_txtQuant->text()).toLongLong(&ok);
    if (!ok || quantity <= 1) {
        m_txtQuant->setText(QStringLiteral("1"));
        return;
    }
    m_txtQuant->setText(QString::number(quantity - 1));
    updateAmount();
}

void CourseImportScreen::updateAmount()
{
    // Exact: 3 x -2,00 is -6,00 and 1001 x 999999999999 keeps all its digits.
    const std::optional<Money> price = Money::fromText(trimBlanks(m_txtPrezzoUni->text()));
    bool isQuantity = false;
    const qint64 quantity = trimBlanks(m_txtQuant->text()).toLongLong(&isQuantity);
    const std::optional<Money> amount = price && isQuantity ? price->times(quantity) : std::nullopt;
    // No course picked yet, or a price that is not money: the quantity goes back to 1 and
    // the amount keeps its text.
    if (!amount) {
        m_txtQuant->setText(QStringLiteral("1"));
        return;
    }
    m_txtPrezzoTot->setText(amount->text());
}

QString CourseImportScreen::priceNotMoneyMessage(const QString &course, const QString &price)
{
    if (trimBlanks(price).isEmpty())
        return QStringLiteral("Attenzione: nel listino prezzi manca il prezzo di \"%1\": il prodotto non è stato "
                              "aggiunto alla comanda.")
            .arg(course);
    return QStringLiteral("Attenzione: il prezzo di \"%1\" nel listino prezzi non è un importo valido (%2): il "
                          "prodotto non è stato aggiunto alla comanda.")
        .arg(course, price);
}

QString CourseImportScreen::amountTooLargeMessage(const QString &course, const QString &amount)
{
    return QStringLiteral("Attenzione: l'importo di \"%1\" (%2) è troppo grande per una voce della comanda: "
                          "ridurre la quantità.")
        .arg(course, amount);
}

QString CourseImportScreen::priceTooLargeMessage(const QString &course, const QString &price)
{
    return QStringLiteral("Attenzione: il prezzo di \"%1\" nel listino prezzi (%2) supera il massimo di una voce "
                          "della comanda (%3,00): il prodotto non è stato aggiunto alla comanda.")
        .arg(course, price, QString::number(kMaxLineAmountEuro));
}

QString CourseImportScreen::amountRoundedMessage(const QString &course, const QString &price, const QString &amount)
{
    return QStringLiteral("Attenzione: il prezzo di \"%1\" nel listino prezzi (%2) ha più di quattro decimali: "
                          "l'importo della voce è stato arrotondato a %3.")
        .arg(course, price, amount);
}

void CourseImportScreen::btnImportaClick()
{
    if (trimBlanks(m_txtNome->text()).isEmpty()) {
        m_context.messages.warning(kNoCourseMessage);
        m_txtNome->setFocus(Qt::OtherFocusReason);
        return;
    }
    const QString course = trimBlanks(m_txtNome->text());
    const QString price = trimBlanks(m_txtPrezzoUni->text());
    if (!Money::fromText(price)) {
        m_context.messages.warning(priceNotMoneyMessage(course, price));
        m_lstRecords->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The line's amount keeps to the rule every reader of order lines keeps, so that the
    // total, the viewer and the takings all count the line this screen writes.
    QString amount = trimBlanks(m_txtPrezzoTot->text());
    const LineAmount read = readLineAmount(amount);
    if (read.status == LineAmountStatus::TooManyDecimals) {
        // Only a price list edited by hand has a fifth decimal: the line takes the amount
        // rounded as every amount of the program is, and the cashier sees which.
        amount = Money::fromText(amount).value_or(Money()).text();
        m_txtPrezzoTot->setText(amount);
        m_context.messages.information(amountRoundedMessage(course, price, amount));
    } else if (read.status == LineAmountStatus::TooLarge || !moneyTextFits(amount, kOrderAmountWidth)) {
        const bool onePortion = trimBlanks(m_txtQuant->text()) == u"1";
        m_context.messages.warning(onePortion ? priceTooLargeMessage(course, price)
                                              : amountTooLargeMessage(course, amount));
        m_lstRecords->setFocus(Qt::OtherFocusReason);
        return;
    } else if (!read.isValid()) {
        m_context.messages.warning(priceNotMoneyMessage(course, amount));
        m_lstRecords->setFocus(Qt::OtherFocusReason);
        return;
    }
    m_pickedLine = buildOrderLine(m_txtQuant->text(), m_txtNome->text(), amount);
    accept();
}

void CourseImportScreen::btnChiudiClick()
{
    reject();
}

bool CourseImportScreen::handleListKey(const QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Plus:
        btnPlusClick();
        return true;
    case Qt::Key_Minus:
        btnMinusClick();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        btnImportaClick();
        return true;
    default:
        return false;
    }
}

void CourseImportScreen::listClickedAt(QPoint position)
{
    if (!isVisible())
        return;
    const int row = m_lstRecords->row(m_lstRecords->itemAt(position));
    if (row >= 0) {
        // A click on an entry always picks it, even one that Ctrl+click has just unselected.
        if (!m_lstRecords->hasSelection() || m_lstRecords->currentRow() != row)
            m_lstRecords->setCurrentRow(row);
        lstRecordsClick();
    } else if (!m_lstRecords->hasSelection()) {
        lstRecordsClick();
    }
    // A click on the blank part of the list after a pick keeps the pick and its quantity.
}

bool CourseImportScreen::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_lstRecords && event->type() == QEvent::KeyPress) {
        if (handleListKey(static_cast<QKeyEvent *>(event)))
            return true;
    } else if (watched == m_lstRecords->viewport()) {
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
            auto *mouse = static_cast<QMouseEvent *>(event);
            // The blank part of the list does not clear the selection, so the pick stays.
            if (!m_lstRecords->itemAt(mouse->position().toPoint()))
                return true;
        } else if (event->type() == QEvent::MouseButtonRelease) {
            auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->button() == Qt::LeftButton)
                listClickedAt(mouse->position().toPoint());
        }
    }
    return ModalScreen::eventFilter(watched, event);
}

void CourseImportScreen::keyPressEvent(QKeyEvent *event)
{
    // Keys that no control took: the quantity keys work from anywhere on the screen, and
    // Escape leaves without importing, as "Chiudi" does.
    switch (event->key()) {
    case Qt::Key_Plus:
        btnPlusClick();
        event->accept();
        return;
    case Qt::Key_Minus:
        btnMinusClick();
        event->accept();
        return;
    case Qt::Key_Escape:
        btnChiudiClick();
        event->accept();
        return;
    default:
        ModalScreen::keyPressEvent(event);
    }
}

} // namespace brisella
