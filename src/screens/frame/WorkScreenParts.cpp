#include "screens/frame/WorkScreenParts.h"

#include "look/Look.h"
#include "look/Scale.h"
#include "screens/art/Artwork.h"
#include "screens/widgets/GradientPanel.h"
#include "screens/widgets/PictureButton.h"
#include "screens/widgets/WordButton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace brisella {

namespace {

// The frame around a command picture's card, in design pixels.
constexpr int kCommandFrame = 4;

} // namespace

GradientPanel *addWorkPanel(QWidget *parent, const QString &objectName)
{
    return makeCard(objectName, parent, look::kPanelRadius, look::veilWhite());
}

QVBoxLayout *panelLayout(QWidget *panel)
{
    auto *layout = new QVBoxLayout(panel);
    look::setDesignSpacing(
        layout, look::kGap,
        QMargins(look::kPanelPadding, look::kPanelPadding, look::kPanelPadding, look::kPanelPadding));
    return layout;
}

StatusBar addStatusBar(QWidget *parent, const QString &firstText)
{
    auto *strip = new GradientPanel(QStringLiteral("shpInfo"), Qt::black, Qt::black, parent);
    auto *label = new QLabel(firstText, strip);
    label->setObjectName(QStringLiteral("panInfo"));
    label->setTextFormat(Qt::PlainText);
    label->setFont(look::roleFont(look::FontRole::Status));
    look::setRole(label, look::Role::OnStrip);
    // A hint longer than the strip must not widen the screen: the label may be narrower than
    // its words, which the status hints shorten to fit.
    label->setMinimumWidth(1);
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    look::setDesignMinimumSize(strip, QSize(-1, 32));
    strip->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto *layout = new QHBoxLayout(strip);
    look::setDesignSpacing(layout, 0, QMargins(12, 0, 12, 0));
    layout->addWidget(label);
    return {strip, label};
}

FramedCommand addFramedCommand(QWidget *parent, const QString &key, const QString &word, const QString &emoji,
                               qreal cardHeight)
{
    auto *frame = new GradientPanel(QStringLiteral("shp") + key, look::paleBlue(), look::lightBlue(), parent);
    frame->setRadius(look::kCardRadius);
    PictureButton::Painter painter;
    if (emoji.isEmpty())
        painter = [word](QPainter &p, const QRectF &r) { art::paintCaptionedIcon(p, r, art::Icon::Back, word); };
    else
        painter = [emoji, word](QPainter &p, const QRectF &r) { art::paintCaptionedEmoji(p, r, emoji, word); };
    auto *button = new PictureButton(QStringLiteral("cmd") + key, word, painter, frame);
    button->setDesignSize(art::captionedSize(word, cardHeight));
    auto *layout = new QHBoxLayout(frame);
    look::setDesignSpacing(layout, 0, QMargins(kCommandFrame, kCommandFrame, kCommandFrame, kCommandFrame));
    layout->addWidget(button);
    frame->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return {frame, button};
}

PictureButton *addTotalButton(QWidget *parent)
{
    return makeWordButton(QStringLiteral("btnTotale"), QString(), QStringLiteral("Calcola totale >>"),
                          primaryWordButton(16, look::kCommandHeight), parent);
}

QLineEdit *addTotalField(QWidget *parent)
{
    auto *total = new QLineEdit(kStaleTotal, parent);
    total->setObjectName(QStringLiteral("txtTotale"));
    total->setAccessibleName(QStringLiteral("Totale"));
    total->setFont(look::roleFont(look::FontRole::Total));
    total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    total->setReadOnly(true);
    total->setFocusPolicy(Qt::ClickFocus);
    // A role of the program's style sheet, which would override a palette colour.
    look::setRole(total, look::Role::Total);
    return total;
}

QPushButton *addCommandButton(QWidget *parent, const QString &objectName, const QString &words, QSize designSize)
{
    auto *button = new QPushButton(words, parent);
    button->setObjectName(objectName);
    // Its own font, the window's: under the program's style sheet a button keeps the font it
    // was polished with instead of following the window's.
    button->setFont(look::roleFont(look::FontRole::Body));
    look::setDesignMinimumSize(button, designSize);
    look::setTouchTarget(button);
    return button;
}

} // namespace brisella
