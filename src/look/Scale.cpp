#include "look/Scale.h"

#include <QFont>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QVariant>
#include <QWidget>

#include <cmath>

namespace brisella::look {

namespace {

// The values a widget or layout was given in design pixels, kept beside it.
constexpr const char *kScaleProperty = "brisellaScale";
constexpr const char *kDesignFont = "brisellaDesignFont";
constexpr const char *kInheritsFont = "brisellaInheritsFont";
constexpr const char *kDesignSpacing = "brisellaDesignSpacing";
constexpr const char *kDesignMargins = "brisellaDesignMargins";
constexpr const char *kDesignMinimum = "brisellaDesignMinimum";
constexpr const char *kDesignMaximum = "brisellaDesignMaximum";
constexpr const char *kTouchTarget = "brisellaTouchTarget";
constexpr const char *kTouchPart = "brisellaTouchPart";
constexpr const char *kTouchByMinimum = "brisellaTouchByMinimum";

// What a display may sensibly report; anything outside is a display that does not know.
constexpr qreal kLeastBelievableDpi = 60.0;
constexpr qreal kMostBelievableDpi = 400.0;
constexpr qreal kFallbackDpi = 96.0;

int scaleValue(qreal scale, int designPixels)
{
    return designPixels < 0 ? designPixels : qRound(designPixels * scale);
}

QSize scaleSize(qreal scale, QSize design)
{
    return {scaleValue(scale, design.width()), scaleValue(scale, design.height())};
}

QFont scaleFont(QFont font, qreal scale)
{
    if (font.pixelSize() > 0)
        font.setPixelSize(qMax(1, qRound(font.pixelSize() * scale)));
    else if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * scale);
    return font;
}

void scaleLayout(QLayout *layout, qreal scale)
{
    // Spacing and margins written in design pixels are kept the first time the layout is met.
    if (!layout->property(kDesignSpacing).isValid())
        layout->setProperty(kDesignSpacing, layout->spacing());
    if (!layout->property(kDesignMargins).isValid()) {
        const QMargins m = layout->contentsMargins();
        layout->setProperty(kDesignMargins, QVariant::fromValue(QList<int>{m.left(), m.top(), m.right(), m.bottom()}));
    }
    const int spacing = layout->property(kDesignSpacing).toInt();
    if (spacing >= 0)
        layout->setSpacing(scaleValue(scale, spacing));
    const QList<int> m = layout->property(kDesignMargins).value<QList<int>>();
    if (m.size() == 4)
        layout->setContentsMargins(scaleValue(scale, m[0]), scaleValue(scale, m[1]), scaleValue(scale, m[2]),
                                   scaleValue(scale, m[3]));
}

// The font a widget shows at scale 1: the one code gave it, or else its parent's. Every widget
// then gets its scaled font set on it, as a style sheet stops fonts from passing down to
// the widgets it styles (buttons, fields, the labels of a role).
QFont designFontOf(QWidget *widget)
{
    const QVariant design = widget->property(kDesignFont);
    if (design.isValid())
        return design.value<QFont>();
    const bool inherits = widget->property(kInheritsFont).toBool() || !widget->testAttribute(Qt::WA_SetFont);
    if (inherits && !widget->isWindow() && widget->parentWidget()) {
        widget->setProperty(kInheritsFont, true);
        return designFontOf(widget->parentWidget());
    }
    widget->setProperty(kDesignFont, widget->font());
    return widget->font();
}

// The least size of a touch target: its design minimum, a finger, and what its own layout needs.
void applyTouchMinimum(QWidget *widget, qreal scale)
{
    if (!isTouchTarget(widget) || !widget->property(kTouchByMinimum).toBool())
        return;
    const QVariant minimum = widget->property(kDesignMinimum);
    QSize least = minimum.isValid() ? scaleSize(scale, minimum.toSize()) : QSize(0, 0);
    const int touch = touchTarget(widget);
    least = least.expandedTo(QSize(touch, touch));
    if (widget->layout())
        least = least.expandedTo(widget->layout()->totalMinimumSize());
    widget->setMinimumSize(least);
}

// Words shrink with their window only down to what can still be read on its display.
QFont readableFont(QFont font, const QWidget *widget)
{
    const qreal least = leastText(widget);
    if (textHeight(widget, font) >= least)
        return font;
    if (font.pixelSize() > 0)
        font.setPixelSize(qCeil(least));
    else
        font.setPointSizeF(least * 72.0 / widget->logicalDpiY());
    return font;
}

void scaleWidget(QWidget *widget, qreal scale)
{
    widget->setFont(readableFont(scaleFont(designFontOf(widget), scale), widget));
    const QVariant minimum = widget->property(kDesignMinimum);
    if (minimum.isValid())
        widget->setMinimumSize(scaleSize(scale, minimum.toSize()).expandedTo(QSize(0, 0)));
    applyTouchMinimum(widget, scale);
    const QVariant maximum = widget->property(kDesignMaximum);
    if (maximum.isValid()) {
        QSize most = scaleSize(scale, maximum.toSize());
        if (most.width() < 0)
            most.setWidth(QWIDGETSIZE_MAX);
        if (most.height() < 0)
            most.setHeight(QWIDGETSIZE_MAX);
        widget->setMaximumSize(most.expandedTo(widget->minimumSize()));
    }
    if (QLayout *layout = widget->layout())
        scaleLayout(layout, scale);
    widget->updateGeometry();
}

void scaleLayouts(QLayout *layout, qreal scale)
{
    scaleLayout(layout, scale);
    for (int i = 0; i < layout->count(); ++i) {
        if (QLayout *inner = layout->itemAt(i)->layout())
            scaleLayouts(inner, scale);
    }
}

} // namespace

