#pragma once

#include <QLabel>

namespace brisella {

// One line of text, a path most often, that never widens its screen: what does not fit is
// left out in the middle ("/home/anna/…/Cassa"), where a path is least telling, and the whole
// text is the tooltip and the accessible name.
class ElidedLabel : public QLabel
{
    Q_OBJECT
public:
    ElidedLabel(const QString &objectName, const QString &text, QWidget *parent);

    void setFullText(const QString &text);
    QString fullText() const { return m_fullText; }

    // A layout may give it the whole text's width, or as little as a few letters.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void elide();

    QString m_fullText;
};

} // namespace brisella
