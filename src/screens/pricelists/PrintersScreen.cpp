/*
 * Edits the printer setup: one page for each kitchen department, one for this till's bill printer,
 * and one that sends each course to a department, with a test-ticket preview beside the pages. The
 * first show reads the department printers from the program folder and the bill printer from the
 * user config folder, fills the fields, and stores the fields' texts as a snapshot that hasChanges
 * compares against. Saving checks every printer page in order, stops at the first fault with its
 * page shown and its field focused, and only then writes both files. A test print checks just the
 * current page and sends asynchronously; m_sending blocks a second test until the answer comes.
 */
#include "screens/pricelists/PrintersScreen.h"

#include "core/CourseCategory.h"
#include "core/EscPos.h"
#include "core/HelpTopics.h"
#include "core/KitchenTicket.h"
#include "core/TextHelpers.h"
#include "look/Look.h"
#include "look/Scale.h"
#include "screens/art/Artwork.h"
#include "screens/help/HelpScreen.h"
#include "screens/pricelists/SettingsFields.h"
#include "screens/widgets/EntryField.h"
#include "screens/widgets/GradientPanel.h"
#include "screens/widgets/HighlightFrame.h"
#include "screens/widgets/PaintedPicture.h"
#include "screens/widgets/PlainLabel.h"
#include "screens/widgets/TicketPreview.h"
#include "services/AppContext.h"
#include "services/TicketTransport.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace brisella {

namespace {

constexpr QSize kScreenSize(960, 640);
constexpr qreal kHeaderHeight = 56;
constexpr int kNameMaxLength = 24;
constexpr int kHostMaxLength = 253;
constexpr int kPortMaxLength = 5;
constexpr int kPathMaxLength = 255;
constexpr int kQueueMaxLength = 127;
// Used by shownPrinter when the port text cannot be read, so the preview still has a port.
// typedPrinter refuses such a port instead.
constexpr quint16 kDefaultPort = 9100;

// The choices in the order of their combos.
constexpr std::array<PrinterTransport, 4> kTransports = {PrinterTransport::None, PrinterTransport::Network,
                                                         PrinterTransport::Device, PrinterTransport::Queue};
constexpr std::array<int, 3> kColumns = {kTicketColumnsNarrow, kTicketColumnsRegular, kTicketColumnsSmallFont};
constexpr std::array<TicketCodePage, 2> kCodePages = {TicketCodePage::Windows1252, TicketCodePage::Pc858};

// The objectName suffix of a printer's fields: the department's number, or "Conto".
QString suffixOf(int index)
{
    // Department page 0 gives the suffix "1", and the bill page gives "Conto".
    return index == PrintersScreen::kBillPage ? QStringLiteral("Conto") : QString::number(index + 1);
}

EntryField *textField(QWidget *parent, const QString &objectName, const QString &accessibleName, int maxLength)
{
    EntryField *field = settingsTextField(parent, objectName, accessibleName, maxLength);
    // The highlight frame's name is "eff" plus the object name without its first three characters:
    // "txtPorta1" gives "effPorta1".
    new HighlightFrame(QStringLiteral("eff") + objectName.mid(3), field, 4);
    return field;
}

QComboBox *choice(QWidget *parent, const QString &objectName, const QString &accessibleName, const QStringList &items)
{
    auto *combo = new QComboBox(parent);
    combo->setObjectName(objectName);
    combo->setAccessibleName(accessibleName);
    combo->addItems(items);
    combo->setFont(look::roleFont(look::FontRole::Body));
    look::setTouchTarget(combo);
    return combo;
}

QCheckBox *toggle(QWidget *parent, const QString &objectName, const QString &text, const QString &accessibleName)
{
    auto *box = new QCheckBox(text, parent);
    box->setObjectName(objectName);
    box->setAccessibleName(accessibleName);
    box->setFont(look::roleFont(look::FontRole::Body));
    look::setTouchTarget(box);
    return box;
}

QPushButton *command(QWidget *parent, const QString &objectName, const QString &text, int designWidth)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(objectName);
    look::setDesignMinimumSize(button, QSize(designWidth, look::kSmallCommandHeight));
    look::setTouchTarget(button);
    return button;
}

// A value that is not in the array gives index 0, so an unknown stored value shows as the first
// choice.
template <typename Value, std::size_t Size>
int indexOf(const std::array<Value, Size> &values, const Value &value)
{
    const auto found = std::find(values.begin(), values.end(), value);
    return found == values.end() ? 0 : static_cast<int>(found - values.begin());
}

