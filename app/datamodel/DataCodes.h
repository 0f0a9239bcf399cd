#pragma once
// The codes by which the download files' data travels through the program:
// the kind of each output record of the translation library (the number at
// its position 0), the data kind of a file tree item (from its label), and
// the report type the report view, the printing and the exports draw.

// Output record kinds of the translation library.
namespace RecordKind {
enum Kind : int {
    kEvent = 1,
    kInterval = 2,
    kDay = 3,
    kRunStop = 4,
    kCalibrationCheck = 5,
    kParameters = 7,  // the "Q" parameter lines
    kHistograms = 9,
    kThBlock = 16,  // a block of the time-history stream
    kSsaHistograms = 17,
    kEventSpectrum = 21,  // one spectrum sample of an RTA event
    kEventSpectrumMore = 22,
    kJ46Calibration = 30,
    kObaInterval = 31,  // J46
    kObaSetup = 33,     // J46
    kJ46System = 36,
    kCalibration = 50,
    kSsaSetup = 51,
    kIsmSetup = 52,
    kLogSetup = 53,
    kSystem = 54,
    kSummary = 55,  // the values of the "R" setup lines
    kSsaInterval = 56,
    kTimeHistory = 57,
    kSsaRunStop = 59,
    kTalSetup = 60,
    kTalRunStop = 62,
    kFftSetup = 63,
    kFftRunStop = 64,
    kTalSlmSnapshot = 66,
    kTalRtaSnapshot = 67,
    kTalToneSnapshot = 68,
    kFftSnapshot = 69,
    kRtaSetup = 70,
    kRtaSample = 72,  // a spatially averaged sample
};
}  // namespace RecordKind

// Data kinds of the file tree's items, named by their labels.
namespace DataKind {
enum Kind : int {
    kNone = 0,
    kEvents = 1,
    kIntervals = 2,
    kDays = 3,
    kRunStops = 4,
    kCalibrations = 5,
    kSetup = 7,
    kOtherSummary = 8,  // "summary" of another mode than SSA and FFT
    kHistograms = 9,
    kCalSpectra = 10,
    kEventSpectra = 11,
    kIntervalSpectra = 12,
    kThSpectra = 13,
    kSsaHistograms = 17,
    kRtaEvents = 21,
    kRt60Analyses = 22,
    kObaIntervals = 31,
    kObaSettings = 33,
    kJ46LogSettings = 35,
    kCalSettings = 50,
    kSsaSettings = 51,
    kIsmSettings = 52,
    kLogSettings = 53,
    kSystemSettings = 54,
    kSummary = 55,
    kSsaIntervals = 56,
    kTimeHistory = 57,
    kSsaTimeHistory = 58,
    kSsaRunStops = 59,
    kTalSettings = 60,
    kTalTimeHistory = 61,
    kTalRunStops = 62,
    kFftSettings = 63,
    kFftRunStops = 64,
    kTalSnapshots = 65,
    kFftSnapshots = 69,
    kRtaSettings = 70,
    kRtaTimeHistory = 71,
    kSpatialSamples = 72,
    kSsaSummary = 73,
    kFftSummary = 74,
};
}  // namespace DataKind

// Report types: the report's title, layout and drawers, and the records the
// loader builds for it.
namespace ReportType {
enum Type : int {
    kNone = 0,
    kSummary = 1,  // titled by the measurement's mode
    kSystemSettings = 2,
    kLogSettings = 3,
    kObaSettings = 5,
    kRunStopLog = 6,
    kIntervals = 7,
    kTimeHistory = 8,
    kHistograms = 9,
    kSsaHistograms = 10,
    kCalSettings = 11,
    kObaIntervals = 12,
    kSsaSettings = 13,
    kCalCheckLog = 14,
    kIsmSettings = 15,
    kDailyHistory = 16,
    kExceedanceHistory = 17,
    kSsaIntervals = 18,
    kSsaTimeHistory = 19,
    kSsaRunStopLog = 20,
    kTalTimeHistory = 21,
    kTalRunStopLog = 22,
    kTalSettings = 23,
    kTalSnapshots = 24,
    kFftSettings = 25,
    kFftRunStopLog = 26,
    kFftSnapshots = 27,
    kRtaSettings = 28,
    kRtaSpatialHistory = 29,
    kRtaEvents = 30,
    kSsaSummary = 31,
    kFftSummary = 32,
    kRt60 = 33,
    kOtherModel = 34,  // a file of another model than the J57
    kUnsupportedFirmware = 35,
};

// The run/stop logs of the LOG, SSA, ZU-Reru and FFT modes share their
// records, their drawing and their export.
constexpr bool IsRunStopLog(int type)
{
    return type == kRunStopLog || type == kSsaRunStopLog || type == kTalRunStopLog || type == kFftRunStopLog;
}
// The time histories built from the samples of the stream.
constexpr bool IsTimeHistory(int type)
{
    return type == kTimeHistory || type == kSsaTimeHistory || type == kTalTimeHistory;
}
}  // namespace ReportType
