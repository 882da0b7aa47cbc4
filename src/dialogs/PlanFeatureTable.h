#pragma once
// The Lay Plan dialog's table of openings and piers: a row each, its kind,
// its run, its distance from the run's start and, for an opening, its width,
// sill and head in mm, for a pier how far it projects.

#include "edit/WallPlan.h"

#include <QTableWidget>
#include <vector>

class QComboBox;
class QSpinBox;

class PlanFeatureTable : public QTableWidget {
    Q_OBJECT
public:
    // The columns, in order.
    enum Column { KindColumn, RunColumn, FromColumn, WidthColumn, SillColumn, HeadColumn, PierColumn, ColumnCount };
    enum class Kind { Opening, Pier };

    explicit PlanFeatureTable(QWidget* parent);

    // A new row at the end, filled with `opening` or `pier`.
    void AddOpening(const PlanOpening& opening);
    void AddPier(const PlanPier& pier);
    // Takes away the current row, or the last when none is current.
    void RemoveRow();

    // The rows as the plan takes them, each kind in the rows' order.
    std::vector<PlanOpening> Openings() const;
    std::vector<PlanPier> Piers() const;

    // The fields of row `row`, for the tab order and the tests.
    QComboBox* KindBox(int row) const;
    QSpinBox* NumberBox(int row, Column column) const;
    QComboBox* ProjectionBox(int row) const;
    // Every field of every row in reading order.
    std::vector<QWidget*> Fields() const;

signals:
    void Changed();

private:
    void AddRow(Kind kind, int run, std::int32_t from);
    Kind KindOf(int row) const;
    void KeepEveryColumnShown();
    // Only an opening's sizes, or only a pier's projection, can be typed.
    void EnableFor(int row);
};