// The index is clamped: -1 (no current item) gives the first value, and an index past the end
// gives the last.
template <typename Value, std::size_t Size>
Value valueAt(const std::array<Value, Size> &values, int index)
{
    return values[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(Size) - 1))];
}

} // namespace

PrintersScreen::PrintersScreen(AppContext &context, QWidget *owner)
    : ModalScreen(QStringLiteral("frmStampanti"), QStringLiteral(" Stampanti"), kScreenSize, owner), m_context(context)
{
    GradientPanel *panel = makeCard(QStringLiteral("panStampanti"), this, look::kCardRadius);

    m_tabs = new QTabWidget(panel);
    m_tabs->setObjectName(QStringLiteral("tabStampanti"));
    m_tabs->setAccessibleName(QStringLiteral("Stampanti"));
    m_tabs->setFont(look::roleFont(look::FontRole::Body));
    // Pages are added as the departments from 0, then the bill page, then the courses page.
    // kBillPage and kCoursesPage are used as tab indices, so they must equal these positions.
    // Department tabs have no text until a name is loaded or typed.
    for (int i = 0; i < kDepartmentCount; ++i)
        m_tabs->addTab(makePrinterPage(i), QString());
    m_tabs->addTab(makePrinterPage(kBillPage), QStringLiteral("Conto (questa cassa)"));
    m_tabs->setTabToolTip(kBillPage, QStringLiteral("Stampante del conto (questa cassa)"));
    // makeCoursesPage connects to the department name fields, so it must run after the department
    // pages have been made.
    m_tabs->addTab(makeCoursesPage(), QStringLiteral("Portate"));
    m_tabs->setTabToolTip(kCoursesPage, QStringLiteral("A quale reparto va ogni portata"));

    // The preview beside the pages: as wide as the widest paper, the ticket scrolled when long.
    auto *previewCard = makeCard(QStringLiteral("panAnteprima"), panel, look::kInsetRadius, look::veilWhite());
    m_lblAnteprima = settingsCaption(previewCard, QStringLiteral("lblAnteprima"), QStringLiteral("Anteprima"));
    m_preview = new TicketPreview(QStringLiteral("prvScontrino"), previewCard);
    m_preview->setFocusPolicy(Qt::StrongFocus);
    auto *previewLayout = new QVBoxLayout(previewCard);
    look::setDesignSpacing(previewLayout, 4, QMargins(8, 6, 8, 8));
    previewLayout->addWidget(m_lblAnteprima);
    previewLayout->addWidget(m_preview, 1);
    look::setDesignMinimumSize(previewCard, QSize(330, -1));

    auto *body = new QHBoxLayout;
    look::setDesignSpacing(body, look::kGap);
    body->addWidget(m_tabs, 1);
    body->addWidget(previewCard);

    m_lblStato = settingsNote(panel, QStringLiteral("lblStato"), QString());
    auto *inside = new QVBoxLayout(panel);
    look::setDesignSpacing(inside, look::kGap, QMargins(12, 8, 12, 8));
    inside->addLayout(body, 1);
    inside->addWidget(m_lblStato);
    inside->addWidget(makeCommands());

    auto *screen = new QVBoxLayout(this);
    look::setDesignSpacing(screen, 6, QMargins(look::kScreenMargin, 8, look::kScreenMargin, look::kScreenMargin));
    screen->addWidget(makeHeader());
    screen->addWidget(panel, 1);

    setTabOrders();
    // Changing tab updates the commands. The preview follows only onto printer pages; on the
    // courses page it keeps the last printer shown.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this] {
        updateCommands();
        if (currentPrinter() >= 0)
            showPreview(currentPrinter());
    });
}

QWidget *PrintersScreen::makeHeader()
{
    const QString headerWords = QStringLiteral("STAMPANTI");
    auto *imgIntestazione = new PaintedPicture(
        QStringLiteral("imgIntestazione"), headerWords,
        [headerWords](QPainter &p, const QRectF &r) {
            art::paintListHeader(p, r, headerWords, QStringLiteral("\U0001F5A8"), look::tanTint(),
                                 QStringLiteral("\U0001F9FE"), look::paleBlue());
        },
        this);
    imgIntestazione->setDesignSize(
        art::listHeaderSize(headerWords, kScreenSize.width() - 2 * look::kScreenMargin, kHeaderHeight));
    imgIntestazione->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return imgIntestazione;
}

