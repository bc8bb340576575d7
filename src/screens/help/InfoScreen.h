#pragma once

#include "screens/help/LinkScreen.h"

namespace brisella {

// frmInfo: who to write to for information, with a link that starts an e-mail to the maker,
// and which folder the data files are in, with a link to the screen that chooses it.
class InfoScreen : public LinkScreen
{
    Q_OBJECT
public:
    static constexpr QSize kClientSize{473, 590};

    InfoScreen(AppContext &context, QWidget *owner);

protected:
    QString linkTarget() const override;
};

} // namespace brisella
