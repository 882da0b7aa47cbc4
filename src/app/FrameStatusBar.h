#pragma once
// The main window's status bar: the message pane with its idle text "Ready",
// the selected brick, then the CAP, NUM and SCRL indicators.

#include <QStatusBar>

class QLabel;
class SelectionStatusPane;

class FrameStatusBar : public QStatusBar {
    Q_OBJECT
public:
    explicit FrameStatusBar(QWidget* parent = nullptr);

    static QString IdleText() { return QStringLiteral("Ready"); }

    QLabel* Indicator(int index) const; // 0 CAP, 1 NUM, 2 SCRL
    SelectionStatusPane* SelectionPane() const { return Selection; }
    // Lit indicators show dark text, unlit ones grey.
    void SetLockState(int index, bool on);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    SelectionStatusPane* Selection;
    QLabel* Indicators[3];
    bool Locks[3] = {false, false, false};
};