QWidget *PrintersScreen::makePrinterPage(int index)
{
    // m_printers is indexed by page index, with the bill printer at kBillPage.
    PrinterFields &fields = m_printers[static_cast<std::size_t>(index)];
    const QString suffix = suffixOf(index);
    const bool bill = index == kBillPage;
    fields.page = new QWidget;
    fields.page->setObjectName(QStringLiteral("pagStampante") + suffix);
    auto *form = new QGridLayout(fields.page);
    look::setDesignSpacing(form, look::kGap, QMargins(10, 10, 10, 10));
    int row = 0;

    if (bill) {
        fields.name =
            textField(fields.page, QStringLiteral("txtNomeCassa"), QStringLiteral("Nome della cassa"), kNameMaxLength);
        form->addWidget(
            settingsCaption(fields.page, QStringLiteral("lblNomeCassa"), QStringLiteral("Nome della cassa:")), row, 0);
        form->addWidget(fields.name, row++, 1, 1, 3);
    } else {
        fields.name = textField(fields.page, QStringLiteral("txtNome") + suffix,
                                QStringLiteral("Nome del reparto %1").arg(index + 1), kNameMaxLength);
        form->addWidget(
            settingsCaption(fields.page, QStringLiteral("lblNome") + suffix, QStringLiteral("Nome del reparto:")), row,
            0);
        form->addWidget(fields.name, row++, 1, 1, 3);
        // The tab shows the department name as it is typed, trimmed.
        connect(fields.name, &QLineEdit::textChanged, this,
                [this, index](const QString &text) { m_tabs->setTabText(index, trimBlanks(text)); });
    }
    // The connection rows come right after the name row. row is passed by reference and comes back
    // past them.
    addConnectionRows(fields, suffix, form, row);

    fields.columns = choice(
        fields.page, QStringLiteral("cboColonne") + suffix, QStringLiteral("Larghezza della carta"),
        {QStringLiteral("32 – 58 mm"), QStringLiteral("42 – 80 mm"), QStringLiteral("48 – 80 mm carattere piccolo")});
    fields.codePage =
        choice(fields.page, QStringLiteral("cboCodifica") + suffix, QStringLiteral("Codifica dei caratteri"),
               {QStringLiteral("Windows-1252"), QStringLiteral("PC858")});
    form->addWidget(settingsCaption(fields.page, QStringLiteral("lblColonne") + suffix, QStringLiteral("Colonne:")),
                    row, 0);
    form->addWidget(fields.columns, row++, 1, 1, 3);
    form->addWidget(settingsCaption(fields.page, QStringLiteral("lblCodifica") + suffix, QStringLiteral("Codifica:")),
                    row, 0);
    form->addWidget(fields.codePage, row++, 1, 1, 3);

    fields.cut = toggle(fields.page, QStringLiteral("chkTaglio") + suffix, QStringLiteral("Taglio della carta"),
                        QStringLiteral("Taglio della carta alla fine dello scontrino"));
    fields.drawer = toggle(fields.page, QStringLiteral("chkCassetto") + suffix, QStringLiteral("Apertura del cassetto"),
                           QStringLiteral("Apertura del cassetto del denaro"));
    // As wide as their words, so that a tap anywhere on them toggles them.
    form->addWidget(fields.cut, row++, 1, 1, 3, Qt::AlignLeft);
    form->addWidget(fields.drawer, row++, 1, 1, 3, Qt::AlignLeft);
    form->addWidget(
        settingsNote(fields.page, QStringLiteral("lblNota") + suffix,
                     bill ? QStringLiteral("La stampante del conto appartiene a questa cassa; le altre casse hanno "
                                           "la propria. Con Nessuna il conto si stampa su foglio A4.")
                          : QStringLiteral("La stampante del reparto vale per tutte le casse. Con Nessuna il "
                                           "reparto riceve la comanda con WhatsApp.")),
        row++, 0, 1, 4);
    form->setRowStretch(row, 1);
    form->setColumnStretch(1, 1);

    // A change to the connection, paper width or code page re-shows the connection rows. The
    // preview is redrawn only when this page is the current one.
    for (QComboBox *combo : {fields.transport, fields.columns, fields.codePage})
        connect(combo, &QComboBox::currentIndexChanged, this, [this, index] {
            showTransportRows(m_printers[static_cast<std::size_t>(index)]);
            if (currentPrinter() == index)
                showPreview(index);
        });
    // Cutting changes the preview, but the drawer toggle does not, so only cut is connected.
    connect(fields.cut, &QCheckBox::toggled, this, [this, index] {
        if (currentPrinter() == index)
            showPreview(index);
    });
    // The connection fields already exist at this point, because addConnectionRows ran above.
    for (EntryField *field : {fields.name, fields.host, fields.port, fields.device, fields.queue})
        connect(field, &EntryField::insertionRefused, this,
                [this](const QString &message) { m_context.messages.warning(message); });
    return fields.page;
}

