#include "screens/widgets/CategoryTile.h"

#include "core/CourseCategory.h"
#include "look/Look.h"
#include "screens/art/Artwork.h"
#include "screens/widgets/PictureButton.h"

namespace brisella {

CategoryTile::CategoryTile(const CourseCategory &category, QSize size, QWidget *parent)
    : QWidget(parent), m_category(category)
{
    setObjectName(QStringLiteral("tile") + category.key);
    resize(size);
    const int stripHeight = qMax(22, size.height() / 5);
    const QColor tint = art::categoryTint(category.key);
    const QString emoji = art::categoryEmoji(category.key);

    m_photo = new PictureButton(
        QStringLiteral("btn") + category.key, category.buttonLabel,
        [emoji, tint](QPainter &p, const QRectF &r) {
            art::paintPhoto(p, r, emoji, tint.lighter(112), tint.darker(112));
        },
        this);
    m_photo->setGeometry(0, 0, size.width(), size.height() - stripHeight - 2);

    const QString words = category.buttonLabel;
    const int pixelSize = qMin(15, stripHeight / 2 + 2);
    m_label = new PictureButton(
        QStringLiteral("cmd") + category.key, category.buttonLabel,
        [words, pixelSize](QPainter &p, const QRectF &r) {
            art::paintBanner(p, r, words, look::stripBlue(), pixelSize);
        },
        this);
    m_label->setGeometry(0, size.height() - stripHeight, size.width(), stripHeight);
    // One tile, one Tab stop: the keyboard reaches the tile through its photo, while the
    // strip stays a second place to click.
    m_label->setFocusPolicy(Qt::NoFocus);

    connect(m_photo, &PictureButton::clicked, this, &CategoryTile::activated);
    connect(m_label, &PictureButton::clicked, this, &CategoryTile::activated);
}

} // namespace brisella
