#pragma once

#include "services/MessageService.h"

#include <QList>
#include <QString>
#include <QStringList>

// A scripted message service: each expected box is given with its kind, text and answer, in
// order. Boxes that differ from the script, come in excess, or never come are reported by
// problems(), which every test checks at its end.
class FakeMessageService final : public brisella::MessageService
{
public:
    struct Box
    {
        brisella::MessageKind kind;
        QString text;
    };

    void expect(brisella::MessageKind kind, const QString &text, brisella::MessageAnswer answer)
    {
        m_script.append({{kind, text}, answer});
    }

    brisella::MessageAnswer show(brisella::MessageKind kind, const QString &text) override
    {
        m_shown.append({kind, text});
        if (m_script.isEmpty()) {
            m_problems.append(QStringLiteral("unexpected box: ") + text);
            return brisella::MessageAnswer::Cancel;
        }
        const Step step = m_script.takeFirst();
        if (step.box.kind != kind || step.box.text != text)
            m_problems.append(QStringLiteral("expected box \"") + step.box.text + QStringLiteral("\", got \"") + text
                              + QStringLiteral("\""));
        return step.answer;
    }

    const QList<Box> &shown() const { return m_shown; }

    // Empty when the boxes came exactly as scripted.
    QString problems() const
    {
        QStringList all = m_problems;
        for (const Step &step : m_script)
            all.append(QStringLiteral("box never shown: ") + step.box.text);
        return all.join(u'\n');
    }

private:
    struct Step
    {
        Box box;
        brisella::MessageAnswer answer;
    };
    QList<Step> m_script;
    QList<Box> m_shown;
    QStringList m_problems;
};
