#include "ReportExportTable.h"

#include "DataCodes.h"
#include "KeptRecordFields.h"
#include "MeasDataSet.h"
#include "SetupTypes.h"
#include "TwoChoiceDialog.h"

namespace {

// Report types 2 to 33; type 1 depends on the setup type.
const ExportReportRow kRows[] = {
    /* 2 */ {"sysset", "syssetss", "J57 System Settings"},
    /* 3 */ {"logset", "logsetss", "Logging Sound Level Meter Settings"},
    /* 4 */ {},
    /* 5 */ {},
    /* 6 */ {"logrs", "slmrsss", "J57 Logging Sound Level Meter Run / Stop Log"},
    /* 7 */ {"logintv", "slmintvss", "J57 Logging Sound Level Meter Intervals"},
    /* 8 */ {"logth", "slmthss", "J57 Logging Sound Level Meter Time History"},
    /* 9 */ {"loghist", "slmhistss", "Sound Level Meter Histograms"},
    /* 10 */ {"ssahist", "ssahistss", "Sound Level Meter / RTA Histograms"},
    /* 11 */ {"calset", "calsetss", "J57 Calibration Settings"},
    /* 12 */ {"obaintv", "obaintvss", "Octave Band Analyzer Intervals"},
    /* 13 */ {"ssaset", "ssasetss", "Sound Level Meter / RTA Settings"},
    /* 14 */ {"calrecs", "calrecss", "Calibration Check Log"},
    /* 15 */ {"ismset", "ismsetss", "Integrating Sound Level Meter Settings"},
    /* 16 */ {"dayrecs", "dayrecss", "Daily Noise History"},
    /* 17 */ {"excdrecs", "excdrecss", "Exceedance History"},
    /* 18 */ {"ssaintv", "ssaintvss", "SSA Intervals"},
    /* 19 */ {"ssath", "ssathss", "J57 Logging Sound Level Meter Time History",
              "J57 Sound Level Meter / RTA Time History"},
    /* 20 */ {"ssars", "ssarsss", "J57 SLM/RTA Run/Stop Log", "SLM/RTA Run/Stop Log"},
    /* 21 */ {"talth", "talthss", "J57 ZU-Reru Time History", "TA_Larm Time History"},
    /* 22 */ {"talrs", "talrsss", "J57 ZU-Reru Run/Stop Log", "ZU-Reru Run/Stop Log"},
    /* 23 */ {"talset", "talsetss", "ZU-Reru Settings"},
    /* 24 */ {"talsnap", "talsnapss", "ZU-Reru Snapshots"},
    /* 25 */ {"fftset", "fftsetss", "FFT Settings"},
    /* 26 */ {"fftrs", "fftrsss", "J57 FFT Run/Stop Log", "FFT Run/Stop Log"},
    /* 27 */ {"fftsnap", "fftsnapss", "FFT Snapshots"},
    /* 28 */ {"rtaset", "rtasetss", "RTA Settings"},
    /* 29 */ {"rtasnap", "rtasnapss", "J57 RTA Spatially Averaged History", "RTA Spatially Averaged History"},
    /* 30 */ {"rtaevnts", "rtaevntss", "RTA Events"},
    /* 31 */ {"ssasum", "ssasumss", "SLM & RTA Summary"},
    /* 32 */ {"fftsum", "fftsumss", "FFT Summary"},
    /* 33 */ {"rt60", "rt60ss", "RT60"},
};
constexpr int kFirstTableType = 2;
constexpr int kLastType = 33;

// The writer of the report type with its data.
void WriteReportBody(ReportWriter& writer, std::ostream& out, ExportFormat format, int reportType, int setupType,
                     MeasDataSet& data, int spectrumChoice)
{
    const RecordView summary = data.SummaryView();
    const RecordView system = data.SystemView();
    const RecordView setup = data.SetupView();
    RecordManagers& records = data.Records();
    switch (reportType) {
    case ReportType::kSummary:
        if (setupType == SetupType::kLog)
            writer.WriteLogSummary(out, format, summary, setup, system);
        else if (setupType == SetupType::kIsm)
            writer.WriteIsmSummary(out, format, summary);
        else if (setupType == SetupType::kTal)
            writer.WriteTalSummary(out, format, summary, setup);
        else if (setupType == SetupType::kRta)
            writer.WriteRtaSummary(out, format, summary, setup);
        break;
    case ReportType::kSystemSettings: writer.WriteSystemSettings(out, format, system, data.CalibrationView()); break;
    case ReportType::kLogSettings: writer.WriteLogSettings(out, format, setup); break;
    case ReportType::kRunStopLog:
    case ReportType::kSsaRunStopLog:
    case ReportType::kTalRunStopLog:
    case ReportType::kFftRunStopLog: writer.WriteRunStopLog(out, format, records.runStops, data.ParameterView()); break;
    case ReportType::kIntervals: writer.WriteLogIntervals(out, format, records.intervals, setup); break;
    case ReportType::kTimeHistory:
        writer.WriteLogTimeHistory(out, format, records.timeHistory, setup, data.ParameterView());
        break;
    case ReportType::kHistograms:
    case ReportType::kSsaHistograms:
        writer.WriteHistograms(out, format, records.splHistogram, records.peakHistogram, records.uwPeakHistogram);
        break;
    case ReportType::kSsaTimeHistory:
        writer.WriteSsaTimeHistory(out, format, records.timeHistory, setup, data.ParameterView());
        break;
    case ReportType::kFftSettings: writer.WriteFftSettings(out, format, setup); break;
    case ReportType::kRtaSettings: writer.WriteRtaSettings(out, format, setup); break;
    case ReportType::kCalSettings: writer.WriteCalSettings(out, format, data.CalibrationView()); break;
    case ReportType::kObaIntervals: writer.WriteObaIntervals(out, format, records.obaIntervals, setup); break;
    case ReportType::kSsaSettings: writer.WriteSsaSettings(out, format, setup); break;
    case ReportType::kCalCheckLog: writer.WriteCalCheckLog(out, format, records.calibrations); break;
    case ReportType::kIsmSettings: writer.WriteIsmSettings(out, format, setup); break;
    case ReportType::kDailyHistory: writer.WriteDailyHistory(out, format, records.days, setup); break;
    case ReportType::kSsaIntervals:
        writer.WriteSsaIntervals(out, format, records.ssaIntervals, setup, spectrumChoice);
        break;
    case ReportType::kExceedanceHistory: writer.WriteExceedanceHistory(out, format, records.events, setup); break;
    case ReportType::kTalTimeHistory:
        writer.WriteTalTimeHistory(out, format, records.timeHistory, setup, data.ParameterView());
        break;
    case ReportType::kTalSettings: writer.WriteTalSettings(out, format, setup); break;
    case ReportType::kTalSnapshots: writer.WriteTalSnapshots(out, format, records.snapshots); break;
    case ReportType::kFftSnapshots: writer.WriteFftSnapshots(out, format, records.snapshots, setup); break;
    case ReportType::kRtaSpatialHistory: writer.WriteRtaSnapshots(out, format, records.snapshots, setup); break;
    case ReportType::kRtaEvents: writer.WriteRtaEvents(out, format, records.events, records.timeHistory, setup); break;
    case ReportType::kSsaSummary: writer.WriteSsaSummary(out, format, summary, system, setup); break;
    case ReportType::kFftSummary: writer.WriteFftSummary(out, format, summary, setup); break;
    case ReportType::kRt60: writer.WriteRt60(out, format, records.events, records.timeHistory, setup); break;
    default: break;
    }
}

}  // namespace

