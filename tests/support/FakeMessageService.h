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
        QStringList buttons; // a question's own buttons; empty for the boxes of a kind
    };

    void expect(brisella::MessageKind kind, const QString &text, brisella::MessageAnswer answer)
    {
        m_script.append({{kind, text, {}}, answer});
    }

    // A question with buttons of their own words, answered with the button at index answer.
    void expectChoice(const QString &text, const QStringList &buttons, int answer)
    {
        m_script.append({{brisella::MessageKind::Plain, text, buttons}, brisella::MessageAnswer::Ok, answer});
    }

    brisella::MessageAnswer show(brisella::MessageKind kind, const QString &text) override
    {
        m_shown.append({kind, text, {}});
        if (m_script.isEmpty()) {
            m_problems.append(QStringLiteral("unexpected box: ") + text);
            return brisella::MessageAnswer::Cancel;
        }
        const Step step = m_script.takeFirst();
        if (step.isChoice())
            m_problems.append(QStringLiteral("expected question \"") + step.box.text + QStringLiteral("\", got box \"")
                              + text + QStringLiteral("\""));
        else if (step.box.kind != kind || step.box.text != text)
            m_problems.append(QStringLiteral("expected box \"") + step.box.text + QStringLiteral("\", got \"") + text
                              + QStringLiteral("\""));
        return step.answer;
    }

    // An unscripted question is left by its last button, the one that changes nothing.
    int choose(const QString &text, const QStringList &buttons, int) override
    {
        m_shown.append({brisella::MessageKind::Plain, text, buttons});
        const int last = static_cast<int>(buttons.size()) - 1;
        if (m_script.isEmpty()) {
            m_problems.append(QStringLiteral("unexpected question: ") + text);
            return last;
        }
        const Step step = m_script.takeFirst();
        if (!step.isChoice() || step.box.text != text || step.box.buttons != buttons) {
            m_problems.append(QStringLiteral("expected \"") + step.box.text + QStringLiteral("\", got question \"")
                              + text + QStringLiteral("\" [") + buttons.join(u'|') + u']');
            return last;
        }
        return step.choice;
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
        int choice = -1;
        bool isChoice() const { return choice >= 0; }
    };
    QList<Step> m_script;
    QList<Box> m_shown;
    QStringList m_problems;
};
