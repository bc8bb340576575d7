#include "screens/widgets/CategoryTile.h"

#include "core/CourseCategory.h"
#include "look/Look.h"
#include "look/Scale.h"
#include "screens/art/Artwork.h"
#include "screens/widgets/PictureButton.h"

#include <QVBoxLayout>

namespace brisella {

CategoryTile::CategoryTile(const CourseCategory &category, QSize designSize, QWidget *parent)
    : QWidget(parent), m_category(category)
{
    setObjectName(QStringLiteral("tile") + category.key);
    const int stripHeight = qMax(22, designSize.height() / 5);
    const QColor tint = art::categoryTint(category.key);
    const QString emoji = art::categoryEmoji(category.key);

    m_photo = new PictureButton(
        QStringLiteral("btn") + category.key, category.buttonLabel,
        [emoji, tint](QPainter &p, const QRectF &r) {
            art::paintPhoto(p, r, emoji, tint.lighter(112), tint.darker(112));
        },
        this);
    m_photo->setDesignSize(QSizeF(designSize.width(), designSize.height() - stripHeight - 2));
    m_photo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    const QString words = category.buttonLabel;
    const int pixelSize = qMin(15, stripHeight / 2 + 2);
    m_label = new PictureButton(
        QStringLiteral("cmd") + category.key, category.buttonLabel,
        [words, pixelSize](QPainter &p, const QRectF &r) {
            art::paintBanner(p, r, words, look::stripBlue(), pixelSize);
        },
        this);
    m_label->setDesignSize(art::bannerSize(words, pixelSize, stripHeight));
    m_label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // One tile, one command: the keyboard and screen readers reach the tile through its
    // photo, while the strip stays a second place to click.
    m_label->setPartOf(m_photo);

    // The tile as a whole is what a finger hits; its photo and strip are its parts.
    look::setTouchPart(m_photo);
    look::setTouchPart(m_label);
    look::setTouchTarget(this);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    auto *layout = new QVBoxLayout(this);
    look::setDesignSpacing(layout, 2);
    layout->addWidget(m_photo, 1);
    layout->addWidget(m_label);

    connect(m_photo, &PictureButton::clicked, this, &CategoryTile::activated);
}

} // namespace brisella
