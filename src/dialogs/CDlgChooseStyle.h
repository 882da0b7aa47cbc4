#pragma once
// The modal chooser of CurrentStyle, the style of new bricks, with the facts
// and a preview of the style shown.

#include <QDialog>
#include <QStringList>
#include <cstdint>
#include <functional>

class BrickStyleList;
class QLineEdit;
class QListWidget;
struct SharedSettings;

class CDlgChooseStyle : public QDialog {
    Q_OBJECT
public:
    CDlgChooseStyle(const BrickStyleList& styles, SharedSettings& settings, QWidget* parent = nullptr);

    // Called once when the dialog closes, by OK or Cancel.
    void SetPostRedraw(std::function<void()> postRedraw) { PostRedraw = std::move(postRedraw); }

    void OnSpinDelta(int delta);
    void StepUp();
    void StepDown();

    std::int32_t ShownStyleId() const { return Shown; }
    QString EditText() const;
    QStringList ListLines() const;
    QLineEdit* Edit() const { return NumberEdit; }

    void accept() override;
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void OnEditChanged();
    // Shows `id` in the edit box, the preview and the list.
    void ShowStyle(std::int32_t id);

    const BrickStyleList& Styles;
    SharedSettings& Settings;
    std::function<void()> PostRedraw;
    std::int32_t Shown = 0;
    QLineEdit* NumberEdit;
    QListWidget* Facts;
};
