/*
 * Finds the PDF that a print job leaves in the cups-pdf directory and measures what is on it. A
 * caller holds LockPdfQueue's lock, takes PdfFilesIn's set before printing and passes it to
 * WaitForNewPdf, which can tell the new file only by comparing with that set. The path then goes
 * to ReadPdfInfo and the render functions, whose images the pixel counters and box finders scan.
 * The outside programs run through RunTool, and a failed run comes back as an empty optional or a
 * null image that the caller has to check.
 */
#include "CupsPdf.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPageSize>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <algorithm>
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

QString PdfQueueMissing(const QString& queue)
{
    if (QPrinterInfo::availablePrinterNames().contains(queue))
        return {};
    return QStringLiteral("the CUPS queue %1 is not there: no print server could be started on this "
                          "machine (the test print_cups_server_start says why)")
        .arg(queue);
}

bool CupsRequired()
{
    return qEnvironmentVariable("PLINTHAR_REQUIRE_CUPS") == QLatin1String("1");
}

QString PdfOutputDirectory()
{
    // cups-pdf's built-in default, when its configuration names none.
    QString out = QStringLiteral("/var/spool/cups-pdf/${USER}");
    QFile conf(QStringLiteral("/etc/cups/cups-pdf.conf"));
    // An unreadable configuration is no error: the default above stays.
    if (conf.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QTextStream in(&conf);
        while (!in.atEnd()) {
            const QString line = in.readLine().trimmed();
            // The blank after the key keeps longer keys that merely begin with Out from matching.
            // If several lines match, the last one wins.
            if (line.startsWith(QLatin1String("Out ")) || line.startsWith(QLatin1String("Out\t")))
                out = line.mid(4).trimmed();
        }
    }
    const passwd* user = getpwuid(getuid());
    if (user) {
        out.replace(QLatin1String("${HOME}"), QString::fromLocal8Bit(user->pw_dir));
        out.replace(QLatin1String("${USER}"), QString::fromLocal8Bit(user->pw_name));
    }
    // Drops a trailing slash, so that joining directory, slash and file name gives a plain path.
    return QDir::cleanPath(out);
}

std::unique_ptr<QLockFile> LockPdfQueue()
{
    // The directory lies outside any build tree, so all runs of one user meet at the same lock
    // file; the user id keeps users apart.
    const QString dir = QDir::tempPath() + QStringLiteral("/plinthar-cups-%1").arg(getuid());
    QDir().mkpath(dir);
    auto lock = std::make_unique<QLockFile>(dir + QStringLiteral("/print.lock"));
    // Zero turns off expiry by age. With QLockFile's default of 30 seconds, a slow print could
    // lose its lock to another run.
    lock->setStaleLockTime(0);
    // Waits up to two minutes for another run. The lock is released when the returned pointer is
    // destroyed, so the caller must keep it until its file is found.
    if (!lock->tryLock(120000))
        return nullptr;
    return lock;
}

QSet<QString> PdfFilesIn(const QString& directory)
{
    const QStringList names = QDir(directory).entryList({QStringLiteral("*.pdf")}, QDir::Files);
    return QSet<QString>(names.begin(), names.end());
}

namespace {

struct Run {
    // Stays -1 when the program did not start, timed out or crashed, so a test for 0 covers those
    // cases too.
    int ExitCode = -1;
    QByteArray Output;
};

Run RunTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    // Error text lands in Output as well, so a complaint from lpstat does not look like an empty
    // job list.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    if (process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), process.readAll()};
}

} // namespace

std::optional<QString> WaitForNewPdf(const QString& directory, const QSet<QString>& before,
                                     const QString& prefix, int timeoutMs, const QString& queue)
{
    QElapsedTimer timer;
    timer.start();
    // The directory is searched at least once, even with a timeout of 0. The time is checked only
    // between passes, so slow tools can stretch the wait beyond timeoutMs.
    do {
        for (const QString& name : PdfFilesIn(directory)) {
            if (before.contains(name) || !name.startsWith(prefix))
                continue;
            const QString path = directory + QLatin1Char('/') + name;
            // Ghostscript writes the file in place and may leave a readable
            // but unfinished one for a moment: the job is done only when the
            // queue has no job left that is not completed.
            const Run pending = RunTool(QStringLiteral("lpstat"), {QStringLiteral("-o"), queue});
            // The exit code is needed as well as the empty output: a failed lpstat may print
            // nothing and would pass for an idle queue.
            if (pending.ExitCode == 0 && pending.Output.trimmed().isEmpty() &&
                RunTool(QStringLiteral("pdfinfo"), {path}).ExitCode == 0)
                return path;
        }
        // Unlike a plain sleep, this keeps Qt's events running for windows the test has open.
        QTest::qWait(200);
    } while (timer.elapsed() < timeoutMs);
    return std::nullopt;
}

