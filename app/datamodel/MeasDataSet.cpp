#include "MeasDataSet.h"

#include <algorithm>
#include <cstring>
#include <sys/stat.h>
#include <vector>

#include "DataCodes.h"
#include "KeptRecordFields.h"
#include "SetupTypes.h"
#include "StreamedRecordFields.h"
#include "SummaryCodes.h"

namespace {
// Far above the library's 9984 bytes; a size past it is not believed.
constexpr int32_t kMaxWorkBuffer = 1 << 20;

// The library writes the fields of a record's own layout only, so every call
// gets a cleared record, as a kept block must not carry bytes of the record
// before it. The kinds that come by the hundred thousand (intervals,
// run/stops, stream blocks, spectrum and time-history samples) are cleared as far as the
// library wrote them: a time-history sample writes its detector sets and
// spectra only when the setup stores the advanced values (other level 4), so
// a plain level history leaves all but its first 40 bytes zero. Clearing all
// 6164 bytes, or 500, after each of a million samples was a good part of a
// load.
size_t BytesToClear(const RecordView& record)
{
    switch (record.Kind()) {
    case RecordKind::kInterval: return LogIntervalFields::kWrittenLength;
    case RecordKind::kRunStop: return RunStopFields::kWrittenLength;
    case RecordKind::kThBlock: return ThBlockFields::kWrittenLength;
    case RecordKind::kEventSpectrum: return SpectrumThFields::kWrittenLength;
    case RecordKind::kTimeHistory:
        return record.U16(TimeHistoryFields::kOtherLevel) == TimeHistoryFields::kAdvancedOtherLevel
                   ? TimeHistoryFields::kSpectraEnd
                   : TimeHistoryFields::kPlainLength;
    default: return TranslatorCodes::kRecordSize;
    }
}

// Clears what the library wrote into the record. A histogram record fills
// all 6164 bytes, but the library clears a histogram the file does not hold
// itself: a file of histogram records without counts (a hundred thousand of
// them fit in one) clears only their heads.
void ClearWritten(std::vector<uint8_t>& record, const RecordView& view)
{
    namespace H = HistogramRecordFields;
    if (view.Kind() != RecordKind::kHistograms) {
        std::fill_n(record.begin(), std::min(BytesToClear(view), record.size()), 0);
        return;
    }
    struct Part {
        int bit;
        size_t at;
        size_t bytes;
    };
    const unsigned present = view.U16(H::kFlags);
    std::fill_n(record.begin(), H::kSplBins, 0);
    for (const Part& p : {Part{H::kSplPresent, H::kSplBins, H::kSplBytes}, Part{H::kPeakPresent, H::kPeakBins, H::kPeakBytes},
                          Part{H::kUwPeakPresent, H::kUwPeakBins, H::kPeakBytes}})
        if ((present & static_cast<unsigned>(p.bit)) != 0 && p.at + p.bytes <= record.size())
            std::fill_n(record.begin() + static_cast<std::ptrdiff_t>(p.at), p.bytes, 0);
}
}  // namespace

// The work buffer of one call and the file's identity. The buffer is the
// library's for as long as it translates: Finish stops the translation before
// the buffer goes, so the library keeps no file open and no pointer to it.
struct MeasDataSet::Load {
    Translator& translator;
    std::vector<uint8_t> work;
    uint16_t model = 0;
    float version = 0;
    bool started = false;

    explicit Load(Translator& t) : translator(t)
    {
        int32_t size = translator.GetBufferSize();
        if (size > 0 && size <= kMaxWorkBuffer)
            work.assign(static_cast<size_t>(size), 0);
    }
    ~Load()
    {
        if (started)
            translator.StopTranslate();
    }
    void* Work() { return work.empty() ? nullptr : work.data(); }

    void ReadIdentity(const std::string& path)
    {
        char serial[TranslatorCodes::kSerialSize] = {};
        // A failure leaves the model 0 and the version as it was.
        translator.ReadFileSN(path.c_str(), Work(), &model, serial, &version);
    }
    bool Unsupported() const { return model == kJ57 && version < 1.0f; }
};

MeasDataSet::MeasDataSet(Translator* translator)
    : m_translator(translator ? *translator : TessdecTranslator())
{
}

