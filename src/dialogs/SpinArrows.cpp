// The up-down control of the choosers: arrow buttons stacked in one box.

#include "dialogs/SpinArrows.h"

#include <QKeyEvent>
#include <QToolButton>

SpinArrows::SpinArrows(QWidget* parent)
    : QWidget(parent), UpButton(new QToolButton(this)), DownButton(new QToolButton(this))
{
    setFocusPolicy(Qt::StrongFocus);
    UpButton->setObjectName("spinUp");
    DownButton->setObjectName("spinDown");
    UpButton->setArrowType(Qt::UpArrow);
    DownButton->setArrowType(Qt::DownArrow);
    for (QToolButton* button : {UpButton, DownButton}) {
        // Holding a button repeats, as holding an up-down arrow does.
        button->setAutoRepeat(true);
        // Focus stays on the control itself, so the arrow keys reach keyPressEvent even after a
        // button has been clicked.
        button->setFocusPolicy(Qt::NoFocus);
    }
    // An auto-repeating button sends clicked at each repeat, so a held button proposes one step
    // after another.
    connect(UpButton, &QToolButton::clicked, this, [this] { emit DeltaProposed(UpDelta); });
    connect(DownButton, &QToolButton::clicked, this, [this] { emit DeltaProposed(DownDelta); });
}

void SpinArrows::keyPressEvent(QKeyEvent* event)
{
    // Other keys go to the base class, which leaves them to the parent, so Esc and Enter still
    // work the dialog.
    if (event->key() == Qt::Key_Up)
        emit DeltaProposed(UpDelta);
    else if (event->key() == Qt::Key_Down)
        emit DeltaProposed(DownDelta);
    else
        QWidget::keyPressEvent(event);
}

void SpinArrows::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The lower button takes the spare pixel of an odd height: 21 gives 10 above and 11 below.
    const int upper = height() / 2;
    UpButton->setGeometry(0, 0, width(), upper);
    DownButton->setGeometry(0, upper, width(), height() - upper);
}
