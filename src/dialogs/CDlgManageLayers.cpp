// The layer manager: builds the tree from the layer table and keeps the two
// in step as its buttons change them. When the table was changed behind its
// back (by the view, by another manager, by Undo), the document's signal has
// it rebuild the tree, and each button checks again first, so no button ever
// writes through a position that no longer names a layer or brick.

#include "dialogs/CDlgManageLayers.h"

#include "dialogs/ChooserControls.h"
#include "dialogs/LayerTreeImages.h"

#include "model/CPlintharDoc.h"
#include "model/DecimalValue.h"
#include "model/edits/ChangeLayer.h"
#include "model/edits/DeleteLayers.h"
#include "model/edits/EditBricks.h"
#include "model/edits/InsertLayer.h"
#include "model/ActiveLayer.h"
#include "model/Layer.h"
#include "model/SharedSettings.h"
#include "platform/Prompts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QStyleOption>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <algorithm>
#include <limits>

namespace {

// The limit is spelled out in this text, while RoomForAnotherLayer() tests Layer::SlotCount, so a
// change to one calls for a change to the other.
const QString FullTableMessage = QStringLiteral(
    "Unable to add another layer.\nAll layers are in use\nThe maxiimum layer count is 50.");

// The kinds of field item, as their texts begin, and where their number starts.
struct FieldWord {
    QString Word;
    // One past the word and its space: "Height" has 6 letters, so in "Height 62" the number starts
    // at 7.
    int NumberAt;
};
// These words must match the item texts that BuildTree() writes. They decide both what goes into
// the edit field and which kind of save is made.
const FieldWord FieldWords[] = {
    {QStringLiteral("Brick type"), 11}, {QStringLiteral("Rotation"), 9},
    {QStringLiteral("XPosition"), 10},  {QStringLiteral("YPosition"), 10},
    {QStringLiteral("Height"), 7},
};

// The tree draws its expand buttons but none of the lines between items.
class LineFreeTree final : public QTreeWidget {
public:
    using QTreeWidget::QTreeWidget;

protected:
    // Replaces the base drawing altogether: items without children get nothing, the others only
    // their expand arrow. Leaving State_Item and State_Sibling out of the option is what keeps the
    // style from drawing lines.
    void drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const override
    {
        if (!model()->hasChildren(index))
            return;
        QStyleOption option;
        option.initFrom(this);
        const int width = indentation();
        // The arrow goes in the last indentation step, next to the item. With an indentation of 20
        // and a rect running from 0 to 39, it starts at 39 - 20 + 1 = 20.
        option.rect = QRect(rect.right() - width + 1, rect.top(), width, rect.height());
        option.state = QStyle::State_Children | QStyle::State_Enabled;
        if (isExpanded(index))
            option.state |= QStyle::State_Open;
        style()->drawPrimitive(QStyle::PE_IndicatorBranch, &option, painter, this);
    }
};

// Counts from 1 for a layer: its "Bricks" and "Height" items are at 2, a single brick at 3 and the
// brick's fields at 4. Saving relies on these numbers.
int Depth(const QTreeWidgetItem* item)
{
    int depth = 1;
    for (; item->parent(); item = item->parent())
        ++depth;
    return depth;
}

// Only the top item's index is a layer's slot, so an edit deeper down climbs here first.
QTreeWidgetItem* TopOf(QTreeWidgetItem* item)
{
    while (item->parent())
        item = item->parent();
    return item;
}

bool Ticked(const QTreeWidgetItem* item) { return item->checkState(0) == Qt::Checked; }

// Children before their parent's own box: each child, then what lies under it.
QTreeWidgetItem* FirstTickedBelow(QTreeWidgetItem* item)
{
    for (int i = 0; i < item->childCount(); ++i) {
        QTreeWidgetItem* child = item->child(i);
        if (Ticked(child))
            return child;
        if (QTreeWidgetItem* found = FirstTickedBelow(child))
            return found;
    }
    return nullptr;
}

using ItemPath = std::vector<int>;

// Positions from the top down, collected from the item upwards and then reversed. The sixth brick
// of the third layer gives {2, 0, 5}. Unlike an item pointer, a path outlives a rebuild of the
// tree.
ItemPath PathOf(QTreeWidgetItem* item)
{
    ItemPath path;
    for (; item->parent(); item = item->parent())
        path.push_back(item->parent()->indexOfChild(item));
    path.push_back(item->treeWidget()->indexOfTopLevelItem(item));
    std::reverse(path.begin(), path.end());
    return path;
}

// Gives null for an empty path and for one that leads nowhere in the present tree. Qt returns null
// for a child index out of range, and the loop then stops.
QTreeWidgetItem* ItemAt(const QTreeWidget& tree, const ItemPath& path)
{
    if (path.empty())
        return nullptr;
    QTreeWidgetItem* item = tree.topLevelItem(path.front());
    for (size_t i = 1; item && i < path.size(); ++i)
        item = item->child(path[i]);
    return item;
}

QPushButton* AddButton(QDialog& dialog, const QString& text, const char* name, QRect units)
{
    auto* button = new QPushButton(text, &dialog);
    button->setObjectName(name);
    // Push buttons in a dialog are auto-default unless told otherwise. Without this, Enter in the
    // edit field could press one of them instead of OK.
    button->setAutoDefault(false);
    button->setGeometry(units);
    return button;
}

} // namespace

