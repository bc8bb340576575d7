#pragma once

#include <QMargins>
#include <QSize>
#include <QSizeF>
#include <QtGlobal>

#include <functional>
#include <memory>

class QFont;
class QLayout;
class QWidget;

// How the screens grow and shrink with the display. Every screen is drawn in design pixels,
// the pixels of a 1016 x 713 desktop; a window then has a scale, and its fonts, the spacing of
// its layouts, its pictures and the design sizes of its controls are all multiplied by it. The
// maximised screens take the scale at which the design desktop fills them; the fixed dialogs
// take the display's scale once, as large as fits.
//
// Whatever the scale, what a finger must hit keeps a physical size: commands and tiles at
// least kTouchTargetMm square, list rows at least kTouchRowMm tall, at the display's physical
// resolution.
namespace brisella::look {

// A design size measured only when it is first asked for, then kept: measuring words loads
// their font, which a screen that is made at start-up but not yet shown need not pay for.
class MeasuredSize
{
public:
    explicit MeasuredSize(std::function<QSizeF()> measure);
    QSizeF value() const;
    operator QSizeF() const { return value(); }

private:
    struct State
    {
        std::function<QSizeF()> measure;
        QSizeF size;
        bool measured = false;
    };
    std::shared_ptr<State> m_state;
};

// The desktop every screen is drawn for.
inline constexpr QSize kDesignDesktop{1016, 713};

// Spacing, in design pixels.
inline constexpr int kGap = 8;           // between neighbouring controls
inline constexpr int kWideGap = 16;      // between groups of controls
inline constexpr int kPanelPadding = 10; // inside a panel, around what it holds
inline constexpr int kScreenMargin = 12; // around a screen's content

// Heights of controls by their role, in design pixels.
inline constexpr int kFieldHeight = 32;        // a field typed in, on the list editors and the dialogs
inline constexpr int kCommandHeight = 40;      // a push button of the dialogs, "Calcola totale"
inline constexpr int kSmallCommandHeight = 36; // a push button of a crowded row (the list editors)
inline constexpr int kLargeCommandHeight = 42; // a push button of the data folder's last row
inline constexpr int kWorkFieldHeight = 36;    // a field of the order screens, the takings' days
// The height of a captioned corner picture (Guida, Annulla) of a menu or a list screen.
inline constexpr qreal kCornerPictureSide = 88;

// Corner radii by what is rounded, in design pixels.
inline constexpr qreal kPanelRadius = 12; // a screen's white panels, the larger dialogs' card
inline constexpr qreal kCardRadius = 10;  // the card of the smaller dialogs, a command's frame
inline constexpr qreal kBandRadius = 9;   // a coloured band inside a card
inline constexpr qreal kInsetRadius = 8;  // a small card inside a band
inline constexpr qreal kTileRadius = 14;  // a launcher tile

// What a finger must be able to hit.
inline constexpr qreal kTouchTargetMm = 9.0;
inline constexpr qreal kTouchRowMm = 7.0;

// What an eye must be able to read at arm's length from the till: no words whose em (the
// font's size, about the height from an accent to the foot of a descender) is less than
// this, the body text of a tablet (14 dp).
inline constexpr qreal kLeastTextMm = 2.2;

// A screen never shrinks below this scale: under it, a maximised screen scrolls instead.
inline constexpr qreal kSmallestScale = 0.72;
inline constexpr qreal kLargestScale = 3.0;

// The largest scale, within the limits, at which `design` fits in `room`.
qreal fitScale(QSize room, QSize design);

// The scale of the window the widget is in: 1 until the window is scaled.
qreal scaleOf(const QWidget *widget);
int scaled(const QWidget *widget, qreal designPixels);
QSize scaled(const QWidget *widget, QSize designSize);

// Gives the window a new scale: the explicit fonts of the window and its children, the
// spacing and margins of their layouts and the design sizes below are recomputed from the
// values they were given in design pixels. Widgets added later are scaled at the next call.
void applyScale(QWidget *window, qreal scale);

// The font the widget was given in design pixels, before any scale.
QFont designFont(const QWidget *widget);

// A layout's spacing and margins in design pixels, kept at every scale.
void setDesignSpacing(QLayout *layout, int spacing, QMargins margins = {});

// Sizes in design pixels, kept at every scale. A negative part leaves that side free.
void setDesignMinimumSize(QWidget *widget, QSize designSize);
void setDesignFixedSize(QWidget *widget, QSize designSize);

// The physical resolution of the display the widget is on, in logical pixels per inch. The
// setting BRISELLA_DISPLAY_DPI (environment) corrects a display that reports a wrong one.
qreal physicalDpi(const QWidget *widget);
int millimetres(const QWidget *widget, qreal mm);
// The least side of a command or tile, and the least height of a list row, in pixels.
int touchTarget(const QWidget *widget);
int touchRow(const QWidget *widget);
// The least em of any words, in pixels, and the em of a font as the widget shows it.
qreal leastText(const QWidget *widget);
qreal textHeight(const QWidget *widget, const QFont &font);

// Marks a widget as one place for a finger: its minimum size is at least the touch target on
// both sides, at every scale and on every display. A widget that already says so through its
// own size hints is only marked. Parts of a larger target (a tile's photo and its strip) are
// marked as parts instead and need not be that large on their own.
enum class TouchRule { ByMinimumSize, ByHint };
void setTouchTarget(QWidget *widget, TouchRule rule = TouchRule::ByMinimumSize);
void setTouchPart(QWidget *widget);
bool isTouchTarget(const QWidget *widget);
bool isTouchPart(const QWidget *widget);

} // namespace brisella::look
