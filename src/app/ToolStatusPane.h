#pragma once
// The status bar's pane for what the current tool of the active drawing
// window says: the Measure tool's pointer place and measurement. Hidden while
// the tool says nothing, so that the bar is as it always was with the others.

#include <QLabel>
#include <QPointer>

class CPlintharView;

class ToolStatusPane : public QLabel {
    Q_OBJECT
public:
    explicit ToolStatusPane(QWidget* parent = nullptr);

    // Shows what the tool of `view` says from now on, until another view is
    // followed or it goes; null shows nothing.
    void Follow(CPlintharView* view);

private:
    void Show(const QString& text);

    QPointer<CPlintharView> Followed;
    QMetaObject::Connection Changes;
    QMetaObject::Connection Ending;
};
