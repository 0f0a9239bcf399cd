// tessavo_preview_bench: one Print Preview of a long report, alone in its
// process, so that the peak memory it reports is the preview's and nothing
// that another benchmark left in the heap. Started by the ReportPreview case
// of tessavo_bench with the download file and the tree item to show; prints
// "first_ms=<ms> growth_MiB=<MiB> pages=<n> lines=<n>" on one line.
//
// The time runs from the Print Preview command to the preview's first page
// on screen: the command returns only when the preview closes, so a timer
// looks for the preview window while the command runs and grabs it (which
// paints the page in view) as soon as it is there, then closes it.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

#include <QApplication>
#include <QPrinter>
#include <QTimer>
#include <QWidget>

#include "CDataReport.h"
#include "Profile.h"
#include "QtPlatform.h"

namespace {

// A figure of /proc/self/status in KiB ("VmRSS", "VmHWM"); 0 when missing.
long StatusKiB(const std::string& key)
{
    std::ifstream status("/proc/self/status");
    std::string name;
    for (std::string line; std::getline(status, line);)
        if (line.rfind(key + ":", 0) == 0)
            return std::stol(line.substr(key.size() + 1));
    return 0;
}

// Sets the process's peak resident size back to its resident size now.
void ResetPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

struct Sender : CView {
    Sender() : CView(nullptr) {}
    QWidget* Widget() override { return nullptr; }
};

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <download file> <tree item>\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    setenv("TZ", "UTC0", 0);
    QApplication app(argc, argv);
    platform::InstallQtPlatform();
    platform::MemoryProfile profile;
    platform::SetAppProfile(&profile);

    CDataReport report(nullptr, nullptr);
    report.resize(800, 600);
    report.OnInitialUpdate();
    Sender sender;
    const ViewHint hint{argv[1], argv[2]};
    report.OnUpdate(&sender, &hint);
    if (!report.HasReport()) {
        std::fprintf(stderr, "no report for %s\n", argv[2]);
        return 1;
    }
    // The report on screen first, as the user sees it before the command.
    report.show();
    report.viewport()->grab();

    using Clock = std::chrono::steady_clock;
    Clock::time_point shown{};
    long peakKiB = 0;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* preview = QApplication::activeModalWidget();
        if (!preview || !preview->isVisible())
            return;
        poll.stop();
        preview->grab();
        shown = Clock::now();
        peakKiB = StatusKiB("VmHWM");
        preview->close();
    });
    const long beforeKiB = StatusKiB("VmRSS");
    ResetPeak();
    poll.start(0);
    const Clock::time_point start = Clock::now();
    report.FilePrintPreview();
    if (shown == Clock::time_point{}) {
        std::fprintf(stderr, "the preview never showed\n");
        return 1;
    }
    QPrinter printer(QPrinter::HighResolution);
    std::printf("first_ms=%.1f growth_MiB=%.1f pages=%d lines=%d\n",
                std::chrono::duration<double, std::milli>(shown - start).count(),
                static_cast<double>(peakKiB - beforeKiB) / 1024.0, report.PagesOnPrinter(printer),
                report.GetLineCount());
    platform::SetAppProfile(nullptr);
    return 0;
}
