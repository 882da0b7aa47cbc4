/*
 * Builds the fields two laying dialogs have in common and puts them in one frame. A dialog gets
 * its style, bond and count boxes here, a start field fed by the active layer's selected brick,
 * and a preview that repaints whenever new courses are given to it. Changes to the start reach the
 * dialog through one signal, after which it can read the position back. Before laying, the overlap
 * question decides whether the work goes ahead. Frame assembly comes last, since it adds the
 * mortar row beneath the rows the form already holds.
 */
#include "dialogs/LayDialogParts.h"

#include "dialogs/StylePreview.h"
#include "edit/LayWork.h"
#include "platform/Prompts.h"
#include "model/DrawingState.h"
#include "model/SharedSettings.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QGridLayout>
#include <QPainter>
#include <QRadioButton>
#include <QSpinBox>

// Each item carries its style id as data, so the choice is found and read by id and not by its
// place in the list. If the id is not found, findData gives -1 and the box shows no choice, which
// ChosenStyleId reads as 0.
QComboBox* MakeStyleBox(const BrickStyleList& styles, std::int32_t currentStyle, QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(QStringLiteral("styleBox"));
    const std::int32_t shown = ValidStyleId(styles, currentStyle);
    for (const BrickStyle& style : styles.Styles())
        box->addItem(QStringLiteral("%1 %2").arg(style.Id).arg(style.Name), style.Id);
    box->setCurrentIndex(box->findData(shown));
    return box;
}

std::int32_t ChosenStyleId(const QComboBox& box)
{
    return box.currentIndex() < 0 ? 0 : box.currentData().toInt();
}

namespace {

// The switch has no default; a bond without a case here falls through to its BondName.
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

// Leaving out the piers shifts the rows, so a bond must be read from the item's data, not from its
// index.
QComboBox* MakeBondBox(bool withPiers, QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(QStringLiteral("bondBox"));
    for (Bond bond : AllBonds())
        if (withPiers || !IsPier(bond))
            box->addItem(BondLabel(bond), int(bond));
    return box;
}

QSpinBox* MakeCountBox(int value, int maximum, const QString& objectName, QWidget* parent)
{
    auto* box = new QSpinBox(parent);
    box->setObjectName(objectName);
    // The range has to come before the value: a new spin box stops at 99, so a value of 250 set
    // first would be cut to 99. A value outside 1..maximum is moved to the nearer end.
    box->setRange(1, maximum);
    box->setValue(value);
    return box;
}

// The brick is kept as a copy, so a later change of selection does not move the start. Without a
// brick the first choice is disabled and the typed one is checked.
StartFields::StartFields(std::optional<PlacedBrick> selected, QWidget* parent)
    : QWidget(parent), Selected(selected)
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    AtSelected = new QRadioButton(selected ? QStringLiteral("At the selected brick (%1, %2 units)")
                                                 .arg(selected->X)
                                                 .arg(selected->Y)
                                           : QStringLiteral("At the selected brick (none is selected)"),
                                  this);
    AtSelected->setObjectName(QStringLiteral("atSelected"));
    AtSelected->setEnabled(bool(selected));
    AtTyped = new QRadioButton(QStringLiteral("At X, Y (units of 4 mm)"), this);
    AtTyped->setObjectName(QStringLiteral("atTyped"));
    auto coordinate = [this](const char* name) {
        auto* box = new QSpinBox(this);
        box->setObjectName(QString::fromLatin1(name));
        // Far enough for any drawing, and clear of the edges of 32 bits when a wall is added.
        box->setRange(-100000000, 100000000);
        connect(box, &QSpinBox::valueChanged, this, &StartFields::Changed);
        return box;
    };
    TypedX = coordinate("startX");
    TypedY = coordinate("startY");
    // The typed boxes begin at the brick's own position, so switching to them starts from there.
    if (selected) {
        TypedX->setValue(selected->X);
        TypedY->setValue(selected->Y);
    }
    (selected ? AtSelected : AtTyped)->setChecked(true);
    grid->addWidget(AtSelected, 0, 0, 1, 4);
    grid->addWidget(AtTyped, 1, 0);
    grid->addWidget(TypedX, 1, 1);
    grid->addWidget(TypedY, 1, 2);
    auto follow = [this] {
        TypedX->setEnabled(AtTyped->isChecked());
        TypedY->setEnabled(AtTyped->isChecked());
        emit Changed();
    };
    // The two buttons share a parent and exclude each other, so watching one of them catches a
    // switch either way. The check above was made before this connection, hence the direct call
    // that sets the boxes' first enabled state.
    connect(AtTyped, &QRadioButton::toggled, this, follow);
    follow();
}