// The document, settings and prompts are kept by reference and must outlive the dialog. The images
// are used only here, to fill Icons. Either callback may be empty, as both are tested before a
// call. The tree stays empty until the first show.
CDlgManageLayers::CDlgManageLayers(CPlintharDoc& document, SharedSettings& settings, const LayerTreeImages& images,
                                   Prompts& prompts, std::function<void()> redrawNow,
                                   std::function<void()> postRedraw, QWidget* parent)
    : QDialog(parent), Document(document), Settings(settings), UserPrompts(prompts),
      RedrawNow(std::move(redrawNow)), PostRedraw(std::move(postRedraw))
{
    // Pairs are numbered by their even first image, so pair 4 lands in Icons[2]. NewItem() halves
    // the number again to find it.
    for (int pair = 0; pair < LayerTreeImages::ImageCount / 2; ++pair)
        Icons[pair] = images.Icon(LayerTreeImages::Pair(2 * pair));

    connect(&Document, &CPlintharDoc::DrawingChanged, this, &CDlgManageLayers::OnDrawingChanged);
    setWindowTitle(QStringLiteral("Plinthar - Manage Layers"));
    setModal(false);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // Closing destroys the dialog, so it must be created with new, and its creator must not use
    // the pointer after a close.
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(QFont(QStringLiteral("MS Shell Dlg"), 8));
    setFixedSize(DialogUnits(0, 0, 542, 265).size());

    LayerTree = new LineFreeTree(this);
    LayerTree->setObjectName("layerTree");
    LayerTree->setHeaderHidden(true);
    LayerTree->setColumnCount(1);
    LayerTree->setRootIsDecorated(true);
    LayerTree->setIconSize(QSize(LayerTreeImages::IconSize, LayerTreeImages::IconSize));
    LayerTree->setSelectionMode(QAbstractItemView::SingleSelection);
    // The selection stays as plain to see while the focus is on the buttons.
    // Where the look already shows it so, the tree keeps the shared palette: a
    // palette of its own would give the style's pixmap cache new pictures of
    // its arrows and scroll bars for every manager opened.
    QPalette palette = LayerTree->palette();
    for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
    if (palette != LayerTree->palette())
        LayerTree->setPalette(palette);
    LayerTree->setGeometry(DialogUnits(7, 7, 251, 251));
    // The handler also runs when code moves the current item, so rebuilding the tree blocks the
    // tree's signals.
    connect(LayerTree, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* current) { OnSelectionChanged(current); });

    EditLabel = AddStaticText(*this, QStringLiteral("Edit type"), DialogUnits(265, 10, 120, 9));
    EditLabel->setObjectName("editLabel");
    EditValue = new QLineEdit(this);
    EditValue->setObjectName("editValue");
    EditValue->setGeometry(DialogUnits(265, 22, 150, 14));
    LockButton = AddButton(*this, QStringLiteral("Lock"), "lockButton", DialogUnits(421, 22, 50, 14));
    connect(LockButton, &QPushButton::clicked, this, &CDlgManageLayers::OnLock);
    connect(AddButton(*this, QStringLiteral("Save Edit"), "saveEditButton", DialogUnits(265, 42, 60, 14)),
            &QPushButton::clicked, this, &CDlgManageLayers::OnSaveEdit);

    ActiveLayerLabel = AddStaticText(*this, QStringLiteral("Active layer = ?"), DialogUnits(265, 72, 150, 9));
    ActiveLayerLabel->setObjectName("activeLayerLabel");

    struct TableButton {
        const char* Text;
        const char* Name;
        const char* Note;
        void (CDlgManageLayers::*Action)();
    };
    const TableButton tableButtons[] = {
        {"Set Active Layer", "setActiveButton", "Sets the first ticked layer as the active layer.",
         &CDlgManageLayers::OnSetActiveLayer},
        {"Add Layer", "addButton", "Appends a new layer as the last layer .", &CDlgManageLayers::OnAddLayer},
        {"Delete Layer(s)", "deleteButton", "Deletes all ticked layers.", &CDlgManageLayers::OnDeleteLayers},
        {"Insert Layer", "insertButton", "Insert a new layer at the first ticked layer.",
         &CDlgManageLayers::OnInsertLayer},
    };
    int y = 86;
    // The rows are 22 units apart, at 86, 108, 130 and 152, each note 3 units lower to sit beside
    // its button's text.
    for (const TableButton& b : tableButtons) {
        connect(AddButton(*this, QString::fromLatin1(b.Text), b.Name, DialogUnits(265, y, 64, 14)),
                &QPushButton::clicked, this, b.Action);
        AddStaticText(*this, QString::fromLatin1(b.Note), DialogUnits(335, y + 3, 200, 9));
        y += 22;
    }
    connect(AddButton(*this, QStringLiteral("All"), "allButton", DialogUnits(265, 180, 40, 14)),
            &QPushButton::clicked, this, &CDlgManageLayers::OnAll);
    connect(AddButton(*this, QStringLiteral("None"), "noneButton", DialogUnits(311, 180, 40, 14)),
            &QPushButton::clicked, this, &CDlgManageLayers::OnNone);
    connect(AddButton(*this, QStringLiteral("Edit"), "editButton", DialogUnits(265, 208, 60, 14)),
            &QPushButton::clicked, this, &CDlgManageLayers::OnEdit);

    // Both this and Cancel merely close the dialog. Each edit was pushed to the document when its
    // own button was pressed, so OK saves nothing more and Cancel takes nothing back.
    QPushButton* ok = AddButton(*this, QStringLiteral("OK"), "okButton", DialogUnits(485, 244, 50, 14));
    ok->setAutoDefault(true);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    QPushButton* cancel =
        AddButton(*this, QStringLiteral("Cancel (not visible)"), "cancelButton", DialogUnits(429, 244, 50, 14));
    cancel->hide();
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

