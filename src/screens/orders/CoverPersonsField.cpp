/*
 * Builds the order screen's covers row: a painted "Coperti" title, a minus picture, a spin box
 * ranged 0 to kMaxCoverPersons, and a plus picture. The two pictures go through step, which sets
 * the spin box, so clicked, typed and arrow-key changes all come out of its valueChanged and are
 * passed on as personsChanged. showPersons raises m_showing around its own setValue, so a number
 * the screen sets is not reported back. setChargeable enables or disables the three controls
 * together, and the signs paint faded while the number is disabled.
 */
#include "screens/orders/CoverPersonsField.h"

#include "core/BillLines.h"
#include "look/Look.h"
#include "look/Scale.h"
#include "screens/art/Artwork.h"
#include "screens/widgets/PaintedPicture.h"
#include "screens/widgets/PictureButton.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QSignalBlocker>
#include <QSpinBox>

namespace brisella {

namespace {

// In design pixels: the signs as tall as the table's field, the number wide enough for "99".
constexpr qreal kSignSide = 36;
constexpr int kNumberWidth = 56;
constexpr int kFieldHeight = 36;

} // namespace

CoverPersonsField::CoverPersonsField(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("grpCoperti"));
    const QString words = QStringLiteral("Coperti");
    auto *titCoperti = new PaintedPicture(
        QStringLiteral("titCoperti"), words,
        [words](QPainter &p, const QRectF &r) { art::paintTitle(p, r, words, 17, look::deepBlue()); }, this);
    titCoperti->setDesignSize(art::titleSize(words, 17));

    m_btnMenoCoperti = new PictureButton(
        QStringLiteral("btnMenoCoperti"), QStringLiteral("Un coperto in meno"),
        [this](QPainter &painter, const QRectF &area) { paintSign(painter, area, false); }, this);
    m_btnMenoCoperti->setDesignSize(QSizeF(kSignSide, kSignSide));
    m_btnPiuCoperti = new PictureButton(
        QStringLiteral("btnPiuCoperti"), QStringLiteral("Un coperto in più"),
        [this](QPainter &painter, const QRectF &area) { paintSign(painter, area, true); }, this);
    m_btnPiuCoperti->setDesignSize(QSizeF(kSignSide, kSignSide));

    m_txtCoperti = new QSpinBox(this);
    m_txtCoperti->setObjectName(QStringLiteral("txtCoperti"));
    m_txtCoperti->setAccessibleName(QStringLiteral("Coperti"));
    m_txtCoperti->setAccessibleDescription(
        QStringLiteral("Numero delle persone al tavolo, da 0 a %1").arg(kMaxCoverPersons));
    m_txtCoperti->setRange(0, kMaxCoverPersons);
    // The two signs beside it are the buttons; the arrows of the keyboard still step.
    m_txtCoperti->setButtonSymbols(QAbstractSpinBox::NoButtons);
    m_txtCoperti->setAlignment(Qt::AlignCenter);
    m_txtCoperti->setFont(look::roleFont(look::FontRole::OrderField));
    // With keyboard tracking off, a typed number is reported once when editing ends, so typing
    // "12" does not first report 1.
    m_txtCoperti->setKeyboardTracking(false);
    look::setDesignMinimumSize(m_txtCoperti, QSize(kNumberWidth, kFieldHeight));
    m_txtCoperti->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    auto *row = new QHBoxLayout(this);
    look::setDesignSpacing(row, 4);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(titCoperti);
    row->addWidget(m_btnMenoCoperti);
    row->addWidget(m_txtCoperti);
    row->addWidget(m_btnPiuCoperti);

    connect(m_btnMenoCoperti, &PictureButton::clicked, this, [this] { step(-1); });
    connect(m_btnPiuCoperti, &PictureButton::clicked, this, [this] { step(1); });
    connect(m_txtCoperti, &QSpinBox::valueChanged, this, [this](int persons) {
        // m_showing is true only inside showPersons, so only the cashier's changes reach the
        // screen.
        if (!m_showing)
            Q_EMIT personsChanged(persons);
    });
}

int CoverPersonsField::persons() const
{
    return m_txtCoperti->value();
}

void CoverPersonsField::showPersons(int persons)
{
    m_showing = true;
    // Setting the value the box already holds emits nothing, and a value outside the range is
    // clamped by the spin box.
    m_txtCoperti->setValue(persons);
    m_showing = false;
}

void CoverPersonsField::setChargeable(bool chargeable, const QString &hint)
{
    m_txtCoperti->setEnabled(chargeable);
    m_btnMenoCoperti->setEnabled(chargeable);
    m_btnPiuCoperti->setEnabled(chargeable);
    setToolTip(hint);
    m_txtCoperti->setToolTip(hint);
}

void CoverPersonsField::paintSign(QPainter &painter, const QRectF &area, bool plus) const
{
    // Faded while the number cannot change, as the number's own field is.
    if (!m_txtCoperti->isEnabled())
        painter.setOpacity(0.35);
    art::paintQuantitySign(painter, area, plus);
}

void CoverPersonsField::step(int by)
{
    // The spin box's own enabled state is the guard, so the signs cannot change a number that
    // setChargeable has locked. At 0, step(-1) asks for -1; the box stays at 0 and reports
    // nothing.
    if (!m_txtCoperti->isEnabled())
        return;
    // The spin box keeps the number within 0 to 99 and tells the change.
    m_txtCoperti->setValue(m_txtCoperti->value() + by);
}

} // namespace brisella
