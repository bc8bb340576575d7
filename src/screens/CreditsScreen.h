#pragma once

#include "ModalScreen.h"

namespace brisella {

struct AppContext;
class TextLink;

// frmSplash: the maker's credits and a link to the maker's web site. It opens centred on
// the launcher that asked for it.
class CreditsScreen : public ModalScreen
{
    Q_OBJECT
public:
    static constexpr QSize kClientSize{661, 467};

    CreditsScreen(AppContext &context, QWidget *owner);

    // "© <year> Brisella Software".
    static QString makerNotice(int year);

public Q_SLOTS:
    void lnkWebClick();
    void btnChiudiClick();

private:
    AppContext &m_context;
    TextLink *m_lnkWeb = nullptr;
};

} // namespace brisella
