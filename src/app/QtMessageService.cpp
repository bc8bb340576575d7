#include "app/QtMessageService.h"

#include "screens/widgets/TouchRows.h"

#include <QApplication>
#include <QList>
#include <QMessageBox>
#include <QPushButton>

namespace brisella {

namespace {

// Some messages separate paragraphs with LF CR LF CR, others with CR LF CR LF; a label
// shows a stray CR as a box on some platforms, so the box shows plain line breaks.
QString displayText(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

} // namespace

MessageAnswer QtMessageService::show(MessageKind kind, const QString &text)
{
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(QStringLiteral("Brisella"));
    box.setText(displayText(text));
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    switch (kind) {
    case MessageKind::Warning:
        box.setIcon(QMessageBox::Warning);
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Ok);
        break;
    case MessageKind::Information:
        box.setIcon(QMessageBox::Information);
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Ok);
        break;
    case MessageKind::Confirmation:
        box.setIcon(QMessageBox::Question);
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        break;
    case MessageKind::DestructiveConfirmation:
        box.setIcon(QMessageBox::Question);
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::No);
        break;
    case MessageKind::Plain:
        box.setIcon(QMessageBox::NoIcon);
        box.setStandardButtons(QMessageBox::Ok);
        box.setDefaultButton(QMessageBox::Ok);
        break;
    }
    // Its buttons are pressed with a finger like every other command of the program.
    makeDialogTouchFriendly(&box);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return MessageAnswer::Yes;
    case QMessageBox::No:
        return MessageAnswer::No;
    case QMessageBox::Cancel:
        return MessageAnswer::Cancel;
    default:
        return MessageAnswer::Ok;
    }
}

int QtMessageService::choose(const QString &text, const QStringList &buttons, int defaultButton)
{
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(QStringLiteral("Brisella"));
    box.setText(displayText(text));
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.setIcon(QMessageBox::Question);
    // The words are the program's own, so the box does not depend on Qt's translation; each
    // button keeps its place from left to right whatever the platform's button order.
    QList<QPushButton *> made;
    for (const QString &words : buttons)
        made.append(box.addButton(words, QMessageBox::ActionRole));
    if (made.isEmpty())
        return -1;
    if (defaultButton >= 0 && defaultButton < made.size())
        box.setDefaultButton(made.at(defaultButton));
    box.setEscapeButton(made.last());
    makeDialogTouchFriendly(&box);
    box.exec();
    const qsizetype pressed = made.indexOf(qobject_cast<QPushButton *>(box.clickedButton()));
    return static_cast<int>(pressed >= 0 ? pressed : made.size() - 1);
}

} // namespace brisella