std::optional<PdfInfo> ReadPdfInfo(const QString& pdf)
{
    const Run run = RunTool(QStringLiteral("pdfinfo"), {pdf});
    if (run.ExitCode != 0)
        return std::nullopt;
    PdfInfo info;
    info.Text = QString::fromUtf8(run.Output);
    int rotation = 0;
    for (const QString& line : info.Text.split(QLatin1Char('\n'))) {
        static const QRegularExpression pages(QStringLiteral(R"(^Pages:\s+(\d+))"));
        static const QRegularExpression size(QStringLiteral(R"(^Page size:\s+([\d.]+) x ([\d.]+) pts)"));
        static const QRegularExpression rot(QStringLiteral(R"(^Page rot:\s+(\d+))"));
        if (const auto m = pages.match(line); m.hasMatch())
            info.Pages = m.captured(1).toInt();
        if (const auto m = size.match(line); m.hasMatch())
            info.PageSize = QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble());
        if (const auto m = rot.match(line); m.hasMatch())
            rotation = m.captured(1).toInt();
    }
    // Applied after the loop, so the order of pdfinfo's lines does not matter. Rotations of 90 and
    // 270 both leave 90 here: 595 x 842 becomes 842 x 595, while 0 and 180 change nothing.
    if (rotation % 180 == 90)
        info.PageSize.transpose();
    return info;
}

namespace {

QImage RenderWithPdftoppm(const QString& pdf, QStringList arguments)
{
    QTemporaryDir dir;
    if (!dir.isValid())
        return {};
    const QString base = dir.filePath(QStringLiteral("page"));
    // With -singlefile, pdftoppm adds no page number, so the result is exactly base plus ".png".
    arguments << QStringLiteral("-png") << QStringLiteral("-f") << QStringLiteral("1")
              << QStringLiteral("-singlefile") << pdf << base;
    const Run run = RunTool(QStringLiteral("pdftoppm"), arguments);
    if (run.ExitCode != 0)
        return {};
    // The scanning functions read each line as QRgb values, which needs this 32-bit format.
    return QImage(base + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

} // namespace

QImage RenderFirstPage(const QString& pdf, int dpi)
{
    return RenderWithPdftoppm(pdf, {QStringLiteral("-r"), QString::number(dpi)});
}

QImage RenderFirstPageArea(const QString& pdf, int dpi, const QRect& area)
{
    return RenderWithPdftoppm(pdf, {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-x"),
                                    QString::number(area.x()), QStringLiteral("-y"), QString::number(area.y()),
                                    QStringLiteral("-W"), QString::number(area.width()), QStringLiteral("-H"),
                                    QString::number(area.height())});
}

bool NearColour(QRgb a, QRgb b, int tolerance)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

int CountColour(const QImage& image, QRgb colour, int tolerance)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            count += NearColour(line[x], colour, tolerance) ? 1 : 0;
    }
    return count;
}

namespace {

template <typename Inked>
QRect BoxOf(const QImage& image, Inked inked)
{
    // The limits start inside out, so the first hit sets all four; right stays -1 if nothing
    // matches. Both corners are inclusive: columns 10 to 19 give a width of 10.
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (!inked(line[x]))
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace

QRect ColourBox(const QImage& image, QRgb colour, int tolerance)
{
    return BoxOf(image, [&](QRgb pixel) { return NearColour(pixel, colour, tolerance); });
}

QRect InkBox(const QImage& image)
{
    // The faint edge a renderer smooths a shape into is still ink.
    return BoxOf(image, [](QRgb pixel) { return !NearColour(pixel, qRgb(255, 255, 255), 12); });
}

QSizeF PaperPoints(const QPageSize& paper)
{
    return paper.size(QPageSize::Millimeter) * (72.0 / 25.4);
}

QPointF PaperSheet::ToSheet(QPointF pagePoint) const
{
    if (!Turned)
        return pagePoint;
    // Page x runs up the sheet and page y runs to the right. On a sheet 420 x 595, the page's
    // origin lands at (0, 595) and its top right corner (595, 0) at (0, 0). A rectangle mapped by
    // two corners therefore needs normalizing.
    return {pagePoint.y(), Size.height() - pagePoint.x()};
}

PaperSheet CheckSheet(const PdfInfo& info, const QPageSize& paper, bool landscape)
{
    // The driver gives its sizes in whole points (A5 is 421 x 595 there).
    constexpr double tolerance = 2.0;
    const QSizeF upright = PaperPoints(paper);
    QSizeF asPrinted = upright;
    if (landscape)
        asPrinted.transpose();
    const auto near = [&](QSizeF a, QSizeF b) {
        return std::abs(a.width() - b.width()) <= tolerance && std::abs(a.height() - b.height()) <= tolerance;
    };
    PaperSheet sheet{info.PageSize};
    // Only a landscape request may match the upright size. For A4, 595 x 842 counts as turned, and
    // 842 x 595 passes the checks below unturned.
    if (landscape && near(info.PageSize, upright)) {
        sheet.Turned = true;
        return sheet;
    }
    EXPECT_NEAR(info.PageSize.width(), asPrinted.width(), tolerance) << info.Text.toStdString();
    EXPECT_NEAR(info.PageSize.height(), asPrinted.height(), tolerance) << info.Text.toStdString();
    return sheet;
}
