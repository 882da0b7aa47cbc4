/*
 * Collects a wall or pier request from a modal form, shows what it would give and lays it when
 * accepted. Each connected field change runs Refresh(), which calls LayWall() twice: once on the
 * full request for the note, once on a short copy for the preview. accept() reads the fields
 * afresh and passes the generated work to LayOnLayers(), closing only when that returns no error.
 * The drawing, settings and prompts are references and must outlive the dialog.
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
#include <QSpinBox>

namespace {

// Refresh() uses this to switch off the length and direction fields for the two pier bonds.
bool IsPier(Bond bond) { return bond == Bond::PierOneAndHalf || bond == Bond::PierTwo; }

// There is no default case, so a compiler that warns of unhandled enumerators points out a bond
// without a label. Such a bond still gets a text, from BondName() after the switch.
QString BondLabel(Bond bond)
{
    switch (bond) {
    case Bond::Stretcher: return QStringLiteral("Stretcher, half lap");
    case Bond::Third: return QStringLiteral("Stretcher, third lap");
    case Bond::Stack: return QStringLiteral("Stack");
    case Bond::Header: return QStringLiteral("Header");
    case Bond::English: return QStringLiteral("English");
    case Bond::Flemish: return QStringLiteral("Flemish");
    case Bond::Garden: return QStringLiteral("English garden wall");
    case Bond::PierOneAndHalf: return QStringLiteral("Pier, one and a half bricks");
    case Bond::PierTwo: return QStringLiteral("Pier, two bricks");
    }
    return BondName(bond);
}

} // namespace

// The default covers Stretcher, Header, English, Flemish and both piers. A new bond gets 2 as well
// until it has a case of its own, and its preview would be cut short if its pattern needs more
// courses.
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

    StyleBox = MakeStyleBox(view.TheBrickTypes, settings.CurrentStyle, this);
    BondBox = new QComboBox(this);
    BondBox->setObjectName(QStringLiteral("bondBox"));
    // The box follows the order of AllBonds(), and Request() reads the bond from the item's data,
    // not from its position.
    for (Bond bond : AllBonds())
        BondBox->addItem(BondLabel(bond), int(bond));
    LengthBox = MakeCountBox(2150, 1000000, QStringLiteral("lengthBox"), this);
    LengthUnitBox = new QComboBox(this);
    LengthUnitBox->setObjectName(QStringLiteral("lengthUnitBox"));
    LengthUnitBox->addItem(QStringLiteral("mm"));
    // Request() tells the unit by position: index 1 means bricks. The order of these two items
    // must therefore stay, and likewise that of the two directions below.
    LengthUnitBox->addItem(QStringLiteral("bricks"));
    CoursesBox = MakeCountBox(1, MaxCourses, QStringLiteral("coursesBox"), this);
    AlongBox = new QComboBox(this);
    AlongBox->setObjectName(QStringLiteral("alongBox"));
    AlongBox->addItem(QStringLiteral("Along X"));
    AlongBox->addItem(QStringLiteral("Along Y"));
    Start = new StartFields(SelectedBrickOf(view, settings), this);
    PreviewArea = new CoursesPreview(view.TheBrickTypes, this);
    Note = new QLabel(this);
    Note->setObjectName(QStringLiteral("noteLabel"));
    Note->setWordWrap(true);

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
    form->addRow(QStringLiteral("&Courses:"), CoursesBox);
    form->addRow(QStringLiteral("&Direction:"), AlongBox);
    form->addRow(QStringLiteral("Start:"), Start);
    ArrangeLayDialog(*this, form, PreviewArea, Note, settings.MortarWidth);

    // Refresh() reads every field, so the signals are connected after all of them exist and are
    // filled. Otherwise the first item added to a box would already set it off.
    connect(StyleBox, &QComboBox::currentIndexChanged, this, &CDlgLayWall::Refresh);
    connect(BondBox, &QComboBox::currentIndexChanged, this, &CDlgLayWall::Refresh);
    connect(LengthUnitBox, &QComboBox::currentIndexChanged, this, &CDlgLayWall::Refresh);
    connect(LengthBox, &QSpinBox::valueChanged, this, &CDlgLayWall::Refresh);
    connect(CoursesBox, &QSpinBox::valueChanged, this, &CDlgLayWall::Refresh);
    connect(AlongBox, &QComboBox::currentIndexChanged, this, &CDlgLayWall::Refresh);
    Refresh();
}

WallRequest CDlgLayWall::Request() const
{
    WallRequest request;
    request.TheBond = Bond(BondBox->currentData().toInt());
    request.StyleId = ChosenStyleId(*StyleBox);
    // Only the chosen unit's member is set and the other keeps its default. The number is taken as
    // it stands: 12 with bricks chosen gives LengthBricks 12.
    if (LengthUnitBox->currentIndex() == 1)
        request.LengthBricks = LengthBox->value();
    else
        request.LengthMm = LengthBox->value();
    request.Courses = CoursesBox->value();
    request.Along = AlongBox->currentIndex() == 1 ? WallAxis::Y : WallAxis::X;
    request.X = Start->X();
    request.Y = Start->Y();
    request.MortarWidth = Settings.MortarWidth;
    return request;
}

QString CDlgLayWall::NoteText() const { return Note->text(); }

void CDlgLayWall::Refresh()
{
    const WallRequest request = Request();
    // Disabled fields keep their values and Request() still reads them, so they come back
    // unchanged when a wall bond is chosen again.
    const bool pier = IsPier(request.TheBond);
    LengthBox->setEnabled(!pier);
    LengthUnitBox->setEnabled(!pier);
    AlongBox->setEnabled(!pier);

    const LaidWork work = LayWall(View.TheBrickTypes, request);
    Note->setText(work.Error.isEmpty() ? work.Note : work.Error);

    // One repeat of the bond: four stretchers long, from the origin.
    WallRequest repeat = request;
    // The copy may carry a length in millimetres, such as 2150, so it is cleared to leave the four
    // bricks as the only length asked for.
    repeat.LengthMm = 0;
    repeat.LengthBricks = 4;
    // An English garden wall shows 4 courses and a stack bond 1, whatever the courses field says.
    // The direction is kept from the fields.
    repeat.Courses = RepeatCourses(request.TheBond);
    repeat.X = 0;
    repeat.Y = 0;
    LaidWork shown = LayWall(View.TheBrickTypes, repeat);
    PreviewArea->Show(std::move(shown.Courses), shown.LevelStep);
}

void CDlgLayWall::accept()
{
    const LaidWork work = LayWall(View.TheBrickTypes, Request());
    // The text names the work for LayOnLayers(). A returned error is shown and leaves the dialog
    // open, so the fields can be changed and OK pressed again.
    const QString error = LayOnLayers(View, Settings, work, QStringLiteral("Lay Wall"));
    if (!error.isEmpty()) {
        UserPrompts.Show(error, PromptButtons::Ok, PromptIcon::Error);
        return;
    }
    QDialog::accept();
}
