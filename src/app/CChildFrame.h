#pragma once
// A drawing window: an MDI child frame holding one view, titled with the
// view's document title and an asterisk while the drawing has unsaved changes.

#include <QMdiSubWindow>

class CPlintharView;
struct SharedSettings;
class Prompts;
class FileChooser;

class CChildFrame : public QMdiSubWindow {
    Q_OBJECT
public:
    CChildFrame(SharedSettings& settings, Prompts& prompts, FileChooser& chooser,
                const QString& title, QWidget* parent = nullptr);
    ~CChildFrame() override;

    CPlintharView* View() const { return DrawingView; }
    // The title without the asterisk: "wall.txt", "Plinthar1", "Not a file".
    const QString& DocumentTitle() const { return Title; }

    // Set once the save question has been answered for this close (Exit asks
    // for every window first), so that closing does not ask again.
    bool SaveQuestionAnswered = false;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void ShowTitle();

    CPlintharView* DrawingView;
    QString Title;
};