void PrintersScreen::addConnectionRows(PrinterFields &fields, const QString &suffix, QGridLayout *form, int &row)
{
    QWidget *page = fields.page;
    fields.transport =
        choice(page, QStringLiteral("cboTrasporto") + suffix, QStringLiteral("Collegamento della stampante"),
               {QStringLiteral("Nessuna"), QStringLiteral("Rete"), QStringLiteral("USB (dispositivo)"),
                QStringLiteral("Coda di stampa")});
    form->addWidget(settingsCaption(page, QStringLiteral("lblTrasporto") + suffix, QStringLiteral("Collegamento:")),
                    row, 0);
    form->addWidget(fields.transport, row++, 1, 1, 3);

    // One row for whichever the connection needs; the others are hidden, their values kept.
    fields.host = textField(page, QStringLiteral("txtIndirizzo") + suffix,
                            QStringLiteral("Indirizzo di rete della stampante"), kHostMaxLength);
    fields.host->setPlaceholderText(QStringLiteral("192.168.1.50"));
    fields.port = textField(page, QStringLiteral("txtPorta") + suffix, QStringLiteral("Porta di rete della stampante"),
                            kPortMaxLength);
    look::setDesignMinimumSize(fields.port, QSize(80, look::kFieldHeight));
    QLabel *hostLabel = settingsCaption(page, QStringLiteral("lblIndirizzo") + suffix, QStringLiteral("Indirizzo:"));
    QLabel *portLabel = settingsCaption(page, QStringLiteral("lblPorta") + suffix, QStringLiteral("Porta:"));
    form->addWidget(hostLabel, row, 0);
    form->addWidget(fields.host, row, 1);
    form->addWidget(portLabel, row, 2);
    form->addWidget(fields.port, row++, 3);
    // These groups are what showTransportRows shows and hides together.
    fields.networkRow = {hostLabel, fields.host, portLabel, fields.port};

    fields.device = textField(page, QStringLiteral("txtDispositivo") + suffix,
                              QStringLiteral("Dispositivo della stampante USB"), kPathMaxLength);
    fields.device->setPlaceholderText(QStringLiteral("/dev/usb/lp0"));
    QLabel *deviceLabel =
        settingsCaption(page, QStringLiteral("lblDispositivo") + suffix, QStringLiteral("Dispositivo:"));
    form->addWidget(deviceLabel, row, 0);
    form->addWidget(fields.device, row++, 1, 1, 3);
    fields.deviceRow = {deviceLabel, fields.device};

    fields.queue = textField(page, QStringLiteral("txtCoda") + suffix, QStringLiteral("Nome della coda di stampa"),
                             kQueueMaxLength);
    QLabel *queueLabel = settingsCaption(page, QStringLiteral("lblCoda") + suffix, QStringLiteral("Coda di stampa:"));
    form->addWidget(queueLabel, row, 0);
    form->addWidget(fields.queue, row++, 1, 1, 3);
    fields.queueRow = {queueLabel, fields.queue};
}

QWidget *PrintersScreen::makeCoursesPage()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("pagPortate"));
    auto *form = new QGridLayout(page);
    look::setDesignSpacing(form, look::kGap, QMargins(10, 10, 10, 10));
    form->addWidget(
        settingsNote(page, QStringLiteral("lblNotaPortate"),
                     QStringLiteral("Ogni portata va alla stampante del reparto scelto, o con WhatsApp se il "
                                    "reparto non ha stampante.")),
        0, 0, 1, 4);
    const auto categories = courseCategories();
    // Courses are laid out in two columns of label–combo pairs, filled down then across. For
    // example, if kRows were 4, course 5 would go to grid row 2, column 2, with its combo in
    // column 3.
    constexpr int kRows = kCourseCount / 2;
    // The loop stops at whichever is shorter, the categories or the combos.
    for (std::size_t i = 0; i < categories.size() && i < m_courses.size(); ++i) {
        const CourseCategory &category = categories[i];
        QComboBox *combo =
            choice(page, QStringLiteral("cboPortata") + category.key,
                   QStringLiteral("Reparto della portata ") + category.key, {QString(), QString(), QString()});
        m_courses[i] = combo;
        const int row = 1 + static_cast<int>(i) % kRows;
        const int column = static_cast<int>(i) / kRows * 2;
        form->addWidget(settingsCaption(page, QStringLiteral("lblPortata") + category.key, category.key + u':'), row,
                        column);
        form->addWidget(combo, row, column + 1);
    }
    form->setColumnStretch(1, 1);
    form->setColumnStretch(3, 1);
    form->setRowStretch(kRows + 1, 1);
    // The combos name the departments as they are called now.
    for (int d = 0; d < kDepartmentCount; ++d)
        connect(m_printers[static_cast<std::size_t>(d)].name, &QLineEdit::textChanged, this,
                [this, d](const QString &text) {
                    for (QComboBox *combo : m_courses)
                        combo->setItemText(d, trimBlanks(text));
                });
    return page;
}

