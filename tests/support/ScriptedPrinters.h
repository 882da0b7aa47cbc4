#pragma once
// A scripted machine for the print tests: its printers, their papers and the
// pages printed on them (each painted into an image) come from the test.

#include "print/platform/PrinterSystem.h"

#include <QImage>
#include <QPainter>

class ScriptedPrinters final : public PrinterSystem {
public:
    struct Printer {
        QString Name;
        std::optional<Papers> Paper;
    };
    QList<Printer> Machine;
    QString Default;
    int PaperQueries = 0;
    QList<PageRequest> Requests;
    QList<QImage> Pages;

    QStringList PrinterNames() override
    {
        QStringList names;
        for (const Printer& printer : Machine)
            names << printer.Name;
        return names;
    }
    QString DefaultPrinterName() override { return Default; }
    std::optional<Papers> PapersOf(const QString& name) override
    {
        ++PaperQueries;
        for (const Printer& printer : Machine)
            if (printer.Name == name)
                return printer.Paper;
        return std::nullopt;
    }
    bool PrintPage(const PageRequest& request, const std::function<void(QPainter&)>& paint) override
    {
        Requests.append(request);
        QImage page(1400, 1400, QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter painter(&page);
        paint(painter);
        painter.end();
        Pages.append(page);
        return true;
    }
};
