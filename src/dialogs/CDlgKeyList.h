#pragma once
// The modal list of the single-key commands.

#include <QDialog>
#include <QStringList>

class QListWidget;

class CDlgKeyList : public QDialog {
    Q_OBJECT
public:
    explicit CDlgKeyList(QWidget* parent = nullptr);

    // The lines of the list, in the order shown.
    static QStringList KeyLines();
    QStringList ShownLines() const;

private:
    QListWidget* Lines;
};
