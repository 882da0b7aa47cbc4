#pragma once
// The window manager (command 131): lists the drawing windows and activates
// or closes the chosen one.

#include <QDialog>

class QListWidget;
class QMdiArea;
class QPushButton;

class WindowManagerDialog : public QDialog {
    Q_OBJECT
public:
    WindowManagerDialog(QMdiArea& area, QWidget* parent = nullptr);

    QListWidget* List() const { return Windows; }
    void ActivateSelected();
    void CloseSelected();

private:
    void Reload();

    QMdiArea& Area;
    QListWidget* Windows;
    QPushButton* ActivateButton;
    QPushButton* CloseButton;
};
