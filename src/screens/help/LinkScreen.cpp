/*
 * Provides the base for small modal screens that lead out through one text link with an icon, and
 * close through a "Chiudi" button. A subclass calls addLinkRow once while it is being constructed.
 * That call creates m_lnkWeb, which link() and lnkWebClick both read, so neither may be used
 * before it. A click asks the subclass's linkTarget for a target. An empty target produces a
 * warning carrying refusedLinkMessage; any other target is handed to the context's opener.
 */
#include "screens/help/LinkScreen.h"

#include "look/Look.h"
#include "look/Scale.h"
#include "screens/widgets/TextLink.h"
#include "services/AppContext.h"
#include "services/MessageService.h"

#include <QBoxLayout>
#include <QPushButton>

namespace brisella {

namespace {

// The Chiudi button's least size, in design pixels.
constexpr QSize kCloseSize(120, 40);

} // namespace

LinkScreen::LinkScreen(const QString &objectName, const QString &caption, QSize clientSize, AppContext &context,
                       QWidget *owner, Placement placement)
    : ModalScreen(objectName, caption, clientSize, owner, placement), m_context(context)
{}

QHBoxLayout *LinkScreen::addLinkRow(QWidget *panel, const QString &iconName, const QString &iconWords,
                                    PictureButton::Painter iconPainter, QSizeF iconDesignSize, const QString &text)
{
    auto *icon = new PictureButton(iconName, iconWords, std::move(iconPainter), panel);
    icon->setDesignSize(iconDesignSize);
    icon->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // This sets the member that link() and lnkWebClick read; a second call would replace it.
    m_lnkWeb = new TextLink(QStringLiteral("lnkWeb"), text, look::roleFont(look::FontRole::Entry), panel);
    m_lnkWeb->attachIcon(icon);

    auto *btnChiudi = new QPushButton(QStringLiteral("Chiudi"), panel);
    btnChiudi->setObjectName(QStringLiteral("btnChiudi"));
    btnChiudi->setFont(look::roleFont(look::FontRole::Emphasis));
    btnChiudi->setCursor(Qt::PointingHandCursor);
    look::setDesignMinimumSize(btnChiudi, kCloseSize);
    look::setTouchTarget(btnChiudi);

    auto *row = new QHBoxLayout;
    look::setDesignSpacing(row, look::kGap);
    row->addWidget(icon);
    row->addWidget(m_lnkWeb);
    row->addStretch(1);
    row->addWidget(btnChiudi);

    connect(m_lnkWeb, &TextLink::clicked, this, &LinkScreen::lnkWebClick);
    connect(btnChiudi, &QPushButton::clicked, this, &LinkScreen::btnChiudiClick);
    // The tab order runs from the link to Chiudi. Chiudi takes the focus here, and a subclass may
    // move it afterwards.
    setTabOrder(m_lnkWeb, btnChiudi);
    btnChiudi->setFocus();
    return row;
}

void LinkScreen::lnkWebClick()
{
    m_lnkWeb->setPressedLook(false);
    const QString target = linkTarget();
    // An empty target means nothing may be opened, so the opener is never called with an empty
    // string.
    if (target.isEmpty()) {
        m_context.messages.warning(refusedLinkMessage());
        return;
    }
    m_context.opener.open(target);
}

void LinkScreen::btnChiudiClick()
{
    close();
}

} // namespace brisella