ExportReportRow ExportReportRowOf(int reportType, int setupType)
{
    if (reportType == ReportType::kSummary) {
        switch (setupType) {
        case SetupType::kLog: return {"logsum", "slmsumss", "Logging Sound Level Meter Summary"};
        case SetupType::kIsm: return {"ismsum", "ismsumss", "Integrating Sound Level Meter Summary"};
        case SetupType::kTal: return {"talsum", "talsumss", "ZU-Reru Summary"};
        case SetupType::kRta: return {"rtasum", "rtasumss", "RTA Summary"};
        default: return {"rtasum", "rtasumss", nullptr};
        }
    }
    if (reportType < kFirstTableType || reportType > kLastType)
        return {};
    return kRows[reportType - kFirstTableType];
}

bool WriteExportReport(std::ostream& out, ExportFormat format, int reportType, int setupType, MeasDataSet& data,
                       const char* title, const char* fileName, int spectrumChoice)
{
    if (!title || !ExportReportRowOf(reportType, setupType).title)
        return false;
    ReportWriter writer;
    writer.WriteTitle(title, out, format, data.GetTranslationTime());
    if (fileName)
        writer.WriteFileHeader(out, format, fileName, data.FileHeaderView(), data.SystemView(), data.SetupView(),
                               setupType);
    const std::streampos bodyAt = out.tellp();
    WriteReportBody(writer, out, format, reportType, setupType, data, spectrumChoice);
    return bodyAt != std::streampos(-1) && out.tellp() != bodyAt;
}

bool AskSsaIntervalChoice(const MeasDataSet& data, QWidget* parent, int* choice)
{
    *choice = kIntervalSpectra;
    // A missing setup record reads 0 here: nothing to choose.
    if (data.SetupView().I16(SsaSetupFields::kSpectralLn) != 2)
        return true;
    TwoChoiceDialog dialog(parent);
    dialog.SetTexts("SSA Interval Report Options", "There is too much data to export.",
                    "Please specify whether you want to export", "spectra or spectra Ln's.", "Interval Spectra",
                    "Spectral Ln's");
    if (dialog.exec() != QDialog::Accepted)
        return false;
    if (!dialog.IsFirstOptionChosen())
        *choice = kSpectralLns;
    return true;
}
