#pragma once

#include "core/HelpTopics.h"
#include "core/SafeFile.h"

#include <QList>
#include <QString>
#include <QStringView>

class QIODevice;

// The user guide the help screen opens from the program folder: the help topics typeset as an
// A4 PDF with a title page, a table of contents and one section per topic.
namespace brisella {

inline constexpr QStringView kUserGuideTitle = QStringView(u"Brisella - Guida all'utilizzo del software");

// Writes the whole guide onto an open, writable device. The guide is typeset in memory first
// and handed over in one write, so false means that nothing or only part of it reached the
// device.
bool writeUserGuide(QIODevice &device, const QList<HelpTopic> &topics);

// Writes the guide as the file at path, replacing a previous one whole or not at all: a guide
// that cannot be written leaves the previous file as it was and no partial file beside it.
// The result says why when it was not written.
FileWriteResult writeUserGuide(const QString &path, const QList<HelpTopic> &topics);

} // namespace brisella
