#pragma once

#include <QFileDialog>

namespace brisella {

// The folder chooser behind "Sfoglia...": Qt's own dialog rather than the desktop's, whose
// sizes the program cannot reach, made for a till's touch screen. It takes most of the
// display, every button and row is large enough for a finger, and the list shows only the
// folders' names, so no column's caption is cut short.
class FolderDialog : public QFileDialog
{
    Q_OBJECT
public:
    FolderDialog(QWidget *parent, const QString &start);

    // Asks for a folder starting at the given one; empty when the user gives none.
    static QString choose(QWidget *parent, const QString &start);

protected:
    void showEvent(QShowEvent *event) override;
};

} // namespace brisella
