#pragma once

// What a user would see wrong in a window's layout, whatever its exact pixel sizes: a
// control cut off by the panel or window it sits in, a window reaching past the display, two
// controls under one click, words cut off or shortened, a command, check box or scroll bar
// too small for a finger, list rows too low to hit, words too small to read, a scroll bar with
// nothing to scroll, or a window that needs more room than a small till screen has.

#include "look/Scale.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QListView>
#include <QListWidget>
#include <QRect>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QString>
#include <QStringList>
#include <QStyleOptionButton>
#include <QTextDocument>
#include <QTextEdit>
#include <QWidget>

#include <optional>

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

// The parts of a scroll area (viewport, scroll bars) are placed by the area itself and may
// reach beyond it on purpose; so may what a list or text view scrolls. The content of a
// screen's scrolling panel is laid out like any other and is checked.
inline bool insideScrollArea(const QWidget *widget, const QWidget *window)
{
    for (const QWidget *up = widget->parentWidget(); up && up != window; up = up->parentWidget()) {
        const auto *area = qobject_cast<const QAbstractScrollArea *>(up);
        if (!area)
            continue;
        const auto *panelArea = qobject_cast<const QScrollArea *>(up);
        if (panelArea && panelArea->widget() && panelArea->widget() != widget
            && panelArea->widget()->isAncestorOf(widget))
            continue;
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

// A command a finger presses: a button, or a label that acts as a link.
inline bool isCommand(const QWidget *widget)
{
    return qobject_cast<const QAbstractButton *>(widget) || widget->inherits("brisella::TextLink");
}

// Labels that shorten what does not fit on purpose (a long file path, a status hint), saying
// so in their tooltip or with an ellipsis, are left to their own rule.
inline bool mayShorten(const QWidget *widget)
{
    return widget->inherits("brisella::ElidedLabel") || widget->objectName() == QLatin1String("panInfo");
}

// Whether the label's words fit in it whole.
inline bool labelTextFits(const QLabel *label)
{
    const QString text = label->text();
    if (text.isEmpty() || label->pixmap().isNull() == false)
        return true;
    const QRect room =
        label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
    if (label->wordWrap() || Qt::mightBeRichText(text)) {
        // Let the label say how tall it must be at its width.
        return label->heightForWidth(label->width()) <= label->height() + 1;
    }
    const QFontMetrics metrics(label->font());
    const QRect needed = metrics.boundingRect(QRect(0, 0, 100000, 100000), Qt::AlignLeft | Qt::AlignTop, text);
    return needed.width() <= room.width() + 1 && needed.height() <= room.height() + 1;
}

// The height of the list's rows, or 0 when it shows none.
inline int rowHeight(const QAbstractItemView *view)
{
    if (!view->model() || view->model()->rowCount() == 0)
        return 0;
    return view->visualRect(view->model()->index(0, 0)).height();
}

// The font the widget shows its words in, or none when it shows no words of its own.
inline std::optional<QFont> wordsFont(const QWidget *widget)
{
    if (const auto *label = qobject_cast<const QLabel *>(widget)) {
        if (label->text().isEmpty() || !label->pixmap().isNull())
            return std::nullopt;
        return label->font();
    }
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget)) {
        if (button->text().isEmpty())
            return std::nullopt;
        return button->font();
    }
    if (const auto *view = qobject_cast<const QAbstractItemView *>(widget)) {
        // A list's rows may carry a font of their own.
        if (view->model() && view->model()->rowCount() > 0) {
            const QVariant own = view->model()->index(0, 0).data(Qt::FontRole);
            if (own.isValid())
                return own.value<QFont>();
        }
        return view->font();
    }
    if (qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QTextEdit *>(widget)
        || qobject_cast<const QComboBox *>(widget) || qobject_cast<const QAbstractSpinBox *>(widget))
        return widget->font();
    return std::nullopt;
}

