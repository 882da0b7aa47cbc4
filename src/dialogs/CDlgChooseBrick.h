#pragma once
// The modal chooser of a new style for the selected brick. Its number is
// handed on untested: OK makes it CurrentStyle even when no style has it.

#include "dialogs/NumberChooser.h"

#include <QStringList>
#include <cstdint>

class BrickStyleList;
class QListWidget;
struct PlacedBrick;
class SharedSettings;

class CDlgChooseBrick : public NumberChooser {
    Q_OBJECT
public:
    // `target` may be null: the dialog then opens empty.
    CDlgChooseBrick(const BrickStyleList& styles, const PlacedBrick* target, SharedSettings& settings,
                    QWidget* parent = nullptr);

    void StepUp() override;
    void StepDown() override;

    std::int32_t ShownStyleId() const { return Shown; }
    QStringList ListLines() const;

    void accept() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void ShowStyle(std::int32_t id);

    const BrickStyleList& Styles;
    const PlacedBrick* TargetBrick;
    SharedSettings& Settings;
    std::int32_t Shown = 0;
    QListWidget* Facts;
};