QWidget *PrintersScreen::makeCommands()
{
    auto *row = new QWidget;
    row->setObjectName(QStringLiteral("panComandi"));
    auto *cmdGuida = command(row, QStringLiteral("cmdGuida"), QStringLiteral("Guida"), 100);
    m_cmdProva = command(row, QStringLiteral("cmdProva"), QStringLiteral("Stampa di prova"), 160);
    m_cmdAnteprima = command(row, QStringLiteral("cmdAnteprima"), QStringLiteral("Anteprima"), 120);
    auto *cmdSalva = command(row, QStringLiteral("cmdSalva"), QStringLiteral("Salva"), 110);
    auto *cmdChiudi = command(row, QStringLiteral("cmdChiudi"), QStringLiteral("Chiudi"), 110);
    m_cmdProva->setToolTip(QStringLiteral("Stampa uno scontrino di prova sulla stampante della scheda scelta"));
    m_cmdAnteprima->setToolTip(QStringLiteral("Mostra lo scontrino di prova come uscirà sulla carta"));
    auto *commands = new QHBoxLayout(row);
    look::setDesignSpacing(commands, look::kGap);
    commands->addWidget(cmdGuida);
    commands->addStretch(1);
    commands->addWidget(m_cmdProva);
    commands->addWidget(m_cmdAnteprima);
    commands->addWidget(cmdSalva);
    commands->addWidget(cmdChiudi);
    connect(cmdGuida, &QPushButton::clicked, this, &PrintersScreen::cmdGuidaClick);
    connect(m_cmdProva, &QPushButton::clicked, this, &PrintersScreen::cmdProvaClick);
    connect(m_cmdAnteprima, &QPushButton::clicked, this, &PrintersScreen::cmdAnteprimaClick);
    connect(cmdSalva, &QPushButton::clicked, this, &PrintersScreen::cmdSalvaClick);
    connect(cmdChiudi, &QPushButton::clicked, this, &PrintersScreen::cmdChiudiClick);
    return row;
}

void PrintersScreen::setTabOrders()
{
    // Within a page, Tab and Enter go down its fields as they are drawn; the page's tab comes first.
    for (const PrinterFields &fields : m_printers) {
        // Hidden connection fields stay in the chain. Tab skips them because they are hidden, and
        // Enter in an EntryField moves to the next widget in the chain.
        const QList<QWidget *> order{fields.name,  fields.transport, fields.host,     fields.port, fields.device,
                                     fields.queue, fields.columns,   fields.codePage, fields.cut,  fields.drawer};
        for (qsizetype i = 0; i + 1 < order.size(); ++i) {
            setTabOrder(order[i], order[i + 1]);
            if (auto *field = qobject_cast<EntryField *>(order[i]))
                field->setNextOnEnter(order[i + 1]);
        }
    }
    for (std::size_t i = 0; i + 1 < m_courses.size(); ++i)
        setTabOrder(m_courses[i], m_courses[i + 1]);
}

void PrintersScreen::showTransportRows(const PrinterFields &fields)
{
    // With no connection, all three rows are hidden.
    const PrinterTransport transport = valueAt(kTransports, fields.transport->currentIndex());
    for (QWidget *widget : fields.networkRow)
        widget->setVisible(transport == PrinterTransport::Network);
    for (QWidget *widget : fields.deviceRow)
        widget->setVisible(transport == PrinterTransport::Device);
    for (QWidget *widget : fields.queueRow)
        widget->setVisible(transport == PrinterTransport::Queue);
}

