// The shared settings' one owner: each setter says which setting changed,
// once, and only when the value moves; a drawing's state leaves them alone.

#include "model/DrawingState.h"
#include "model/SharedSettings.h"

#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

using Setting = SharedSettings::Setting;

// Listens from just after the settings are built, so Changes holds, in order, what the setters and
// the reset announce later. The slot writes through this, so a Heard has to stay where it was
// built.
struct Heard {
    SharedSettings Settings;
    std::vector<Setting> Changes;
    Heard()
    {
        QObject::connect(&Settings, &SharedSettings::Changed, [this](Setting which) { Changes.push_back(which); });
    }
};

TEST(SharedSettings, EachSetterNamesItsSettingOnceAndOnlyWhenTheValueMoves)
{
    struct Case {
        Setting Which;
        std::function<void(SharedSettings&)> Set;
        std::function<bool(const SharedSettings&)> Holds;
    };
    // Each value has to differ from what a newly built SharedSettings holds; a row that sets the
    // starting value would hear nothing and fail.
    const Case cases[] = {
        {Setting::InputLock, [](SharedSettings& s) { s.SetInputLock(true); }, [](const SharedSettings& s) { return s.InputLock(); }},
        {Setting::ShowGrid, [](SharedSettings& s) { s.SetShowGrid(true); }, [](const SharedSettings& s) { return s.ShowGrid(); }},
        {Setting::SnapToGrid, [](SharedSettings& s) { s.SetSnapToGrid(true); }, [](const SharedSettings& s) { return s.SnapToGrid(); }},
        {Setting::DisplayOffsetX, [](SharedSettings& s) { s.SetDisplayOffsetX(-40); }, [](const SharedSettings& s) { return s.DisplayOffsetX() == -40; }},
        {Setting::DisplayOffsetY, [](SharedSettings& s) { s.SetDisplayOffsetY(60); }, [](const SharedSettings& s) { return s.DisplayOffsetY() == 60; }},
        {Setting::CurrentStyle, [](SharedSettings& s) { s.SetCurrentStyle(999); }, [](const SharedSettings& s) { return s.CurrentStyle() == 999; }},
        {Setting::MortarWidth, [](SharedSettings& s) { s.SetMortarWidth(12); }, [](const SharedSettings& s) { return s.MortarWidth() == 12; }},
        {Setting::GridWidth, [](SharedSettings& s) { s.SetGridWidth(230); }, [](const SharedSettings& s) { return s.GridWidth() == 230; }},
        {Setting::NextCourseShift, [](SharedSettings& s) { s.SetNextCourseShift(CourseShift::Quarter); }, [](const SharedSettings& s) { return s.NextCourseShift() == CourseShift::Quarter; }},
        // Stored as given, even naming no slot: its readers check it.
        {Setting::ActiveLayer, [](SharedSettings& s) { s.SetActiveLayer(1000); }, [](const SharedSettings& s) { return s.ActiveLayer() == 1000; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.Which));
        // New settings for each row, so that no earlier row's value or announcement counts here.
        Heard h;
        c.Set(h.Settings);
        EXPECT_TRUE(c.Holds(h.Settings));
        // Comparing the whole list catches a missing announcement, a second one and one that names
        // another setting.
        EXPECT_EQ(h.Changes, std::vector<Setting>{c.Which});
        c.Set(h.Settings);
        EXPECT_EQ(h.Changes.size(), 1u) << "the same value again says nothing";
    }
}

TEST(SharedSettings, ANewWindowsResetSaysWhatItChangedAndKeepsGridStyleAndShift)
{
    Heard h;
    h.Settings.SetShowGrid(true);
    h.Settings.SetCurrentStyle(12);
    h.Settings.SetNextCourseShift(CourseShift::Half);
    h.Settings.SetInputLock(true);
    h.Settings.SetDisplayOffsetX(20);
    // Drops the five announcements of the setup, leaving only those of the reset.
    h.Changes.clear();
    h.Settings.ResetForNewView();
    // The order counts too. Mortar width, snap and grid width are here though the test never set
    // them: the reset gives them other values than the constructor does. The Y offset was not
    // moved and is not announced.
    EXPECT_EQ(h.Changes, (std::vector<Setting>{Setting::InputLock, Setting::MortarWidth, Setting::SnapToGrid,
                                               Setting::GridWidth, Setting::DisplayOffsetX}));
    EXPECT_TRUE(h.Settings.ShowGrid());
    EXPECT_EQ(h.Settings.CurrentStyle(), 12);
    EXPECT_EQ(h.Settings.NextCourseShift(), CourseShift::Half);
}

TEST(SharedSettings, BuildingADrawingsStateChangesNoSetting)
{
    Heard h;
    h.Settings.SetDisplayOffsetX(40);
    h.Settings.SetActiveLayer(3);
    h.Changes.clear();
    // Built only for what its constructor might do to the settings; nothing else uses it.
    DrawingState view;
    EXPECT_TRUE(h.Changes.empty());
    EXPECT_EQ(h.Settings.DisplayOffsetX(), 40);
    EXPECT_EQ(h.Settings.ActiveLayer(), 3);
    // Snap starts false and ResetForNewView turns it on, so false here also shows that no reset
    // ran.
    EXPECT_FALSE(h.Settings.SnapToGrid());
}

TEST(DrawingStatePicture, TheViewModeAndTheSampleSayWhenTheyChange)
{
    DrawingState view;
    int heard = 0;
    QObject::connect(&view, &DrawingState::PictureChanged, [&] { ++heard; });
    // Mode 0 is the one a new drawing starts in, and the next line hands the sample its own faces
    // back, so neither call may be heard.
    view.SetViewMode(0);
    view.SetSampleFaces(view.SampleFaces());
    EXPECT_EQ(heard, 0) << "nothing moved";
    view.SetViewMode(2);
    EXPECT_EQ(heard, 1);
    // The count runs on from the view mode's change: 1 before this call, 2 after it.
    view.SetSampleFaces(FacePair{4, 1});
    EXPECT_EQ(heard, 2);
    // The sample's rotation follows from the pair of faces just set, without a setter of its own
    // being called.
    EXPECT_EQ(view.SampleRotation(), RotationFromFaces(4, 1));
}

} // namespace
