// The status bar panes and the idle text.

#include "app/FrameStatusBar.h"
#include "app/SelectionStatusPane.h"
#include "app/ToolStatusPane.h"

#include "render/ViewZoom.h"
#include "view/CPlintharView.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>

// Lays out the panes once in the constructor, then keeps them current by signals and events. A
// message that ends is replaced by the idle text, ShowZoomOf ties the zoom pane to one view at a
// time, and an application-wide event filter flips the lock indicators on key presses. Locks holds
// the believed state, starting with all three off, and SetLockState keeps it equal to the labels.
FrameStatusBar::FrameStatusBar(QWidget* parent) : QStatusBar(parent)
{
    setObjectName(QStringLiteral("StatusBar"));
    ToolSays = new ToolStatusPane(this);
    addPermanentWidget(ToolSays);
    Selection = new SelectionStatusPane(this);
    addPermanentWidget(Selection);
    Zoom = new QLabel(this);
    Zoom->setObjectName(QStringLiteral("ZoomPane"));
    Zoom->setFrameShape(QFrame::Panel);
    Zoom->setFrameShadow(QFrame::Sunken);
    Zoom->setAlignment(Qt::AlignCenter);
    // Keeps the pane from shrinking while it is empty or shows a short text such as 100%.
    Zoom->setMinimumWidth(Zoom->fontMetrics().horizontalAdvance(QStringLiteral("6.25%")) + 12);
    Zoom->setToolTip(QStringLiteral("Zoom"));
    addPermanentWidget(Zoom);
    const char* names[3] = {"CAP", "NUM", "SCRL"};
    for (int i = 0; i < 3; ++i) {
        Indicators[i] = new QLabel(QString::fromLatin1(names[i]), this);
        Indicators[i]->setFrameShape(QFrame::Panel);
        Indicators[i]->setFrameShadow(QFrame::Sunken);
        Indicators[i]->setAlignment(Qt::AlignCenter);
        Indicators[i]->setMinimumWidth(Indicators[i]->fontMetrics().horizontalAdvance(QStringLiteral("SCRL")) + 12);
        addPermanentWidget(Indicators[i]);
        SetLockState(i, false);
    }
    // When a prompt goes away the message pane falls back to the idle text.
    connect(this, &QStatusBar::messageChanged, this, [this](const QString& text) {
        // The idle text is not empty, so the signal it causes ends here.
        if (text.isEmpty())
            showMessage(IdleText());
    });
    showMessage(IdleText());
    // The lock keys have no query in Qt; the bar follows the presses it sees,
    // once each, at the window that receives them first.
    qApp->installEventFilter(this);
}

QLabel* FrameStatusBar::Indicator(int index) const
{
    return index >= 0 && index < 3 ? Indicators[index] : nullptr;
}

void FrameStatusBar::SetLockState(int index, bool on)
{
    if (index < 0 || index >= 3)
        return;
    Locks[index] = on;
    Indicators[index]->setEnabled(on);
}

void FrameStatusBar::ShowZoomOf(CPlintharView* view)
{
    // Null does not stop here even when ZoomedView is already null: the QPointer clears itself
    // when its view is destroyed, and the label would keep the old percentage.
    if (view == ZoomedView && view)
        return;
    // Otherwise the previous view would go on writing to the pane.
    disconnect(ZoomFollow);
    ZoomedView = view;
    if (!view) {
        Zoom->clear();
        return;
    }
    ZoomFollow = connect(view, &CPlintharView::ZoomChanged, Zoom,
                         [this](double factor) { Zoom->setText(ZoomPercentText(factor)); });
    Zoom->setText(ZoomPercentText(view->ZoomFactor()));
}

bool FrameStatusBar::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && watched->isWindowType()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Repeats of a held key would flip the state again each time.
        if (!key->isAutoRepeat()) {
            if (key->key() == Qt::Key_CapsLock)
                SetLockState(0, !Locks[0]);
            else if (key->key() == Qt::Key_NumLock)
                SetLockState(1, !Locks[1]);
            else if (key->key() == Qt::Key_ScrollLock)
                SetLockState(2, !Locks[2]);
        }
    }
    return QStatusBar::eventFilter(watched, event);
}
