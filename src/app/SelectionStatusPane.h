#pragma once
// The status bar's pane that describes the selected brick of the active
// drawing window: its place in the layer, style, orientation, position and
// layer. Empty while nothing is selected or no drawing window is open.

#include <QLabel>
#include <QPointer>
#include <QString>

class CPlintharView;
class DrawingState;
class SharedSettings;

class SelectionStatusPane : public QLabel {
    Q_OBJECT
public:
    explicit SelectionStatusPane(QWidget* parent = nullptr);

    // "Brick 12: Stretcher, orientation 3, at (450, 225), layer 2" for the
    // selected brick of the active layer; empty when it has none.
    static QString TextFor(const DrawingState& view, const SharedSettings& settings);

    // Describes the selection of `view` from now on, following its changes
    // until another view is followed or it goes; null shows nothing.
    void Follow(CPlintharView* view);

private:
    void ShowSelection();

    QPointer<CPlintharView> Followed;
    QMetaObject::Connection Changes;
    QMetaObject::Connection Ending;
};
