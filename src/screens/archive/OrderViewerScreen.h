#pragma once

#include "core/OrderLine.h"
#include "screens/frame/ModalScreen.h"
#include "screens/frame/ScreenWindows.h"

#include <QStringList>

class QLabel;
class QLineEdit;
class QListWidget;

namespace brisella {

struct AppContext;
class OrderLineDelegate;
class StatusHints;

// frmComanda_in_Lettura: one archived order, read-only. The archive browser creates a
// viewer per opening with the file's path and its heading (the file name without
// ".eur"), shows it modally and discards it when it closes. The file is read when the
// viewer is shown and is never written.
class OrderViewerScreen : public ModalScreen
{
    Q_OBJECT
public:
    OrderViewerScreen(AppContext &context, const QString &filePath, const QString &heading, QWidget *owner);

    // The lines as listed, in file order.
    QStringList orderLines() const;

public Q_SLOTS:
    void btnTotaleClick();
    void cmdStampaClick();
    void cmdContoClick();
    void cmdChiudiClick();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Each part of the screen, for the screen's layout.
    QWidget *buildHeading(const QString &heading);
    QWidget *buildOrderPanel();
    QWidget *buildCommands();
    void loadOrder();

    AppContext &m_context;
    // The archive file shown; the hidden label `lblFile` mirrors it.
    const QString m_filePath;
    DesktopFrame m_frame;
    StatusHints *m_hints = nullptr;
    QLabel *m_lblNome = nullptr;
    QListWidget *m_lstRecords = nullptr;
    QStringList m_shown; // the lines as listed
    OrderLineDelegate *m_lineDelegate = nullptr;
    QLineEdit *m_txtTotale = nullptr;
};

} // namespace brisella
