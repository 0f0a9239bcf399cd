// The data kinds of the file tree's items, the report type of each kind, the
// report titles and the message of a failed translation.
#include <cstring>
#include <string>

#include "CDataReport.h"
#include "DataCodes.h"
#include "Prompter.h"
#include "ReportText.h"
#include "SetupTypes.h"
#include "Translator.h"

namespace {

// Tested in this order: the first ending that the label ends with wins, so
// "rta events" comes before "events" and "ssa summary" before ".summary".
const struct {
    const char* ending;
    int kind;
} kDataKinds[] = {
    {"calibrations", DataKind::kCalibrations},
    {"cal spectra", DataKind::kCalSpectra},
    {"days", DataKind::kDays},
    {"rta events", DataKind::kRtaEvents},
    {"rt60 analyses", DataKind::kRt60Analyses},
    {"events", DataKind::kEvents},
    {"event spectra", DataKind::kEventSpectra},
    {"th spectra", DataKind::kThSpectra},
    {"ssa histograms", DataKind::kSsaHistograms},
    {"histograms", DataKind::kHistograms},
    {"intervals", DataKind::kIntervals},
    {"intv spectra", DataKind::kIntervalSpectra},
    {"ssa run/stops", DataKind::kSsaRunStops},
    {"fft run/stops", DataKind::kFftRunStops},
    {"tal run/stops", DataKind::kTalRunStops},
    {"run/stops", DataKind::kRunStops},
    {"setup", DataKind::kSetup},
    {"ssa summary", DataKind::kSsaSummary},
    {"fft summary", DataKind::kFftSummary},
    {".summary", DataKind::kSummary},
    {"summary", DataKind::kOtherSummary},
    {".time hist samples", DataKind::kTimeHistory},
    {".cal settings", DataKind::kCalSettings},
    {"ssa settings", DataKind::kSsaSettings},
    {"rta settings", DataKind::kRtaSettings},
    {"ism settings", DataKind::kIsmSettings},
    {"log settings", DataKind::kLogSettings},
    {".sys settings", DataKind::kSystemSettings},
    {"oba intvs", DataKind::kObaIntervals},
    {"tal snapshots", DataKind::kTalSnapshots},
    {"fft snapshots", DataKind::kFftSnapshots},
    {"spatially averaged samples", DataKind::kSpatialSamples},
    {"ssa intvs", DataKind::kSsaIntervals},
    {"ssa time hist samples", DataKind::kSsaTimeHistory},
    {"tal time hist samples", DataKind::kTalTimeHistory},
    {"rta time hist samples", DataKind::kRtaTimeHistory},
    {"tal settings", DataKind::kTalSettings},
    {"fft settings", DataKind::kFftSettings},
};

const struct {
    int kind;
    int reportType;
    int firstLines;
} kReportOfKind[] = {
    {DataKind::kEvents, ReportType::kExceedanceHistory, 28},
    {DataKind::kIntervals, ReportType::kIntervals, 20},
    {DataKind::kDays, ReportType::kDailyHistory, 28},
    {DataKind::kRunStops, ReportType::kRunStopLog, 15},
    {DataKind::kCalibrations, ReportType::kCalCheckLog, 28},
    {DataKind::kSetup, ReportType::kNone, 0},
    {DataKind::kOtherSummary, ReportType::kNone, 0},
    {DataKind::kHistograms, ReportType::kHistograms, 28},
    {DataKind::kCalSpectra, ReportType::kDailyHistory, 28},
    {DataKind::kEventSpectra, ReportType::kNone, 0},
    {DataKind::kIntervalSpectra, ReportType::kNone, 0},
    {DataKind::kThSpectra, ReportType::kNone, 0},
    {DataKind::kSsaHistograms, ReportType::kSsaHistograms, 28},
    {DataKind::kRtaEvents, ReportType::kRtaEvents, 14},
    {DataKind::kRt60Analyses, ReportType::kRt60, 18},
    {DataKind::kObaIntervals, ReportType::kObaIntervals, 20},
    {DataKind::kObaSettings, ReportType::kObaSettings, 60},
    {DataKind::kCalSettings, ReportType::kCalSettings, 18},
    {DataKind::kSsaSettings, ReportType::kSsaSettings, 60},
    {DataKind::kIsmSettings, ReportType::kIsmSettings, 30},
    {DataKind::kLogSettings, ReportType::kLogSettings, 60},
    {DataKind::kSystemSettings, ReportType::kSystemSettings, 43},
    {DataKind::kSummary, ReportType::kSummary, 119},
    {DataKind::kSsaIntervals, ReportType::kSsaIntervals, 28},
    {DataKind::kTimeHistory, ReportType::kTimeHistory, 15},
    {DataKind::kSsaTimeHistory, ReportType::kSsaTimeHistory, 15},
    {DataKind::kSsaRunStops, ReportType::kSsaRunStopLog, 15},
    {DataKind::kTalSettings, ReportType::kTalSettings, 32},
    {DataKind::kTalTimeHistory, ReportType::kTalTimeHistory, 15},
    {DataKind::kTalRunStops, ReportType::kTalRunStopLog, 15},
    {DataKind::kFftSettings, ReportType::kFftSettings, 20},
    {DataKind::kFftRunStops, ReportType::kFftRunStopLog, 15},
    {DataKind::kTalSnapshots, ReportType::kTalSnapshots, 15},
    {DataKind::kFftSnapshots, ReportType::kFftSnapshots, 15},
    {DataKind::kRtaSettings, ReportType::kRtaSettings, 46},
    {DataKind::kRtaTimeHistory, ReportType::kNone, 0},
    {DataKind::kSpatialSamples, ReportType::kRtaSpatialHistory, 14},
    {DataKind::kSsaSummary, ReportType::kSsaSummary, 138},
    {DataKind::kFftSummary, ReportType::kFftSummary, 105},
};

const char* const kReportTitles[] = {
    "",
    "",  // 1: by the measurement's mode
    "J57 System Setup",
    "Logging Sound Level Meter Settings",
    "",
    "Octave Band Analyzer Settings",
    "J57 Sound Level Meter Run / Stop Log",
    "J57 Logging Sound Level Meter Intervals",
    "Logging Sound Level Meter Time History",
    "Sound Level Meter Histograms",
    "Sound Level Meter / RTA Histograms",
    "J57 Calibration Settings",
    "Octave Band Analyzer Intervals",
    "Sound Level Meter / RTA Settings",
    "Calibration Check Log",
    "Integrating Sound Level Meter Settings",
    "Daily Noise History",
    "Exceedance History - available for export only",
    "Sound Level Meter / SLM/RTA Intervals",
    "Logging Sound Level Meter / RTA Time History",
    "J57 SLM/RTA Run/Stop Log",
    "ZU-Reru RTA Time History",
    "J57 ZU-Reru Run/Stop Log",
    "ZU-Reru Settings",
    "ZU-Reru Snapshots",
    "FFT Settings",
    "J57 FFT Run/Stop Log",
    "FFT Snapshots",
    "RTA Settings",
    "RTA Spatially Averaged History",
    "RTA Events - available for export only",
    "SLM & RTA Summary",
    "FFT Summary",
    "RT60 REPORT",
};

// The summary takes the title of the measurement's mode.
const struct {
    int setupType;
    const char* title;
} kSummaryTitles[] = {
    {SetupType::kIsm, "Integrating Sound Level Meter Summary"},
    {SetupType::kLog, "Logging Sound Level Meter Summary"},
    {SetupType::kTal, "ZU-Reru Summary"},
    {SetupType::kRta, "RTA Summary"},
};

const struct {
    int code;
    const char* reason;
} kTranslationErrors[] = {
    {-301, "Bad download file name in directory"},
    {-302, "Couldn't open download file"},
    {-303, "Invalid record length in download file"},
    {-304, "Bad Rta data record pointer"},
    {-305, "Invalid wind direction"},
    {-306, "Event Time History not enabled"},
    {-307, "Translator couldn't open directory"},
    {-308, "Translator couldn't close dir"},
    {-309, "Translator couldn't remove file"},
    {-310, "unexpected end of file"},
    {-311, "file not open"},
    {-312, "Unknown data type found in translator"},
    {-313, "Read past end of SLM data record"},
    {-314, "Error reading file"},
    {-315, "Error changing position in file"},
    {-316, "End of Time History data block"},
    {-317, "Requested record not in file"},
    {-320, "Unable to allocate needed memory"},
};

}  // namespace