void PrintersScreen::showEvent(QShowEvent *event)
{
    // Each opening is a new screen, so this runs once and the files are always read afresh.
    if (!m_loaded) {
        m_loaded = true;
        load();
        // The first department's name takes focus, matching the first tab shown.
        m_printers.front().name->setFocus(Qt::OtherFocusReason);
    }
    ModalScreen::showEvent(event);
}

void PrintersScreen::load()
{
    const KitchenPrintersRead kitchen = readKitchenPrinters(m_context.programFolder);
    const TillPrintersRead till = readTillPrinters(m_context.userConfigFolder);
    for (int i = 0; i < kDepartmentCount; ++i) {
        const Department &department = kitchen.printers.departments[static_cast<std::size_t>(i)];
        PrinterFields &fields = m_printers[static_cast<std::size_t>(i)];
        fields.name->replaceText(department.name);
        m_tabs->setTabText(i, department.name);
        showPrinter(fields, department.printer);
    }
    for (std::size_t i = 0; i < m_courses.size(); ++i)
        m_courses[i]->setCurrentIndex(kitchen.printers.departmentOfCourse[i]);
    m_printers[kBillPage].name->replaceText(till.printers.tillName);
    showPrinter(m_printers[kBillPage], till.printers.bill);

    // The snapshot is taken after every field is filled, so filling them does not count as a
    // change.
    m_loadedTexts = shownTexts();
    // A damaged value shows as its default: the owner is told which, and leaving without a
    // save asks, so that it is put right rather than left for a ticket to stumble on.
    m_damaged = !kitchen.fault.isEmpty() || !till.fault.isEmpty();
    for (const QString &fault : {kitchen.fault, till.fault}) {
        if (!fault.isEmpty())
            m_context.messages.plain(fault);
    }
    updateCommands();
    // Tabs start on the first department, so its preview is shown.
    showPreview(0);
}

void PrintersScreen::showPrinter(PrinterFields &fields, const PrinterSetup &printer)
{
    // All fields are filled whatever the connection, so values for other connections are kept too.
    fields.transport->setCurrentIndex(indexOf(kTransports, printer.transport));
    fields.host->replaceText(printer.host);
    fields.port->replaceText(QString::number(printer.port));
    fields.device->replaceText(printer.device);
    fields.queue->replaceText(printer.queue);
    fields.columns->setCurrentIndex(indexOf(kColumns, printer.options.columns));
    fields.codePage->setCurrentIndex(indexOf(kCodePages, printer.options.codePage));
    fields.cut->setChecked(printer.options.cut);
    fields.drawer->setChecked(printer.options.drawer);
    showTransportRows(fields);
}

// Reads the fields without checking them, trimming the text. It feeds the preview and the
// snapshot-independent parts of typedPrinter.
PrinterSetup PrintersScreen::shownPrinter(const PrinterFields &fields) const
{
    PrinterSetup printer;
    printer.transport = valueAt(kTransports, fields.transport->currentIndex());
    printer.host = trimBlanks(fields.host->text());
    printer.port = readPrinterPort(fields.port->text()).value_or(kDefaultPort);
    printer.device = trimBlanks(fields.device->text());
    printer.queue = trimBlanks(fields.queue->text());
    printer.options.columns = valueAt(kColumns, fields.columns->currentIndex());
    printer.options.codePage = valueAt(kCodePages, fields.codePage->currentIndex());
    printer.options.cut = fields.cut->isChecked();
    printer.options.drawer = fields.drawer->isChecked();
    return printer;
}

QString PrintersScreen::printerName(int index) const
{
    if (index == kBillPage)
        return QStringLiteral("Conto");
    return trimBlanks(m_printers[static_cast<std::size_t>(index)].name->text());
}

QString PrintersScreen::whose(int index) const
{
    if (index == kBillPage)
        return QStringLiteral("stampante del conto");
    return QStringLiteral("stampante di ") + printerName(index);
}

// Switches to the page at fault before warning, so the focused field is visible when the message
// closes.
bool PrintersScreen::refuse(int page, QWidget *field, const QString &message)
{
    m_tabs->setCurrentIndex(page);
    m_context.messages.warning(message);
    field->setFocus(Qt::OtherFocusReason);
    return false;
}

