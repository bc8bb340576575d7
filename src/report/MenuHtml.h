#pragma once

#include "core/SafeFile.h"
#include "report/MenuContent.h"

#include <QByteArray>
#include <QString>

// The customers' menu as a web page for the restaurant's site: one self-contained HTML file
// in UTF-8, its style inline, nothing fetched from elsewhere, every text of the lists escaped.
// It says what the printed menu says: the heading, the cover charge, the courses with their
// dishes, prices and allergens, and the legend.
namespace brisella {

QByteArray menuHtml(const MenuContent &content);

// Writes the page at path, whole or not at all (the previous file is kept on a failure).
FileWriteResult saveMenuHtml(const QString &path, const MenuContent &content);

} // namespace brisella
