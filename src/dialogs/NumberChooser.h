#pragma once
// What the three choosers are built on: a modal frame laid out in dialog
// units, with a number box and the up-down arrows that step it.

#include <QDialog>
#include <QString>

class QLineEdit;

class NumberChooser : public QDialog {
    Q_OBJECT
public:
    // What the up-down control's notification does with a proposed change:
    // the up arrow's steps up, any other change steps down.
    void OnSpinDelta(int delta);
    virtual void StepUp() = 0;
    virtual void StepDown() = 0;

    QString EditText() const;
    QLineEdit* Edit() const { return NumberEdit; }

protected:
    // Caption, modality, frame with system menu and the client size in dialog units.
    NumberChooser(const QString& caption, int width, int height, QWidget* parent);

    // The number box and its arrows, at the same place in every chooser. Each
    // chooser adds its controls in its own order, which is its tab order.
    void AddNumberBox();
    void AddStepArrows();

    QLineEdit* NumberEdit = nullptr;
};