// The name is checked first on every page, the bill page included. After that, only the field the
// chosen connection uses is checked, and None needs nothing more.
std::optional<PrinterSetup> PrintersScreen::typedPrinter(int index)
{
    const PrinterFields &fields = m_printers[static_cast<std::size_t>(index)];
    const QString nameFault = printerNameFault(fields.name->text());
    if (!nameFault.isEmpty()) {
        const QString what =
            index == kBillPage ? QStringLiteral("la cassa") : QStringLiteral("il reparto %1").arg(index + 1);
        refuse(index, fields.name, QStringLiteral("Attenzione: %1: %2.").arg(what, nameFault));
        return std::nullopt;
    }
    PrinterSetup printer = shownPrinter(fields);
    const auto fault = [this, index](QWidget *field, const QString &text) -> std::optional<PrinterSetup> {
        refuse(index, field, QStringLiteral("Attenzione: la %1: %2.").arg(whose(index), text));
        return std::nullopt;
    };
    switch (printer.transport) {
    case PrinterTransport::Network:
        if (const QString text = printerHostFault(printer.host); !text.isEmpty())
            return fault(fields.host, text);
        // shownPrinter has already put in the default port for unreadable text. Here the port is
        // read again, and unreadable text is refused rather than saved as the default.
        if (const std::optional<quint16> port = readPrinterPort(fields.port->text()))
            printer.port = *port;
        else {
            refuse(index, fields.port, kPortMessage.arg(whose(index)));
            return std::nullopt;
        }
        break;
    case PrinterTransport::Device:
        if (const QString text = printerDeviceFault(printer.device); !text.isEmpty())
            return fault(fields.device, text);
        break;
    case PrinterTransport::Queue:
        if (const QString text = printerQueueFault(printer.queue); !text.isEmpty())
            return fault(fields.queue, text);
        break;
    case PrinterTransport::None:
        break;
    }
    return printer;
}

std::optional<KitchenPrinters> PrintersScreen::typedKitchenPrinters()
{
    // Starts from the defaults, so any part not set below keeps its default value.
    KitchenPrinters printers = KitchenPrinters::defaults();
    for (int i = 0; i < kDepartmentCount; ++i) {
        const std::optional<PrinterSetup> printer = typedPrinter(i);
        if (!printer)
            return std::nullopt;
        Department &department = printers.departments[static_cast<std::size_t>(i)];
        department.name = printerName(i);
        department.printer = *printer;
        // Each name is compared case-insensitively with the earlier departments only. "Cucina"
        // after "cucina" is refused at the second one, with that page shown.
        for (int j = 0; j < i; ++j) {
            if (printers.departments[static_cast<std::size_t>(j)].name.compare(department.name, Qt::CaseInsensitive)
                == 0) {
                refuse(i, m_printers[static_cast<std::size_t>(i)].name,
                       QStringLiteral("Attenzione: due reparti si chiamano \"%1\": i nomi dei reparti devono essere "
                                      "diversi.")
                           .arg(department.name));
                return std::nullopt;
            }
        }
    }
    // Course indices are clamped into the department range; a combo with no selection (-1) becomes
    // department 0.
    for (std::size_t i = 0; i < m_courses.size(); ++i)
        printers.departmentOfCourse[i] = std::clamp(m_courses[i]->currentIndex(), 0, kDepartmentCount - 1);
    return printers;
}

std::optional<TillPrinters> PrintersScreen::typedTillPrinters()
{
    const std::optional<PrinterSetup> printer = typedPrinter(kBillPage);
    if (!printer)
        return std::nullopt;
    return TillPrinters{*printer, trimBlanks(m_printers[kBillPage].name->text())};
}

// Builds a flat list in a fixed order for each page (five trimmed texts, three combo indices, then
// cut and drawer as two digits such as "10"), then the course indices. Because texts are trimmed,
// adding or removing blanks is not a change.
QStringList PrintersScreen::shownTexts() const
{
    QStringList texts;
    for (const PrinterFields &fields : m_printers) {
        for (const EntryField *field : {fields.name, fields.host, fields.port, fields.device, fields.queue})
            texts.append(trimBlanks(field->text()));
        for (const QComboBox *combo : {fields.transport, fields.columns, fields.codePage})
            texts.append(QString::number(combo->currentIndex()));
        texts.append(QString::number(int(fields.cut->isChecked())) + QString::number(int(fields.drawer->isChecked())));
    }
    for (const QComboBox *combo : m_courses)
        texts.append(QString::number(combo->currentIndex()));
    return texts;
}

bool PrintersScreen::hasChanges() const
{
    // A file that was read damaged counts as a change until saved, so leaving without saving asks.
    return m_damaged || shownTexts() != m_loadedTexts;
}

