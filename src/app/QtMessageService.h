#pragma once

#include "services/MessageService.h"

namespace brisella {

// The production boxes: QMessageBox centred over the active window, blocking until dismissed.
// Button captions come from Qt's own Italian translation loaded at start-up.
class QtMessageService final : public MessageService
{
public:
    MessageAnswer show(MessageKind kind, const QString &text) override;
    int choose(const QString &text, const QStringList &buttons, int defaultButton) override;
};

} // namespace brisella
