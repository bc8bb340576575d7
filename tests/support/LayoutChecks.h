#pragma once

// What a user would see wrong in a window's layout, whatever its exact pixel sizes: a
// control cut off by the panel or window it sits in, two controls under one click, or a
// window that needs more room than a small till screen has.

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

// The smallest screen a till may have.
inline constexpr QSize kSmallTillScreen{1024, 600};

inline QString describeWidget(const QWidget *widget)
{
    const QRect r = widget->geometry();
    return QStringLiteral("%1 %2 (%3,%4 %5x%6)")
        .arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName())
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height());
}

// The parts of a scroll area (viewport, scroll bars, the content it scrolls) are placed by the
// area itself and may reach beyond it on purpose.
inline bool insideScrollArea(const QWidget *widget, const QWidget *window)
{
    for (const QWidget *up = widget->parentWidget(); up && up != window; up = up->parentWidget()) {
        if (qobject_cast<const QAbstractScrollArea *>(up))
            return true;
    }
    return false;
}

// A widget that takes clicks: a button, or anything the mouse can give the focus to (fields,
// lists, links).
inline bool takesClicks(const QWidget *widget)
{
    return qobject_cast<const QAbstractButton *>(widget) || (widget->focusPolicy() & Qt::ClickFocus);
}

// Every problem of the window's layout as shown now, one line each; empty when there is none.
inline QStringList layoutProblems(QWidget *window, QSize smallScreen = kSmallTillScreen)
{
    QStringList problems;
    const QSize least = window->minimumSize();
    if (least.width() > smallScreen.width() || least.height() > smallScreen.height())
        problems.append(QStringLiteral("%1 needs at least %2x%3, more than a %4x%5 screen")
                            .arg(window->objectName())
                            .arg(least.width())
                            .arg(least.height())
                            .arg(smallScreen.width())
                            .arg(smallScreen.height()));

    QList<QWidget *> clickable;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (widget->isWindow() || !widget->isVisibleTo(window) || insideScrollArea(widget, window))
            continue;
        const QWidget *parent = widget->parentWidget();
        if (!parent->rect().contains(widget->geometry()))
            problems.append(describeWidget(widget) + QStringLiteral(" is cut off by ") + describeWidget(parent));
        if (takesClicks(widget))
            clickable.append(widget);
    }

    const auto onWindow = [window](const QWidget *widget) {
        return QRect(widget->mapTo(window, QPoint(0, 0)), widget->size());
    };
    for (qsizetype i = 0; i < clickable.size(); ++i) {
        for (qsizetype j = i + 1; j < clickable.size(); ++j) {
            const QWidget *a = clickable.at(i);
            const QWidget *b = clickable.at(j);
            // A control made of parts (a tile's photo and label) holds its parts.
            if (a->isAncestorOf(b) || b->isAncestorOf(a))
                continue;
            if (onWindow(a).intersects(onWindow(b)))
                problems.append(describeWidget(a) + QStringLiteral(" overlaps ") + describeWidget(b));
        }
    }
    return problems;
}
