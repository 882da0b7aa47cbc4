#pragma once
// A drawing window's view: owns the drawing (DrawingState), paints it into a
// back buffer, turns mouse and key events into editing commands and runs the
// view's menu commands.

#include "app/CommandTarget.h"
#include "model/DrawingState.h"

#include <QImage>
#include <QWidget>
#include <functional>
#include <memory>

struct SharedSettings;
class Prompts;
class FileChooser;
class LogList;

class CPlintharView : public QWidget, public CommandTarget {
    Q_OBJECT
public:
    CPlintharView(SharedSettings& settings, Prompts& prompts, FileChooser& chooser,
                  QWidget* parent = nullptr);
    ~CPlintharView() override;

    DrawingState& State() { return Drawing; }
    SharedSettings& Settings() { return Shared; }

    // Reads a drawing named on the command line or in the recent-file list.
    bool OpenPath(const QString& path);

    // Posts the redraw command (57682) to this view.
    void RequestRedraw();
    // Paints the scene into the back buffer now and shows it.
    void PaintNow();
    // The picture last painted (what the window shows).
    const QImage& Picture() const { return BackBuffer; }

    bool HandlesCommand(CommandId id) const override;
    void RunCommand(CommandId id) override;
    bool IsCommandChecked(CommandId id) const override;

    LogList* DebugLogWindow() const { return LogWindow; }

signals:
    // The document title changed (Open, Save, Close): the child frame shows it.
    void TitleChanged(const QString& title);
    // A file was opened or saved: the main frame adds it to the recent files.
    void FileUsed(const QString& path);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    SharedSettings& Shared;
    DrawingState Drawing;
    Prompts& UserPrompts;
    FileChooser& Chooser;
    QImage BackBuffer;
    LogList* LogWindow = nullptr;
    // Set while a paint is queued, so one action never paints twice.
    bool RedrawPosted = false;
};
