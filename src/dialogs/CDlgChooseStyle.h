#pragma once
// The modal chooser of CurrentStyle, the style of new bricks, with the facts
// and a preview of the style shown.

#include "dialogs/NumberChooser.h"

#include <QStringList>
#include <cstdint>
#include <functional>

class BrickStyleList;
class QListWidget;
class SharedSettings;

class CDlgChooseStyle : public NumberChooser {
    Q_OBJECT
public:
    CDlgChooseStyle(const BrickStyleList& styles, SharedSettings& settings, QWidget* parent = nullptr);

    // Called once when the dialog closes, by OK or Cancel.
    void SetPostRedraw(std::function<void()> postRedraw) { PostRedraw = std::move(postRedraw); }

    void StepUp() override;
    void StepDown() override;

    std::int32_t ShownStyleId() const { return Shown; }
    QStringList ListLines() const;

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
    QListWidget* Facts;
};
