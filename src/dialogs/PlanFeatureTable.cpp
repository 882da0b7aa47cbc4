// The rows of openings and piers, each field a widget of its own.

#include "dialogs/PlanFeatureTable.h"

#include <QComboBox>
#include <QHeaderView>
#include <QScrollBar>
#include <QSpinBox>

namespace {

// The upper limit of every number box in the table, the run number included.
constexpr int MaxMm = 1000000;

// The range is set first because a new spin box stops at 99: a head of 2100 set before it would
// become 99.
QSpinBox* MakeMmBox(int value, int minimum, QWidget* parent)
{
    auto* box = new QSpinBox(parent);
    box->setRange(minimum, MaxMm);
    box->setValue(value);
    box->setFrame(false);
    return box;
}

} // namespace

// The table starts without rows and holds no items; what a row says lives wholly in its cell
// widgets, which the readers below query each time.
PlanFeatureTable::PlanFeatureTable(QWidget* parent) : QTableWidget(0, ColumnCount, parent)
{
    setObjectName(QStringLiteral("featureTable"));
    setHorizontalHeaderLabels({QStringLiteral("Kind"), QStringLiteral("Run"), QStringLiteral("From (mm)"),
                               QStringLiteral("Width (mm)"), QStringLiteral("Sill (mm)"), QStringLiteral("Head (mm)"),
                               QStringLiteral("Pier")});
    verticalHeader()->setVisible(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Tab goes from field to field and on out of the table, as in the rest of the dialog.
    setTabKeyNavigation(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setMinimumHeight(120);
    // With no horizontal scroll bar, the minimum width kept by KeepEveryColumnShown is what makes
    // all columns reachable.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    KeepEveryColumnShown();
}

// Every row gets the fields of both kinds, with those of the other kind disabled, so switching the
// kind back and forth loses no values. A new opening is 900 mm wide with its sill at 0 and its
// head at 2100. The table takes ownership of each cell widget, so they are made without a parent.
// The starting values are set before the signals are connected and do not emit Changed.
void PlanFeatureTable::AddRow(Kind kind, int run, std::int32_t from)
{
    const int row = rowCount();
    insertRow(row);
    auto* kindBox = new QComboBox;
    kindBox->addItem(QStringLiteral("opening"));
    kindBox->addItem(QStringLiteral("pier"));
    kindBox->setCurrentIndex(kind == Kind::Pier ? 1 : 0);
    setCellWidget(row, KindColumn, kindBox);
    setCellWidget(row, RunColumn, MakeMmBox(run, 1, nullptr));
    setCellWidget(row, FromColumn, MakeMmBox(from, 0, nullptr));
    setCellWidget(row, WidthColumn, MakeMmBox(900, 1, nullptr));
    setCellWidget(row, SillColumn, MakeMmBox(0, 0, nullptr));
    setCellWidget(row, HeadColumn, MakeMmBox(2100, 0, nullptr));
    auto* projection = new QComboBox;
    projection->addItem(QStringLiteral("half"));
    projection->addItem(QStringLiteral("one"));
    setCellWidget(row, PierColumn, projection);

    // The row is looked up by its box because removing a row renumbers those below it: after row 0
    // goes, the box made in row 2 sits in row 1, and a captured number would enable the wrong
    // fields.
    connect(kindBox, &QComboBox::currentIndexChanged, this, [this, kindBox] {
        for (int r = 0; r < rowCount(); ++r)
            if (KindBox(r) == kindBox)
                EnableFor(r);
        emit Changed();
    });
    // Relies on the number columns being consecutive from Run to Head, each holding a spin box.
    for (int column = RunColumn; column <= HeadColumn; ++column)
        connect(NumberBox(row, Column(column)), &QSpinBox::valueChanged, this, &PlanFeatureTable::Changed);
    connect(projection, &QComboBox::currentIndexChanged, this, &PlanFeatureTable::Changed);
    EnableFor(row);
    setCurrentCell(row, KindColumn);
    KeepEveryColumnShown();
}

void PlanFeatureTable::KeepEveryColumnShown()
{
    // The fields are what a row is read by: none is ever scrolled out of sight.
    horizontalHeader()->resizeSections(QHeaderView::ResizeToContents);
    // Room for the vertical scroll bar is always counted in, so its appearance does not cover the
    // last column.
    setMinimumWidth(horizontalHeader()->length() + 2 * frameWidth() + verticalScrollBar()->sizeHint().width());
}

// The row is appended, so it is the last one when the remaining values replace the defaults. Each
// value that differs emits Changed on its own, and a final one follows in any case; values outside
// a box's range are clamped.
void PlanFeatureTable::AddOpening(const PlanOpening& opening)
{
    AddRow(Kind::Opening, opening.Run, opening.FromMm);
    const int row = rowCount() - 1;
    NumberBox(row, WidthColumn)->setValue(opening.WidthMm);
    NumberBox(row, SillColumn)->setValue(opening.SillMm);
    NumberBox(row, HeadColumn)->setValue(opening.HeadMm);
    emit Changed();
}

// The width, sill and head keep their defaults, disabled, and come into use if the user turns the
// row into an opening.
void PlanFeatureTable::AddPier(const PlanPier& pier)
{
    AddRow(Kind::Pier, pier.Run, pier.FromMm);
    ProjectionBox(rowCount() - 1)->setCurrentIndex(pier.Projection == PierProjection::OneBrick ? 1 : 0);
    emit Changed();
}

void PlanFeatureTable::RemoveRow()
{
    if (rowCount() == 0)
        return;
    // A field with the focus names its row, whatever the table took as current.
    int row = currentRow();
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < ColumnCount; ++c)
            if (cellWidget(r, c) && cellWidget(r, c)->hasFocus())
                row = r;
    // With no current row, currentRow is -1 and the last row goes: of three rows, row 2. Removing
    // the row also disposes of its cell widgets.
    removeRow(row >= 0 && row < rowCount() ? row : rowCount() - 1);
    emit Changed();
}

// Depends on the order in which AddRow fills the box: index 0 is an opening, 1 a pier.
PlanFeatureTable::Kind PlanFeatureTable::KindOf(int row) const
{
    return KindBox(row)->currentIndex() == 1 ? Kind::Pier : Kind::Opening;
}

void PlanFeatureTable::EnableFor(int row)
{
    const bool opening = KindOf(row) == Kind::Opening;
    for (Column column : {WidthColumn, SillColumn, HeadColumn})
        NumberBox(row, column)->setEnabled(opening);
    ProjectionBox(row)->setEnabled(!opening);
}

// Openings come in row order with the pier rows skipped, so an index in the result is not a table
// row. The values follow the member order of PlanOpening.
std::vector<PlanOpening> PlanFeatureTable::Openings() const
{
    std::vector<PlanOpening> openings;
    for (int row = 0; row < rowCount(); ++row)
        if (KindOf(row) == Kind::Opening)
            openings.push_back({NumberBox(row, RunColumn)->value(), NumberBox(row, FromColumn)->value(),
                                NumberBox(row, WidthColumn)->value(), NumberBox(row, SillColumn)->value(),
                                NumberBox(row, HeadColumn)->value()});
    return openings;
}

// The projection index follows AddRow's item order: 1 is one brick, anything else half a brick.
std::vector<PlanPier> PlanFeatureTable::Piers() const
{
    std::vector<PlanPier> piers;
    for (int row = 0; row < rowCount(); ++row)
        if (KindOf(row) == Kind::Pier)
            piers.push_back({NumberBox(row, RunColumn)->value(), NumberBox(row, FromColumn)->value(),
                             ProjectionBox(row)->currentIndex() == 1 ? PierProjection::OneBrick
                                                                     : PierProjection::HalfBrick});
    return piers;
}

QComboBox* PlanFeatureTable::KindBox(int row) const { return qobject_cast<QComboBox*>(cellWidget(row, KindColumn)); }

// Only the columns from Run to Head hold spin boxes; for Kind or Pier the cast gives null.
QSpinBox* PlanFeatureTable::NumberBox(int row, Column column) const
{
    return qobject_cast<QSpinBox*>(cellWidget(row, column));
}

QComboBox* PlanFeatureTable::ProjectionBox(int row) const
{
    return qobject_cast<QComboBox*>(cellWidget(row, PierColumn));
}

// Goes row by row, so the field of a row and column stands at row * ColumnCount + column; disabled
// fields are included.
std::vector<QWidget*> PlanFeatureTable::Fields() const
{
    std::vector<QWidget*> fields;
    for (int row = 0; row < rowCount(); ++row)
        for (int column = 0; column < ColumnCount; ++column)
            fields.push_back(cellWidget(row, column));
    return fields;
}