// The scroll bars of the window's lists, text views and scrolling panels, where a finger must
// drag them: as wide as a command, and shown only when there is something to scroll.
inline void checkScrollBar(const QScrollBar *bar, int touch, QStringList &problems)
{
    if (!bar->isVisible())
        return;
    const QString which = bar->orientation() == Qt::Horizontal ? QStringLiteral("horizontal scroll bar of ")
                                                               : QStringLiteral("vertical scroll bar of ");
    const QWidget *area = bar->parentWidget() ? bar->parentWidget()->parentWidget() : nullptr;
    const QString owner = area ? describeWidget(area) : describeWidget(bar);
    const int thickness = bar->orientation() == Qt::Horizontal ? bar->height() : bar->width();
    if (thickness + 1 < touch)
        problems.append(QStringLiteral("the %1%2 is %3 px wide, less than a finger needs (%4 px)")
                            .arg(which, owner)
                            .arg(thickness)
                            .arg(touch));
    if (bar->orientation() == Qt::Horizontal && bar->maximum() == bar->minimum())
        problems.append(QStringLiteral("the %1%2 shows with nothing to scroll").arg(which, owner));
}

// The captions of a table's or tree's columns, each whole in its column.
inline void checkHeader(const QHeaderView *header, QStringList &problems)
{
    if (!header->isVisible() || !header->model())
        return;
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    const QFontMetrics metrics(header->font());
    for (int section = 0; section < header->count(); ++section) {
        if (header->isSectionHidden(section))
            continue;
        const QString caption = header->model()->headerData(section, header->orientation()).toString();
        int needs = metrics.horizontalAdvance(caption) + 2 * margin;
        if (header->isSortIndicatorShown() && header->sortIndicatorSection() == section)
            needs += header->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, header) + margin;
        if (header->orientation() == Qt::Horizontal && header->sectionSize(section) + 1 < needs)
            problems.append(QStringLiteral("the header of ") + describeWidget(header->parentWidget())
                            + QStringLiteral(" cuts the caption \"%1\" off: %2 px for %3")
                                  .arg(caption)
                                  .arg(header->sectionSize(section))
                                  .arg(needs));
    }
}

