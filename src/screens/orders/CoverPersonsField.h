#pragma once

#include <QWidget>

class QPainter;
class QRectF;
class QSpinBox;

namespace brisella {

class PictureButton;

// The order screen's "Coperti": how many persons sit at the table, 0 to 99, with a minus and
// a plus for the finger and the number typed or stepped with the arrow keys. It only shows
// and takes the number; the screen keeps the order's Coperto line from it.
class CoverPersonsField : public QWidget
{
    Q_OBJECT
public:
    explicit CoverPersonsField(QWidget *parent);

    int persons() const;
    // Shows the persons of the order as it stands, without telling personsChanged.
    void showPersons(int persons);
    // Without a cover charge the number cannot be changed, yet still shows the persons of a
    // Coperto line the order has; the hint says why.
    void setChargeable(bool chargeable, const QString &hint);

    QSpinBox *spinBox() const { return m_txtCoperti; }
    PictureButton *minus() const { return m_btnMenoCoperti; }
    PictureButton *plus() const { return m_btnPiuCoperti; }

Q_SIGNALS:
    // The cashier changed the number: typed, stepped or with the two buttons.
    void personsChanged(int persons);

private:
    void step(int by);
    void paintSign(QPainter &painter, const QRectF &area, bool plus) const;

    QSpinBox *m_txtCoperti;
    PictureButton *m_btnMenoCoperti;
    PictureButton *m_btnPiuCoperti;
    bool m_showing = false;
};

} // namespace brisella
