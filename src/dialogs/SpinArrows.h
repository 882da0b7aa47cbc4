#pragma once
// An up-down control without a buddy: two arrow buttons (and the arrow keys)
// that only report the proposed change, as the platform's up-down notification does.

#include <QWidget>

class QToolButton;

class SpinArrows : public QWidget {
    Q_OBJECT
public:
    explicit SpinArrows(QWidget* parent = nullptr);

    // The proposed change of a press: the up arrow proposes -1, the down arrow +1.
    static constexpr int UpDelta = -1;
    static constexpr int DownDelta = 1;

signals:
    void DeltaProposed(int delta);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QToolButton* UpButton;
    QToolButton* DownButton;
};
