/*
 * Builds the form parts the settings screens share: captions in the emphasis font, notes in the
 * small font that wrap to their width, and text fields set to take only storable characters, in
 * the entry font.
 */
#include "screens/pricelists/SettingsFields.h"

#include "look/Look.h"
#include "look/Scale.h"
#include "screens/widgets/EntryField.h"
#include "screens/widgets/PlainLabel.h"

#include <QLabel>

namespace brisella {

QLabel *settingsCaption(QWidget *parent, const QString &objectName, const QString &text)
{
    return makeLabel(objectName, text, look::roleFont(look::FontRole::Emphasis), parent);
}

QLabel *settingsNote(QWidget *parent, const QString &objectName, const QString &text)
{
    QLabel *label = makeLabel(objectName, text, look::roleFont(look::FontRole::Small), parent);
    label->setWordWrap(true);
    return label;
}

EntryField *settingsTextField(QWidget *parent, const QString &objectName, const QString &accessibleName, int maxLength)
{
    auto *field = new EntryField(objectName, maxLength, parent);
    field->setAccessibleName(accessibleName);
    field->setStorableOnly(true);
    field->setFont(look::roleFont(look::FontRole::Entry));
    // A width of -1 leaves the width free, so only the height gets the design's minimum.
    look::setDesignMinimumSize(field, QSize(-1, look::kFieldHeight));
    return field;
}

} // namespace brisella