bool PrintersScreen::save()
{
    // The kitchen pages are checked before the bill page, and both before anything is written.
    const std::optional<KitchenPrinters> kitchen = typedKitchenPrinters();
    if (!kitchen)
        return false;
    const std::optional<TillPrinters> till = typedTillPrinters();
    if (!till)
        return false;
    // The kitchen file is written first. If it fails, the till file is not written. If only the
    // till file fails, the kitchen file stays written while the snapshot is kept, so the screen
    // still reports changes.
    for (const QString &error : {storeKitchenPrinters(m_context.programFolder, *kitchen),
                                 storeTillPrinters(m_context.userConfigFolder, *till)}) {
        if (!error.isEmpty()) {
            m_context.messages.plain(error);
            return false;
        }
    }
    // After a successful save, the shown values become the new snapshot and the damage flag is
    // cleared.
    m_loadedTexts = shownTexts();
    m_damaged = false;
    m_lblStato->setText(kSavedText);
    return true;
}

void PrintersScreen::cmdSalvaClick()
{
    save();
}

bool PrintersScreen::mayClose()
{
    // The save callback lets the user save while leaving. The screen closes only if
    // mayLeaveChanges allows it.
    return mayLeaveChanges(m_context.messages, hasChanges(), kUnsavedQuestion, [this] { return save(); });
}

void PrintersScreen::cmdChiudiClick()
{
    if (mayClose())
        reject();
}

int PrintersScreen::currentPrinter() const
{
    // Tabs 0 through kBillPage are printers; any other tab, such as the courses page, gives -1.
    const int page = m_tabs->currentIndex();
    return page >= 0 && page <= kBillPage ? page : -1;
}

void PrintersScreen::updateCommands()
{
    const bool printerPage = currentPrinter() >= 0;
    // Only one test print may be in flight; the preview stays available while a test is sending.
    m_cmdProva->setEnabled(printerPage && !m_sending);
    m_cmdAnteprima->setEnabled(printerPage);
}

void PrintersScreen::showPreview(int index)
{
    // The preview uses the shown values without checks, so it can show a page that would still be
    // refused on saving.
    const PrinterSetup printer = shownPrinter(m_printers[static_cast<std::size_t>(index)]);
    m_preview->setTicket(
        printerTestTicket(printerName(index), printer.options.columns, ticketCodePageName(printer.options.codePage)),
        printer.options);
    m_lblAnteprima->setText(
        QStringLiteral("Anteprima: %1, %2 colonne").arg(printerName(index)).arg(printer.options.columns));
}

void PrintersScreen::cmdAnteprimaClick()
{
    const int index = currentPrinter();
    if (index < 0)
        return;
    showPreview(index);
    m_preview->setFocus(Qt::OtherFocusReason);
}

void PrintersScreen::cmdProvaClick()
{
    // In order: there must be a printer page and no test already sending, the page must pass
    // typedPrinter's checks, a connection must be chosen, and a ticket service must exist.
    const int index = currentPrinter();
    if (index < 0 || m_sending)
        return;
    const std::optional<PrinterSetup> printer = typedPrinter(index);
    if (!printer)
        return;
    if (!printer->isSet()) {
        refuse(index, m_printers[static_cast<std::size_t>(index)].transport, kNoPrinterMessage.arg(whose(index)));
        return;
    }
    if (!m_context.tickets) {
        m_context.messages.warning(kNoTransportMessage);
        return;
    }
    const QString name = printerName(index);
    const Ticket ticket =
        printerTestTicket(name, printer->options.columns, ticketCodePageName(printer->options.codePage));
    const QString who = whose(index);
    const QString place = printer->place();
    // m_sending is set before sending, and the commands are updated so the test button greys out
    // at once. The callback clears it and re-enables the button whatever the outcome.
    m_sending = index;
    updateCommands();
    m_lblStato->setText(QStringLiteral("Stampa di prova in corso sulla %1 (%2)...").arg(who, place));
    // The screen stays live while the ticket goes out; the answer comes within the time-out.
    m_context.tickets->send(*printer, encodeTicket(ticket, printer->options), this,
                            [this, who, place](const TicketDelivery &delivery) {
                                m_sending.reset();
                                updateCommands();
                                m_lblStato->clear();
                                if (delivery.delivered)
                                    m_context.messages.information(kDeliveredMessage.arg(who, place));
                                else
                                    m_context.messages.warning(kFailedMessage.arg(who, place, delivery.reason));
                            });
}

void PrintersScreen::cmdGuidaClick()
{
    showHelpTopic(m_context, this, printersHelpTopic());
}

} // namespace brisella
