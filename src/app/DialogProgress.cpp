// Progress in a QProgressDialog that the event loop keeps alive.

#include "app/DialogProgress.h"

#include <QApplication>
#include <QProgressDialog>

namespace {

// The bar counts in thousandths: a task's steps may pass what an int holds.
constexpr int Scale = 1000;

} // namespace

DialogProgress::DialogProgress(QWidget* parent) : Parent(parent) {}

DialogProgress::~DialogProgress() = default;

void DialogProgress::Begin(const QString& text, qint64 total)
{
    QWidget* parent = Parent ? Parent.data() : QApplication::activeWindow();
    Shown = std::make_unique<QProgressDialog>(text, QStringLiteral("Cancel"), 0, Scale, parent);
    Shown->setObjectName(QStringLiteral("readProgress"));
    Shown->setWindowTitle(QStringLiteral("Plinthar"));
    Shown->setWindowModality(Qt::ApplicationModal);
    Shown->setAutoClose(false);
    Shown->setAutoReset(false);
    Shown->setMinimumDuration(0);
    Total = std::max<qint64>(total, 1);
    Shown->setValue(0);
    Shown->show();
    QCoreApplication::processEvents();
}

bool DialogProgress::Advance(qint64 done)
{
    if (!Shown)
        return true;
    Shown->setValue(int(std::clamp<qint64>(done * Scale / Total, 0, Scale)));
    // Paints, the Cancel button and the window system's questions are answered between steps.
    QCoreApplication::processEvents();
    return !Shown->wasCanceled();
}

void DialogProgress::End()
{
    Shown.reset();
}
