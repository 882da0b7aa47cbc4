/*
 * Turns the fields into a PavementRequest, shows what laying it would give, and on OK lays it on
 * the drawing. A field's change signal runs Refresh, which has LayPavement work out the bricks and
 * fills the summary, the note and the preview. On OK, accept works the bricks out again, asks
 * about overlaps and hands them to LayOnLayers. When the dialog closes, done stores the fields in
 * LastPavement, which outlives the dialog, and the next constructor puts them back before it
 * connects the signals.
 */
#include "dialogs/CDlgLayPavement.h"

#include "dialogs/LayDialogParts.h"
#include "edit/LayWork.h"
#include "model/DrawingState.h"
#include "model/SharedSettings.h"
#include "platform/Prompts.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>
#include <optional>

namespace {

struct PatternEntry {
    PavingPattern Pattern;
    const char* Label;
};

// The order here is the order in the box. The enum's number goes along as item data, and choices
// are read and restored by that number, so rows can be reordered without upsetting either.
constexpr PatternEntry Patterns[] = {
    {PavingPattern::Stack, "Stack"},
    {PavingPattern::Stretcher, "Stretcher"},
    {PavingPattern::BasketWeave, "Basket weave"},
    {PavingPattern::Herringbone, "Herringbone, 90 degrees"},
};

// What the fields held when the dialog last closed, for the rest of the run.
struct LastPavementFields {
    std::int32_t StyleId = 0;
    // The pattern's enum number, as held in the item data, not its row in the box.
    int Pattern = 0;
    int Width = 1000;
    int Length = 1000;
    QPoint Typed;
};
// Empty until a dialog first closes, and then the fields keep the values the constructor gives
// them.
std::optional<LastPavementFields> LastPavement;

} // namespace

CDlgLayPavement::CDlgLayPavement(DrawingState& view, const SharedSettings& settings, Prompts& prompts,
                                 QWidget* parent)
    : QDialog(parent), View(view), Settings(settings), UserPrompts(prompts)
{
    setWindowTitle(QStringLiteral("Plinthar - Lay Pavement"));
    setModal(true);

    StyleBox = MakeStyleBox(view.TheBrickTypes, settings.CurrentStyle(), this);
    PatternBox = new QComboBox(this);
    PatternBox->setObjectName(QStringLiteral("patternBox"));
    for (const PatternEntry& entry : Patterns)
        PatternBox->addItem(QString::fromLatin1(entry.Label), int(entry.Pattern));
    WidthBox = MakeCountBox(1000, 1000000, QStringLiteral("widthBox"), this);
    LengthBox = MakeCountBox(1000, 1000000, QStringLiteral("lengthBox"), this);
    Start = new StartFields(SelectedBrickOf(view, settings), this);
    PreviewArea = new CoursesPreview(view.TheBrickTypes, this);
    Summary = MakeNoteLabel(QStringLiteral("summaryLabel"), this);
    Note = MakeNoteLabel(QStringLiteral("noteLabel"), this);
    if (LastPavement) {
        // The remembered style may no longer be in the table. findData then gives -1 and the box
        // stays on the current style.
        if (const int style = StyleBox->findData(LastPavement->StyleId); style >= 0)
            StyleBox->setCurrentIndex(style);
        PatternBox->setCurrentIndex(PatternBox->findData(LastPavement->Pattern));
        WidthBox->setValue(LastPavement->Width);
        LengthBox->setValue(LastPavement->Length);
        Start->SetTyped(LastPavement->Typed);
    }

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Style:"), StyleBox);
    form->addRow(QStringLiteral("&Pattern:"), PatternBox);
    form->addRow(QStringLiteral("&Width (X, mm):"), WidthBox);
    form->addRow(QStringLiteral("&Length (Y, mm):"), LengthBox);
    form->addRow(QStringLiteral("Start:"), Start);
    ArrangeLayDialog(*this, form, PreviewArea, Summary, Note, settings.MortarWidth());

    // Connected only after the old values are back, so restoring them does not run Refresh once
    // per field. The single call below fills the labels and the preview.
    connect(StyleBox, &QComboBox::currentIndexChanged, this, &CDlgLayPavement::Refresh);
    connect(PatternBox, &QComboBox::currentIndexChanged, this, &CDlgLayPavement::Refresh);
    connect(WidthBox, &QSpinBox::valueChanged, this, &CDlgLayPavement::Refresh);
    connect(LengthBox, &QSpinBox::valueChanged, this, &CDlgLayPavement::Refresh);
    connect(Start, &StartFields::Changed, this, &CDlgLayPavement::Refresh);
    Refresh();
}

PavementRequest CDlgLayPavement::Request() const
{
    PavementRequest request;
    request.Pattern = PavingPattern(PatternBox->currentData().toInt());
    request.StyleId = ChosenStyleId(*StyleBox);
    request.WidthMm = WidthBox->value();
    request.LengthMm = LengthBox->value();
    request.X = Start->X();
    request.Y = Start->Y();
    request.MortarWidth = Settings.MortarWidth();
    return request;
}

QString CDlgLayPavement::NoteText() const { return Note->text(); }
QString CDlgLayPavement::SummaryText() const { return Summary->text(); }

// Works on the request alone and leaves the drawing as it is, so it can run on every change of a
// field.
void CDlgLayPavement::Refresh()
{
    const PavementRequest request = Request();
    const LaidWork work = LayPavement(View.TheBrickTypes, request);
    // Overlaps are counted only for work without an error; otherwise the summary is given 0.
    Summary->setText(LaidSummary(work, work.Error.isEmpty() ? LaidOverlaps(View, Settings, work) : 0,
                                 QStringLiteral("pavement")));
    Note->setText(work.Error.isEmpty() ? work.Note : work.Error);

    // A square of about two brick lengths, from the origin.
    PavementRequest sample = request;
    const BrickStyle* style = View.TheBrickTypes.Find(request.StyleId);
    // With a style 215 long and a 10 mm joint the side is 2 * 215 + 2 * 10 = 450 mm. The 215 also
    // stands in when the style is not found.
    sample.WidthMm = sample.LengthMm = 2 * (style ? style->Length : 215) + 2 * Settings.MortarWidth();
    sample.X = sample.Y = 0;
    LaidWork shown = LayPavement(View.TheBrickTypes, sample);
    PreviewArea->Show(std::move(shown.Courses), shown.LevelStep);
}

// Work with an error skips the question about overlaps. A refusal there, or an error from
// LayOnLayers, returns before QDialog::accept, so the dialog stays open with its fields as they
// were.
void CDlgLayPavement::accept()
{
    const LaidWork work = LayPavement(View.TheBrickTypes, Request());
    if (work.Error.isEmpty() &&
        !ConfirmOverlaps(UserPrompts, LaidOverlaps(View, Settings, work), QStringLiteral("pavement")))
        return;
    const QString error = LayOnLayers(View, Settings, work, QStringLiteral("Lay Pavement"));
    if (!error.isEmpty()) {
        UserPrompts.Show(error, PromptButtons::Ok, PromptIcon::Error);
        return;
    }
    QDialog::accept();
}

// QDialog sends both accept and reject through here, so the fields are remembered after Cancel
// too.
void CDlgLayPavement::done(int result)
{
    LastPavement = LastPavementFields{ChosenStyleId(*StyleBox), PatternBox->currentData().toInt(), WidthBox->value(),
                                      LengthBox->value(), Start->Typed()};
    QDialog::done(result);
}

void CDlgLayPavement::ForgetLastValues() { LastPavement.reset(); }
