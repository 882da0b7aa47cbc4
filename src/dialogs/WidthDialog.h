#pragma once
// What the grid-width and mortar-width dialogs share: a modeless frame in the
// Courier font with its text, a digits-only edit beside an up-down pair that
// is not tied to it, OK and Cancel, and a closing that deletes the dialog and
// posts the view's redraw.

#include "dialogs/TemplateUnits.h"

#include <QDialog>
#include <QRect>
#include <cstdint>
#include <functional>

class QLineEdit;
class QPushButton;

// The edit's text as a number: optional blanks and sign, then the leading
// digits; no digits gives 0, and a number past 32 bits stops at the limit.
std::int32_t WidthFromText(const QString& text);
// One notification of the up-down pair: the up arrow's -1 adds 1, any other
// change subtracts 1 and stops at 1.
std::int32_t SteppedWidth(std::int32_t value, int delta);

class WidthDialog : public QDialog {
    Q_OBJECT
public:
    // Called once when the dialog closes, by OK, Cancel or Esc; the opener
    // binds it to the view's redraw command.
    void SetPostRedraw(std::function<void()> postRedraw) { PostRedraw = std::move(postRedraw); }

    void ShowValue(std::int32_t value);
    std::int32_t EditValue() const;
    QString EditText() const;
    QLineEdit* Edit() const { return NumberEdit; }

    void OnSpinDelta(int delta);

    void accept() override;
    void done(int result) override;

protected:
    // The frame's caption and text with the places, in template units, of
    // what differs between the two dialogs.
    struct Layout {
        QString Caption;
        QString Text;
        QRect TextUnits;
        int Height;
        QRect OkUnits;
        QRect CancelUnits;
    };
    WidthDialog(const Layout& layout, QWidget* parent);

    // A push button placed in template units.
    QPushButton* AddButton(const QString& text, const char* name, QRect units);

    // Writes the edit's value into the setting: on OK, and on Apply where there is one.
    virtual void Store() = 0;

private:
    TemplateUnits Measure;
    QLineEdit* NumberEdit;
    std::function<void()> PostRedraw;
    bool Closed = false;
};
