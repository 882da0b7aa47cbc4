// The custom print dialog against a scripted machine: printers and papers,
// the dimensions list, the preview frame, the scale step, what Print sends
// and paints, and closing.

#include "print/CPrintDlg.h"

#include "../support/ScriptedPrinters.h"
#include "model/BuiltInStyles.h"
#include "model/Layer.h"
#include "model/SharedSettings.h"
#include "platform/StreamPrompts.h"
#include "print/PaperTable.h"
#include "print/platform/PrinterSystem.h"
#include "render/FaceColours.h"

#include <QComboBox>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <set>

// Works the print dialog as a user would, against printers, prompts and a drawing held in memory.
// The fixture owns what the dialog is given; a test fills it, calls Open to build and show the
// dialog, then finds controls by number and drives them with Click, Type and Choose. Results are
// read from the controls, from the requests and pages that Printers records, from Answers and from
// Redraws. Calling Open again replaces the dialog but keeps the rest of the fixture. PrintTo
// stands outside the unnamed namespace because googletest finds it through QString's own
// namespace.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace {

QPageSize Size(QPageSize::PageSizeId id) { return QPageSize(id); }
// A paper that no entry of the table has.
QPageSize OddPaper() { return QPageSize(QSizeF(123, 45), QPageSize::Millimeter, QString(), QPageSize::ExactMatch); }

// The current paper comes first, then the supported ones in the printer's order. A4 is third
// there, so a test can tell its selection from a fall back to the first row.
PrinterSystem::Papers OfficePapers()
{
    return {Size(QPageSize::A4), {Size(QPageSize::Letter), OddPaper(), Size(QPageSize::A4), Size(QPageSize::A3)}};
}

bool HasFaceColour(const QImage& image)
{
    // Alpha is set to full on each pixel before the lookup, as an image format may leave it out.
    // The match is exact: one pixel is enough, but a colour blended at an edge does not count.
    std::set<QRgb> faces(FaceColours.begin(), FaceColours.end());
    faces.insert(FaceColoursX.begin(), FaceColoursX.end());
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (faces.count(image.pixel(x, y) | 0xFF000000u))
                return true;
    return false;
}

// Public, so that the set-ups of the case tables can work the dialog.
class PrintDialogTest : public ::testing::Test {
public:
    PrintDialogTest()
    {
        Layers.ResetToLayer0();
        Printers.Machine = {{"Draft", PrinterSystem::Papers{Size(QPageSize::Letter), {Size(QPageSize::Letter)}}},
                            {"Office", OfficePapers()},
                            {"Broken", std::nullopt}};
        Printers.Default = "Office";
    }

    CPrintDlg& Open()
    {
        // The dialog works on the fixture's own objects, so a test may change Layers after opening
        // and see it in the next preview.
        Dialog = std::make_unique<CPrintDlg>(Layers, Styles, ViewMode, Settings, Printers, Answers);
        Dialog->SetPostRedraw([this] { ++Redraws; });
        Dialog->show();
        // EXPECT rather than ASSERT, because ASSERT needs a function that returns void. The wait
        // lets the window reach the screen before a test clicks in it.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(Dialog.get()));
        return *Dialog;
    }

