// The layer manager: the tree it builds, each button's effect on the table and
// the tree, the messages, closing, and managers whose drawing changed under them.

#include "support/DocumentTestAccess.h"
#include "dialogs/CDlgManageLayers.h"
#include "dialogs/LayerTreeImages.h"

#include "model/Layer.h"
#include "model/SharedSettings.h"
#include "platform/StreamPrompts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <gtest/gtest.h>

#include <limits>
#include <random>

// Stays outside the anonymous namespace because GoogleTest finds PrintTo through
// argument-dependent lookup, which for QString searches the global namespace. With it, a failed
// comparison prints quoted text.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace {

// The tests compare these three prompts character for character, spelling and line breaks
// included, so a change of wording in the dialog has to be repeated here.
const QString FullTable =
    "Unable to add another layer.\nAll layers are in use\nThe maxiimum layer count is 50.";
const QString NothingTicked = "Please check a box at the save location";
const QString WrongType = "Values can only be saved back to the same type of location.";

using Path = std::vector<int>;

// The layers named "Layer i", level 10 * i.
void FillLayers(Layer& layers, int count)
{
    // Emptying first lets a test call this again inside a loop and get the same table each time.
    layers.Clear();
    // At each pass i equals the number of layers already there, so every insert is an append. With
    // count 3 the last layer is "Layer 2" at level 20.
    for (int i = 0; i < count; ++i)
        layers.InsertLayer(i, DrawingLayer(QString("Layer %1").arg(i), 10 * i));
}

// Reads every slot below LayerCount without a null check, so it relies on the table having no
// holes.
QStringList Names(const Layer& layers)
{
    QStringList names;
    for (int i = 0; i < layers.LayerCount(); ++i)
        names << layers.Slot(i)->Name();
    return names;
}

// The subtree of `item` as "text[child,child]" lines, to compare whole trees.
QString Outline(const QTreeWidgetItem* item)
{
    // A leaf gives its bare text and a parent adds its children in brackets, so a layer without
    // bricks reads "Layer 1[No Bricks,Height 62]". One string comparison then covers text, order
    // and nesting.
    QString text = item->text(0);
    if (item->childCount() == 0)
        return text;
    QStringList children;
    for (int i = 0; i < item->childCount(); ++i)
        children << Outline(item->child(i));
    return text + "[" + children.join(",") + "]";
}

// The dialog is not built with the fixture: a test fills the layers first and then calls Open, so
// the manager starts on a known table. The helpers below all work on whichever manager `dialog`
// points to at that moment.
class ManageLayersTest : public ::testing::Test {
protected:
    // Runs before the members are destroyed, so the dialog goes while the document, settings,
    // images and prompts it was given still exist. If a test has already closed it, the pointer is
    // null and the delete does nothing.
    void TearDown() override { delete dialog.data(); }

    // Overwrites `dialog` without deleting the manager it pointed to. A caller that opens a second
    // one must delete the first beforehand or keep its own pointer to it.
    CDlgManageLayers& Open()
    {
        dialog = new CDlgManageLayers(
            document, settings, images, prompts, [this] { ++redrawsNow; }, [this] { ++postedRedraws; });
        dialog->show();
        return *dialog;
    }

    QTreeWidget& Tree() { return *dialog->Tree(); }
    // The first number picks a top-level item and each further one a child, so {0, 0, 1, 2} is
    // layer 0, its Bricks item, the second brick, its XPosition. A path that leads nowhere gives
    // null; an empty path throws. Items are looked up anew on each call because a button may
    // rebuild the tree.
    QTreeWidgetItem* At(const Path& path)
    {
        QTreeWidgetItem* item = Tree().topLevelItem(path.at(0));
        for (size_t i = 1; item && i < path.size(); ++i)
            item = item->child(path[i]);
        return item;
    }
    // Sets the box directly instead of clicking on it. The assertion leaves only this helper, so a
    // test carries on after a bad path, though marked as failed.
    void Tick(const Path& path, bool on = true)
    {
        ASSERT_NE(At(path), nullptr);
        At(path)->setCheckState(0, on ? Qt::Checked : Qt::Unchecked);
    }
    // Makes the item current without ticking it. The current item and the ticked items play
    // separate parts in Save Edit.
    void Select(const Path& path)
    {
        ASSERT_NE(At(path), nullptr);
        Tree().setCurrentItem(At(path));
    }
    // Finds the button by object name, not by caption, since the lock button's caption changes.
    // The click is delivered before the call returns, so its effects can be checked on the next
    // line.
    void Click(const char* name)
    {
        auto* button = dialog->findChild<QPushButton*>(name);
        ASSERT_NE(button, nullptr) << name;
        QTest::mouseClick(button, Qt::LeftButton);
    }
    QLineEdit& Value() { return *dialog->findChild<QLineEdit*>("editValue"); }
    QString Label() { return dialog->findChild<QLabel*>("editLabel")->text(); }
    QString ActiveLabel() { return dialog->findChild<QLabel*>("activeLayerLabel")->text(); }
    // Sends real key presses to the emptied box. Tests that need an exact string at once, an empty
    // one included, call setText instead.
    void Type(const QString& text)
    {
        Value().clear();
        QTest::keyClicks(&Value(), text);
    }
    QStringList TopTexts()
    {
        QStringList texts;
        for (int i = 0; i < Tree().topLevelItemCount(); ++i)
            texts << Tree().topLevelItem(i)->text(0);
        return texts;
    }
    QStringList Outlines()
    {
        QStringList lines;
        for (int i = 0; i < Tree().topLevelItemCount(); ++i)
            lines << Outline(Tree().topLevelItem(i));
        return lines;
    }
    // The iterator visits a parent before its children, so the texts come in tree order from top
    // to bottom, whatever order the boxes were ticked in.
    QStringList TickedTexts()
    {
        QStringList texts;
        for (QTreeWidgetItemIterator it(&Tree()); *it; ++it)
            if ((*it)->checkState(0) == Qt::Checked)
                texts << (*it)->text(0);
        return texts;
    }