void MeasDataSet::Clear()
{
    m_records.RemoveAll();
    m_summary.reset();
    m_system.reset();
    m_setup.reset();
    m_calibration.reset();
    m_parameters.reset();
    m_fileHeader.reset();
    // The mode belongs to the setup record just freed: a file without one
    // must not be titled with the previous file's mode.
    m_setupType = SetupType::kNone;
    // An emptied set holds no complete load, whatever it held before.
    m_loaded = false;
}

int MeasDataSet::LoadFile(const std::string& path, float* version, int* reportType, int expectedDataKind,
                          int* lineCount)
{
    struct stat info{};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return kFileNotFound;
    if (!LibraryCanOpen(path))
        return TranslatorCodes::kPathTooLong;
    int dummyType = 0, dummyLines = 0;
    if (reportType == nullptr)
        reportType = &dummyType;
    if (lineCount == nullptr)
        lineCount = &dummyLines;

    // Loaded says that the last load read its file to the end; a load that
    // fails leaves it false, so nothing holds the set for a whole file.
    m_loaded = false;
    m_model = 0;
    Load load(m_translator);
    load.ReadIdentity(path);
    if (version)
        *version = load.version;
    if (load.Unsupported())
        return kUnsupportedFirmware;

    m_fileHeader.reset(new uint8_t[TranslatorCodes::kFileHeaderSize]());
    if (m_translator.ReadFileHeader(path.c_str(), load.Work(), m_fileHeader.get()) < 0)
        m_fileHeader.reset();

    m_translationTime = std::time(nullptr);
    load.started = true;
    int result = m_translator.StartTranslate(path.c_str(), load.Work());
    if (result >= 0) {
        std::vector<uint8_t> record(TranslatorCodes::kRecordSize);
        do {
            result = m_translator.TranslateNextRec(record.data(), load.Work());
            if (result < 0 && result != TranslatorCodes::kEndOfData)
                return result;  // the records and blocks so far stay
            const RecordView view(record.data(), record.size());
            Dispatch(view, reportType, expectedDataKind, lineCount);
            ClearWritten(record, view);
        } while (result >= 0);
    }

    m_model = static_cast<int16_t>(load.model);
    if (m_model != kJ57) {
        *reportType = ReportType::kOtherModel;
        *lineCount = 10;
    }
    if (result == TranslatorCodes::kEndOfData)
        m_loaded = true;
    return result;
}

int MeasDataSet::ReadSetupOnly(const std::string& path, float* version, void*)
{
    if (!LibraryCanOpen(path))
        return kStartFailed;
    Load load(m_translator);
    load.ReadIdentity(path);
    if (version)
        *version = load.version;
    int result = kUnsupportedFirmware;
    if (!load.Unsupported()) {
        m_fileHeader.reset(new uint8_t[TranslatorCodes::kFileHeaderSize]());
        if (m_translator.ReadFileHeader(path.c_str(), load.Work(), m_fileHeader.get()) < 0)
            m_fileHeader.reset();
        m_translationTime = std::time(nullptr);
        load.started = true;
        result = m_translator.StartTranslate(path.c_str(), load.Work()) < 0 ? kStartFailed : -1;
    }
    m_model = static_cast<int16_t>(load.model);
    return result;
}

void MeasDataSet::Keep(Block& block, const RecordView& record)
{
    block.reset(new uint8_t[TranslatorCodes::kRecordSize]());
    std::memcpy(block.get(), record.Data(), std::min<size_t>(record.Size(), TranslatorCodes::kRecordSize));
}

void MeasDataSet::KeepSetup(const RecordView& record, int setupType)
{
    Keep(m_setup, record);
    m_setupType = setupType;
}

