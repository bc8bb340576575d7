#pragma once

#include <QAccessibleWidget>

namespace brisella {

// How a screen reader sees a widget that holds the second part of a command (a tile's
// label strip under its photo): its children without that part, so the command is met once,
// by its one name, instead of twice. Every other child stays as Qt shows it.
class AccessibleContainer : public QAccessibleWidget
{
public:
    explicit AccessibleContainer(QWidget *widget);

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;

    // Marks `part` as a second part left out of its parent's accessible children, and makes
    // the parent answer through this class from now on.
    static void hidePart(QWidget *part);

private:
    QWidgetList shownChildren() const;
};

} // namespace brisella
