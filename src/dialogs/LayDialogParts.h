#pragma once
// What the Lay Wall and Lay Pavement dialogs share: the style list, the start
// of the work (the selected brick or typed coordinates), the preview of a
// small piece of the work and the note under it.

#include "edit/Bonds.h"
#include "model/BrickStyleList.h"
#include "model/PlacedBrick.h"

#include <QPoint>
#include <QWidget>
#include <cstdint>
#include <optional>
#include <vector>

class QComboBox;
class QGroupBox;
class QRadioButton;
class QSpinBox;

// The catalogue's styles, as "id name", the one of `currentStyle` chosen.
QComboBox* MakeStyleBox(const BrickStyleList& styles, std::int32_t currentStyle, QWidget* parent);
// The style id the box shows; 0 when it holds none.
std::int32_t ChosenStyleId(const QComboBox& box);

// The bonds by their names in the dialogs, each item's data the bond; the
// pier bonds only `withPiers`.
QComboBox* MakeBondBox(bool withPiers, QWidget* parent);

// A whole number in mm, bricks or courses, in 1..maximum.
QSpinBox* MakeCountBox(int value, int maximum, const QString& objectName, QWidget* parent);

// Where the work starts: at the selected brick when there is one (and the
// user keeps that), else at the typed X and Y in drawing units (of 4 mm).
class StartFields : public QWidget {
    Q_OBJECT
public:
    StartFields(std::optional<PlacedBrick> selected, QWidget* parent);
    std::int32_t X() const;
    std::int32_t Y() const;
    // The typed coordinates, whichever is chosen; and setting them.
    QPoint Typed() const;
    void SetTyped(QPoint at);

signals:
    void Changed();

private:
    std::optional<PlacedBrick> Selected;
    QRadioButton* AtSelected;
    QRadioButton* AtTyped;
    QSpinBox* TypedX;
    QSpinBox* TypedY;
};

// A few courses drawn as the style previews draw bricks.
class CoursesPreview : public QWidget {
    Q_OBJECT
public:
    CoursesPreview(const BrickStyleList& styles, QWidget* parent);
    void Show(std::vector<std::vector<PlacedBrick>> courses, std::int32_t levelStep);
    // Work larger than the preview is drawn smaller until it all shows.
    void FitToArea(bool fit) { Fit = fit; }
    const std::vector<std::vector<PlacedBrick>>& Courses() const { return Shown; }
    QSize sizeHint() const override { return {320, 220}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const BrickStyleList& Styles;
    std::vector<std::vector<PlacedBrick>> Shown;
    std::int32_t LevelStep = 0;
    bool Fit = false;
};

// Lays out a lay dialog: `form` (to which the mortar row is added) on the
// left, the preview over the note on the right, OK and Cancel below.
class QDialog;
class QFormLayout;
class QLabel;
void ArrangeLayDialog(QDialog& dialog, QFormLayout* form, QWidget* preview, QLabel* summary, QLabel* note,
                      std::int32_t mortarWidth);
// A word-wrapped label for the summary or the note, named `objectName`.
QLabel* MakeNoteLabel(const QString& objectName, QWidget* parent);

// Asks whether to lay work of which `overlaps` bricks pass into bricks already
// there; true when there are none or the user says Yes.
class Prompts;
bool ConfirmOverlaps(Prompts& prompts, std::size_t overlaps, const QString& what);

// The selected brick of the active layer, if any.
class DrawingState;
class SharedSettings;
std::optional<PlacedBrick> SelectedBrickOf(const DrawingState& view, const SharedSettings& settings);
