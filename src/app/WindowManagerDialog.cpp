// The window manager dialog of the Window menu.

#include "app/WindowManagerDialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

// The rows follow the order of the area's subWindowList(), and both slots rely on this when they
// use the selected row as an index into a freshly fetched list.
WindowManagerDialog::WindowManagerDialog(QMdiArea& area, QWidget* parent) : QDialog(parent), Area(area)
{
    setWindowTitle(QStringLiteral("Windows"));
    Windows = new QListWidget(this);
    ActivateButton = new QPushButton(QStringLiteral("&Activate"), this);
    CloseButton = new QPushButton(QStringLiteral("&Close Window"), this);
    auto* done = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(ActivateButton, &QPushButton::clicked, this, &WindowManagerDialog::ActivateSelected);
    connect(CloseButton, &QPushButton::clicked, this, &WindowManagerDialog::CloseSelected);
    connect(Windows, &QListWidget::itemDoubleClicked, this, &WindowManagerDialog::ActivateSelected);
    connect(done, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* side = new QVBoxLayout;
    side->addWidget(ActivateButton);
    side->addWidget(CloseButton);
    side->addStretch();
    side->addWidget(done);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(Windows, 1);
    layout->addLayout(side);
    // Comes last because Reload writes to the list widget and to both buttons, which must exist by
    // then.
    Reload();
}

void WindowManagerDialog::Reload()
{
    Windows->clear();
    const QList<QMdiSubWindow*> list = Area.subWindowList();
    for (QMdiSubWindow* window : list) {
        auto* item = new QListWidgetItem(window->windowTitle(), Windows);
        // Keeps the selection on the window that is current in the area; if there is none, no row
        // is selected here.
        if (window == Area.currentSubWindow())
            Windows->setCurrentItem(item);
    }
    ActivateButton->setEnabled(!list.isEmpty());
    CloseButton->setEnabled(!list.isEmpty());
}

void WindowManagerDialog::ActivateSelected()
{
    const int row = Windows->currentRow();
    const QList<QMdiSubWindow*> list = Area.subWindowList();
    // currentRow() is -1 when nothing is selected, and the list was fetched anew, so both ends are
    // checked before indexing.
    if (row < 0 || row >= list.size())
        return;
    Area.setActiveSubWindow(list[row]);
    accept();
}

void WindowManagerDialog::CloseSelected()
{
    const int row = Windows->currentRow();
    const QList<QMdiSubWindow*> list = Area.subWindowList();
    if (row < 0 || row >= list.size())
        return;
    // A window can refuse to close, so the rows are rebuilt from the area instead of one being
    // taken out here.
    list[row]->close();
    Reload();
}
