#pragma once
// Plinthar > Lay Pavement...: a rectangle of one style laid flat in a
// pattern on the active layer, as one undoable step, with a preview of a
// small square of the pattern and the generator's note.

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

class CDlgLayPavement : public QDialog {
    Q_OBJECT
public:
    CDlgLayPavement(DrawingState& view, const SharedSettings& settings, Prompts& prompts,
                    QWidget* parent = nullptr);

    // The pavement the fields ask for, at the program's mortar width.
    PavementRequest Request() const;
    QString NoteText() const;
    const CoursesPreview& Preview() const { return *PreviewArea; }

    // Lays the pavement; on an error says so and stays open.
    void accept() override;

private:
    void Refresh();

    DrawingState& View;
    const SharedSettings& Settings;
    Prompts& UserPrompts;
    QComboBox* StyleBox;
    QComboBox* PatternBox;
    QSpinBox* WidthBox;
    QSpinBox* LengthBox;
    StartFields* Start;
    CoursesPreview* PreviewArea;
    QLabel* Note;
};
