#pragma once
// Plinthar > Lay Wall...: a wall or a pier of one style in a bond, laid from
// the active layer up as one undoable step. A preview shows one repeat of the
// bond, and the note under it what the generator says of the ends.

#include "edit/Bonds.h"

#include <QDialog>

class CoursesPreview;
class DrawingState;
class Prompts;
class QComboBox;
class QLabel;
class QSpinBox;
class StartFields;
struct SharedSettings;

class CDlgLayWall : public QDialog {
    Q_OBJECT
public:
    CDlgLayWall(DrawingState& view, const SharedSettings& settings, Prompts& prompts, QWidget* parent = nullptr);

    // The wall the fields ask for, at the program's mortar width.
    WallRequest Request() const;
    QString NoteText() const;
    const CoursesPreview& Preview() const { return *PreviewArea; }

    // Lays the wall; on an error says so and stays open.
    void accept() override;

private:
    void Refresh();

    DrawingState& View;
    const SharedSettings& Settings;
    Prompts& UserPrompts;
    QComboBox* StyleBox;
    QComboBox* BondBox;
    QSpinBox* LengthBox;
    QComboBox* LengthUnitBox;
    QSpinBox* CoursesBox;
    QComboBox* AlongBox;
    StartFields* Start;
    CoursesPreview* PreviewArea;
    QLabel* Note;
};

// The courses of one repeat of `bond`, for a preview.
int RepeatCourses(Bond bond);
