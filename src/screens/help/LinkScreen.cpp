#include "screens/help/LinkScreen.h"

#include "look/Look.h"
#include "screens/widgets/TextLink.h"
#include "services/AppContext.h"

#include <QPushButton>

namespace brisella {

LinkScreen::LinkScreen(const QString &objectName, const QString &caption, QSize clientSize, AppContext &context,
                       QWidget *owner, Placement placement)
    : ModalScreen(objectName, caption, clientSize, owner, placement), m_context(context)
{}

void LinkScreen::addLinkRow(QWidget *panel, const QString &iconName, const QString &iconWords,
                            PictureButton::Painter iconPainter, QRect iconGeometry, const QString &text,
                            QRect linkGeometry, QRect closeGeometry)
{
    auto *icon = new PictureButton(iconName, iconWords, std::move(iconPainter), panel);
    icon->setGeometry(iconGeometry);
    m_lnkWeb = new TextLink(QStringLiteral("lnkWeb"), text, look::verdana(11, false), panel);
    m_lnkWeb->setGeometry(linkGeometry);
    m_lnkWeb->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_lnkWeb->attachIcon(icon);

    auto *btnChiudi = new QPushButton(QStringLiteral("Chiudi"), panel);
    btnChiudi->setObjectName(QStringLiteral("btnChiudi"));
    btnChiudi->setGeometry(closeGeometry);
    btnChiudi->setFont(look::verdana(10, true));
    btnChiudi->setCursor(Qt::PointingHandCursor);

    connect(m_lnkWeb, &TextLink::clicked, this, &LinkScreen::lnkWebClick);
    connect(btnChiudi, &QPushButton::clicked, this, &LinkScreen::btnChiudiClick);
    setTabOrder(m_lnkWeb, btnChiudi);
    btnChiudi->setFocus();
}

void LinkScreen::lnkWebClick()
{
    m_lnkWeb->setPressedLook(false);
    m_context.opener.open(linkTarget());
}

void LinkScreen::btnChiudiClick()
{
    close();
}

} // namespace brisella
