// The drawing window and its view.

#include "app/CChildFrame.h"
#include "view/CPlintharView.h"

CChildFrame::CChildFrame(SharedSettings& settings, Prompts& prompts, FileChooser& chooser,
                         const QString& title, QWidget* parent)
    : QMdiSubWindow(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    DrawingView = new CPlintharView(settings, prompts, chooser, this);
    setWidget(DrawingView);
    setWindowTitle(title);
    connect(DrawingView, &CPlintharView::TitleChanged, this, &QWidget::setWindowTitle);
}

CChildFrame::~CChildFrame() = default;
