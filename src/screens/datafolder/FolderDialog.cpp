#include "screens/datafolder/FolderDialog.h"

#include "look/Scale.h"
#include "screens/widgets/TouchRows.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QScreen>
#include <QToolButton>
#include <QTreeView>

namespace brisella {

namespace {

// How much of the display's free room the chooser takes.
constexpr qreal kShareOfDisplay = 0.9;

} // namespace

FolderDialog::FolderDialog(QWidget *parent, const QString &start)
    : QFileDialog(parent, QStringLiteral("Scegli la cartella dei dati"), start)
{
    setObjectName(QStringLiteral("dlgCartella"));
    setOption(QFileDialog::DontUseNativeDialog);
    setOption(QFileDialog::ShowDirsOnly);
    setFileMode(QFileDialog::Directory);
    setViewMode(QFileDialog::Detail);
    // Size, kind and date say nothing about a folder to keep the data in; the name takes the
    // whole width.
    if (auto *details = findChild<QTreeView *>(QStringLiteral("treeView"))) {
        for (int column = 1; column < details->header()->count(); ++column)
            details->setColumnHidden(column, true);
        details->header()->setStretchLastSection(true);
    }
    makeDialogTouchFriendly(this);
    // The fields of the folder and of its name are pressed too, to type in them.
    for (QWidget *field : findChildren<QComboBox *>())
        field->setMinimumHeight(look::touchTarget(this));
    for (QWidget *field : findChildren<QLineEdit *>())
        field->setMinimumHeight(look::touchTarget(this));
    // The picture buttons of the folder's row (back, up, new folder...) exactly a finger's
    // size: Qt's row leaves them no more height than its own field has.
    const int touch = look::touchTarget(this);
    const int icon = qRound(touch * 0.6);
    for (QToolButton *button : findChildren<QToolButton *>()) {
        button->setIconSize(QSize(icon, icon));
        button->setFixedSize(touch, touch);
    }
}

QString FolderDialog::choose(QWidget *parent, const QString &start)
{
    FolderDialog dialog(parent, start);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

void FolderDialog::showEvent(QShowEvent *event)
{
    if (const QScreen *screen = this->screen()) {
        const QRect room = screen->availableGeometry();
        QRect frame(QPoint(0, 0), (QSizeF(room.size()) * kShareOfDisplay).toSize());
        frame.moveCenter(room.center());
        setGeometry(frame);
    }
    QFileDialog::showEvent(event);
}

} // namespace brisella
