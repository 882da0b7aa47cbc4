/*
 * Turns the fields into a WallRequest, shows the wall or pier it would give, and on OK lays it on
 * the drawing. Most changes of a field go straight to Refresh, which has LayWall work out the
 * bricks and fills the summary, the note and the preview. A change of the courses unit goes
 * through ChangeCoursesUnit first, which converts the number and then calls Refresh. On OK, accept
 * works the wall out again, asks about overlaps and hands it to LayOnLayers. The fields are stored
 * in LastWall by done and put back by the next constructor.
 */
#include "dialogs/CDlgLayWall.h"

#include "dialogs/LayDialogParts.h"
#include "edit/LayWork.h"
#include "model/DrawingState.h"
#include "model/SharedSettings.h"
#include "platform/Prompts.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>
#include <algorithm>
#include <optional>

namespace {

// What the fields held when the dialog last closed, for the rest of the run.
struct LastWallFields {
    std::int32_t StyleId = 0;
    int Bond = 0;
    int Length = 2150;
    int LengthUnit = 0;
    // A number of courses or a height in mm, depending on CoursesUnit, so the two have to be
    // stored and restored together.
    int Courses = 1;
    int CoursesUnit = 0;
    int Along = 0;
    QPoint Typed;
};
// Empty until a dialog first closes or after ForgetLastValues; the constructor then leaves the
// fields at their first values.
std::optional<LastWallFields> LastWall;

// The courses box counts courses, or a height in mm.
constexpr int ByCourses = 0;
constexpr int ByHeight = 1;
constexpr int MaxHeightMm = 100000;

} // namespace

// The number of courses the preview shows for a bond, so that its pattern is seen once in full: 1
// for Stack, 3 for Third, 4 for Garden, and 2 for the others.
int RepeatCourses(Bond bond)
{
    switch (bond) {
    case Bond::Stack: return 1;
    case Bond::Third: return 3;
    case Bond::Garden: return 4;
    default: return 2;
    }
}

