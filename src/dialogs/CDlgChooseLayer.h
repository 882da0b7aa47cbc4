#pragma once
// The modal chooser of ActiveLayer: a number with an up-down control.

#include <QDialog>
#include <functional>

class CPlintharDoc;
class QLineEdit;
struct SharedSettings;

class CDlgChooseLayer : public QDialog {
    Q_OBJECT
public:
    CDlgChooseLayer(CPlintharDoc& document, SharedSettings& settings, QWidget* parent = nullptr);

    // Called once when the dialog closes, by OK or Cancel; the view binds it
    // to its queued redraw.
    void SetPostRedraw(std::function<void()> postRedraw) { PostRedraw = std::move(postRedraw); }

    // What the up-down control's notification does with a proposed change.
    void OnSpinDelta(int delta);
    void StepUp();
    void StepDown();

    QString EditText() const;
    QLineEdit* Edit() const { return NumberEdit; }

    void accept() override;
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    CPlintharDoc& Document;
    SharedSettings& Settings;
    std::function<void()> PostRedraw;
    QLineEdit* NumberEdit;
};
