#pragma once
// The debug log window of a drawing window: caption "Debug Log", the lines of
// the view's log, and "new" and "delete" buttons for adding and removing lines by hand.

#include <QWidget>

class LogLines;
class QListWidget;

class LogList : public QWidget {
    Q_OBJECT
public:
    LogList(LogLines& lines, QWidget* parent);
    ~LogList() override;

    QListWidget* List() const { return Items; }
    void NewLine();
    void DeleteLine();

private:
    void Reload();

    LogLines& Lines;
    QListWidget* Items;
};