    // Must be declared before `layers`, whose initialiser takes its reference from this document.
    CPlintharDoc document;
    Layer& layers = EmptiedTestLayers(document);
    SharedSettings settings;
    LayerTreeImages images;
    RecordingPrompts prompts;
    int redrawsNow = 0;
    int postedRedraws = 0;
    // Does not own the dialog; it turns null when the dialog is destroyed, which the closing test
    // uses to see that it is really gone.
    QPointer<CDlgManageLayers> dialog;
};

// Layer 0 holds two bricks, layer 1 none.
class ManageBricksTest : public ManageLayersTest {
protected:
    // Replaces the level 10 that FillLayers gave layer 1 and gives layer 0 two bricks whose eight
    // field values all differ, so a swapped field or brick shows up in a comparison.
    void SetUp() override
    {
        FillLayers(layers, 2);
        layers.Slot(1)->Level = 62;
        layers.Slot(0)->Bricks = {PlacedBrick{.X = 230, .Y = -40, .StyleId = 7, .Rotation = 3},
                                  PlacedBrick{.X = 5, .Y = 6, .StyleId = 8, .Rotation = 20}};
        Open();
    }
    PlacedBrick& Brick(int i) { return layers.Slot(0)->Bricks.at(size_t(i)); }
};

// The four levels are layer, Bricks, Brick and field. Height is a sibling of Bricks, so its path
// is {0, 1}, and a layer without bricks has a "No Bricks" leaf in the place of the group.
TEST_F(ManageBricksTest, ShowsTheTableAsAFourLevelTree)
{
    EXPECT_EQ(Outlines(),
              QStringList({"Layer 0[Bricks[Brick[Brick type 7,Rotation 3,XPosition 230,YPosition -40],"
                           "Brick[Brick type 8,Rotation 20,XPosition 5,YPosition 6]],Height 0]",
                           "Layer 1[No Bricks,Height 62]"}));
    for (QTreeWidgetItemIterator it(&Tree()); *it; ++it) {
        EXPECT_TRUE((*it)->flags() & Qt::ItemIsUserCheckable) << (*it)->text(0).toStdString();
        EXPECT_EQ((*it)->checkState(0), Qt::Unchecked);
    }
    EXPECT_TRUE(Tree().rootIsDecorated());
    EXPECT_TRUE(Tree().isHeaderHidden());
    EXPECT_FALSE(dialog->isModal());
    // Closing the dialog also destroys it, so the creator needs no delete after an ordinary close.
    EXPECT_TRUE(dialog->testAttribute(Qt::WA_DeleteOnClose));
}

// `pair` is the index of the normal picture and the one after it is the selected picture. The
// cases reach the pairs 0 to 12, with Bricks, Brick and Brick type sharing pair 2.
TEST_F(ManageBricksTest, EachKindOfItemHasItsPairOfIcons)
{
    struct Case {
        Path path;
        int pair;
    };
    const Case cases[] = {
        {{0}, 0},          {{0, 0}, 2},       {{0, 0, 0}, 2},    {{0, 0, 0, 0}, 2}, {{0, 0, 0, 1}, 12},
        {{0, 0, 0, 2}, 4}, {{0, 0, 0, 3}, 6}, {{1, 0}, 8},       {{1, 1}, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(At(c.path)->text(0).toStdString());
        const QIcon icon = At(c.path)->icon(0);
        // QImage equality also compares the pixel format, and a pixmap may convert to another one,
        // so the picture is brought to ARGB32 before it is compared.
        EXPECT_EQ(icon.pixmap(15, 15, QIcon::Normal).toImage().convertToFormat(QImage::Format_ARGB32),
                  images.Image(c.pair));
        EXPECT_EQ(icon.pixmap(15, 15, QIcon::Selected).toImage().convertToFormat(QImage::Format_ARGB32),
                  images.Image(c.pair + 1));
    }
}

TEST(LayerTreeImagesTest, SevenDistinctPairsTheSecondOnYellow)
{
    LayerTreeImages images;
    for (int i = 0; i < LayerTreeImages::ImageCount; ++i) {
        SCOPED_TRACE(i);
        const QImage& image = images.Image(i);
        EXPECT_EQ(image.size(), QSize(15, 15));
        const bool selected = i % 2 == 1;
        // The bottom right pixel stands for the background: yellow at odd indexes, some other
        // colour at even ones.
        EXPECT_EQ(image.pixelColor(14, 14) == QColor(255, 255, 0), selected);
        // Comparing each picture with the earlier ones covers every combination once.
        for (int j = 0; j < i; ++j)
            EXPECT_NE(image, images.Image(j)) << j;
    }
    // Out of range asks get an image, never a read past the list.
    EXPECT_EQ(images.Image(99).size(), QSize(15, 15));
    EXPECT_EQ(images.Image(-1).size(), QSize(15, 15));
}

TEST(LayerTreeImagesTest, EveryIconIsDrawnAgainForHiDpiScreens)
{
    LayerTreeImages images;
    for (int pair = 0; pair < LayerTreeImages::ImageCount; pair += 2) {
        SCOPED_TRACE(pair);
        const QIcon& icon = images.Icon(pair);
        for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Selected}) {
            // The same logical size is asked for at two pixel ratios: 15 by 15 at ratio 1.0 gives
            // 15 pixels a side, at 2.0 it gives 30.
            const QImage one = icon.pixmap(QSize(15, 15), 1.0, mode).toImage().convertToFormat(QImage::Format_ARGB32);
            const QImage two = icon.pixmap(QSize(15, 15), 2.0, mode).toImage().convertToFormat(QImage::Format_ARGB32);
            // The comparison counts as 0 or 1, so Selected asks for the odd image of the pair.
            EXPECT_EQ(one, images.Image(pair + (mode == QIcon::Selected)));
            EXPECT_EQ(two.size(), QSize(30, 30));
            EXPECT_EQ(two.devicePixelRatio(), 2.0);
            EXPECT_EQ(two.pixelColor(29, 29) == QColor(255, 255, 0), mode == QIcon::Selected);
            // Drawn at twice the resolution, not the small picture doubled.
            QImage doubled = one.scaled(30, 30);
            doubled.setDevicePixelRatio(2.0);
            // scaled() by default repeats pixels, so each one becomes a two by two block. An icon
            // that was merely enlarged would equal this picture.
            EXPECT_NE(two, doubled);
        }
    }
}

