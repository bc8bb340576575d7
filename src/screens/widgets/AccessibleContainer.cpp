/*
 * Hides chosen child widgets from screen readers without touching the widgets themselves. hidePart
 * marks a child with a dynamic property and, on its first call, installs a factory. The factory
 * gives an AccessibleContainer to any widget that has a marked direct child. hidePart also drops
 * an interface the parent already had, so the factory is asked for it again. childCount, child and
 * indexOfChild all rebuild the same filtered list, shownChildren, on every call.
 */
#include "screens/widgets/AccessibleContainer.h"

#include <QAccessible>
#include <QVariant>
#include <QWidget>

namespace brisella {

namespace {

const char *const kHiddenPart = "brisellaHiddenPart";

// Only direct children are checked, so a marked grandchild does not turn this widget into a
// container.
bool holdsHiddenPart(const QWidget *widget)
{
    for (const QObject *child : widget->children()) {
        if (child->property(kHiddenPart).toBool())
            return true;
    }
    return false;
}

// Asked for the object's own class only: a class Qt knows keeps Qt's interface.
QAccessibleInterface *containerFactory(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType() || className != QLatin1String(object->metaObject()->className()))
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    // A widget with no marked child gets nullptr here, so Qt falls back to its own interface for
    // it.
    return holdsHiddenPart(widget) ? new AccessibleContainer(widget) : nullptr;
}

} // namespace

AccessibleContainer::AccessibleContainer(QWidget *widget) : QAccessibleWidget(widget)
{}

QWidgetList AccessibleContainer::shownChildren() const
{
    QWidgetList shown;
    // The list is rebuilt on each call, so counts and indexes follow the children as they are now,
    // in child order, with windows and marked parts left out.
    for (QObject *child : widget()->children()) {
        auto *childWidget = qobject_cast<QWidget *>(child);
        if (childWidget && !childWidget->isWindow() && !childWidget->property(kHiddenPart).toBool())
            shown.append(childWidget);
    }
    return shown;
}

int AccessibleContainer::childCount() const
{
    return static_cast<int>(shownChildren().size());
}

QAccessibleInterface *AccessibleContainer::child(int index) const
{
    const QWidgetList shown = shownChildren();
    if (index < 0 || index >= shown.size())
        return nullptr;
    return QAccessible::queryAccessibleInterface(shown.at(index));
}

int AccessibleContainer::indexOfChild(const QAccessibleInterface *child) const
{
    if (!child)
        return -1;
    // A widget that is not in the shown list, or an interface whose object is not a widget, gives
    // -1.
    return static_cast<int>(shownChildren().indexOf(qobject_cast<QWidget *>(child->object())));
}

void AccessibleContainer::hidePart(QWidget *part)
{
    // The factory is installed once per process, on the first hidePart call, so nothing is
    // registered until some part is hidden.
    static const bool installed = [] {
        QAccessible::installFactory(&containerFactory);
        return true;
    }();
    Q_UNUSED(installed);
    part->setProperty(kHiddenPart, true);
    QWidget *parent = part->parentWidget();
    if (!parent)
        return;
    // An interface made for the parent before it held the part would list it still.
    QAccessibleInterface *known = QAccessible::queryAccessibleInterface(parent);
    // An existing AccessibleContainer already filters its children live, so only an interface of
    // another class is dropped.
    if (known && !dynamic_cast<AccessibleContainer *>(known))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(known));
}

} // namespace brisella