CDlgManageLayers::~CDlgManageLayers()
{
    // Destroyed without closing (its view went first): still tidy up and ask for the repaint.
    Finish();
}

void CDlgManageLayers::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Restoring a minimised window shows the dialog again; the tree is built only once.
    if (Built || !LayerTree)
        return;
    // Until this is set, OnDrawingChanged() ignores the document, so changes made before the first
    // show cost no rebuild. BuildTree() then reads the table as it is.
    Built = true;
    ShowActiveLayer();
    BuildTree();
}

// OK and Cancel both arrive here, so the tree is gone and the repaint asked for before the dialog
// reports its result.
void CDlgManageLayers::done(int result)
{
    Finish();
    QDialog::done(result);
}

// Runs once, whether done() or the destructor comes first, since closing leads to both. The guard
// keeps the repaint from being asked for twice.
void CDlgManageLayers::Finish()
{
    if (Finished)
        return;
    Finished = true;
    if (LayerTree) {
        // Clearing moves the current item, which would otherwise call OnSelectionChanged() in the
        // midst of the teardown.
        LayerTree->blockSignals(true);
        LayerTree->clear();
        delete LayerTree;
        // The null pointer marks the manager as finished. The slots that use the tree test it, as
        // the document may still signal before the dialog is destroyed.
        LayerTree = nullptr;
    }
    if (PostRedraw)
        PostRedraw();
}

