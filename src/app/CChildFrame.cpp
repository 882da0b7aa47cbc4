// The drawing window and its view.

#include "app/CChildFrame.h"
#include "filecommands/DiskWatch.h"
#include "files/DrawingRecovery.h"
#include "view/CPlintharView.h"

#include <QCloseEvent>
#include <QMdiArea>

CChildFrame::CChildFrame(SharedSettings& settings, Prompts& prompts, FileChooser& chooser,
                         const QString& title, QWidget* parent)
    : QMdiSubWindow(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    DrawingView = new CPlintharView(settings, prompts, chooser, this);
    setWidget(DrawingView);
    Title = title;
    DrawingView->State().Document.SetTitle(title);
    ShowTitle();
    connect(DrawingView, &CPlintharView::TitleChanged, this, [this](const QString& changed) {
        Title = changed;
        ShowTitle();
    });
    connect(&DrawingView->State().Document, &CPlintharDoc::ModifiedChanged, this, [this] { ShowTitle(); });
    // A question about this drawing's file is asked with this drawing in front.
    connect(DrawingView, &CPlintharView::NeedsAttention, this, [this] {
        if (QMdiArea* area = mdiArea())
            area->setActiveSubWindow(this);
    });
}

void CChildFrame::closeEvent(QCloseEvent* event)
{
    if (!SaveQuestionAnswered && !DrawingView->QuerySave()) {
        event->ignore();
        return;
    }
    QMdiSubWindow::closeEvent(event);
}

void CChildFrame::SetDocumentTitle(const QString& title)
{
    Title = title;
    DrawingView->State().Document.SetTitle(title);
    ShowTitle();
}

void CChildFrame::KeepRecoveryIn(RecoveryStore& store)
{
    if (DrawingKeeper)
        return;
    DrawingKeeper = new DrawingRecovery(store, DrawingView->State().Document, this);
    // Never while the picture is painted: a write then waits for the paint to end.
    DrawingKeeper->Busy = [view = DrawingView] { return view->IsPainting(); };
    DrawingKeeper->FileState = [view = DrawingView] {
        const DiskWatch& disk = view->FileOnDisk();
        return disk.Path() == view->State().DrawingPath() ? disk.Known().ToJson() : QJsonObject();
    };
}

void CChildFrame::ShowTitle()
{
    setWindowTitle(DrawingView->State().Document.IsModified() ? Title + u'*' : Title);
}

CChildFrame::~CChildFrame()
{
    // The window goes, and its drawing with it: its recovery file goes first.
    delete DrawingKeeper;
    // The view and its drawing outlive this body (they are children).
    disconnect(&DrawingView->State().Document, nullptr, this, nullptr);
    disconnect(DrawingView, nullptr, this, nullptr);
}
