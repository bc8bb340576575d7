/*
 * Keeps the full text apart from the text on show and shows it elided in the middle to fit the
 * label's width. setFullText stores the text and elide rebuilds the shown text from it after each
 * resize, font change or style change. The size hints are worked out from the full text, so a
 * layout can shrink the label to a few letters.
 */
#include "screens/widgets/ElidedLabel.h"

#include <QEvent>

namespace brisella {

ElidedLabel::ElidedLabel(const QString &objectName, const QString &text, QWidget *parent) : QLabel(parent)
{
    setObjectName(objectName);
    setTextFormat(Qt::PlainText);
    setFullText(text);
}

void ElidedLabel::setFullText(const QString &text)
{
    m_fullText = text;
    setToolTip(text);
    setAccessibleName(text);
    elide();
    updateGeometry();
}

QSize ElidedLabel::sizeHint() const
{
    // The whole text where there is room for it, whatever part of it shows now.
    const QMargins m = contentsMargins();
    // The full text's advance plus margins is the width at which elide leaves the text whole.
    return {fontMetrics().horizontalAdvance(m_fullText) + 2 * margin() + m.left() + m.right() + 1,
            QLabel::sizeHint().height()};
}

QSize ElidedLabel::minimumSizeHint() const
{
    // Never less than a few letters around the ellipsis.
    const QMargins m = contentsMargins();
    const int least = fontMetrics().horizontalAdvance(QStringLiteral("/\u2026/"));
    // qMin keeps a short text's minimum from exceeding its own hint.
    return {qMin(least, sizeHint().width()) + 2 * margin() + m.left() + m.right(), QLabel::minimumSizeHint().height()};
}

void ElidedLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    elide();
}

void ElidedLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        elide();
}

void ElidedLabel::elide()
{
    const int room = contentsRect().width();
    // Before the first layout the width can be zero or less, so the whole text is shown, and the
    // next resize elides it.
    setText(room > 0 ? fontMetrics().elidedText(m_fullText, Qt::ElideMiddle, room) : m_fullText);
}

} // namespace brisella