void CDlgManageLayers::ShowActiveLayer()
{
    ActiveLayerLabel->setText(QStringLiteral("Active layer =  %1").arg(Settings.ActiveLayer()));
}

// The item has no parent yet: the caller must add it to an item or to the tree, which then owns
// and deletes it. Each item starts unticked and can be ticked by the user.
QTreeWidgetItem* CDlgManageLayers::NewItem(const QString& text, int pair) const
{
    auto* item = new QTreeWidgetItem(QStringList{text});
    item->setIcon(0, Icons[pair / 2]);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setCheckState(0, Qt::Unchecked);
    return item;
}

// A copy of all the table data that the tree displays, taken to be compared with Shown. A value
// newly shown in the tree must be added here too, or a change to it alone would cause no rebuild.
std::vector<CDlgManageLayers::LayerShape> CDlgManageLayers::TableShape() const
{
    std::vector<LayerShape> shape;
    for (int slot = 0; slot < Layers().LayerCount(); ++slot) {
        const DrawingLayer& layer = *Layers().Slot(slot);
        LayerShape& s = shape.emplace_back(LayerShape{layer.Name(), layer.Level, {}});
        s.Bricks.reserve(layer.Bricks.size());
        for (const PlacedBrick& brick : layer.Bricks)
            s.Bricks.push_back({brick.X, brick.Y, brick.StyleId, brick.Rotation});
    }
    return shape;
}

// Makes one top item per layer, in slot order, so a top item's index is its layer's slot. Under it
// the brick group is child 0 and the height child 1. Ticks, expansion and the current item are
// lost, so later rebuilds go through BuildTreeKeepingTicks().
void CDlgManageLayers::BuildTree()
{
    using P = LayerTreeImages;
    // Without this, clearing and refilling would run OnSelectionChanged() and could overwrite a
    // value the user has typed but not saved.
    const QSignalBlocker blocker(LayerTree);
    LayerTree->clear();
    QList<QTreeWidgetItem*> layerItems;
    for (int slot = 0; slot < Layers().LayerCount(); ++slot) {
        const DrawingLayer& layer = *Layers().Slot(slot);
        QTreeWidgetItem* layerItem = NewItem(layer.Name(), P::LayerItem);
        if (layer.Bricks.empty()) {
            layerItem->addChild(NewItem(QStringLiteral("No Bricks"), P::NoBricksItem));
        } else {
            QTreeWidgetItem* bricksItem = NewItem(QStringLiteral("Bricks"), P::BrickItem);
            // Brick items follow the order of layer.Bricks, and SaveField() relies on it to turn
            // an item's position into a brick index.
            for (const PlacedBrick& brick : layer.Bricks) {
                QTreeWidgetItem* brickItem = NewItem(QStringLiteral("Brick"), P::BrickItem);
                brickItem->addChildren({
                    NewItem(QStringLiteral("Brick type %1").arg(brick.StyleId), P::BrickItem),
                    NewItem(QStringLiteral("Rotation %1").arg(brick.Rotation), P::RotationItem),
                    NewItem(QStringLiteral("XPosition %1").arg(brick.X), P::XPositionItem),
                    NewItem(QStringLiteral("YPosition %1").arg(brick.Y), P::YPositionItem),
                });
                bricksItem->addChild(brickItem);
            }
            layerItem->addChild(bricksItem);
        }
        layerItem->addChild(NewItem(QStringLiteral("Height %1").arg(layer.Level), P::HeightItem));
        layerItems.append(layerItem);
    }
    LayerTree->addTopLevelItems(layerItems);
    TableChanged();
}

