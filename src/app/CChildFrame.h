#pragma once
// A drawing window: an MDI child frame holding one view of a drawing that the
// document manager keeps, titled with the document title and an asterisk
// while the drawing has unsaved changes.

#include <QMdiSubWindow>

class CPlintharView;
class DocumentManager;
class DrawingRecovery;
class ManagedDrawing;
class RecoveryStore;
class SharedSettings;
class Prompts;
class FileChooser;

class CChildFrame : public QMdiSubWindow {
    Q_OBJECT
public:
    // Shows a new drawing of `documents`, which closes when this window's view goes.
    CChildFrame(DocumentManager& documents, SharedSettings& settings, Prompts& prompts, FileChooser& chooser,
                const QString& title, QWidget* parent = nullptr);
    ~CChildFrame() override;

    CPlintharView* View() const { return DrawingView; }
    // The title without the asterisk: "wall.txt", "Plinthar1", "Not a file".
    const QString& DocumentTitle() const { return Title; }
    // A drawing recovered after a crash shows the title it had then.
    void SetDocumentTitle(const QString& title);

    // Keeps the drawing's unsaved changes in `store` from now on, until the window goes.
    void KeepRecoveryIn(RecoveryStore& store);
    // Null unless KeepRecoveryIn was called.
    DrawingRecovery* Recovery() const;

    // Set once the save question has been answered for this close (Exit asks
    // for every window first), so that closing does not ask again.
    bool SaveQuestionAnswered = false;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void ShowTitle();

    DocumentManager& Documents;
    ManagedDrawing& Drawing;
    CPlintharView* DrawingView;
    QString Title;
};
