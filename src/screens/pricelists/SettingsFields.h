#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace brisella {

class EntryField;

// The parts the settings screens of the price-list app build their forms from, so that the
// bill's settings and the printers' read alike.

// The caption beside a field.
QLabel *settingsCaption(QWidget *parent, const QString &objectName, const QString &text);
// A line of small words under a group of fields, wrapped to the room.
QLabel *settingsNote(QWidget *parent, const QString &objectName, const QString &text);
// A text field that refuses, as it arrives, a character the Windows-1252 files cannot hold.
EntryField *settingsTextField(QWidget *parent, const QString &objectName, const QString &accessibleName, int maxLength);

} // namespace brisella