    // Controls carry the object name "id" with their number, such as id1029. One that is absent or
    // not a W is reported with its number.
    template <typename W> W* Control(int id) const
    {
        W* widget = Dialog->findChild<W*>(QStringLiteral("id%1").arg(id));
        EXPECT_NE(widget, nullptr) << id;
        return widget;
    }
    QComboBox* PrinterCombo() const { return Control<QComboBox>(1029); }
    QComboBox* PaperCombo() const { return Control<QComboBox>(1039); }
    QString SizeText() const { return Control<QLabel>(1042)->text(); }
    // A radio button takes clicks on its mark and text, not on the room beyond.
    void Click(int id) const
    {
        QAbstractButton* button = Control<QAbstractButton>(id);
        // A radio button is hit 6 pixels from its left edge, at half height, where its mark is;
        // other buttons in the middle.
        const QPoint at = qobject_cast<QRadioButton*>(button) ? QPoint(6, button->height() / 2) : button->rect().center();
        QTest::mouseClick(button, Qt::LeftButton, {}, at);
    }
    // setText puts the whole text in at once and does not ask a validator, so texts such as "x" or
    // "-" get in too.
    void Type(int id, const QString& text) const { Control<QLineEdit>(id)->setText(text); }
    QStringList Papers() const
    {
        QStringList names;
        for (int i = 0; i < PaperCombo()->count(); ++i)
            names << PaperCombo()->itemText(i);
        return names;
    }
    // Chooses as the user does, so that the dialog hears of it.
    static void Choose(QComboBox* combo, int index)
    {
        combo->setCurrentIndex(index);
        // setCurrentIndex does not emit activated, which Qt keeps for a choice by the user, so the
        // signal is sent by hand once the index is set.
        emit combo->activated(index);
    }

    void AddBrick(int slot, std::int32_t x, std::int32_t y, std::int32_t style = 7)
    {
        // The layer is made on first use, with level 0 for slot 0 and 10 for the others. Slots
        // below it are not filled, so slot 2 without slot 1 would leave a gap where the walk over
        // the layers ends.
        if (!Layers.Slot(slot))
            Layers.LayerSlots[size_t(slot)].emplace(QStringLiteral("Layer %1").arg(slot), slot == 0 ? 0 : 10);
        Layers.Slot(slot)->Bricks.push_back(PlacedBrick{.X = x, .Y = y, .StyleId = style});
    }

    Layer Layers;
    BrickStyleList Styles = BuiltInStyles();
    std::int32_t ViewMode = 0;
    SharedSettings Settings;
    ScriptedPrinters Printers;
    RecordingPrompts Answers;
    int Redraws = 0;
    // Declared last so that it is destroyed first, while the objects it was given still exist.
    std::unique_ptr<CPrintDlg> Dialog;
};

TEST_F(PrintDialogTest, ListsThePrintersInOrderAndSelectsTheDefault)
{
    struct Case {
        const char* what;
        QStringList names;
        QString preferred;
        int selected;
    };
    // The default is matched by its exact name; without a match the index is -1 and no printer is
    // selected, even when there are printers to choose from.
    for (const Case& c : {Case{"default second", {"Draft", "Office", "Broken"}, "Office", 1},
                          Case{"default first", {"Office", "Draft"}, "Office", 0},
                          Case{"default last", {"Draft", "Broken", "Office"}, "Office", 2},
                          Case{"case matters", {"Draft", "Office"}, "office", -1},
                          Case{"no default", {"Draft", "Office"}, "", -1},
                          Case{"default gone", {"Draft"}, "Office", -1},
                          Case{"no printers", {}, "Office", -1}}) {
        SCOPED_TRACE(c.what);
        QList<ScriptedPrinters::Printer> machine;
        for (const QString& name : c.names)
            machine.append({name, OfficePapers()});
        Printers.Machine = machine;
        Printers.Default = c.preferred;
        Open();
        QStringList listed;
        for (int i = 0; i < PrinterCombo()->count(); ++i)
            listed << PrinterCombo()->itemText(i);
        EXPECT_EQ(listed, c.names);
        EXPECT_EQ(PrinterCombo()->currentIndex(), c.selected);
        if (c.selected < 0) {
            EXPECT_TRUE(Papers().isEmpty()) << "no printer, no printer papers";
            EXPECT_EQ(SizeText(), "Size");
        }
    }
}