std::int32_t StartFields::X() const { return AtSelected->isChecked() && Selected ? Selected->X : TypedX->value(); }
std::int32_t StartFields::Y() const { return AtSelected->isChecked() && Selected ? Selected->Y : TypedY->value(); }
QPoint StartFields::Typed() const { return {TypedX->value(), TypedY->value()}; }

// Leaves the choice between brick and typed position alone. Each box that changes emits Changed by
// itself: going from 0, 0 to 5, 7, a listener first reads 5, 0 and then 5, 7.
void StartFields::SetTyped(QPoint at)
{
    TypedX->setValue(at.x());
    TypedY->setValue(at.y());
}

CoursesPreview::CoursesPreview(const BrickStyleList& styles, QWidget* parent) : QWidget(parent), Styles(styles)
{
    setObjectName(QStringLiteral("preview"));
    setMinimumSize(320, 220);
}

// Takes over the courses and only schedules the repaint, so several calls in a row may end in one
// painting.
void CoursesPreview::Show(std::vector<std::vector<PlacedBrick>> courses, std::int32_t levelStep)
{
    Shown = std::move(courses);
    LevelStep = levelStep;
    update();
}

void CoursesPreview::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    PaintCoursesPreview(painter, rect(), Styles, Shown, LevelStep, Fit);
}

// The slot index is checked before the lookup, and a missing layer or selection gives an empty
// result. The brick is returned by value, so the caller holds no pointer into the layer.
std::optional<PlacedBrick> SelectedBrickOf(const DrawingState& view, const SharedSettings& settings)
{
    const int active = settings.ActiveLayer();
    const DrawingLayer* layer = Layer::IsSlotIndex(active) ? view.Layers().Slot(active) : nullptr;
    const PlacedBrick* brick = layer ? layer->SelectedBrick() : nullptr;
    return brick ? std::optional<PlacedBrick>(*brick) : std::nullopt;
}

QLabel* MakeNoteLabel(const QString& objectName, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(objectName);
    label->setWordWrap(true);
    return label;
}

// With no overlaps the user is not asked at all. Otherwise only Yes goes on; any other answer
// counts as a refusal.
bool ConfirmOverlaps(Prompts& prompts, std::size_t overlaps, const QString& what)
{
    if (overlaps == 0)
        return true;
    return prompts.Show(OverlapsText(overlaps, what) + QStringLiteral(" Lay it all the same?"), PromptButtons::YesNo,
                        PromptIcon::Warning) == PromptAnswer::Yes;
}

void ArrangeLayDialog(QDialog& dialog, QFormLayout* form, QWidget* preview, QLabel* summary, QLabel* note,
                      std::int32_t mortarWidth)
{
    form->addRow(QStringLiteral("Mortar:"), new QLabel(QStringLiteral("%1 mm").arg(mortarWidth), &dialog));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("okButton"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cancelButton"));
    // accept is virtual, so OK runs the dialog's own override, which can refuse and leave the
    // dialog open.
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);

    auto* columns = new QHBoxLayout;
    columns->addLayout(form);
    auto* right = new QVBoxLayout;
    // The stretch of 1 gives spare height to the preview, while the labels keep the height they
    // need.
    right->addWidget(preview, 1);
    right->addWidget(summary);
    right->addWidget(note);
    columns->addLayout(right, 1);
    // Installing this layout on the dialog also makes the dialog the parent of the widgets in the
    // nested layouts.
    auto* whole = new QVBoxLayout(&dialog);
    whole->addLayout(columns);
    whole->addWidget(buttons);
}
