/*
 * Builds word buttons: the two style helpers pair a fill and an ink colour from the program's
 * look, and makeWordButton wraps a painter lambda that draws the emoji and words in those colours
 * inside a PictureButton sized to fit them.
 */
#include "screens/widgets/WordButton.h"

#include "look/Look.h"
#include "screens/art/Artwork.h"
#include "screens/widgets/PictureButton.h"

namespace brisella {

WordButtonStyle primaryWordButton(int pixelSize, qreal height)
{
    return {look::steelBlue(), Qt::white, pixelSize, height};
}

WordButtonStyle plainWordButton(int pixelSize, qreal height)
{
    return {look::buttonGrey(), look::textDark(), pixelSize, height};
}

PictureButton *makeWordButton(const QString &objectName, const QString &emoji, const QString &words,
                              const WordButtonStyle &style, QWidget *parent, const QString &accessibleName)
{
    // The lambda captures emoji, words and style by value, so the button can still paint after the
    // caller's strings and style are gone.
    auto *button = new PictureButton(
        objectName, accessibleName.isEmpty() ? words : accessibleName,
        [emoji, words, style](QPainter &p, const QRectF &r) {
            art::paintWordButton(p, r, emoji, words, style.fill, style.ink, style.pixelSize);
        },
        parent);
    button->setDesignSize(art::wordButtonSize(emoji, words, style.pixelSize, style.height));
    return button;
}

} // namespace brisella
