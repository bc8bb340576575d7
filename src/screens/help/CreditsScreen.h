#pragma once

#include "screens/help/LinkScreen.h"

namespace brisella {

// frmSplash: the maker's credits and a link to the maker's web site. It opens centred on
// the launcher that asked for it.
class CreditsScreen : public LinkScreen
{
    Q_OBJECT
public:
    static constexpr QSize kClientSize{661, 467};

    CreditsScreen(AppContext &context, QWidget *owner);

    // "© <year> Brisella Software".
    static QString makerNotice(int year);

protected:
    QString linkTarget() const override;
};

} // namespace brisella