int DataKindFromLabel(const std::string& text)
{
    for (const auto& entry : kDataKinds) {
        const size_t n = std::strlen(entry.ending);
        const std::string tail = text.size() < n ? text : text.substr(text.size() - n);
        if (tail == entry.ending)
            return entry.kind;
    }
    return 0;
}

void ReportTypeOfDataKind(int dataKind, int* reportType, int* lineCount)
{
    *reportType = ReportType::kNone;
    *lineCount = 0;
    for (const auto& entry : kReportOfKind)
        if (entry.kind == dataKind) {
            *reportType = entry.reportType;
            *lineCount = entry.firstLines;
        }
}

std::string ReportTitle(int reportType, int mode)
{
    if (reportType == ReportType::kSummary) {
        for (const auto& entry : kSummaryTitles)
            if (entry.setupType == mode)
                return entry.title;
        return {};
    }
    if (reportType < 0 || reportType >= static_cast<int>(std::size(kReportTitles)))
        return {};
    return kReportTitles[reportType];
}

std::string TranslationErrorText(int code)
{
    // End of data is no failure; it reads as an empty reason.
    std::string reason = code == TranslatorCodes::kEndOfData ? std::string() : Printf("%d", code);
    for (const auto& entry : kTranslationErrors)
        if (entry.code == code)
            reason = entry.reason;
    if (code == TranslatorCodes::kPathTooLong)
        reason = PathTooLongText();
    return Printf("Translation Error: %s", reason.c_str());
}

void ShowTranslationError(int code)
{
    if (code >= 0)
        return;
    platform::AppPrompter().Message(TranslationErrorText(code), platform::Icon::Warning);
}
