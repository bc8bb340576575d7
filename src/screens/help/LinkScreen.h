#pragma once

#include "screens/frame/ModalScreen.h"
#include "screens/widgets/PictureButton.h"

class QHBoxLayout;

namespace brisella {

struct AppContext;
class TextLink;

// A small screen that leads out of the program through one text link `lnkWeb` with its icon,
// and is left through its "Chiudi" button: the help, information and credits screens.
class LinkScreen : public ModalScreen
{
    Q_OBJECT
public:
    LinkScreen(const QString &objectName, const QString &caption, QSize clientSize, AppContext &context, QWidget *owner,
               Placement placement = Placement::CentredOnScreen);

public Q_SLOTS:
    // The link goes back to rest first, however it was reached, then its target goes to the
    // open service.
    void lnkWebClick();
    void btnChiudiClick();

protected:
    void escapePressed() override { btnChiudiClick(); }

    // What the link opens, as the open service takes it; empty when there is nothing that
    // may be opened, and then the user is told refusedLinkMessage() instead.
    virtual QString linkTarget() const = 0;
    virtual QString refusedLinkMessage() const { return {}; }

    // The link with its icon at the left, and the Chiudi button at the right, which takes the
    // focus: one row for the caller's layout. The icon shares the link's press, release and
    // click.
    QHBoxLayout *addLinkRow(QWidget *panel, const QString &iconName, const QString &iconWords,
                            PictureButton::Painter iconPainter, QSizeF iconDesignSize, const QString &text);

    AppContext &context() const { return m_context; }
    TextLink *link() const { return m_lnkWeb; }

private:
    AppContext &m_context;
    TextLink *m_lnkWeb = nullptr;
};

} // namespace brisella