TEST_F(PrintDialogTest, PrinterPapersAreTheTableEntriesOfWhatThePrinterSupports)
{
    Open();
    EXPECT_TRUE(Control<QRadioButton>(1041)->isChecked());
    EXPECT_FALSE(Control<QRadioButton>(1040)->isChecked());
    EXPECT_FALSE(Control<QRadioButton>(1043)->isChecked());
    EXPECT_TRUE(Control<QRadioButton>(1036)->isChecked()) << "opens in landscape";
    EXPECT_FALSE(Control<QRadioButton>(1035)->isChecked());
    // The odd paper matches no entry and is left out.
    EXPECT_EQ(Papers(), (QStringList{"Letter 8 1/2 x 11 in", "A4 sheet 210 x 297 mm", "A3 sheet 297 x 420 mm"}));
    EXPECT_EQ(PaperCombo()->currentText(), "A4 sheet 210 x 297 mm");
    EXPECT_EQ(SizeText(), " 210.00 mm X 297.00 mm");
    // The index counts from 0 in the table, not in the list: 8 is entry 9, A4, though that paper
    // stands second in the combo.
    EXPECT_EQ(Dialog->PaperEntryIndex(), 8);

    // Another printer: its own list; one that cannot be read leaves it empty.
    Choose(PrinterCombo(), 0);
    EXPECT_EQ(Papers(), QStringList{"Letter 8 1/2 x 11 in"});
    EXPECT_EQ(SizeText(), " 215.90 mm X 279.40 mm");
    EXPECT_EQ(Dialog->PaperEntryIndex(), 0);
    // Index 2 is the printer whose papers are nullopt. The list empties, but the size label keeps
    // the Letter of the printer before.
    Choose(PrinterCombo(), 2);
    EXPECT_TRUE(Papers().isEmpty());
    EXPECT_EQ(SizeText(), " 215.90 mm X 279.40 mm") << "an unreadable printer changes nothing else";
}

TEST_F(PrintDialogTest, AnUnlistedCurrentPaperSelectsTheFirstListed)
{
    struct Case {
        const char* what;
        QPageSize current;
    };
    // A5 has a table entry but the printer does not support it, the odd paper has no entry, and a
    // default QPageSize is invalid. Each case falls to the first row, A3, which is index 7 in the
    // table.
    for (const Case& c : {Case{"current not supported", Size(QPageSize::A5)},
                          Case{"current matches no entry", OddPaper()},
                          Case{"current unknown", QPageSize()}}) {
        SCOPED_TRACE(c.what);
        Printers.Machine = {{"Office", PrinterSystem::Papers{c.current, {Size(QPageSize::A3), Size(QPageSize::A4)}}}};
        Open();
        EXPECT_EQ(PaperCombo()->currentIndex(), 0);
        EXPECT_EQ(Dialog->PaperEntryIndex(), 7);
        EXPECT_EQ(SizeText(), " 297.00 mm X 420.00 mm");
    }
}

TEST_F(PrintDialogTest, AllPaperSizesListsTheTableAndStaysThroughAPrinterChange)
{
    Open();
    // Control 1040 switches to the whole table and 1041 back to the printer's papers. In table
    // order the combo index is the entry number less one, so A4 is found at 8.
    Click(1040);
    EXPECT_TRUE(Control<QRadioButton>(1040)->isChecked());
    EXPECT_FALSE(Control<QRadioButton>(1041)->isChecked());
    ASSERT_EQ(PaperCombo()->count(), PaperEntryCount);
    for (int i = 0; i < PaperEntryCount; ++i)
        EXPECT_EQ(PaperCombo()->itemText(i), QLatin1StringView(PaperTable()[size_t(i)].Name)) << i;
    EXPECT_EQ(PaperCombo()->itemText(0), "Letter 8 1/2 x 11 in");
    EXPECT_EQ(PaperCombo()->itemText(117), "A0 sheet, 841 x 1189 mm");
    EXPECT_EQ(PaperCombo()->currentIndex(), 8) << "the printer's paper is selected";
    EXPECT_EQ(Dialog->PaperEntryIndex(), 8);

    // Opening may already have asked for papers, so the count is compared with its value here, not
    // with 0.
    const int queries = Printers.PaperQueries;
    Choose(PrinterCombo(), 0);
    EXPECT_EQ(PaperCombo()->count(), PaperEntryCount);
    EXPECT_EQ(PaperCombo()->currentIndex(), 8);
    EXPECT_EQ(Printers.PaperQueries, queries) << "the printer is not even asked";

    // Back to the printer's papers: refilled from the printer now chosen.
    Click(1041);
    EXPECT_EQ(Papers(), QStringList{"Letter 8 1/2 x 11 in"});
    EXPECT_FALSE(Control<QRadioButton>(1040)->isChecked());
}

