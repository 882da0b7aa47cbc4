#pragma once
// Progress shown in a QProgressDialog: modal to the whole program while it is
// up, so nothing else starts while a file is half read, with a Cancel button.

#include "platform/Progress.h"

#include <QPointer>
#include <memory>

class QProgressDialog;
class QWidget;

class DialogProgress final : public Progress {
public:
    explicit DialogProgress(QWidget* parent = nullptr);
    ~DialogProgress() override;
    void SetParent(QWidget* parent) { Parent = parent; }

    void Begin(const QString& text, qint64 total) override;
    bool Advance(qint64 done) override;
    void End() override;

    // The dialog while a task runs, else null.
    QProgressDialog* Dialog() const { return Shown.get(); }

private:
    QPointer<QWidget> Parent;
    std::unique_ptr<QProgressDialog> Shown;
    qint64 Total = 0;
};
