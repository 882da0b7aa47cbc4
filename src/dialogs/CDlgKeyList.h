#pragma once
// The modal list of the shortcut keys.

#include <QDialog>
#include <QStringList>

class QListWidget;

class CDlgKeyList : public QDialog {
    Q_OBJECT
public:
    // Shows KeyLines().
    explicit CDlgKeyList(QWidget* parent = nullptr);
    // Shows `lines`, in their order.
    explicit CDlgKeyList(const QStringList& lines, QWidget* parent = nullptr);

    // The fixed lines of the list, in the order shown; the view's key-list
    // command adds, after them, the lines of the command table they lack.
    static QStringList KeyLines();
    QStringList ShownLines() const;

private:
    QListWidget* Lines;
};