// BuildTree() deletes every item, so ticks, expansion and the current item are noted as paths
// first and looked up afterwards. A path stands for a position, not for a certain layer or brick,
// and one that leads nowhere any more is dropped.
void CDlgManageLayers::BuildTreeKeepingTicks()
{
    std::vector<ItemPath> ticked;
    for (QTreeWidgetItemIterator it(LayerTree); *it; ++it)
        if (Ticked(*it))
            ticked.push_back(PathOf(*it));
    ItemPath current;
    if (QTreeWidgetItem* item = LayerTree->currentItem())
        current = PathOf(item);
    std::vector<ItemPath> expanded;
    for (QTreeWidgetItemIterator it(LayerTree); *it; ++it)
        if ((*it)->isExpanded())
            expanded.push_back(PathOf(*it));

    BuildTree();

    // BuildTree()'s own blocker has ended, so another is needed. Setting the current item would
    // otherwise refill the edit field.
    const QSignalBlocker blocker(LayerTree);
    for (const ItemPath& path : ticked)
        if (QTreeWidgetItem* item = ItemAt(*LayerTree, path))
            item->setCheckState(0, Qt::Checked);
    for (const ItemPath& path : expanded)
        if (QTreeWidgetItem* item = ItemAt(*LayerTree, path))
            item->setExpanded(true);
    // With no current item before, the path is empty, ItemAt() gives null and none is set.
    if (QTreeWidgetItem* item = ItemAt(*LayerTree, current))
        LayerTree->setCurrentItem(item);
}

// Gives read access only. The buttons change the table by pushing an edit onto the document.
const Layer& CDlgManageLayers::Layers() const
{
    return Document.Layers();
}

template <class Edit, class... Args> void CDlgManageLayers::Push(Args&&... args)
{
    // While this is set, OnDrawingChanged() ignores the document's signal. A rebuild in the middle
    // of a push would delete the items its caller still holds. The old value comes back even if
    // the push throws.
    const QScopedValueRollback editing(Editing, true);
    Document.Push(std::make_unique<Edit>(Document, std::forward<Args>(args)...));
}

void CDlgManageLayers::OnDrawingChanged()
{
    if (!Editing && Built)
        RefreshIfStale();
}

// Compares by content, so a signal that changed nothing shown here leaves the tree alone. A
// rebuild makes all item pointers invalid, so callers look up ticked items only after this call.
void CDlgManageLayers::RefreshIfStale()
{
    if (LayerTree && TableShape() != Shown)
        BuildTreeKeepingTicks();
}

// Looks at the layers' own boxes only: a tick on a brick or a height does not choose its layer.
// Without a ticked layer, position is left as it was.
QTreeWidgetItem* CDlgManageLayers::FirstTickedLayer(int* position) const
{
    for (int i = 0; i < LayerTree->topLevelItemCount(); ++i) {
        if (Ticked(LayerTree->topLevelItem(i))) {
            *position = i;
            return LayerTree->topLevelItem(i);
        }
    }
    return nullptr;
}

// Searches below a layer before testing the layer's own box. If a layer and its height are both
// ticked, the height is found. After All, it is the first layer's brick group.
QTreeWidgetItem* CDlgManageLayers::FirstTickedItem() const
{
    for (int i = 0; i < LayerTree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* layerItem = LayerTree->topLevelItem(i);
        if (QTreeWidgetItem* found = FirstTickedBelow(layerItem))
            return found;
        if (Ticked(layerItem))
            return layerItem;
    }
    return nullptr;
}

void CDlgManageLayers::SetAllChecks(Qt::CheckState state)
{
    for (QTreeWidgetItemIterator it(LayerTree); *it; ++it)
        (*it)->setCheckState(0, state);
}

bool CDlgManageLayers::RoomForAnotherLayer()
{
    if (Layers().LayerCount() < Layer::SlotCount)
        return true;
    UserPrompts.Show(FullTableMessage, PromptButtons::Ok);
    return false;
}

// While locked, the label and value stay put, so one value can be saved to several places in turn.
// The current item only supplies the value; where it is saved depends on the ticks.
void CDlgManageLayers::OnSelectionChanged(QTreeWidgetItem* item)
{
    if (Locked || !item)
        return;
    // The cut comes before the test, so field items and plain texts alike give at most 79
    // characters.
    const QString text = item->text(0).left(79);
    for (const FieldWord& field : FieldWords) {
        if (text.startsWith(field.Word)) {
            EditLabel->setText(field.Word);
            EditValue->setText(text.mid(field.NumberAt));
            return;
        }
    }
    // A text without a field word, such as a layer's name, serves as both label and value.
    // OnSaveEdit() then takes the edit for a rename.
    EditLabel->setText(text);
    EditValue->setText(text);
}

