/*
 * Builds the till's order screen in three steps: the "Chiudi" command, the category area, and the
 * order panel with its table field, line list and total field. Other screens fill the order
 * through importTable and importOrderLine. orderLines, table and totalText read the order back.
 * Each imported line puts "---" back into the total field. Closing by any route asks the registry
 * for the launcher.
 */
#include "OrderScreen.h"

#include "AppContext.h"
#include "Artwork.h"
#include "LauncherScreen.h"
#include "Look.h"
#include "OrderLine.h"
#include "ScreenRegistry.h"
#include "widgets/PictureButton.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace brisella {

namespace {
// Shown in the read-only total field at creation and again after every imported line, so the field
// never keeps a figure that was written before a line was added.
const QString kStaleTotal = QStringLiteral("---");
}

OrderScreen::OrderScreen(AppContext &context, ScreenRegistry &registry)
    : MaximisedScreen(QStringLiteral("frmOrdinazioni"), QStringLiteral(" Brisella - Ordinazioni alla Cassa")),
      m_context(context), m_registry(registry)
{
    buildCommands();
    buildCategories();
    buildOrderPanel();
}

void OrderScreen::buildCommands()
{
    auto *cmdChiudi = new PictureButton(QStringLiteral("cmdChiudi"), QStringLiteral("Chiudi"),
                                        [](QPainter &p, const QRectF &r) {
                                            art::paintCaptionedIcon(p, r, art::Icon::Back, QStringLiteral("Chiudi"));
                                        },
                                        container());
    cmdChiudi->setGeometry(904, 612, 88, 88);
    connect(cmdChiudi, &PictureButton::clicked, this, &OrderScreen::cmdChiudiClick);
}

void OrderScreen::buildCategories() {}

void OrderScreen::buildOrderPanel()
{
    m_txtTavolo = new QLineEdit(container());
    m_txtTavolo->setObjectName(QStringLiteral("txtTavolo"));
    // The field takes at most 50 characters. The table import screen cuts a longer name with
    // Left(..., kTableNameMaxLength) before it calls importTable.
    m_txtTavolo->setMaxLength(50);
    m_txtTavolo->setGeometry(560, 100, 300, 30);
    m_lstRecords = new QListWidget(container());
    m_lstRecords->setObjectName(QStringLiteral("lstRecords"));
    m_lstRecords->setGeometry(430, 150, 570, 380);
    m_txtTotale = new QLineEdit(kStaleTotal, container());
    m_txtTotale->setObjectName(QStringLiteral("txtTotale"));
    // Read-only, so the cashier cannot type a total; only code writes this field.
    m_txtTotale->setReadOnly(true);
    m_txtTotale->setGeometry(800, 550, 200, 30);
}

void OrderScreen::importOrderLine(const QString &orderLine)
{
    auto *item = new QListWidgetItem(orderLine);
    // Each imported line gets its own fixed-pitch font and black text, so characters of successive
    // lines fall in the same columns.
    item->setFont(look::courierNew(12));
    item->setForeground(Qt::black);
    m_lstRecords->addItem(item);
    m_txtTotale->setText(kStaleTotal);
}

void OrderScreen::importTable(const QString &table)
{
    m_txtTavolo->setText(table);
}

QStringList OrderScreen::orderLines() const
{
    QStringList lines;
    // Rows are read from row 0 down, so the result follows the list as the cashier sees it, top to
    // bottom.
    lines.reserve(m_lstRecords->count());
    for (int row = 0; row < m_lstRecords->count(); ++row)
        lines.append(m_lstRecords->item(row)->text());
    return lines;
}

QString OrderScreen::table() const { return m_txtTavolo->text(); }
QString OrderScreen::totalText() const { return m_txtTotale->text(); }

void OrderScreen::cmdSalvaClick() {}
void OrderScreen::cmdStampaClick() {}
void OrderScreen::cmdInviaClick() {}
void OrderScreen::btnEliminaClick() {}
void OrderScreen::btnTotaleClick() {}
void OrderScreen::impTavoloClick() {}
void OrderScreen::openCourseImport(const CourseCategory &) {}
void OrderScreen::setHint(QWidget *, const QString &) {}

void OrderScreen::cmdChiudiClick()
{
    close();
}

void OrderScreen::showEvent(QShowEvent *event)
{
    MaximisedScreen::showEvent(event);
}

bool OrderScreen::eventFilter(QObject *watched, QEvent *event)
{
    return MaximisedScreen::eventFilter(watched, event);
}

void OrderScreen::closeEvent(QCloseEvent *event)
{
    // Whichever route closed the screen, the launcher comes next; accept() then lets the window
    // close.
    m_registry.showScreen(m_registry.frmAvvio());
    event->accept();
}

} // namespace brisella