TEST_F(PrintDialogTest, DimensionsOfAnEmptyDrawing)
{
    Open();
    QTreeWidget* tree = Control<QTreeWidget>(1034);
    QStringList texts;
    // The headings are rows of their own beside the values, not parents, so each top-level row
    // must have no children. The extents are the start values of a drawing without bricks, minimum
    // above maximum.
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        texts << tree->topLevelItem(i)->text(0);
        EXPECT_EQ(tree->topLevelItem(i)->childCount(), 0);
        EXPECT_FALSE(tree->topLevelItem(i)->icon(0).isNull()) << i;
    }
    EXPECT_EQ(texts, (QStringList{"Drawing size", "Grid X and Y brick positions", "Min X 32000", "Max X -32000",
                                  "Min Y 32000", "Max Y -32000", "Layer Count", "1",
                                  "Printer page X and Y brick positions", "PixelMin X 32000", "PixelMax X -32000",
                                  "PixelMin Y 32000", "PixelMax Y -32000"}));
}

// The pixel rows come from three bricks: (10, 20) gives 7 - 14 = -7 across and 7 + 14 = 21 down,
// (-30, 5) gives -21 - 3 = -24 and -21 + 3 = -18, and (0, 0) on layer 1 gives 0 and 0 - 10 = -10.
// The extremes are therefore -24 and 0 across, -18 and 21 down.
TEST_F(PrintDialogTest, DimensionsOfBricksOnTwoLayers)
{
    AddBrick(0, 10, 20);
    AddBrick(0, -30, 5);
    AddBrick(1, 0, 0); // level 10
    // A layer above an empty slot is not walked.
    Layers.LayerSlots[3].emplace("Stray", 0);
    Layers.Slot(3)->Bricks.push_back(PlacedBrick{.X = 5000, .Y = -5000});
    Open();
    QTreeWidget* tree = Control<QTreeWidget>(1034);
    QStringList texts;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        texts << tree->topLevelItem(i)->text(0);
    // cos 0.785394 is about 0.70711: (10, 20) projects to (7, 14), (-30, 5) to (-21, 3).
    EXPECT_EQ(texts, (QStringList{"Drawing size", "Grid X and Y brick positions", "Min X -30", "Max X 10",
                                  "Min Y 0", "Max Y 20", "Layer Count", "2",
                                  "Printer page X and Y brick positions", "PixelMin X -24", "PixelMax X 0",
                                  "PixelMin Y -18", "PixelMax Y 21"}));
}

