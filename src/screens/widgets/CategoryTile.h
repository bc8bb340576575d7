#pragma once

#include <QWidget>

namespace brisella {

struct CourseCategory;
class PictureButton;

// A category's photo (btn<Cat>) with its label strip (cmd<Cat>) underneath. Either part
// activates the tile; the photo is the tile's one Tab stop and one accessible button.
class CategoryTile : public QWidget
{
    Q_OBJECT
public:
    // designSize: the least size of the tile, in design pixels; it grows with its layout.
    CategoryTile(const CourseCategory &category, QSize designSize, QWidget *parent);

    PictureButton *photo() const { return m_photo; }
    PictureButton *label() const { return m_label; }
    const CourseCategory &category() const { return m_category; }

Q_SIGNALS:
    void activated();

private:
    const CourseCategory &m_category;
    PictureButton *m_photo;
    PictureButton *m_label;
};

} // namespace brisella