TEST_F(ManageLayersTest, ControlsCarryTheirTexts)
{
    FillLayers(layers, 1);
    settings.SetActiveLayer(4);
    // Built by hand instead of through Open, because Open also shows the dialog and the question
    // mark in the active layer label is there only before the first show.
    dialog = new CDlgManageLayers(document, settings, images, prompts, {}, {});
    EXPECT_EQ(ActiveLabel(), "Active layer = ?");
    dialog->show();
    EXPECT_EQ(dialog->windowTitle(), "Plinthar - Manage Layers");
    EXPECT_EQ(ActiveLabel(), "Active layer =  4");
    EXPECT_EQ(Label(), "Edit type");
    const std::pair<const char*, const char*> buttons[] = {
        {"lockButton", "Lock"},           {"saveEditButton", "Save Edit"},
        {"setActiveButton", "Set Active Layer"}, {"addButton", "Add Layer"},
        {"deleteButton", "Delete Layer(s)"}, {"insertButton", "Insert Layer"},
        {"allButton", "All"},             {"noneButton", "None"},
        {"editButton", "Edit"},           {"okButton", "OK"},
        {"cancelButton", "Cancel (not visible)"},
    };
    for (const auto& [name, text] : buttons) {
        auto* button = dialog->findChild<QPushButton*>(name);
        ASSERT_NE(button, nullptr) << name;
        EXPECT_EQ(button->text(), text);
        // The cancel button exists and can be found by name, but stays hidden while the dialog is
        // shown.
        EXPECT_EQ(button->isVisible(), std::string(name) != "cancelButton") << name;
    }
    EXPECT_TRUE(dialog->findChild<QPushButton*>("okButton")->isDefault());
    QStringList statics;
    for (QLabel* label : dialog->findChildren<QLabel*>())
        statics << label->text();
    // The notes are searched by their text among all labels, so the match is exact, down to the
    // blank before the full stop in the second one.
    for (const char* note : {"Sets the first ticked layer as the active layer.",
                             "Appends a new layer as the last layer .", "Deletes all ticked layers.",
                             "Insert a new layer at the first ticked layer."})
        EXPECT_TRUE(statics.contains(note)) << note;
}

