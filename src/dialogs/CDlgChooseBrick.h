#pragma once
// The modal chooser of a new style for the selected brick. Its number is
// handed on untested: OK makes it CurrentStyle even when no style has it.

#include <QDialog>
#include <QStringList>
#include <cstdint>

class BrickStyleList;
class QLineEdit;
class QListWidget;
struct PlacedBrick;
struct SharedSettings;

class CDlgChooseBrick : public QDialog {
    Q_OBJECT
public:
    // `target` may be null: the dialog then opens empty.
    CDlgChooseBrick(const BrickStyleList& styles, const PlacedBrick* target, SharedSettings& settings,
                    QWidget* parent = nullptr);

    void OnSpinDelta(int delta);
    void StepUp();
    void StepDown();

    std::int32_t ShownStyleId() const { return Shown; }
    QString EditText() const;
    QStringList ListLines() const;
    QLineEdit* Edit() const { return NumberEdit; }

    void accept() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void ShowStyle(std::int32_t id);

    const BrickStyleList& Styles;
    const PlacedBrick* TargetBrick;
    SharedSettings& Settings;
    std::int32_t Shown = 0;
    QLineEdit* NumberEdit;
    QListWidget* Facts;
};