CDlgLayWall::CDlgLayWall(DrawingState& view, const SharedSettings& settings, Prompts& prompts, QWidget* parent)
    : QDialog(parent), View(view), Settings(settings), UserPrompts(prompts)
{
    setWindowTitle(QStringLiteral("Plinthar - Lay Wall"));
    setModal(true);

    StyleBox = MakeStyleBox(view.TheBrickTypes, settings.CurrentStyle(), this);
    BondBox = MakeBondBox(true, this);
    LengthBox = MakeCountBox(2150, 1000000, QStringLiteral("lengthBox"), this);
    LengthUnitBox = new QComboBox(this);
    LengthUnitBox->setObjectName(QStringLiteral("lengthUnitBox"));
    // The rows matter here: Request takes row 1 as bricks and anything else as mm. The direction
    // box below works the same way, with row 1 as Y.
    LengthUnitBox->addItem(QStringLiteral("mm"));
    LengthUnitBox->addItem(QStringLiteral("bricks"));
    CoursesBox = MakeCountBox(1, MaxCourses, QStringLiteral("coursesBox"), this);
    CoursesUnitBox = new QComboBox(this);
    CoursesUnitBox->setObjectName(QStringLiteral("coursesUnitBox"));
    CoursesUnitBox->addItem(QStringLiteral("courses"));
    CoursesUnitBox->addItem(QStringLiteral("mm high"));
    AlongBox = new QComboBox(this);
    AlongBox->setObjectName(QStringLiteral("alongBox"));
    AlongBox->addItem(QStringLiteral("Along X"));
    AlongBox->addItem(QStringLiteral("Along Y"));
    Start = new StartFields(SelectedBrickOf(view, settings), this);
    PreviewArea = new CoursesPreview(view.TheBrickTypes, this);
    Summary = MakeNoteLabel(QStringLiteral("summaryLabel"), this);
    Note = MakeNoteLabel(QStringLiteral("noteLabel"), this);
    if (LastWall) {
        // If the remembered style has left the table, findData gives -1 and the box stays on the
        // current style.
        if (const int style = StyleBox->findData(LastWall->StyleId); style >= 0)
            StyleBox->setCurrentIndex(style);
        BondBox->setCurrentIndex(BondBox->findData(LastWall->Bond));
        LengthBox->setValue(LastWall->Length);
        LengthUnitBox->setCurrentIndex(LastWall->LengthUnit);
        CoursesUnitBox->setCurrentIndex(LastWall->CoursesUnit);
        // Set by hand because ChangeCoursesUnit is not connected yet. With a stale unit here, the
        // next switch could be taken for no change and leave the number unconverted.
        ShownCoursesUnit = LastWall->CoursesUnit;
        // A height needs the wider range before its value is set, or the box would cut it to
        // MaxCourses.
        if (ShownCoursesUnit == ByHeight)
            CoursesBox->setRange(1, MaxHeightMm);
        CoursesBox->setValue(LastWall->Courses);
        AlongBox->setCurrentIndex(LastWall->Along);
        Start->SetTyped(LastWall->Typed);
    }

    auto* length = new QHBoxLayout;
    length->addWidget(LengthBox, 1);
    length->addWidget(LengthUnitBox);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Style:"), StyleBox);
    form->addRow(QStringLiteral("&Bond:"), BondBox);
    // A row of a layout takes no buddy by itself: its label is given one.
    auto* lengthLabel = new QLabel(QStringLiteral("&Length:"), this);
    lengthLabel->setBuddy(LengthBox);
    form->addRow(lengthLabel, length);
    auto* courses = new QHBoxLayout;
    courses->addWidget(CoursesBox, 1);
    courses->addWidget(CoursesUnitBox);
    auto* coursesLabel = new QLabel(QStringLiteral("&Courses:"), this);
    coursesLabel->setBuddy(CoursesBox);
    form->addRow(coursesLabel, courses);
    form->addRow(QStringLiteral("&Direction:"), AlongBox);
    form->addRow(QStringLiteral("Start:"), Start);
    ArrangeLayDialog(*this, form, PreviewArea, Summary, Note, settings.MortarWidth());

    connect(StyleBox, &QComboBox::currentIndexChanged, this, &CDlgLayWall::Refresh);
    connect(BondBox, &QComboBox::currentIndexChanged, this, &CDlgLayWall::Refresh);
    connect(LengthUnitBox, &QComboBox::currentIndexChanged, this, &CDlgLayWall::Refresh);
    connect(LengthBox, &QSpinBox::valueChanged, this, &CDlgLayWall::Refresh);
    connect(CoursesBox, &QSpinBox::valueChanged, this, &CDlgLayWall::Refresh);
    connect(AlongBox, &QComboBox::currentIndexChanged, this, &CDlgLayWall::Refresh);
    // This box does not go to Refresh directly, since the number beside it would then be read in
    // the new unit before it was converted.
    connect(CoursesUnitBox, &QComboBox::currentIndexChanged, this, &CDlgLayWall::ChangeCoursesUnit);
    connect(Start, &StartFields::Changed, this, &CDlgLayWall::Refresh);
    Refresh();
}

// Fills one of the two length fields and one of the two height fields, as the unit boxes say, and
// leaves the other of each pair as the request was made.
WallRequest CDlgLayWall::Request() const
{
    WallRequest request;
    request.TheBond = Bond(BondBox->currentData().toInt());
    request.StyleId = ChosenStyleId(*StyleBox);
    if (LengthUnitBox->currentIndex() == 1)
        request.LengthBricks = LengthBox->value();
    else
        request.LengthMm = LengthBox->value();
    if (CoursesUnitBox->currentIndex() == ByHeight)
        request.HeightMm = CoursesBox->value();
    else
        request.Courses = CoursesBox->value();
    request.Along = AlongBox->currentIndex() == 1 ? WallAxis::Y : WallAxis::X;
    request.X = Start->X();
    request.Y = Start->Y();
    request.MortarWidth = Settings.MortarWidth();
    return request;
}

QString CDlgLayWall::NoteText() const { return Note->text(); }
QString CDlgLayWall::SummaryText() const { return Summary->text(); }