MeasuredSize::MeasuredSize(std::function<QSizeF()> measure) : m_state(std::make_shared<State>())
{
    m_state->measure = std::move(measure);
}

QSizeF MeasuredSize::value() const
{
    if (!m_state->measured) {
        m_state->size = m_state->measure();
        m_state->measured = true;
        m_state->measure = nullptr;
    }
    return m_state->size;
}

qreal fitScale(QSize room, QSize design)
{
    if (design.isEmpty() || room.isEmpty())
        return 1.0;
    const qreal fit = qMin(qreal(room.width()) / design.width(), qreal(room.height()) / design.height());
    return qBound(kSmallestScale, fit, kLargestScale);
}

qreal scaleOf(const QWidget *widget)
{
    if (!widget)
        return 1.0;
    const QVariant scale = widget->window()->property(kScaleProperty);
    return scale.isValid() ? scale.toReal() : 1.0;
}

int scaled(const QWidget *widget, qreal designPixels)
{
    return qRound(designPixels * scaleOf(widget));
}

QSize scaled(const QWidget *widget, QSize designSize)
{
    return scaleSize(scaleOf(widget), designSize);
}

void applyScale(QWidget *window, qreal scale)
{
    window->setProperty(kScaleProperty, scale);
    scaleWidget(window, scale);
    const QList<QWidget *> children = window->findChildren<QWidget *>();
    for (QWidget *child : children) {
        // Another window (a message box, a modal screen) keeps its own scale.
        if (child->window() == window)
            scaleWidget(child, scale);
    }
    // Layouts nested in layouts have no widget of their own.
    for (QWidget *widget : children) {
        if (widget->window() == window && widget->layout())
            scaleLayouts(widget->layout(), scale);
    }
    if (window->layout())
        scaleLayouts(window->layout(), scale);
    // A touch target holding a layout needs what its parts need at the new scale, known only
    // now; so does any panel given a design minimum, which must not squeeze its parts (the
    // fingers' sizes, the readable words) when its window is short of room.
    for (QWidget *child : children) {
        if (child->window() != window)
            continue;
        applyTouchMinimum(child, scale);
        if (child->property(kDesignMinimum).isValid() && child->layout())
            child->setMinimumSize(child->minimumSize().expandedTo(child->layout()->totalMinimumSize()));
    }
    window->update();
}

QFont designFont(const QWidget *widget)
{
    const QVariant design = widget->property(kDesignFont);
    return design.isValid() ? design.value<QFont>() : widget->font();
}

void setDesignSpacing(QLayout *layout, int spacing, QMargins margins)
{
    layout->setProperty(kDesignSpacing, spacing);
    layout->setProperty(kDesignMargins, QVariant::fromValue(QList<int>{margins.left(), margins.top(), margins.right(),
                                                                       margins.bottom()}));
    const qreal scale = layout->parentWidget() ? scaleOf(layout->parentWidget()) : 1.0;
    scaleLayout(layout, scale);
}

void setDesignMinimumSize(QWidget *widget, QSize designSize)
{
    widget->setProperty(kDesignMinimum, designSize);
    scaleWidget(widget, scaleOf(widget));
}

void setDesignFixedSize(QWidget *widget, QSize designSize)
{
    widget->setProperty(kDesignMinimum, designSize);
    widget->setProperty(kDesignMaximum, designSize);
    scaleWidget(widget, scaleOf(widget));
}

qreal physicalDpi(const QWidget *widget)
{
    bool given = false;
    const qreal setting = qEnvironmentVariable("BRISELLA_DISPLAY_DPI").toDouble(&given);
    if (given && setting >= kLeastBelievableDpi && setting <= kMostBelievableDpi)
        return setting;
    const QScreen *screen = widget && widget->screen() ? widget->screen() : QGuiApplication::primaryScreen();
    const qreal reported = screen ? screen->physicalDotsPerInch() : 0.0;
    if (std::isfinite(reported) && reported >= kLeastBelievableDpi && reported <= kMostBelievableDpi)
        return reported;
    return kFallbackDpi;
}

int millimetres(const QWidget *widget, qreal mm)
{
    return qCeil(mm * physicalDpi(widget) / 25.4);
}

int touchTarget(const QWidget *widget)
{
    return millimetres(widget, kTouchTargetMm);
}

int touchRow(const QWidget *widget)
{
    return millimetres(widget, kTouchRowMm);
}

qreal leastText(const QWidget *widget)
{
    return kLeastTextMm * physicalDpi(widget) / 25.4;
}

qreal textHeight(const QWidget *widget, const QFont &font)
{
    if (font.pixelSize() > 0)
        return font.pixelSize();
    return font.pointSizeF() * widget->logicalDpiY() / 72.0;
}

void setTouchTarget(QWidget *widget, TouchRule rule)
{
    widget->setProperty(kTouchTarget, true);
    widget->setProperty(kTouchPart, false);
    widget->setProperty(kTouchByMinimum, rule == TouchRule::ByMinimumSize);
    applyTouchMinimum(widget, scaleOf(widget));
    widget->updateGeometry();
}

void setTouchPart(QWidget *widget)
{
    widget->setProperty(kTouchTarget, false);
    widget->setProperty(kTouchPart, true);
    widget->updateGeometry();
}

bool isTouchTarget(const QWidget *widget)
{
    return widget->property(kTouchTarget).toBool();
}

bool isTouchPart(const QWidget *widget)
{
    return widget->property(kTouchPart).toBool();
}

} // namespace brisella::look
