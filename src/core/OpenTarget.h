#pragma once

#include <QStringView>
#include <QUrl>

// What the operating system is asked to open. Callers hand over a web address, a
// "mailto:" address or a document path, sometimes enclosed in double quotes that only
// delimit the text; the quotes go, and a path becomes a file URL.
namespace brisella {

// A text with a scheme of two or more letters ("https:", "mailto:", "file:") is an
// address and is kept as written, percent-escapes included; anything else is a path.
// An empty text gives an invalid URL, which nothing opens.
QUrl openTargetUrl(QStringView target);

} // namespace brisella