// Converts the number in the courses box when its unit changes. ShownCoursesUnit tells which unit
// the number is in, while the unit box already shows the new one.
void CDlgLayWall::ChangeCoursesUnit()
{
    // The same wall in the other unit: its height, or the courses that fit in it.
    const int unit = CoursesUnitBox->currentIndex();
    if (unit == ShownCoursesUnit)
        return;
    const BrickStyle* style = View.TheBrickTypes.Find(ChosenStyleId(*StyleBox));
    // The 65 stands in for the brick height when the style is not found.
    const int brickHeight = style ? style->Height : 65;
    const int joint = Settings.MortarWidth();
    const int value = CoursesBox->value();
    // Keeps the changes of range and value below from running Refresh on a half-converted number;
    // it runs once at the end instead.
    const QSignalBlocker quiet(CoursesBox);
    if (unit == ByHeight) {
        // The range is widened before the value is set, as a height can be far above MaxCourses.
        CoursesBox->setRange(1, MaxHeightMm);
        // The top course has no joint above it, so one joint comes off. With bricks 65 high and a
        // joint of 10, 4 courses give 4 * 75 - 10 = 290 mm. A result above MaxHeightMm is cut to
        // it by the box.
        CoursesBox->setValue(std::max(1, value * (brickHeight + joint) - joint));
    } else {
        // The value is brought within 1 to MaxCourses before the range narrows, so a height too
        // low for one course still gives 1.
        CoursesBox->setValue(std::clamp(CoursesInHeight(value, brickHeight, joint), 1, MaxCourses));
        CoursesBox->setRange(1, MaxCourses);
    }
    ShownCoursesUnit = unit;
    Refresh();
}

void CDlgLayWall::Refresh()
{
    const WallRequest request = Request();
    // Length and direction are switched off for a pier, but their values stay in the boxes and
    // come back into use with the next bond that is not one.
    const bool pier = IsPier(request.TheBond);
    LengthBox->setEnabled(!pier);
    LengthUnitBox->setEnabled(!pier);
    AlongBox->setEnabled(!pier);

    const LaidWork work = LayWall(View.TheBrickTypes, request);
    Summary->setText(LaidSummary(work, work.Error.isEmpty() ? LaidOverlaps(View, Settings, work) : 0,
                                 IsPier(request.TheBond) ? QStringLiteral("pier") : QStringLiteral("wall")));
    Note->setText(work.Error.isEmpty() ? work.Note : work.Error);

    // One repeat of the bond: four stretchers long, from the origin.
    WallRequest repeat = request;
    // The request holds either mm or bricks, so the length in mm is cleared to leave the 4 bricks
    // as the only length. The height is cleared below for the same reason, in favour of the
    // courses.
    repeat.LengthMm = 0;
    repeat.LengthBricks = 4;
    repeat.Courses = RepeatCourses(request.TheBond);
    repeat.HeightMm = 0;
    repeat.X = 0;
    repeat.Y = 0;
    LaidWork shown = LayWall(View.TheBrickTypes, repeat);
    // The preview takes over the courses of this small wall; the full work above is separate and
    // was used only for the texts.
    PreviewArea->Show(std::move(shown.Courses), shown.LevelStep);
}

void CDlgLayWall::accept()
{
    const WallRequest request = Request();
    const LaidWork work = LayWall(View.TheBrickTypes, request);
    // The question is asked only for work without an error. If the user declines, nothing has been
    // laid and the dialog stays open.
    if (work.Error.isEmpty() &&
        !ConfirmOverlaps(UserPrompts, LaidOverlaps(View, Settings, work),
                         IsPier(request.TheBond) ? QStringLiteral("pier") : QStringLiteral("wall")))
        return;
    // An empty text means the wall was laid. Any other is shown to the user, and the dialog stays
    // open for another try.
    const QString error = LayOnLayers(View, Settings, work, QStringLiteral("Lay Wall"));
    if (!error.isEmpty()) {
        UserPrompts.Show(error, PromptButtons::Ok, PromptIcon::Error);
        return;
    }
    QDialog::accept();
}

// Called by QDialog for accept and reject alike, so the fields are remembered after Cancel as
// well. They are read before the base class closes the dialog.
void CDlgLayWall::done(int result)
{
    LastWall = LastWallFields{ChosenStyleId(*StyleBox), BondBox->currentData().toInt(), LengthBox->value(),
                              LengthUnitBox->currentIndex(), CoursesBox->value(), CoursesUnitBox->currentIndex(),
                              AlongBox->currentIndex(), Start->Typed()};
    QDialog::done(result);
}

void CDlgLayWall::ForgetLastValues() { LastWall.reset(); }