TEST_F(PrintDialogTest, PreviewFrameFollowsPaperAndOrientation)
{
    struct Case {
        const char* what;
        std::function<void(PrintDialogTest&)> setUp;
        QSize frame;
    };
    auto allSizes = [](int entry) {
        return [entry](PrintDialogTest& t) {
            t.Click(1040);
            Choose(t.PaperCombo(), entry - 1);
        };
    };
    // Both sides are typed first, since the click on 4 is what applies them.
    auto custom = [](const char* width, const char* height) {
        return [=](PrintDialogTest& t) {
            t.Type(1002, width);
            t.Type(1003, height);
            t.Click(4);
        };
    };
    // Sizes follow from 250 high and at most 420 wide, cut to whole pixels: A3 portrait is 250 x
    // 2970 / 4200 = 176 wide. With 99999999999999 by 5 the width stops at 420 and the height falls
    // below one pixel, to 0.
    const Case cases[] = {
        {"A4 landscape on opening", [](PrintDialogTest&) {}, {353, 250}},
        {"A4 portrait", [](PrintDialogTest& t) { t.Click(1035); }, {176, 250}},
        {"A4 back to landscape", [](PrintDialogTest& t) { t.Click(1035); t.Click(1036); }, {353, 250}},
        {"Letter portrait", [&](PrintDialogTest& t) { allSizes(1)(t); t.Click(1035); }, {193, 250}},
        {"Letter landscape", allSizes(1), {323, 250}},
        {"#10 envelope landscape", allSizes(20), {420, 182}},
        {"A3 from the printer's list, portrait",
         [](PrintDialogTest& t) { Choose(t.PaperCombo(), 2); t.Click(1035); }, {176, 250}},
        {"custom 500 by 200 portrait", [&](PrintDialogTest& t) { t.Click(1035); custom("500", "200")(t); }, {420, 168}},
        {"custom 500 by 200 landscape", custom("500", "200"), {100, 250}},
        {"custom with long digits", [&](PrintDialogTest& t) { t.Click(1035); custom("99999999999999", "5")(t); }, {420, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open();
        c.setUp(*this);
        // The top left corner stays at (510, 360); the paper changes the size alone.
        EXPECT_EQ(Dialog->PreviewFrameGeometry(), QRect(QPoint(510, 360), c.frame));
    }
}

TEST_F(PrintDialogTest, CustomSizeWithoutASideKeepsTheFrame)
{
    // An empty edit counts as 0, so each pair lacks at least one side.
    for (auto [width, height] : {std::pair("0", "200"), std::pair("500", "0"), std::pair("", "")}) {
        SCOPED_TRACE(std::string(width) + " by " + height);
        Open();
        Click(1035);
        // Taken after the change to portrait, so that the comparison shows what the refused size
        // does, not the turn.
        const QRect before = Dialog->PreviewFrameGeometry();
        Type(1002, width);
        Type(1003, height);
        Click(4);
        EXPECT_TRUE(Control<QRadioButton>(1043)->isChecked());
        EXPECT_FALSE(Control<QRadioButton>(1041)->isChecked());
        EXPECT_EQ(SizeText(), "Unable to get paper size");
        EXPECT_EQ(Dialog->PreviewFrameGeometry(), before);
        // The preview of a paper without a size paints nothing and survives.
        Dialog->grab();
        Click(3);
        EXPECT_TRUE(Printers.Requests.isEmpty()) << "nothing is printed on it";
    }
}

TEST_F(PrintDialogTest, CustomRadioAloneChangesNothingUntilApply)
{
    Open();
    const QRect before = Dialog->PreviewFrameGeometry();
    Type(1002, "500");
    Type(1003, "200");
    // The radio marks the choice, but frame and label wait for button 4. After that, landscape
    // gives 250 x 200 / 500 = 100 wide.
    Click(1043);
    EXPECT_TRUE(Control<QRadioButton>(1043)->isChecked());
    EXPECT_FALSE(Control<QRadioButton>(1040)->isChecked());
    EXPECT_FALSE(Control<QRadioButton>(1041)->isChecked());
    EXPECT_EQ(Dialog->PreviewFrameGeometry(), before);
    EXPECT_EQ(SizeText(), " 210.00 mm X 297.00 mm");
    Click(4);
    EXPECT_EQ(Dialog->PreviewFrameGeometry().size(), QSize(100, 250));
}

TEST_F(PrintDialogTest, ApplyLimitsTheScaleStep)
{
    struct Case {
        const char* typed;
        int step;
    };
    // The step is kept within 1 to 20. Empty text counts as 0 and so becomes 1; a number too long
    // for an integer becomes 20, not 0 or a wrapped value.
    for (const Case& c : {Case{"25", 20}, Case{"0", 1}, Case{"", 1}, Case{"7", 7}, Case{"20", 20},
                          Case{"99999999999999999999", 20}}) {
        SCOPED_TRACE(c.typed);
        Open();
        QSlider* trackbar = Control<QSlider>(1047);
        EXPECT_EQ(trackbar->value(), 5);
        EXPECT_EQ(Control<QLineEdit>(1004)->text(), "5");
        Type(1004, c.typed);
        Click(5);
        EXPECT_EQ(trackbar->value(), c.step);
        EXPECT_EQ(Control<QLineEdit>(1004)->text(), QString::number(c.step));
    }
}

TEST_F(PrintDialogTest, TrackbarShowsItsStepInTheEdit)
{
    Open();
    QSlider* trackbar = Control<QSlider>(1047);
    EXPECT_EQ(trackbar->minimum(), 1);
    EXPECT_EQ(trackbar->maximum(), 20);
    EXPECT_EQ(trackbar->tickInterval(), 4);
    EXPECT_EQ(trackbar->tickPosition(), QSlider::TicksBothSides);
    trackbar->setFocus();
    // End goes to the maximum, 20, and Left takes one step back to 19; the edit has to follow each
    // change at once, without button 5.
    QTest::keyClick(trackbar, Qt::Key_End);
    EXPECT_EQ(Control<QLineEdit>(1004)->text(), "20");
    QTest::keyClick(trackbar, Qt::Key_Left);
    EXPECT_EQ(Control<QLineEdit>(1004)->text(), "19");
    EXPECT_EQ(Control<QLineEdit>(1005)->text(), "600");
    EXPECT_EQ(Control<QLineEdit>(1006)->text(), "600");
}

TEST_F(PrintDialogTest, PrintSendsTheChosenPaperAndOrientation)
{
    struct Case {
        const char* what;
        std::function<void(PrintDialogTest&)> setUp;
        QSizeF millimetres;
        QPageLayout::Orientation orientation;
    };
    // The paper is sent with its sides as the table has them, and the orientation goes apart from
    // it: A4 in landscape is still 210 by 297. A custom size is likewise sent as typed, 150 by 80,
    // not turned.
    const Case cases[] = {
        {"printer's A4, landscape", [](PrintDialogTest&) {}, {210, 297}, QPageLayout::Landscape},
        {"printer's A3, portrait", [](PrintDialogTest& t) { Choose(t.PaperCombo(), 2); t.Click(1035); },
         {297, 420}, QPageLayout::Portrait},
        {"custom 200 by 300, portrait",
         [](PrintDialogTest& t) { t.Click(1035); t.Type(1002, "200"); t.Type(1003, "300"); t.Click(4); },
         {200, 300}, QPageLayout::Portrait},
        // The custom radio counts at Print time, Apply or not.
        {"custom by the radio alone",
         [](PrintDialogTest& t) { t.Type(1002, "150"); t.Type(1003, "80"); t.Click(1043); },
         {150, 80}, QPageLayout::Landscape},
        {"envelope from all sizes",
         [](PrintDialogTest& t) { t.Click(1040); Choose(t.PaperCombo(), 19); }, {104.8, 241.3},
         QPageLayout::Landscape},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Printers.Requests.clear();
        Open();
        c.setUp(*this);
        Click(3);
        ASSERT_EQ(Printers.Requests.size(), 1);
        const PrinterSystem::PageRequest& sent = Printers.Requests[0];
        EXPECT_EQ(sent.Printer, "Office");
        // 0.2 mm leaves room for rounding to whole points, where half a point is about 0.18 mm.
        EXPECT_NEAR(sent.Paper.size(QPageSize::Millimeter).width(), c.millimetres.width(), 0.2);
        EXPECT_NEAR(sent.Paper.size(QPageSize::Millimeter).height(), c.millimetres.height(), 0.2);
        EXPECT_EQ(sent.Orientation, c.orientation);
        EXPECT_EQ(sent.DocumentName, "Plinthar");
        EXPECT_FLOAT_EQ(Dialog->PageScale(), 0.25f) << "back to 0.25 after a print";
        EXPECT_FALSE(Dialog->IsPrinting());
        EXPECT_TRUE(Dialog->isVisible()) << "printing leaves the dialog open";
        // Redraws is not reset between cases, so this also shows that replacing an open dialog
        // posts none.
        EXPECT_EQ(Redraws, 0);
    }
}

// With a paper chosen from the full table, the absent printer alone stops the print, and no
// message is shown.
TEST_F(PrintDialogTest, PrintWithoutAPrinterPrintsNothing)
{
    Printers.Machine.clear();
    Open();
    Click(1040); // a paper to print on
    Click(3);
    EXPECT_TRUE(Printers.Requests.isEmpty());
    EXPECT_FLOAT_EQ(Dialog->PageScale(), 0.25f);
    EXPECT_TRUE(Answers.Messages.isEmpty());
}

TEST_F(PrintDialogTest, PrintPaintsTheBricksAndTwiceGivesTheSamePage)
{
    AddBrick(0, 0, 0);
    AddBrick(0, 60, 20, 3);
    AddBrick(1, 0, 40);
    Open();
    // State left behind by the first print, such as its page scale, would make the second page
    // differ.
    Click(3);
    Click(3);
    ASSERT_EQ(Printers.Pages.size(), 2);
    EXPECT_TRUE(HasFaceColour(Printers.Pages[0]));
    EXPECT_EQ(Printers.Pages[0], Printers.Pages[1]);

    // A larger step prints larger bricks.
    auto painted = [](const QImage& page) {
        int count = 0;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                count += page.pixel(x, y) != 0xFFFFFFFFu;
        return count;
    };
    // The typed step takes effect with button 5, so that click has to come before the print; the
    // first two pages used the opening step of 5.
    Type(1004, "12");
    Click(5);
    Click(3);
    ASSERT_EQ(Printers.Pages.size(), 3);
    EXPECT_GT(painted(Printers.Pages[2]), painted(Printers.Pages[0]));
}

TEST_F(PrintDialogTest, NegativeMarginsCountAsNone)
{
    AddBrick(0, 0, 0);
    Open();
    // Sets both margins on every call, so that nothing stays from the call before, and applies
    // them with button 5 before printing. Returns the page just added.
    auto printWith = [this](const char* top, const char* left) {
        Type(1005, top);
        Type(1006, left);
        Click(5);
        Click(3);
        return Printers.Pages.last();
    };
    const QImage none = printWith("0", "0");
    EXPECT_EQ(printWith("0", "-80"), none);
    EXPECT_EQ(printWith("x", "-"), none) << "text that is no number counts as 0";
    EXPECT_NE(printWith("0", "400"), none) << "a real margin moves the bricks";
}

TEST_F(PrintDialogTest, PreviewPaintsTheBricksAroundTheFrame)
{
    AddBrick(0, 0, 0);
    AddBrick(0, 40, 40);
    Open();
    Click(1035);
    const QImage shown = Dialog->grab().toImage();
    EXPECT_TRUE(HasFaceColour(shown));
    EXPECT_EQ(Dialog->StoredPreviewFrame(), QRect(510, 360, 176, 250));
    EXPECT_GT(Dialog->PageScale(), 0.0f);

    Layers.Slot(0)->Bricks.clear();
    // The same dialog paints again from the changed drawing, so no brick of the earlier preview
    // may remain.
    EXPECT_FALSE(HasFaceColour(Dialog->grab().toImage()));
}

TEST_F(PrintDialogTest, EmptyCatalogueIsReportedOncePerPrintAndPerPreview)
{
    const QString message = "Unable to find brick style\nTheBrickTypes->pBase==NULL";
    // With no styles at all, three bricks on two layers cannot be painted, yet a print gives one
    // message, not three.
    Styles = BrickStyleList();
    AddBrick(0, 0, 0);
    AddBrick(0, 50, 0);
    AddBrick(1, 0, 0);
    Open();
    Click(3);
    EXPECT_EQ(Answers.Texts(), QStringList{message});
    EXPECT_FALSE(HasFaceColour(Printers.Pages[0]));

    Answers.Messages.clear();
    // Repaints of the same preview by the window system say nothing more.
    Dialog->repaint();
    Dialog->grab();
    // Runs the event loop, so that a message or repaint queued by the calls above arrives before
    // the count.
    QTest::qWait(20);
    EXPECT_EQ(Answers.Texts(), QStringList{message});
    // A changed preview is a new one.
    Click(1035);
    QTest::qWait(50);
    EXPECT_EQ(Answers.Texts(), (QStringList{message, message}));
}

TEST_F(PrintDialogTest, ViewModePaintsFromTheActiveLayerAtMost49)
{
    struct Case {
        std::int32_t viewMode;
        std::int32_t activeLayer;
        std::int32_t after;
        bool faces;
    };
    // In view mode 0 the brick on layer 0 is painted whatever the active layer, which stays at 60.
    // In mode 2 it appears with layer 0 active, but not with 60 or -5. There 60 is cut to 49, the
    // last slot, and written back to Settings, while -5 stays as it is: the limit works upwards
    // alone.
    for (const Case& c : {Case{0, 60, 60, true}, Case{2, 60, 49, false}, Case{2, 0, 0, true},
                          Case{1, 1, 1, false}, Case{2, -5, -5, false}}) {
        SCOPED_TRACE(testing::Message() << "view mode " << c.viewMode << ", active layer " << c.activeLayer);
        // Removes the brick of the case before, so that AddBrick leaves exactly one.
        Layers.ResetToLayer0();
        AddBrick(0, 0, 0);
        ViewMode = c.viewMode;
        Settings.SetActiveLayer(c.activeLayer);
        Printers.Pages.clear();
        Open();
        Click(3);
        ASSERT_EQ(Printers.Pages.size(), 1);
        EXPECT_EQ(Settings.ActiveLayer(), c.after);
        EXPECT_EQ(HasFaceColour(Printers.Pages[0]), c.faces);
    }
}

TEST_F(PrintDialogTest, ClosingPostsOneRedraw)
{
    struct Case {
        const char* what;
        std::function<void(PrintDialogTest&)> close;
        int result;
    };
    // QDialog sends Esc and the close box through reject, hence Rejected for both.
    const Case cases[] = {
        {"OK", [](PrintDialogTest& t) { t.Click(1); }, QDialog::Accepted},
        {"Cancel", [](PrintDialogTest& t) { t.Click(2); }, QDialog::Rejected},
        {"Esc", [](PrintDialogTest& t) { QTest::keyClick(t.Dialog.get(), Qt::Key_Escape); }, QDialog::Rejected},
        {"close box", [](PrintDialogTest& t) { t.Dialog->close(); }, QDialog::Rejected},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Redraws = 0;
        Open();
        c.close(*this);
        EXPECT_FALSE(Dialog->isVisible());
        EXPECT_EQ(Dialog->result(), c.result);
        EXPECT_EQ(Redraws, 1);
        EXPECT_EQ(Control<QTreeWidget>(1034)->topLevelItemCount(), 0);
        // The dialog object lives on after it is closed, so a second accept or reject can still
        // reach it and must not post again.
        Dialog->reject();
        Dialog->accept();
        EXPECT_EQ(Redraws, 1) << "only the first closing counts";
    }
}

TEST_F(PrintDialogTest, EveryControlOfTheTemplateHasItsId)
{
    Open();
    for (int id : {3, 1, 2, 1029, 1037, 1035, 1036, 1034, 1040, 1041, 1039, 1042, 1043, 4, 1002, 1003, 1038, 1044,
                   1047, 1004, 5, 1048, 1005, 1049, 1006})
        EXPECT_NE(Dialog->findChild<QWidget*>(QStringLiteral("id%1").arg(id)), nullptr) << id;
    EXPECT_EQ(Dialog->windowTitle(), "Print");
    EXPECT_EQ(Control<QPushButton>(3)->text(), "Print");
    // The controls lie above the preview frame, so a large paper never hides them.
    const QList<QWidget*> children = Dialog->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // Qt keeps child widgets in stacking order with the lowest first, so the first child is the
    // one that the others cover.
    EXPECT_EQ(children.first(), Control<QFrame>(1038));
}

} // namespace
