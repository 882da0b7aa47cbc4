// The drawing window and its view.

#include "app/CChildFrame.h"
#include "filecommands/DiskWatch.h"
#include "filecommands/DocumentManager.h"
#include "files/DrawingRecovery.h"
#include "view/CPlintharView.h"

#include <QCloseEvent>
#include <QMdiArea>

CChildFrame::CChildFrame(DocumentManager& documents, SharedSettings& settings, Prompts& prompts,
                         FileChooser& chooser, const QString& title, QWidget* parent)
    : QMdiSubWindow(parent), Documents(documents), Drawing(documents.Open())
{
    setAttribute(Qt::WA_DeleteOnClose);
    DrawingView = new CPlintharView(Drawing, settings, prompts, chooser, this);
    // The drawing closes once nothing of its view is left.
    connect(DrawingView, &QObject::destroyed, [&documents, &drawing = Drawing] { documents.Release(drawing); });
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
    if (Drawing.Recovery())
        return;
    DrawingRecovery& keeper = Documents.KeepRecoveryIn(Drawing, store);
    // Never while the picture is painted: a write then waits for the paint to end.
    keeper.Busy = [view = QPointer<CPlintharView>(DrawingView)] { return view && view->IsPainting(); };
}

DrawingRecovery* CChildFrame::Recovery() const { return Drawing.Recovery(); }

void CChildFrame::ShowTitle()
{
    setWindowTitle(DrawingView->State().Document.IsModified() ? Title + u'*' : Title);
}

CChildFrame::~CChildFrame()
{
    // The window goes, and its drawing with it once the view is gone (its
    // recovery file first): the view outlives this body (it is a child).
    disconnect(&DrawingView->State().Document, nullptr, this, nullptr);
    disconnect(DrawingView, nullptr, this, nullptr);
}
