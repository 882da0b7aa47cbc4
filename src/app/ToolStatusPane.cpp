// The pane of the current tool's status text.

#include "app/ToolStatusPane.h"

#include "view/CPlintharView.h"
#include "view/Tool.h"

ToolStatusPane::ToolStatusPane(QWidget* parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("ToolPane"));
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);
    hide();
}

void ToolStatusPane::Follow(CPlintharView* view)
{
    if (view != Followed) {
        disconnect(Changes);
        disconnect(Ending);
        Followed = view;
        if (view) {
            Changes = connect(view, &CPlintharView::ToolStatusChanged, this, &ToolStatusPane::Show);
            // A closed window's text is not left on show; the window is half gone by now.
            Ending = connect(view, &QObject::destroyed, this, [this] {
                disconnect(Changes);
                Followed.clear();
                Show(QString());
            });
        }
    }
    Show(Followed ? Followed->CurrentTool().StatusText() : QString());
}

void ToolStatusPane::Show(const QString& text)
{
    if (text != this->text())
        setText(text);
    setVisible(!text.isEmpty());
}