void MeasDataSet::Dispatch(const RecordView& record, int* reportType, int expectedDataKind, int* lineCount)
{
    namespace B = RecordBuilders;
    const int wanted = *reportType;
    int& lines = *lineCount;
    const RecordView setup = SetupView();
    switch (static_cast<int16_t>(record.Kind())) {
    case RecordKind::kEvent:
        if (wanted == ReportType::kExceedanceHistory)
            B::AddEventRec(record, wanted, lines, m_records);
        else if (wanted == ReportType::kRtaEvents || wanted == ReportType::kRt60)
            B::AddRtaEventRec(record, wanted, lines, m_records);
        break;
    case RecordKind::kInterval: B::AddIntervalRec(record, setup, wanted, lines, m_records); break;
    case RecordKind::kDay:
        // The cal spectra item shows the daily table's layout, but none of
        // the file's days: they are another item's records.
        if (expectedDataKind != DataKind::kCalSpectra)
            B::AddDailyRec(record, setup, wanted, lines, m_records);
        break;
    case RecordKind::kRunStop:
    case RecordKind::kSsaRunStop:
    case RecordKind::kTalRunStop:
    case RecordKind::kFftRunStop:
        if (ReportType::IsRunStopLog(wanted))
            B::AddRunStopRec(record, lines, m_records);
        break;
    case RecordKind::kCalibrationCheck: B::AddCalRec(record, wanted, lines, m_records); break;
    case RecordKind::kParameters: Keep(m_parameters, record); break;
    case RecordKind::kThBlock: B::AddTimeHistoryBlock(record, wanted, lines, m_records); break;
    case RecordKind::kHistograms:
    case RecordKind::kSsaHistograms: B::AddHistograms(record, wanted, lines, m_records); break;
    case RecordKind::kEventSpectrum:
    case RecordKind::kEventSpectrumMore: B::AddSpectrumThRec(record, wanted, m_records); break;
    case RecordKind::kJ46Calibration:
    case RecordKind::kCalibration: Keep(m_calibration, record); break;
    case RecordKind::kObaInterval: B::AddObaIntervalRec(record, wanted, lines, m_records); break;
    case RecordKind::kObaSetup:
        // The octave band analyser's setup, for its settings and interval
        // reports.
        if (wanted == ReportType::kObaSettings || wanted == ReportType::kObaIntervals)
            KeepSetup(record, SetupType::kOba);
        break;
    case RecordKind::kJ46System:
    case RecordKind::kSystem: Keep(m_system, record); break;
    case RecordKind::kSsaSetup:
        KeepSetup(record, SetupType::kSsa);
        if (expectedDataKind == DataKind::kSsaSettings) {
            *reportType = ReportType::kSsaSettings;
        } else if (expectedDataKind == DataKind::kSsaSummary) {
            // The SSA summary leaves out its spectral Ln and wind lines.
            if (record.I16(SsaSetupFields::kSpectralLn) != 1)
                lines -= kSummarySpectralLnLines;
            if (!SsaWindMeasured(record))
                lines -= kSummaryWindLines;
        }
        break;
    case RecordKind::kIsmSetup:
        KeepSetup(record, SetupType::kIsm);
        if (expectedDataKind == DataKind::kIsmSettings)
            *reportType = ReportType::kIsmSettings;
        break;
    case RecordKind::kLogSetup:
        KeepSetup(record, SetupType::kLog);
        if (expectedDataKind == DataKind::kJ46LogSettings || expectedDataKind == DataKind::kLogSettings) {
            *reportType = ReportType::kLogSettings;
            if (!LogWindMeasured(record))
                lines -= kSummaryWindLines;
        }
        break;
    case RecordKind::kSummary: Keep(m_summary, record); break;
    case RecordKind::kSsaInterval: B::AddSsaIntervalRec(record, setup, wanted, lines, m_records); break;
    case RecordKind::kTimeHistory: B::AddTimeHistoryRec(record, wanted, lines, m_records); break;
    case RecordKind::kTalSetup:
        KeepSetup(record, SetupType::kTal);
        if (expectedDataKind == DataKind::kTalSettings)
            *reportType = ReportType::kTalSettings;
        break;
    case RecordKind::kFftSetup:
        KeepSetup(record, SetupType::kFft);
        if (expectedDataKind == DataKind::kFftSettings)
            *reportType = ReportType::kFftSettings;
        break;
    case RecordKind::kTalSlmSnapshot:
    case RecordKind::kTalRtaSnapshot:
    case RecordKind::kTalToneSnapshot:
    case RecordKind::kFftSnapshot:
    case RecordKind::kRtaSample: B::AddSnapshotRec(record, wanted, lines, m_records); break;
    case RecordKind::kRtaSetup:
        KeepSetup(record, SetupType::kRta);
        if (expectedDataKind == DataKind::kRtaSettings)
            *reportType = ReportType::kRtaSettings;
        break;
    default: break;
    }
}
