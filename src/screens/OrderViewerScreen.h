#pragma once

#include "ModalScreen.h"

namespace brisella {

struct AppContext;

// frmComanda_in_Lettura: one archived order, read-only. The archive browser creates a
// viewer per opening with the file's path and its heading (the file name without
// ".eur"), shows it modally and discards it when it closes. The file is read when the
// viewer is shown and is never written.
class OrderViewerScreen : public ModalScreen
{
    Q_OBJECT
public:
    OrderViewerScreen(AppContext &context, const QString &filePath, const QString &heading, QWidget *owner);

private:
    AppContext &m_context;
};

} // namespace brisella
