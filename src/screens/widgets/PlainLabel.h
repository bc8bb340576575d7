#pragma once

#include <QString>

class QFont;
class QLabel;
class QWidget;

namespace brisella {

// A label of plain text (never read as rich text, whatever a file name or a list entry in
// it holds) in the given font.
QLabel *makeLabel(const QString &objectName, const QString &text, const QFont &font, QWidget *parent);

// The hidden label `lblMemory` in which a screen keeps a word of its state where the
// documents look for it (a menu's destination, the archive's last action).
QLabel *addMemoryLabel(QWidget *parent, const QString &text = QString());

} // namespace brisella
