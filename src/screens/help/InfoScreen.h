#pragma once

#include "screens/help/LinkScreen.h"

namespace brisella {

// frmInfo: who to write to for information, with a link that starts an e-mail to the maker.
class InfoScreen : public LinkScreen
{
    Q_OBJECT
public:
    static constexpr QSize kClientSize{473, 579};

    InfoScreen(AppContext &context, QWidget *owner);

protected:
    QString linkTarget() const override;
};

} // namespace brisella
