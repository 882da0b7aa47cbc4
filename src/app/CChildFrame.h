#pragma once
// A drawing window: an MDI child frame holding one view, titled with the
// view's document title.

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

private:
    CPlintharView* DrawingView;
};
