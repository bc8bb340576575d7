#pragma once

#include "ModalScreen.h"

namespace brisella {

struct AppContext;
class TextLink;

// frmInfo: who to write to for information, with a link that starts an e-mail to the maker.
class InfoScreen : public ModalScreen
{
    Q_OBJECT
public:
    static constexpr QSize kClientSize{473, 579};

    InfoScreen(AppContext &context, QWidget *owner);

public Q_SLOTS:
    void lnkWebClick();
    void btnChiudiClick();

private:
    AppContext &m_context;
    TextLink *m_lnkWeb = nullptr;
};

} // namespace brisella