// Every problem of the window's layout as shown now, one line each; empty when there is none.
inline QStringList layoutProblems(QWidget *window, QSize smallScreen = kSmallTillScreen)
{
    QStringList problems;
    // A resizable window must fit the small screen at its least size. A fixed window is
    // scaled to the display it is on, so it need only fit that display (checked below).
    const QSize least = window->minimumSize();
    const bool fixedSize = least == window->maximumSize();
    if (!fixedSize && (least.width() > smallScreen.width() || least.height() > smallScreen.height()))
        problems.append(QStringLiteral("%1 needs at least %2x%3, more than a %4x%5 screen")
                            .arg(window->objectName())
                            .arg(least.width())
                            .arg(least.height())
                            .arg(smallScreen.width())
                            .arg(smallScreen.height()));
    if (const QScreen *screen = window->screen()) {
        if (!screen->geometry().contains(window->geometry()))
            problems.append(describeWidget(window) + QStringLiteral(" reaches past the display ")
                            + QStringLiteral("%1x%2").arg(screen->size().width()).arg(screen->size().height()));
    }

    const int touch = brisella::look::touchTarget(window);
    const int row = brisella::look::touchRow(window);
    const qreal leastText = brisella::look::leastText(window);
    QList<QWidget *> clickable;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (widget->isWindow() || !widget->isVisibleTo(window))
            continue;
        if (const auto *bar = qobject_cast<const QScrollBar *>(widget)) {
            checkScrollBar(bar, touch, problems);
            continue;
        }
        if (const auto *header = qobject_cast<const QHeaderView *>(widget))
            checkHeader(header, problems);
        if (const std::optional<QFont> font = wordsFont(widget)) {
            const qreal height = brisella::look::textHeight(widget, *font);
            if (height < leastText)
                problems.append(describeWidget(widget)
                                + QStringLiteral(" shows words %1 px high, less than %2 mm (%3 px)")
                                      .arg(height, 0, 'f', 1)
                                      .arg(brisella::look::kLeastTextMm)
                                      .arg(leastText, 0, 'f', 1));
        }
        // A screen's scrolling panel must not need to scroll on a display the screens are
        // made for.
        if (const auto *panelArea = qobject_cast<const QScrollArea *>(widget); panelArea && panelArea->widget()) {
            if (panelArea->verticalScrollBar()->isVisible() || panelArea->horizontalScrollBar()->isVisible())
                problems.append(describeWidget(widget) + QStringLiteral(" scrolls: its content needs ")
                                + QStringLiteral("%1x%2")
                                      .arg(panelArea->widget()->minimumSizeHint().width())
                                      .arg(panelArea->widget()->minimumSizeHint().height()));
        }
        if (insideScrollArea(widget, window))
            continue;
        const QWidget *parent = widget->parentWidget();
        const bool placedByArea =
            qobject_cast<const QAbstractScrollArea *>(parent->parentWidget())
            && parent == qobject_cast<const QAbstractScrollArea *>(parent->parentWidget())->viewport();
        if (!placedByArea && !parent->rect().contains(widget->geometry()))
            problems.append(describeWidget(widget) + QStringLiteral(" is cut off by ") + describeWidget(parent));
        if (takesClicks(widget))
            clickable.append(widget);

        if (const auto *label = qobject_cast<const QLabel *>(widget); label && !mayShorten(widget)) {
            if (!labelTextFits(label))
                problems.append(describeWidget(widget)
                                + QStringLiteral(" cuts its words off: \"%1\"").arg(label->text()));
        }
        if (qobject_cast<const QAbstractButton *>(widget) || widget->inherits("brisella::PaintedPicture")) {
            const QSize needs = widget->minimumSizeHint();
            if (widget->width() + 1 < needs.width() || widget->height() + 1 < needs.height())
                problems.append(describeWidget(widget)
                                + QStringLiteral(" is smaller than its words and picture need (%1x%2)")
                                      .arg(needs.width())
                                      .arg(needs.height()));
        }
        if (const auto *field = qobject_cast<const QLineEdit *>(widget)) {
            if (field->height() + 1 < field->minimumSizeHint().height())
                problems.append(describeWidget(widget) + QStringLiteral(" is too low for its text"));
        }
        if (const auto *box = qobject_cast<const QCheckBox *>(widget)) {
            // Only the part the style takes a tap in counts, not the room around it.
            QStyleOptionButton option;
            option.initFrom(box);
            option.text = box->text();
            option.icon = box->icon();
            option.iconSize = box->iconSize();
            const QRect hit = box->style()->subElementRect(QStyle::SE_CheckBoxClickRect, &option, box);
            if (hit.width() + 1 < touch || hit.height() + 1 < touch)
                problems.append(describeWidget(widget)
                                + QStringLiteral(" takes a tap only in %1x%2, less than a finger (%3 px)")
                                      .arg(hit.width())
                                      .arg(hit.height())
                                      .arg(touch));
        }
        if (brisella::look::isTouchTarget(widget)) {
            if (widget->width() + 1 < touch || widget->height() + 1 < touch)
                problems.append(describeWidget(widget)
                                + QStringLiteral(" is smaller than a finger (%1 px)").arg(touch));
        } else if (isCommand(widget) && !brisella::look::isTouchPart(widget)) {
            problems.append(describeWidget(widget) + QStringLiteral(" is a command not sized for a finger"));
        }
        if (const auto *view = qobject_cast<const QAbstractItemView *>(widget)) {
            const int height = rowHeight(view);
            if (height > 0 && height + 1 < row && qobject_cast<const QListView *>(view))
                problems.append(
                    describeWidget(widget)
                    + QStringLiteral(" has rows %1 px high, less than a finger needs (%2 px)").arg(height).arg(row));
        }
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
