#pragma once
// The modeless layer manager: the layer table as a tree with check boxes, and
// the buttons that add, insert, delete, rename and re-level layers, edit single
// bricks and choose the active layer. Every change goes to the document at
// once, as one undoable edit; the tree follows the document's changes.

#include "model/PlacedBrick.h"

#include <QDialog>
#include <QIcon>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

class CPlintharDoc;
class Layer;
class LayerTreeImages;
class Prompts;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class SharedSettings;

class CDlgManageLayers : public QDialog {
    Q_OBJECT
public:
    // `redrawNow` repaints the view at once (Edit); `postRedraw` asks for a
    // repaint once the dialog has gone (closing). The dialog deletes itself
    // when it closes.
    CDlgManageLayers(CPlintharDoc& document, SharedSettings& settings, const LayerTreeImages& images,
                     Prompts& prompts, std::function<void()> redrawNow, std::function<void()> postRedraw,
                     QWidget* parent = nullptr);
    ~CDlgManageLayers() override;

    // Null once the dialog has closed.
    QTreeWidget* Tree() const { return LayerTree; }

    void OnSelectionChanged(QTreeWidgetItem* item);
    void OnLock();
    void OnSaveEdit();
    void OnSetActiveLayer();
    void OnAddLayer();
    void OnInsertLayer();
    void OnDeleteLayers();
    void OnAll();
    void OnNone();
    void OnEdit();

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // What the tree shows of the table, to tell when someone else changed it.
    struct BrickShape {
        std::int32_t X, Y, StyleId, Rotation;
        friend bool operator==(const BrickShape&, const BrickShape&) = default;
    };
    struct LayerShape {
        QString Name;
        std::int32_t Level;
        std::vector<BrickShape> Bricks;
        friend bool operator==(const LayerShape&, const LayerShape&) = default;
    };
    std::vector<LayerShape> TableShape() const;

    void BuildTree();
    void BuildTreeKeepingTicks();
    void RefreshIfStale();
    void TableChanged() { Shown = TableShape(); }
    void ShowActiveLayer();
    void Finish();

    QTreeWidgetItem* FirstTickedLayer(int* position) const;
    QTreeWidgetItem* FirstTickedItem() const;
    void SetAllChecks(Qt::CheckState state);
    QTreeWidgetItem* NewItem(const QString& text, int pair) const;
    void SaveField(QTreeWidgetItem& ticked, const QString& label, std::int32_t value);
    bool RoomForAnotherLayer();
    // Runs one of this manager's edits; the tree is kept in step by the caller.
    template <class Edit, class... Args> void Push(Args&&... args);
    void OnDrawingChanged();

    const Layer& Layers() const;
    CPlintharDoc& Document;
    SharedSettings& Settings;
    // Copied, so that the dialog never reaches back to the view for them.
    QIcon Icons[7];
    Prompts& UserPrompts;
    std::function<void()> RedrawNow;
    std::function<void()> PostRedraw;

    QTreeWidget* LayerTree;
    QLabel* EditLabel;
    QLineEdit* EditValue;
    QPushButton* LockButton;
    QLabel* ActiveLayerLabel;

    bool Locked = false;
    bool Built = false;
    bool Finished = false;
    // Set while this manager's own edit runs: its tree is already in step.
    bool Editing = false;
    std::vector<LayerShape> Shown;
};
