/*
 * Creates the program's labels with the text format fixed to plain text, so markup characters show
 * exactly as written.
 */
#include "screens/widgets/PlainLabel.h"

#include <QLabel>

namespace brisella {

QLabel *makeLabel(const QString &objectName, const QString &text, const QFont &font, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(objectName);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    return label;
}

QLabel *addMemoryLabel(QWidget *parent, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QStringLiteral("lblMemory"));
    label->setTextFormat(Qt::PlainText);
    // The label starts hidden, and it keeps its text while hidden.
    label->hide();
    return label;
}

} // namespace brisella