void CDlgManageLayers::OnLock()
{
    Locked = !Locked;
    EditValue->setEnabled(!Locked);
    LockButton->setText(Locked ? QStringLiteral("Unlock") : QStringLiteral("lock"));
}

// The label decides what is saved and the first ticked item decides where. Under a field word the
// value goes to SaveField() as a number, under any other label it becomes the name of a ticked
// layer.
void CDlgManageLayers::OnSaveEdit()
{
    if (!LayerTree)
        return;
    RefreshIfStale();
    const QString valueText = EditValue->text();
    const QString label = EditLabel->text();
    QTreeWidgetItem* ticked = FirstTickedItem();
    if (!ticked) {
        UserPrompts.Show(QStringLiteral("Please check a box at the save location"), PromptButtons::Ok);
        return;
    }
    for (const FieldWord& field : FieldWords) {
        if (label.startsWith(field.Word)) {
            SaveField(*ticked, label, DecimalValue(valueText));
            return;
        }
    }
    // Only a layer can be renamed. With a tick on anything lower, found first by
    // FirstTickedItem(), the save ends here without a message.
    if (Depth(ticked) != 1)
        return;
    const int slot = LayerTree->indexOfTopLevelItem(ticked);
    const DrawingLayer* layer = Layers().Slot(slot);
    if (!layer)
        return;
    Push<ChangeLayer>(QStringLiteral("Rename Layer"), slot, valueText.left(DrawingLayer::MaxNameLength), layer->Level);
    // Reads the name back from the table, so the tree shows what was stored, after the cut to
    // MaxNameLength. The item is still valid because Push() holds off a rebuild.
    ticked->setText(0, layer->Name());
    TableChanged();
}

void CDlgManageLayers::SaveField(QTreeWidgetItem& ticked, const QString& label, std::int32_t value)
{
    // Field items are the Height under a layer and the four under a brick; a
    // layer whose name happens to begin with a field's word is not one of them.
    const int depth = Depth(&ticked);
    // With the label "Rotation", a ticked "Rotation 90" at depth 4 passes, while "XPosition 90" or
    // a layer called "Rotation test" at depth 1 is refused.
    if (!ticked.text(0).startsWith(label) || (depth != 2 && depth != 4)) {
        UserPrompts.Show(QStringLiteral("Values can only be saved back to the same type of location."),
                         PromptButtons::Ok);
        return;
    }
    const int slot = LayerTree->indexOfTopLevelItem(TopOf(&ticked));
    const DrawingLayer* layer = Layers().Slot(slot);
    if (!layer)
        return;
    std::size_t index = 0;
    if (depth == 4) {
        QTreeWidgetItem* brickItem = ticked.parent();
        // The ticked field's parent is the brick, and the brick's place in its group is its index
        // in the layer. It is checked against the table before the item's text or the table is
        // touched.
        const int at = brickItem->parent()->indexOfChild(brickItem);
        if (at < 0 || size_t(at) >= layer->Bricks.size())
            return;
        index = size_t(at);
    }
    // Keeps the form of word, space and number that OnSelectionChanged() takes apart again. It
    // shows the parsed number, not the text as typed.
    ticked.setText(0, label + u' ' + QString::number(value));
    if (depth == 2) {
        // The edit takes both name and level, so the present name is passed along unchanged, just
        // as a rename passes the present level.
        Push<ChangeLayer>(QStringLiteral("Set Layer Level"), slot, layer->Name(), value);
    } else {
        // Works on a copy with one member changed. The edit gets the brick both before and after,
        // and the table itself is changed only through the push.
        PlacedBrick brick = layer->Bricks[index];
        QString name;
        if (label.startsWith(QLatin1String("Brick type"))) {
            brick.StyleId = value;
            name = QStringLiteral("Set Brick Type");
        } else if (label.startsWith(QLatin1String("Rotation"))) {
            brick.Rotation = value;
            name = QStringLiteral("Set Brick Rotation");
        } else if (label.startsWith(QLatin1String("XPosition"))) {
            brick.X = value;
            name = QStringLiteral("Set Brick XPosition");
        } else if (label.startsWith(QLatin1String("YPosition"))) {
            brick.Y = value;
            name = QStringLiteral("Set Brick YPosition");
        }
        if (!name.isEmpty())
            Push<EditBricks>(name, slot, std::vector<BrickChange>{{.What = BrickChange::Kind::Set, .Index = index,
                                                                   .Before = layer->Bricks[index], .After = brick}});
    }
    TableChanged();
}

