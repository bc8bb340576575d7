#include "screens/orders/OrderScreen.h"

#include "core/BillLines.h"
#include "core/BillSettings.h"
#include "screens/frame/StatusHints.h"
#include "screens/orders/CoverPersonsField.h"
#include "screens/orders/OrderLinesModel.h"
#include "screens/widgets/PictureButton.h"
#include "services/AppContext.h"

#include <QSpinBox>

#include <algorithm>

// The order screen's "Coperti": the persons at the table, kept in the order as its ordinary
// Coperto line at the cover charge of the bill's settings.
namespace brisella {

namespace {

QString chargeableHint(const Money &charge)
{
    return QStringLiteral("Numero delle persone al tavolo: la comanda riceve la voce Coperto, %1 euro a persona.")
        .arg(charge.text());
}

const QString kNoChargeHint =
    QStringLiteral("Il coperto non è impostato: per addebitarlo, indicarne l'importo a persona in Impostazioni del "
                   "conto, nell'app Menu Portate.");

} // namespace

QWidget *OrderScreen::buildCoversField(QWidget *panel)
{
    m_txtCoperti = new CoverPersonsField(panel);
    connect(m_txtCoperti, &CoverPersonsField::personsChanged, this, &OrderScreen::txtCopertiChange);
    // The field shows the order's own persons however its lines came: picked, deleted, or
    // read back from the archive.
    connect(m_lines, &QAbstractItemModel::rowsInserted, this, &OrderScreen::showCoverPersons);
    connect(m_lines, &QAbstractItemModel::rowsRemoved, this, &OrderScreen::showCoverPersons);
    connect(m_lines, &QAbstractItemModel::modelReset, this, &OrderScreen::showCoverPersons);
    return m_txtCoperti;
}

void OrderScreen::readCoverCharge()
{
    // Read for each new order, so a charge the owner changes holds from the next order on.
    QString error;
    const std::optional<BillSettings> settings = readBillSettings(m_context.programFolder, error);
    m_coverCharge = settings ? settings->coverCharge : Money();
    m_coverSettingsProblem = error;
    const bool chargeable = !m_coverCharge.isZero();
    const QString hint = chargeable ? chargeableHint(m_coverCharge) : error.isEmpty() ? kNoChargeHint : error;
    m_txtCoperti->setChargeable(chargeable, hint);
    setHint(m_txtCoperti, hint);
    setHint(m_txtCoperti->spinBox(), hint);
    setHint(m_txtCoperti->minus(), hint);
    setHint(m_txtCoperti->plus(), hint);
    showCoverPersons();
}

void OrderScreen::showCoverPersons()
{
    m_txtCoperti->showPersons(static_cast<int>(std::min<qint64>(coverPersons(m_lines->lines()), kMaxCoverPersons)));
}

void OrderScreen::txtCopertiChange(int persons)
{
    Order changed = order();
    if (m_coverCharge.isZero() || !setCoverLine(changed, persons, m_coverCharge)) {
        showCoverPersons();
        return;
    }
    applyOrderLines(changed.lines);
    showCoverPersons();
}

void OrderScreen::applyOrderLines(const OrderLines &lines)
{
    // Every line that stays keeps its row in the kitchen's bookkeeping: a line the wanted
    // list no longer holds further on goes, a wanted line the list lacks comes in.
    int row = 0;
    qsizetype wanted = 0;
    while (row < m_lines->rowCount() || wanted < lines.size()) {
        if (row < m_lines->rowCount() && wanted < lines.size() && m_lines->line(row) == lines[wanted]) {
            ++row;
            ++wanted;
        } else if (row < m_lines->rowCount()
                   && std::find(lines.cbegin() + wanted, lines.cend(), m_lines->line(row)) == lines.cend()) {
            removeOrderLine(row);
        } else {
            insertOrderLine(row, lines[wanted]);
            ++row;
            ++wanted;
        }
    }
}

} // namespace brisella
