#pragma once
// The print commands' dialogs answered as a user picking `queue` would: the
// print dialog and the preview's print button, counting the dialogs shown and
// noting the printer's resolution.

#include "view/ViewPrintCommands.h"

#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <gtest/gtest.h>

struct PrintDialogAnswers {
    double Dpi = 0;
    int Dialogs = 0;
};

// `answers` must outlive the print command the dialogs answer.
inline void AnswerPrintDialogs(PrintDialogAnswers& answers, const QString& queue, bool landscape = false)
{
    ViewPrintDialogs().ChoosePrinter = [&answers, queue, landscape](QPrinter& printer, QWidget*,
                                                                    QAbstractPrintDialog::PrintDialogOptions) {
        ++answers.Dialogs;
        printer.setPrinterName(queue);
        if (landscape)
            printer.setPageOrientation(QPageLayout::Landscape);
        answers.Dpi = printer.resolution();
        return true;
    };
    ViewPrintDialogs().RunPreview = [&answers, queue](QPrintPreviewDialog& preview) {
        ++answers.Dialogs;
        preview.printer()->setPrinterName(queue);
        answers.Dpi = preview.printer()->resolution();
        auto* widget = preview.findChild<QPrintPreviewWidget*>();
        ASSERT_NE(widget, nullptr);
        widget->print();
    };
}
