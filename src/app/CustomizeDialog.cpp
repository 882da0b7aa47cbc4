// The toolbar customisation dialog: one check box per button.

#include "app/CustomizeDialog.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QToolBar>
#include <QVBoxLayout>

// Each check box acts on its toolbar button at once, so there is nothing to apply or undo when the
// dialog closes.
CustomizeDialog::CustomizeDialog(QToolBar& toolbar, QWidget* parent) : QDialog(parent), Toolbar(toolbar)
{
    setWindowTitle(QStringLiteral("Customize"));
    Buttons = new QListWidget(this);
    QList<QAction*> actions;
    for (QAction* action : Toolbar.actions()) {
        // Separators and the customise entry itself are not buttons to hide.
        if (action->isSeparator() || !action->property("buttonCommand").isValid())
            continue;
        auto* item = new QListWidgetItem(action->icon(), action->toolTip(), Buttons);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(action->isVisible() ? Qt::Checked : Qt::Unchecked);
        // Appended only together with a list item, so row n of the list and actions[n] are the
        // same button even where separators were skipped.
        actions.append(action);
    }
    // Connected after the list is filled, so setting the first check marks does not call it. The
    // action list is captured by value because the local one ends with the constructor.
    connect(Buttons, &QListWidget::itemChanged, this, [this, actions](QListWidgetItem* item) {
        const int row = Buttons->row(item);
        if (row >= 0 && row < actions.size())
            actions[row]->setVisible(item->checkState() == Qt::Checked);
    });
    auto* done = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // A Close button reports itself as rejected; joined to accept, it ends the dialog as accepted.
    connect(done, &QDialogButtonBox::rejected, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Toolbar buttons of \"%1\":").arg(Toolbar.windowTitle()), this));
    layout->addWidget(Buttons);
    layout->addWidget(done);
}
