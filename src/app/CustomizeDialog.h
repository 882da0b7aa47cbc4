#pragma once
// The toolbar customisation dialog (command 126): shows and hides the
// buttons of the main toolbar.

#include <QDialog>

class QListWidget;
class QToolBar;

class CustomizeDialog : public QDialog {
    Q_OBJECT
public:
    CustomizeDialog(QToolBar& toolbar, QWidget* parent = nullptr);

    QListWidget* List() const { return Buttons; }

private:
    QToolBar& Toolbar;
    QListWidget* Buttons;
};