void CDlgManageLayers::OnSetActiveLayer()
{
    if (!LayerTree)
        return;
    RefreshIfStale();
    int position = 0;
    if (!FirstTickedLayer(&position))
        return;
    // Uses the first ticked layer even if several are ticked. This goes through
    // ChooseActiveLayer() and not Push(), and the label is then refreshed from the settings.
    ChooseActiveLayer(Settings, Document, position);
    ShowActiveLayer();
}

void CDlgManageLayers::OnAddLayer()
{
    if (!LayerTree)
        return;
    RefreshIfStale();
    if (!RoomForAnotherLayer())
        return;
    // The count is also the first free slot, so inserting there appends. With three layers the new
    // one gets slot 3 and the name "Layer (3)".
    const int slot = Layers().LayerCount();
    const std::int32_t level = slot == 0 ? 0 : 62;
    Push<InsertLayer>(QStringLiteral("Add Layer"), slot, DrawingLayer(QStringLiteral("Layer (%1)").arg(slot), level));
    QTreeWidgetItem* item = NewItem(QStringLiteral("Added Layer (%1)").arg(slot), LayerTreeImages::LayerItem);
    item->addChild(NewItem(QStringLiteral("No Bricks"), LayerTreeImages::NoBricksItem));
    item->addChild(NewItem(QStringLiteral("Height %1").arg(level), LayerTreeImages::HeightItem));
    // Appended at the end like the layer itself, which keeps item index and slot equal without
    // rebuilding the whole tree.
    LayerTree->addTopLevelItem(item);
    TableChanged();
}

void CDlgManageLayers::OnInsertLayer()
{
    if (!LayerTree)
        return;
    RefreshIfStale();
    // Tested before the tick, so a full table is reported even when no layer is ticked.
    if (!RoomForAnotherLayer())
        return;
    int position = 0;
    if (!FirstTickedLayer(&position))
        return;
    const QString name = QStringLiteral("I-Layer (%1)").arg(position);
    // The new layer takes the ticked layer's slot and moves that one up by one. The tree item goes
    // in at the same position, so the ticked item moves along with its layer and keeps its tick.
    Push<InsertLayer>(QStringLiteral("Insert Layer"), position, DrawingLayer(name, position == 0 ? 0 : 62));
    // Deliberately without children: they show when a manager is next opened.
    LayerTree->insertTopLevelItem(position, NewItem(name, LayerTreeImages::LayerItem));
    TableChanged();
}

void CDlgManageLayers::OnDeleteLayers()
{
    if (!LayerTree)
        return;
    RefreshIfStale();
    int position = 0;
    std::vector<int> positions;
    // Each item is deleted as it is found, which ends the loop and shifts those after it. With
    // layers 1 and 3 ticked, the positions noted are 1 and 2, so each one holds for the table
    // after the deletions before it. They must be applied in this order.
    while (QTreeWidgetItem* ticked = FirstTickedLayer(&position)) {
        delete ticked;
        positions.push_back(position);
    }
    // With nothing ticked no edit is pushed, so the document gets no empty step.
    if (!positions.empty())
        Push<DeleteLayers>(std::move(positions));
    TableChanged();
}

void CDlgManageLayers::OnAll()
{
    if (!LayerTree)
        return;
    // Refreshing first brings in layers and bricks added elsewhere, so that they are ticked as
    // well.
    RefreshIfStale();
    SetAllChecks(Qt::Checked);
}

void CDlgManageLayers::OnNone()
{
    if (!LayerTree)
        return;
    RefreshIfStale();
    // Clears the boxes at every depth, including those in collapsed branches, which could
    // otherwise still decide where a save goes.
    SetAllChecks(Qt::Unchecked);
}

// Changes no layer and leaves the dialog open. It needs no tree, so it does not test for one.
void CDlgManageLayers::OnEdit()
{
    if (RedrawNow)
        RedrawNow();
}
