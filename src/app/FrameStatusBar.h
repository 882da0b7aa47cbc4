#pragma once
// The main window's status bar: the message pane with its idle text "Ready",
// what the current tool says (only while it says something), the selected brick, the zoom of the active drawing window, then the CAP, NUM
// and SCRL indicators.

#include <QMetaObject>
#include <QPointer>
#include <QStatusBar>

class QLabel;
class SelectionStatusPane;
class ToolStatusPane;
class CPlintharView;

class FrameStatusBar : public QStatusBar {
    Q_OBJECT
public:
    explicit FrameStatusBar(QWidget* parent = nullptr);

    static QString IdleText() { return QStringLiteral("Ready"); }

    QLabel* Indicator(int index) const; // 0 CAP, 1 NUM, 2 SCRL
    SelectionStatusPane* SelectionPane() const { return Selection; }
    // What the active window's tool says; hidden while it says nothing.
    ToolStatusPane* ToolPane() const { return ToolSays; }
    // Lit indicators show dark text, unlit ones grey.
    void SetLockState(int index, bool on);

    // The zoom pane follows `view`, the active drawing window: "100%" and so
    // on; empty while there is none.
    QLabel* ZoomPane() const { return Zoom; }
    void ShowZoomOf(CPlintharView* view);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    SelectionStatusPane* Selection;
    ToolStatusPane* ToolSays;
    QLabel* Indicators[3];
    QLabel* Zoom;
    QPointer<CPlintharView> ZoomedView;
    QMetaObject::Connection ZoomFollow;
    bool Locks[3] = {false, false, false};
};
