#pragma once

#include <functional>

class QWidget;

namespace brisella {

// Runs `work` once, at the turn of the event loop after `window` was first painted: what the
// window's first appearance does not need waits until the window is on the screen.
void runAfterFirstPaint(QWidget *window, std::function<void()> work);

} // namespace brisella
