#pragma once
// Plinthar > Lay Wall...: a wall or a pier of one style in a bond, laid from
// the active layer up as one undoable step. A preview shows one repeat of the
// bond; under it, live as the fields change, what OK will lay and what the
// generator says of the ends. The fields keep their last values for the rest
// of the program's run.

#include "edit/Bonds.h"

#include <QDialog>

class CoursesPreview;
class DrawingState;
class Prompts;
class QComboBox;
class QLabel;
class QSpinBox;
class StartFields;
class SharedSettings;

class CDlgLayWall : public QDialog {
    Q_OBJECT
public:
    CDlgLayWall(DrawingState& view, const SharedSettings& settings, Prompts& prompts, QWidget* parent = nullptr);

    // The wall the fields ask for, at the program's mortar width.
    WallRequest Request() const;
    QString NoteText() const;
    QString SummaryText() const;
    const CoursesPreview& Preview() const { return *PreviewArea; }

    // Lays the wall, asking first when it would pass into bricks already
    // there; on an error says so and stays open.
    void accept() override;
    void done(int result) override;
    // The next dialog opens with the fields' defaults again.
    static void ForgetLastValues();

private:
    void Refresh();
    void ChangeCoursesUnit();

    DrawingState& View;
    const SharedSettings& Settings;
    Prompts& UserPrompts;
    QComboBox* StyleBox;
    QComboBox* BondBox;
    QSpinBox* LengthBox;
    QComboBox* LengthUnitBox;
    QSpinBox* CoursesBox;
    QComboBox* CoursesUnitBox;
    QComboBox* AlongBox;
    StartFields* Start;
    CoursesPreview* PreviewArea;
    QLabel* Summary;
    QLabel* Note;
    int ShownCoursesUnit = 0;
};

// The courses of one repeat of `bond`, for a preview.
int RepeatCourses(Bond bond);
