#pragma once
// The Lay Plan dialog: the wall line the Wall tool drew, laid in a bond and a
// style to a height as a half-brick, one-brick or cavity wall, with openings
// and piers on its runs, from the active layer up as one undoable step. A
// preview of the laid plan and its summary follow the fields; while the plan
// has a problem, the problems show in place of the summary and OK is off.
// The fields but the table keep their last values for the rest of the run.

#include "edit/WallPlan.h"

#include <QDialog>

class CoursesPreview;
class DrawingState;
class PlanFeatureTable;
class Prompts;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class SharedSettings;

class CDlgLayPlan : public QDialog {
    Q_OBJECT
public:
    CDlgLayPlan(DrawingState& view, const SharedSettings& settings, Prompts& prompts, WallLine line,
                QWidget* parent = nullptr);

    // The plan the fields ask for, on the drawn line.
    WallPlan Plan() const;
    QString SummaryText() const;
    QString NoteText() const;
    const CoursesPreview& Preview() const { return *PreviewArea; }
    PlanFeatureTable& Features() { return *Table; }

    // Lays the plan, asking first when it would pass into bricks already
    // there; on an error says so and stays open.
    void accept() override;
    void done(int result) override;
    // The next dialog opens with the fields' defaults again.
    static void ForgetLastValues();

private:
    void Refresh();
    void ArrangeTabOrder();

    DrawingState& View;
    const SharedSettings& Settings;
    Prompts& UserPrompts;
    const WallLine Line;
    QComboBox* StyleBox;
    QComboBox* BondBox;
    QComboBox* TypeBox;
    QSpinBox* HeightBox;
    QSpinBox* CavityBox;
    QComboBox* InnerStyleBox;
    PlanFeatureTable* Table;
    QPushButton* AddButton;
    QPushButton* RemoveButton;
    CoursesPreview* PreviewArea;
    QLabel* Summary;
    QLabel* Note;
    QPushButton* OkButton = nullptr;
};