TEST_F(ManageBricksTest, SelectingAnItemFillsLabelAndValue)
{
    struct Case {
        Path path;
        const char* label;
        const char* value;
    };
    // For the four brick fields and Height the text is split: "Brick type 7" gives the label
    // "Brick type" and the value "7". Other items put their whole text in both places, even "Layer
    // 0", which also ends in a number.
    const Case cases[] = {
        {{0, 0, 0, 0}, "Brick type", "7"}, {{0, 0, 1, 1}, "Rotation", "20"},
        {{0, 0, 0, 2}, "XPosition", "230"}, {{0, 0, 0, 3}, "YPosition", "-40"},
        {{1, 1}, "Height", "62"},           {{0}, "Layer 0", "Layer 0"},
        {{0, 0}, "Bricks", "Bricks"},       {{0, 0, 1}, "Brick", "Brick"},
        {{1, 0}, "No Bricks", "No Bricks"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Select(c.path);
        EXPECT_EQ(Label(), c.label);
        EXPECT_EQ(Value().text(), c.value);
    }
}

TEST_F(ManageBricksTest, SaveEditOfAnXPosition)
{
    // Selecting fills the label and the value box, and so settles what kind of value is saved; the
    // tick below settles where it goes. Here both name the same item.
    Select({0, 0, 0, 2});
    EXPECT_EQ(Value().text(), "230");
    Type("345");
    Tick({0, 0, 0, 2});
    Click("saveEditButton");
    EXPECT_EQ(At({0, 0, 0, 2})->text(0), "XPosition 345");
    EXPECT_EQ(Brick(0), (PlacedBrick{.X = 345, .Y = -40, .StyleId = 7, .Rotation = 3}));
    EXPECT_EQ(Brick(1), (PlacedBrick{.X = 5, .Y = 6, .StyleId = 8, .Rotation = 20}));
    EXPECT_TRUE(prompts.Messages.isEmpty());
}

TEST_F(ManageBricksTest, SaveEditStoresEachFieldAsTheValueBoxReadsIt)
{
    struct Case {
        Path path;
        QString typed;
        QString text;
        // A pointer to member lets one table cover the four brick fields. The two Height rows have
        // no such field and are checked through the layer in path[0].
        std::int32_t PlacedBrick::*field; // null: the layer's level
        std::int32_t value;
    };
    const std::int32_t max = std::numeric_limits<std::int32_t>::max();
    const std::int32_t min = std::numeric_limits<std::int32_t>::min();
    // The text is read as a leading integer: blanks and a sign are accepted and reading stops at
    // the first other character, so "  -12abc" gives -12. With no digits the result is 0, and
    // 99999999999 is held at 2147483647.
    const Case cases[] = {
        {{0, 0, 1, 0}, "12", "Brick type 12", &PlacedBrick::StyleId, 12},
        {{0, 0, 1, 1}, "99", "Rotation 99", &PlacedBrick::Rotation, 99}, // no range check
        {{0, 0, 1, 3}, "  -12abc", "YPosition -12", &PlacedBrick::Y, -12},
        {{0, 0, 1, 2}, "+8", "XPosition 8", &PlacedBrick::X, 8},
        {{0, 0, 1, 2}, "abc", "XPosition 0", &PlacedBrick::X, 0},
        {{0, 0, 1, 2}, "", "XPosition 0", &PlacedBrick::X, 0},
        {{0, 0, 1, 2}, "99999999999", QString("XPosition %1").arg(max), &PlacedBrick::X, max},
        {{0, 0, 1, 2}, "-99999999999", QString("XPosition %1").arg(min), &PlacedBrick::X, min},
        {{0, 1}, "40", "Height 40", nullptr, 40},
        {{1, 1}, "-3", "Height -3", nullptr, -3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        Select(c.path);
        // Comes after Select, which puts the item's old value in the box and would overwrite the
        // typed text.
        Value().setText(c.typed);
        // Clears the tick of the previous case; otherwise that item could be found first and take
        // the value.
        Click("noneButton");
        Tick(c.path);
        Click("saveEditButton");
        EXPECT_EQ(At(c.path)->text(0), c.text);
        if (c.field) {
            EXPECT_EQ(Brick(1).*c.field, c.value);
        } else {
            EXPECT_EQ(layers.Slot(c.path[0])->Level, c.value);
        }
    }
    // Every brick case aims at the second brick, so the first one must come through unchanged.
    EXPECT_EQ(Brick(0), (PlacedBrick{.X = 230, .Y = -40, .StyleId = 7, .Rotation = 3}));
    EXPECT_TRUE(prompts.Messages.isEmpty());
}

TEST_F(ManageBricksTest, SaveEditOntoAnotherKindOfItemIsRefused)
{
    layers.Slot(1)->SetName("Height of sill");
    // The item is renamed along with the layer, so that the tree still shows what the table holds.
    dialog->Tree()->topLevelItem(1)->setText(0, "Height of sill");
    struct Case {
        Path selected;
        Path ticked;
    };
    // A Rotation onto an XPosition; a Height onto a brick field; a Height onto
    // a layer whose name only begins like one.
    for (const Case& c : {Case{{0, 0, 0, 1}, {0, 0, 0, 2}}, Case{{0, 1}, {0, 0, 0, 1}}, Case{{1, 1}, {1}}}) {
        // Each case must produce one message of its own, so the last one is dropped first.
        prompts.Messages.clear();
        const QStringList before = Outlines();
        Select(c.selected);
        Type("5");
        Click("noneButton");
        Tick(c.ticked);
        Click("saveEditButton");
        EXPECT_EQ(prompts.Texts(), QStringList{WrongType});
        EXPECT_EQ(prompts.Messages.at(0).Buttons, PromptButtons::Ok);
        EXPECT_EQ(Outlines(), before);
    }
    EXPECT_EQ(Brick(0), (PlacedBrick{.X = 230, .Y = -40, .StyleId = 7, .Rotation = 3}));
    EXPECT_EQ(layers.Slot(0)->Level, 0);
    EXPECT_EQ(layers.Slot(1)->Level, 62);
    EXPECT_EQ(layers.Slot(1)->Name(), "Height of sill");
}

TEST_F(ManageBricksTest, SaveEditWithNothingTickedSaysSo)
{
    Select({0, 0, 0, 2});
    Type("345");
    Click("saveEditButton");
    EXPECT_EQ(prompts.Texts(), QStringList{NothingTicked});
    // The typed 345 is not written to the selected item: being selected is not enough for a save.
    EXPECT_EQ(Brick(0).X, 230);
}

TEST_F(ManageBricksTest, SaveEditRenamesTheTickedLayerToNineteenCharacters)
{
    Select({1});
    // Of these 25 letters the first 19, A to S, are kept. The tree shows the shortened name as
    // well, not the text that was typed.
    Type("ABCDEFGHIJKLMNOPQRSTUVWXY");
    Tick({1});
    Click("saveEditButton");
    EXPECT_EQ(layers.Slot(1)->Name(), "ABCDEFGHIJKLMNOPQRS");
    EXPECT_EQ(At({1})->text(0), "ABCDEFGHIJKLMNOPQRS");

    // A name label with a non-layer item ticked changes nothing.
    const QStringList before = Outlines();
    Select({0});
    Type("Other");
    Click("noneButton");
    Tick({0, 0, 1});
    Click("saveEditButton");
    EXPECT_EQ(Outlines(), before);
    EXPECT_EQ(Names(layers), QStringList({"Layer 0", "ABCDEFGHIJKLMNOPQRS"}));
    // Unlike a number aimed at the wrong kind of item, a name aimed at something that is not a
    // layer is dropped without a message.
    EXPECT_TRUE(prompts.Messages.isEmpty());
}

TEST_F(ManageBricksTest, SaveEditLooksUnderEachLayerBeforeTheLayerItself)
{
    // Layer 0 and its Height ticked: the Height wins, though it lies lower in the tree.
    Select({1, 1});
    Type("77");
    Tick({0});
    Tick({0, 1});
    Click("saveEditButton");
    EXPECT_EQ(layers.Slot(0)->Level, 77);
    EXPECT_EQ(At({0})->text(0), "Layer 0");

    // Layer 0 ticked and a Height of layer 1: layer 0 comes first.
    Click("noneButton");
    Tick({0});
    Tick({1, 1});
    // The label still says Height from the first half. The search stops at the ticked layer 0 and
    // refuses the save; it does not go on to layer 1's Height, which would have fitted.
    Click("saveEditButton");
    EXPECT_EQ(prompts.Texts(), QStringList{WrongType});
    EXPECT_EQ(layers.Slot(1)->Level, 62);
}

TEST_F(ManageBricksTest, LockKeepsLabelAndValueWhileItemsAreSelected)
{
    Select({0, 0, 0, 2});
    Type("345");
    Click("lockButton");
    auto* lock = dialog->findChild<QPushButton*>("lockButton");
    EXPECT_EQ(lock->text(), "Unlock");
    EXPECT_FALSE(Value().isEnabled());
    // Two different items become current while locked, and neither may replace the kept label or
    // value.
    Select({1});
    Select({0, 1});
    EXPECT_EQ(Label(), "XPosition");
    EXPECT_EQ(Value().text(), "345");
    // Save Edit works on what was kept.
    Tick({0, 0, 1, 2});
    Click("saveEditButton");
    EXPECT_EQ(Brick(1).X, 345);

    Click("lockButton");
    EXPECT_EQ(lock->text(), "lock");
    EXPECT_TRUE(Value().isEnabled());
    // Once unlocked, a newly selected item fills both again.
    Select({1, 1});
    EXPECT_EQ(Label(), "Height");
    EXPECT_EQ(Value().text(), "62");
}

TEST_F(ManageBricksTest, AllTicksEveryBoxNoneClearsThem)
{
    Click("allButton");
    int items = 0;
    for (QTreeWidgetItemIterator it(&Tree()); *it; ++it, ++items)
        EXPECT_EQ((*it)->checkState(0), Qt::Checked) << (*it)->text(0).toStdString();
    // Layer 0 gives 13 items: itself, Bricks, two bricks with four fields each, and Height. Layer
    // 1 gives three: itself, No Bricks and Height.
    EXPECT_EQ(items, 16);
    Click("noneButton");
    EXPECT_TRUE(TickedTexts().isEmpty());
    EXPECT_EQ(Names(layers), QStringList({"Layer 0", "Layer 1"}));
}

TEST_F(ManageLayersTest, AddAppendsAfterTheLastLayer)
{
    FillLayers(layers, 5);
    Open();
    Click("addButton");
    ASSERT_EQ(layers.LayerCount(), 6);
    // The number in the name is the new slot: after five layers it is slot 5. The table stores
    // "Layer (5)", and the word "Added" stands only in the tree.
    EXPECT_EQ(layers.Slot(5)->Name(), "Layer (5)");
    EXPECT_EQ(layers.Slot(5)->Level, 62);
    EXPECT_TRUE(layers.Slot(5)->Bricks.empty());
    EXPECT_EQ(Outlines().last(), "Added Layer (5)[No Bricks,Height 62]");
    // The tree's own wording stays through later actions on an unchanged drawing.
    Click("noneButton");
    Click("addButton");
    EXPECT_EQ(TopTexts().mid(5), QStringList({"Added Layer (5)", "Added Layer (6)"}));
    EXPECT_EQ(Names(layers).mid(5), QStringList({"Layer (5)", "Layer (6)"}));
}

TEST_F(ManageLayersTest, DeletingEveryLayerThenAddingStartsAtSlotZero)
{
    FillLayers(layers, 3);
    settings.SetActiveLayer(2);
    Open();
    Click("allButton");
    Click("deleteButton");
    EXPECT_EQ(layers.LayerCount(), 0);
    EXPECT_EQ(Tree().topLevelItemCount(), 0);
    // The active layer number is left alone by a delete, even when no slot with that number
    // remains.
    EXPECT_EQ(settings.ActiveLayer(), 2);
    Click("addButton");
    ASSERT_EQ(layers.LayerCount(), 1);
    EXPECT_EQ(layers.Slot(0)->Name(), "Layer (0)");
    // A layer added in slot 0 starts at level 0; in the other slots tested the level is 62.
    EXPECT_EQ(layers.Slot(0)->Level, 0);
    EXPECT_EQ(Outlines(), QStringList{"Added Layer (0)[No Bricks,Height 0]"});
}

TEST_F(ManageLayersTest, InsertPutsANewLayerAtTheFirstTickedLayer)
{
    struct Case {
        std::vector<int> ticked;
        QStringList names;
        int slot;
        int level;
    };
    // The rows pin down that the first layer in the tree counts, not the first one ticked: {2, 1}
    // inserts at slot 1 just as {1} does. The new level is 0 in slot 0 and 62 further on.
    const Case cases[] = {
        {{1}, {"Layer 0", "I-Layer (1)", "Layer 1", "Layer 2"}, 1, 62},
        {{2, 1}, {"Layer 0", "I-Layer (1)", "Layer 1", "Layer 2"}, 1, 62},
        {{0}, {"I-Layer (0)", "Layer 0", "Layer 1", "Layer 2"}, 0, 0},
        {{2}, {"Layer 0", "Layer 1", "I-Layer (2)", "Layer 2"}, 2, 62},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.names.join(",").toStdString());
        FillLayers(layers, 3);
        layers.Slot(1)->Bricks = {PlacedBrick{.X = 11}};
        settings.SetActiveLayer(2);
        // Open only overwrites the pointer, so the manager of the previous case has to be deleted
        // here.
        delete dialog.data();
        Open();
        for (int t : c.ticked)
            Tick({t});
        Click("insertButton");
        EXPECT_EQ(Names(layers), c.names);
        EXPECT_EQ(layers.Slot(c.slot)->Level, c.level);
        EXPECT_TRUE(layers.Slot(c.slot)->Bricks.empty());
        EXPECT_EQ(TopTexts(), c.names);
        // An inserted layer gets an item without children, whereas an added one gets No Bricks and
        // Height at once.
        EXPECT_EQ(At({c.slot})->childCount(), 0);
        // The setting is a slot number and does not follow the layer: after the insert, slot 2
        // holds another layer than before.
        EXPECT_EQ(settings.ActiveLayer(), 2);
        // The moved layers keep their bricks and levels.
        const int old1 = c.slot <= 1 ? 2 : 1;
        EXPECT_EQ(layers.Slot(old1)->Bricks.size(), 1u);
        EXPECT_EQ(layers.Slot(3)->Level, 20);
        // The childless item stays so while the drawing does not change elsewhere.
        Click("noneButton");
        EXPECT_EQ(At({c.slot})->childCount(), 0);
    }
}

TEST_F(ManageLayersTest, InsertOrDeleteWithNoLayerTickedDoesNothing)
{
    FillLayers(layers, 3);
    Open();
    Tick({1, 1}); // a Height: lower items never count as ticked layers
    for (const char* button : {"insertButton", "deleteButton", "setActiveButton"}) {
        // Set again for each button, so a change made by one would not hide in the next round.
        settings.SetActiveLayer(2);
        Click(button);
        EXPECT_EQ(Names(layers), QStringList({"Layer 0", "Layer 1", "Layer 2"})) << button;
        EXPECT_EQ(settings.ActiveLayer(), 2) << button;
    }
    EXPECT_TRUE(prompts.Messages.isEmpty());
}

TEST_F(ManageLayersTest, InsertFillsTheFiftiethSlotThenAddAndInsertRefuse)
{
    // One below the limit of 50, so the first insert succeeds and fills the table.
    FillLayers(layers, 49);
    Open();
    Tick({10});
    Click("insertButton");
    ASSERT_EQ(layers.LayerCount(), 50);
    EXPECT_EQ(layers.Slot(10)->Name(), "I-Layer (10)");
    // The layers from slot 10 to 48 each move up by one, the last of them into slot 49.
    for (int old = 10; old < 49; ++old)
        EXPECT_EQ(layers.Slot(old + 1)->Name(), QString("Layer %1").arg(old));
    EXPECT_EQ(Tree().topLevelItemCount(), 50);
    EXPECT_TRUE(prompts.Messages.isEmpty());

    const QStringList before = Outlines();
    Click("insertButton");
    Click("addButton");
    Click("noneButton");
    Click("insertButton"); // full: the message comes before the search for a tick
    // Two inserts and one add were refused; the None button shows nothing.
    ASSERT_EQ(prompts.Messages.size(), 3);
    for (const auto& shown : prompts.Messages) {
        EXPECT_EQ(shown.Text, FullTable);
        EXPECT_EQ(shown.Buttons, PromptButtons::Ok);
    }
    EXPECT_EQ(layers.LayerCount(), 50);
    EXPECT_EQ(Outlines(), before);
}

TEST_F(ManageLayersTest, DeleteRemovesEveryTickedLayerAndClosesTheGaps)
{
    FillLayers(layers, 5);
    // X marks each brick with the number of its original layer, so it can be recognised after the
    // slots have moved.
    for (int i = 0; i < 5; ++i)
        layers.Slot(i)->Bricks = {PlacedBrick{.X = i}};
    settings.SetActiveLayer(4);
    Open();
    Tick({1});
    Tick({3});
    Tick({2, 1}); // a sub-item of a layer that stays
    Click("deleteButton");
    EXPECT_EQ(Names(layers), QStringList({"Layer 0", "Layer 2", "Layer 4"}));
    // The slots freed at the end are null again, not left pointing at moved layers.
    for (int slot : {3, 4})
        EXPECT_EQ(layers.Slot(slot), nullptr);
    // The old layer 2 is now in slot 1 and the old layer 4, with level 40, in slot 2.
    EXPECT_EQ(layers.Slot(1)->Bricks.at(0).X, 2);
    EXPECT_EQ(layers.Slot(2)->Level, 40);
    EXPECT_EQ(TopTexts(), QStringList({"Layer 0", "Layer 2", "Layer 4"}));
    // The tick on layer 2's Height moves along with its layer to the new place; ticks of the
    // deleted layers are gone.
    EXPECT_EQ(TickedTexts(), QStringList{"Height 20"});
    EXPECT_EQ(settings.ActiveLayer(), 4);
}

TEST_F(ManageLayersTest, SetActiveLayerTakesTheFirstTickedLayer)
{
    FillLayers(layers, 3);
    for (int i = 0; i < 3; ++i)
        layers.Slot(i)->Bricks = {PlacedBrick{.Selected = 1}, PlacedBrick{.Selected = 1}};
    settings.SetActiveLayer(2);
    Open();
    Tick({0});
    Tick({1});
    Click("setActiveButton");
    EXPECT_EQ(settings.ActiveLayer(), 0);
    EXPECT_EQ(ActiveLabel(), "Active layer =  0");
    // The bricks of the layer that was active until now lose their selection. Those of the other
    // two layers, the newly active one included, keep theirs.
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(layers.Slot(2)->Bricks[size_t(i)].Selected, 0);
    EXPECT_EQ(layers.Slot(0)->Bricks[0].Selected, 1);
    EXPECT_EQ(layers.Slot(1)->Bricks[1].Selected, 1);

    // An active layer that names no slot clears nothing and is replaced.
    for (int active : {49, 99, -7}) {
        settings.SetActiveLayer(active);
        // Leaves layer 1 as the only ticked layer, which is why each round ends with 1. The
        // numbers tried are an empty slot, one past the table and a negative one.
        Tick({0}, false);
        Click("setActiveButton");
        EXPECT_EQ(settings.ActiveLayer(), 1);
        EXPECT_EQ(ActiveLabel(), "Active layer =  1");
    }
    EXPECT_EQ(layers.Slot(1)->Bricks[1].Selected, 1);
}

TEST_F(ManageLayersTest, EditRepaintsNowAndKeepsTheDialogOpen)
{
    FillLayers(layers, 1);
    Open();
    Click("editButton");
    // Edit uses the immediate callback and leaves the posted one alone; closing does the reverse.
    EXPECT_EQ(redrawsNow, 1);
    EXPECT_EQ(postedRedraws, 0);
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(ManageLayersTest, EveryWayOfClosingPostsOneRedrawAndDeletesTheDialog)
{
    // Four ways out: the OK button, Escape, closing the window and a plain delete. The last one
    // skips the close event, so the redraw must be posted on destruction too, yet not twice on an
    // ordinary close.
    const std::function<void(CDlgManageLayers&)> closers[] = {
        [](CDlgManageLayers& d) { QTest::mouseClick(d.findChild<QPushButton*>("okButton"), Qt::LeftButton); },
        [](CDlgManageLayers& d) { QTest::keyClick(&d, Qt::Key_Escape); },
        [](CDlgManageLayers& d) { d.close(); }, // the close box
        [](CDlgManageLayers& d) { delete &d; },
    };
    FillLayers(layers, 2);
    for (const auto& close : closers) {
        postedRedraws = 0;
        redrawsNow = 0;
        Open();
        QPointer<QTreeWidget> tree = dialog->Tree();
        close(*dialog);
        // Checked before the deferred deletion is carried out: the tree is already gone when the
        // close returns, although the dialog itself may still exist.
        EXPECT_EQ(tree, nullptr);
        // No event loop runs here, so the deletion that closing has queued must be delivered by
        // hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(dialog, nullptr);
        EXPECT_EQ(postedRedraws, 1);
        EXPECT_EQ(redrawsNow, 0);
    }
    EXPECT_EQ(Names(layers), QStringList({"Layer 0", "Layer 1"}));
}

TEST_F(ManageLayersTest, ShowingAgainAddsNothing)
{
    FillLayers(layers, 2);
    Open();
    const QStringList before = Outlines();
    // Each round hides the dialog and shows it again, which must not append the layers to the tree
    // a second time.
    for (int i = 0; i < 3; ++i) {
        dialog->showMinimized();
        dialog->hide();
        dialog->showNormal();
    }
    EXPECT_EQ(Outlines(), before);
}

TEST_F(ManageLayersTest, AStaleManagerRebuildsItsTreeAndWritesNothingWrong)
{
    FillLayers(layers, 2);
    layers.Slot(0)->Bricks = {PlacedBrick{.X = 10}, PlacedBrick{.X = 20}, PlacedBrick{.X = 30}};
    Open();
    Select({0, 0, 2, 2});
    Type("999");
    Tick({0, 0, 2, 2}); // the third brick's XPosition

    // The view deletes the last brick while the manager is open.
    layers.Slot(0)->Bricks.pop_back();
    Click("saveEditButton");
    // The click rebuilds the tree from the table, and the tick of the vanished brick has no item
    // to return to. The 999 is therefore written nowhere.
    EXPECT_EQ(prompts.Texts(), QStringList{NothingTicked});
    EXPECT_EQ(layers.Slot(0)->Bricks, (std::vector<PlacedBrick>{{.X = 10}, {.X = 20}}));
    EXPECT_EQ(Outlines().at(0), "Layer 0[Bricks[Brick[Brick type 0,Rotation 3,XPosition 10,YPosition 0],"
                                "Brick[Brick type 0,Rotation 3,XPosition 20,YPosition 0]],Height 0]");

    // Ticks that still name an item survive a rebuild, and a save goes through them.
    Tick({0, 0, 1, 2});
    // Layer 1 is ticked as well, to see that its tick survives while its children change from No
    // Bricks to a Bricks group.
    Tick({1});
    layers.Slot(1)->Bricks.push_back(PlacedBrick{.X = 1});
    Click("saveEditButton");
    // The label XPosition and the value 999 outlived the rebuild, so the save needs no new
    // selection. The ticked field in layer 0 is found before layer 1.
    EXPECT_EQ(layers.Slot(0)->Bricks.at(1).X, 999);
    EXPECT_EQ(layers.Slot(1)->Bricks.at(0).X, 1);
    EXPECT_EQ(TickedTexts(), QStringList({"XPosition 999", "Layer 1"}));
    EXPECT_EQ(Outlines().at(1), "Layer 1[Bricks[Brick[Brick type 0,Rotation 3,XPosition 1,YPosition 0]],Height 10]");

    // Every layer gone behind its back: the buttons find nothing to work on.
    layers.Clear();
    settings.SetActiveLayer(1);
    for (const char* button : {"setActiveButton", "insertButton", "deleteButton"})
        Click(button);
    EXPECT_EQ(layers.LayerCount(), 0);
    EXPECT_EQ(settings.ActiveLayer(), 1);
    EXPECT_EQ(Tree().topLevelItemCount(), 0);

    // A drawing emptied and given back its layer 0 (Close in the view).
    layers.ResetToLayer0();
    Click("addButton");
    // The rebuild happens before the add, so the tree first takes in the new layer 0 and then gets
    // the added layer for slot 1.
    EXPECT_EQ(TopTexts(), QStringList({"Layer 0", "Added Layer (1)"}));
}

TEST_F(ManageLayersTest, TwoManagersOnOneDrawingStayInStep)
{
    FillLayers(layers, 3);
    Open();
    // Open is about to overwrite `dialog`, so the first manager needs a pointer of its own to be
    // used and deleted later.
    QPointer<CDlgManageLayers> first = dialog;
    Tick({2, 1}); // layer 2's Height in the first manager
    Open();
    QPointer<CDlgManageLayers> second = dialog;

    Tick({1});
    Click("deleteButton"); // the second manager deletes layer 1
    EXPECT_EQ(Names(layers), QStringList({"Layer 0", "Layer 2"}));

    // The first manager's ticked Height no longer exists where it was.
    dialog = first;
    Value().setText("5");
    // Gives the save the Height kind without selecting an item, so only the old tick decides where
    // the value could go.
    dialog->findChild<QLabel*>("editLabel")->setText("Height");
    Click("saveEditButton");
    EXPECT_EQ(prompts.Texts(), QStringList{NothingTicked});
    EXPECT_EQ(TopTexts(), QStringList({"Layer 0", "Layer 2"}));
    // The surviving layer moved from slot 2 to slot 1 and must keep its level 20; the stale tick
    // may not carry the 5 over to it.
    EXPECT_EQ(layers.Slot(1)->Level, 20);
    Click("addButton");
    EXPECT_EQ(TopTexts(), QStringList({"Layer 0", "Layer 2", "Added Layer (2)"}));

    dialog = second;
    Click("noneButton");
    // The second manager rebuilds from the table and so shows the stored name "Layer (2)". The
    // wording "Added" stays with the manager that did the adding.
    EXPECT_EQ(TopTexts(), QStringList({"Layer 0", "Layer 2", "Layer (2)"}));
    // TearDown deletes only the manager in `dialog`, which is now the second one.
    delete first.data();
}

// Random use with the drawing changed behind the manager's back: no crash, and
// after every button the tree has one top-level item per layer.
TEST_F(ManageLayersTest, RandomUseKeepsTreeAndTableInStep)
{
    // The fixed seed makes every run take the same steps, so the step number in a failure leads
    // back to the same situation.
    std::mt19937 rng(1545);
    // Gives 0 to n - 1. n must be above zero, as the remainder would otherwise divide by zero;
    // hence the checks for an empty list and the max(count, 1) below.
    auto pick = [&rng](int n) { return int(rng() % unsigned(n)); };
    FillLayers(layers, 4);
    layers.Slot(1)->Bricks = {PlacedBrick{}, PlacedBrick{.X = 3}};
    Open();
    const char* buttons[] = {"saveEditButton", "setActiveButton", "addButton",  "insertButton",
                             "deleteButton",   "allButton",       "noneButton", "lockButton"};
    const QString texts[] = {"", "7", "-3", "99999999999999", "Layer name longer than nineteen", " +4x"};
    for (int step = 0; step < 1500; ++step) {
        SCOPED_TRACE(step);
        // Collected anew at every step, because the button of the step before may have replaced
        // the items.
        std::vector<QTreeWidgetItem*> items;
        for (QTreeWidgetItemIterator it(&Tree()); *it; ++it)
            items.push_back(*it);
        // 0, 1 and 2 tick, select or change the table; 3 to 5 fall to the default, so about half
        // of the steps press a button.
        switch (pick(6)) {
        case 0:
            if (!items.empty())
                items[size_t(pick(int(items.size())))]->setCheckState(0, Qt::Checked);
            break;
        case 1:
            if (!items.empty())
                Tree().setCurrentItem(items[size_t(pick(int(items.size())))]);
            Value().setText(texts[pick(6)]);
            break;
        case 2: { // the view or another manager changes the drawing
            const int count = layers.LayerCount();
            // With an empty table this asks for slot 0 and gets null, which the first two cases
            // below test for.
            DrawingLayer* layer = layers.Slot(pick(std::max(count, 1)));
            switch (pick(4)) {
            case 0:
                if (layer)
                    layer->Bricks.push_back(PlacedBrick{.X = pick(100)});
                break;
            case 1:
                if (layer && !layer->Bricks.empty())
                    layer->Bricks.pop_back();
                break;
            case 2: layers.RemoveLayer(pick(std::max(count, 1))); break;
            case 3: layers.InsertLayer(pick(count + 1), DrawingLayer("Other")); break;
            }
            break;
        }
        default: {
            const char* button = buttons[pick(8)];
            Click(button);
            // The comparison is left out for the lock button, which only freezes label and value,
            // so the tree may still lag behind a change to the table.
            if (std::string(button) != "lockButton") {
                ASSERT_EQ(Tree().topLevelItemCount(), layers.LayerCount()) << button;
            }
        }
        }
        // Ranges from -5 to 54, so the active layer is at times negative, empty or past the last
        // slot.
        settings.SetActiveLayer(pick(60) - 5);
        prompts.Messages.clear();
    }
    // After all the inserting and removing, the slots beyond the count must be null, with no layer
    // left over behind the end.
    for (int i = layers.LayerCount(); i < Layer::SlotCount; ++i)
        EXPECT_EQ(layers.Slot(i), nullptr);
}

} // namespace
