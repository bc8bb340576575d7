#pragma once

#include "screens/help/LinkScreen.h"

class QLabel;
class QPlainTextEdit;

namespace brisella {

struct HelpTopic;

// frmGuida: one help topic, read-only, with a link to the whole user guide in PDF.
class HelpScreen : public LinkScreen
{
    Q_OBJECT
public:
    static constexpr QSize kClientSize{670, 572};
    inline static const QString kPlaceholderTitle = QStringLiteral("Argomento della guida.");

    HelpScreen(AppContext &context, QWidget *owner);

    void setTopic(const HelpTopic &topic);
    // The topic's text exactly as it was handed over, paragraph separators included.
    QString topicText() const { return m_topicText; }

protected:
    QString linkTarget() const override;
    QString refusedLinkMessage() const override;

private:
    QLabel *m_lblTitolo = nullptr;
    QPlainTextEdit *m_txtGuida = nullptr;
    QString m_topicText;
};

// What every help button does: a fresh help screen owned by `owner`, filled with the topic,
// shown modally and destroyed when it closes.
void showHelpTopic(AppContext &context, QWidget *owner, const HelpTopic &topic);

} // namespace brisella
