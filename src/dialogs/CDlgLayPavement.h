#pragma once
// Plinthar > Lay Pavement...: a rectangle of one style laid flat in a
// pattern on the active layer, as one undoable step, with a preview of a
// small square of the pattern and, live as the fields change, what OK will
// lay. The fields keep their last values for the rest of the program's run.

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

class CDlgLayPavement : public QDialog {
    Q_OBJECT
public:
    CDlgLayPavement(DrawingState& view, const SharedSettings& settings, Prompts& prompts,
                    QWidget* parent = nullptr);

    // The pavement the fields ask for, at the program's mortar width.
    PavementRequest Request() const;
    QString NoteText() const;
    QString SummaryText() const;
    const CoursesPreview& Preview() const { return *PreviewArea; }

    // Lays the pavement, asking first when it would pass into bricks already
    // there; on an error says so and stays open.
    void accept() override;
    void done(int result) override;
    // The next dialog opens with the fields' defaults again.
    static void ForgetLastValues();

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
    QLabel* Summary;
    QLabel* Note;
};
