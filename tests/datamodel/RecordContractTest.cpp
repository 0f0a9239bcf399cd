// The contract between the translation library and the data model: a small
// download file holding records of each output kind goes through the real
// library, and every field is read back by the data model's names. Each
// fixture writes distinct values, so a field that the library writes at
// another place than the data model reads, on either side, reads another
// value and fails here. The expected values are the ones the fixture wrote,
// in the file's own encodings (a Fix88 of 61.25 reads 61.25).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <ctime>
#include <initializer_list>
#include <string>
#include <vector>

#include "DownloadFileBuilder.h"
#include "KeptRecordFields.h"
#include "MeasurementSetupFields.h"
#include "RecordView.h"
#include "SetupBlock.h"
#include "StreamedRecordFields.h"
#include "SystemSetupFields.h"
#include "tessdec/TessdecTestSupport.h"

namespace {

namespace M = MeasurementSetupFields;
namespace Sys = SystemSetupFields;

// How a field is read through RecordView.
enum class Read { U8, U16, I16, U32, I32, F32 };

struct Field {
    const char* name;
    size_t at;
    Read read;
    double expected;
};

struct TextField {
    const char* name;
    size_t at;
    size_t length;
    std::string expected;
};

// The name of a field as the data model spells it.
#define FIELD(ns, name, read, value) Field{#ns "::" #name, ns::name, Read::read, static_cast<double>(value)}
#define TEXT(ns, name, length, value) TextField{#ns "::" #name, ns::name, length, value}

double ReadField(const RecordView& r, const Field& f)
{
    switch (f.read) {
    case Read::U8: return r.U8(f.at);
    case Read::U16: return r.U16(f.at);
    case Read::I16: return r.I16(f.at);
    case Read::U32: return r.U32(f.at);
    case Read::I32: return r.I32(f.at);
    case Read::F32: return r.F32(f.at);
    }
    return 0;
}

void ExpectFields(const RecordView& r, std::initializer_list<Field> fields)
{
    ASSERT_FALSE(r.IsEmpty());
    for (const Field& f : fields) {
        if (f.read == Read::F32)
            EXPECT_FLOAT_EQ(r.F32(f.at), static_cast<float>(f.expected)) << f.name << " (kind " << r.Kind() << ")";
        else
            EXPECT_EQ(ReadField(r, f), f.expected) << f.name << " (kind " << r.Kind() << ")";
    }
}

void ExpectTexts(const RecordView& r, std::initializer_list<TextField> fields)
{
    ASSERT_FALSE(r.IsEmpty());
    for (const TextField& f : fields)
        EXPECT_EQ(r.Text(f.at, f.length), f.expected) << f.name << " (kind " << r.Kind() << ")";
}

// The data set keeps only the first length bytes of a record of some kinds:
// the library writes nothing past them (the walk fills the record with 0xEE
// before each call).
void ExpectWrittenWithin(const RecordView& r, size_t length, const char* name)
{
    for (size_t i = length; i < r.Size(); ++i)
        if (r.U8(i) != 0xEE) {
            ADD_FAILURE() << name << ": byte " << i << " written past the kept length " << length;
            return;
        }
}

// Seconds of a local date and time, as the instrument stamps its records.
double LocalSeconds(int year, int month, int day, int hour, int minute, int second)
{
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    tm.tm_isdst = -1;
    return static_cast<double>(std::mktime(&tm));
}

// A fixed-point 8.8 value at pos of a block (whole byte, then 1/256).
void SetFix88(fixtures::BodyBuilder& b, size_t pos, double v)
{
    const long scaled = std::lround(v * 256.0);
    b.Set(pos, static_cast<unsigned>(scaled >> 8)).Set(pos + 1, static_cast<unsigned>(scaled));
}

// A block whose every byte differs from its neighbours: byte i holds 7i + 13
// (mod 256; an odd step reaches each value once in 256 bytes).
fixtures::BodyBuilder DistinctBlock(size_t size)
{
    fixtures::BodyBuilder b;
    for (size_t i = 0; i < size; ++i) b.U8(static_cast<unsigned>(7 * i + 13));
    return b;
}

uint8_t ByteAt(const fixtures::BodyBuilder& b, size_t pos)
{
    return static_cast<uint8_t>(b.Bytes().at(pos));
}

// The translated records of a file, looked up by kind.
class Translation {
public:
    Translation(const fixtures::TempFolder& folder, const std::string& bytes)
        : m_steps(tessdec_test::Walk(folder.Write("contract.slmdl", bytes)))
    {
    }
    // The first record of that kind; empty when the file gave none.
    RecordView First(int kind) const
    {
        for (const tessdec_test::WalkStep& s : m_steps)
            if (s.status >= 0 && tessdec_test::U16At(s.record, 0) == kind)
                return RecordView(s.record.data(), s.record.size());
        ADD_FAILURE() << "no record of kind " << kind;
        return {};
    }

    const std::vector<tessdec_test::WalkStep>& Steps() const { return m_steps; }

private:
    std::vector<tessdec_test::WalkStep> m_steps;
};

constexpr int kModel = 57;
constexpr int kSite = 12;
const char* const kFirmware = "3.700";  // with the wind direction units of the setups

fixtures::DownloadFileBuilder Head(const std::string& modeLine)
{
    fixtures::HeaderSpec h;
    h.model = kModel;
    h.firmware = kFirmware;
    h.modeLine = modeLine;
    fixtures::DownloadFileBuilder f;
    f.AtLines("Quarry north", "First note", "Second note").Header(h);
    return f.Q(157, std::to_string(kSite));
}

std::string Tail(fixtures::DownloadFileBuilder& f)
{
    return f.J57Trailer("09Mar2003", "14:05:30", "0.0").End().Bytes();
}

// Values from first on, step apart, as a setup line's comma-separated list.
std::string List(double first, double step, size_t count)
{
    std::string text;
    for (size_t i = 0; i < count; ++i) {
        char item[32];
        std::snprintf(item, sizeof item, "%s%.2f", i ? "," : "", first + step * static_cast<double>(i));
        text += item;
    }
    return text;
}

// The dates and times of a setup line's list: count of them, an hour apart
// from hh:15:00 on the 10th of March 2003.
std::string TimeList(int hour, size_t count)
{
    std::string text;
    for (size_t i = 0; i < count; ++i) {
        char item[32];
        std::snprintf(item, sizeof item, "%s10Mar2003 %02d:15:00", i ? "," : "", hour + static_cast<int>(i));
        text += item;
    }
    return text;
}

void ExpectList(const RecordView& r, const char* name, size_t at, double first, double step, size_t count)
{
    for (size_t i = 0; i < count; ++i)
        EXPECT_FLOAT_EQ(r.F32(at + 4 * i), static_cast<float>(first + step * static_cast<double>(i))) << name << " " << i;
}

void ExpectTimeList(const RecordView& r, const char* name, size_t at, int hour, size_t count)
{
    for (size_t i = 0; i < count; ++i)
        EXPECT_EQ(r.U32(at + 4 * i), LocalSeconds(2003, 3, 10, hour + static_cast<int>(i), 15, 0)) << name << " " << i;
}

// --- the setup blocks ----------------------------------------------------------

constexpr unsigned kModeSsa = 0, kModeIsm = 1, kModeLog = 2, kModeRta = 4, kModeFft = 5, kModeTal = 7;
// Bytes of a block that only one mode gives a meaning: the ZU-Reru mode, and
// the FFT's bandwidth, average count (two bytes) and window.
constexpr size_t kTalModeByte = 189;
constexpr size_t kFftBandwidthByte = 75, kFftAveragesByte = 76, kFftWindowByte = 78;
// The J46's setup block as its files hold it, and the bytes of its octave
// band analyser's bandwidth, scan mode and profile.
constexpr size_t kJ46SetupBytes = 186;
constexpr size_t kObaBandwidthByte = 87, kObaScanModeByte = 98, kObaProfileByte = 99;

// The lowest level of the Ln's and histograms: time-history levels and the
// histogram record count from it.
constexpr unsigned kLnStart = 35;

// A measurement setup block of a mode with distinct bytes, its name and
// title, its timer texts and the values kept in two bytes, and the switches
// that put Ln levels, histograms and wind values into the records after it.
fixtures::BodyBuilder MeasurementBlock(unsigned mode)
{
    fixtures::BodyBuilder b = DistinctBlock(SetupBlock::kMeasurementSize);
    b.SetText(SetupBlock::kName, "CONTRACT", SetupBlock::kNameLength);
    b.SetText(SetupBlock::kTitle, "Contract of the field names", SetupBlock::kTitleLength);
    b.Set(SetupBlock::kMode, mode);
    b.Set(M::kModeFlags, 0);
    b.Set(M::kIntervalFlags, 0x41);  // Ln levels and a histogram with each interval
    b.Set(M::kStoreFlags, 0x20);     // a histogram with each day and exceedance
    b.Set(M::kExceedanceFlags, 0x80);
    b.Set(M::kWindFlags, 0x40);      // wind measured
    // Timer dates (day, month, year in BCD) and times (hour, minute).
    const unsigned timer[] = {0x24, 0x12, 0x09, 0x31, 0x01, 0x10, 0x07, 0x30, 0x18, 0x45, 0x08, 0x15, 0x19, 0x05};
    for (size_t i = 0; i < std::size(timer); ++i) b.Set(57 + i, timer[i]);
    b.Set(100, 1).Set(101, 15).Set(102, 30);  // the interval period, in binary
    const double percentiles[] = {1.5, 10.25, 50, 90.75, 95.5, 99.25};
    for (size_t i = 0; i < 6; ++i) SetFix88(b, M::kLn1 + 2 * i, percentiles[i]);
    SetFix88(b, M::kSplExceedanceLevel1, 85.5);
    b.Set(M::kWindScale, 2).Set(M::kWindScale + 1, 0x80).Set(M::kWindScale + 2, 0);
    b.SetText(M::kWindUnits, "km/h", M::kWindUnitsLength);
    b.Set(M::kWindyThreshold, 0x01).Set(M::kWindyThreshold + 1, 0x2C);          // 300
    b.Set(M::kWindExceedanceLevel, 0x00).Set(M::kWindExceedanceLevel + 1, 0x5A);  // 90
    b.Set(M::kSpectra, 1);     // the second set of spectra with each SSA interval
    b.Set(M::kSpectralLn, 2);  // spectral Ln levels with each SSA interval
    b.Set(M::kLnStartLevel, kLnStart);
    return b;
}

// The timer and interval-period texts of the setup block MeasurementBlock
// builds, in a settings record's fields of that namespace.
#define TIMER_TEXTS(ns)                                                            \
    TEXT(ns, kStartDate, SetupRecordFields::kDateLength, "09/12/24"),              \
        TEXT(ns, kStopDate, SetupRecordFields::kDateLength, "10/01/31"),           \
        TEXT(ns, kStartTime1, SetupRecordFields::kTimeLength, "07:30"),            \
        TEXT(ns, kStopTime1, SetupRecordFields::kTimeLength, "18:45"),             \
        TEXT(ns, kStartTime2, SetupRecordFields::kTimeLength, "08:15"),            \
        TEXT(ns, kStopTime2, SetupRecordFields::kTimeLength, "19:05"),             \
        TEXT(ns, kIntervalPeriod, SetupRecordFields::kPeriodLength, "01:15:30")

// The time-history column flags of a settings record: the level and live
// bytes of A, C and Flat of the setup block.
void ExpectThFlags(const RecordView& setup, const ThColumnFlagOffsets& at, const fixtures::BodyBuilder& block)
{
    const ThColumnFlags th = ThColumnFlags::Read(setup, at);
    EXPECT_EQ(th.a1, ByteAt(block, M::kThLevelA));
    EXPECT_EQ(th.a2, ByteAt(block, M::kThLiveA));
    EXPECT_EQ(th.c1, ByteAt(block, M::kThLevelC));
    EXPECT_EQ(th.c2, ByteAt(block, M::kThLiveC));
    EXPECT_EQ(th.f1, ByteAt(block, M::kThLevelF));
    EXPECT_EQ(th.f2, ByteAt(block, M::kThLiveF));
}

const float kPercentiles[] = {1.5f, 10.25f, 50.0f, 90.75f, 95.5f, 99.25f};
constexpr double kWindScale = 2 + 0x8000 / 65535.0;

// The system settings block with distinct bytes and its texts and 8.8 values.
fixtures::BodyBuilder SystemBlock()
{
    fixtures::BodyBuilder b = DistinctBlock(SetupBlock::kSystemSize);
    b.SetText(Sys::kSerialNumber, "B7788", Sys::kSerialNumberLength);
    b.SetText(Sys::kInstrumentName, "North gate meter", Sys::kTextLength);
    b.SetText(Sys::kDescription1, "Quarry boundary", Sys::kTextLength);
    b.SetText(Sys::kDescription2, "Second description", Sys::kTextLength);
    b.SetText(Sys::kTelephone, "0049301234567", Sys::kTextLength);
    b.SetText(Sys::kModemInit, "ATZ&F", Sys::kTextLength);
    b.Set(Sys::kMonitorNumber, kSite);  // the site number of the records after it
    SetFix88(b, Sys::kCalibratorLevel, 93.75);
    b.SetText(Sys::kCalibratorSerial, "CAL12345", Sys::kCalibratorSerialLength);
    b.Set(Sys::kAutoCalHour, 0x06).Set(Sys::kAutoCalMinute, 0x30);
    SetFix88(b, Sys::kEuScale, -3.5);
    b.SetText(Sys::kEuLabel, "mbar", Sys::kEuLabelLength);
    return b;
}

fixtures::BodyBuilder& Stamp(fixtures::BodyBuilder& b, int day, int hour, int minute, int second)
{
    return b.BcdDate(day, 3, 3).BcdTime(hour, minute, second);
}

// A histogram of 128 three-byte bins, two of them filled.
fixtures::BodyBuilder& Bins(fixtures::BodyBuilder& b, size_t bytes)
{
    const size_t start = b.Size();
    b.U24(0x010203).Zeros(4 * 3).U24(0x000A0B);
    return b.PadTo(start + bytes);
}

void ExpectBins(const RecordView& r, size_t presentAt, const char* name)
{
    BinCounts bins;
    bins.Read(r, presentAt);
    EXPECT_TRUE(bins.IsPresent()) << name;
    EXPECT_EQ(bins.Get(0), 0x010203u) << name;
    EXPECT_EQ(bins.Get(1), 0u) << name;
    EXPECT_EQ(bins.Get(5), 0x000A0Bu) << name;
}

class RecordContract : public ::testing::Test {
protected:
    fixtures::TempFolder folder;
};

}  // namespace

TEST_F(RecordContract, FileHeaderBlock)
{
    fixtures::DownloadFileBuilder f = Head("LOG");
    const std::string path = folder.Write("header.slmdl", Tail(f));
    tessdec_test::Buffers b;
    std::vector<uint8_t> block(TESSDEC_HEADER_BLOCK_SIZE, 0);
    ASSERT_EQ(CV_ReadFileHeader(path.c_str(), b.work.data(), block.data()), 0);
    const RecordView header(block.data(), block.size());
    ExpectTexts(header, {TEXT(FileHeaderFields, kFirmwareLine, FileHeaderFields::kFirmwareLength, kFirmware),
                         TEXT(FileHeaderFields, kLocation, FileHeaderFields::kNoteLength, "Quarry north"),
                         TEXT(FileHeaderFields, kNote1, FileHeaderFields::kNoteLength, "First note"),
                         TEXT(FileHeaderFields, kNote2, FileHeaderFields::kNoteLength, "Second note")});
}

// A LOG file: its settings, system and calibration records, and one record
// of each kind the measurement streams.
TEST_F(RecordContract, LogFile)
{
    const fixtures::BodyBuilder m = MeasurementBlock(kModeLog);
    const fixtures::BodyBuilder s = SystemBlock();
    fixtures::DownloadFileBuilder f = Head("LOG");
    f.Record('M', m).Record('S', s);

    fixtures::BodyBuilder cal;
    cal.U8(0x11).U8(0x22).U8(0).Fix88(-1.25).Fix88(0.5).Fix88(22.75);
    Stamp(cal, 9, 13, 0, 0);
    Stamp(cal, 9, 13, 30, 0);
    cal.Fix88(93.75).Fix88(94.5).Fix88(95.25);
    f.Record('C', cal.PadTo(65));

    // An exceedance: start, duration 42.25 s, Leq, SEL, Max, Peak and a
    // further level, the Peak exceedances and overloads, the pre-trigger
    // share, the wind maximum and its direction, and the 16-byte block.
    fixtures::BodyBuilder ex;
    Stamp(ex, 10, 9, 10, 20).U16(0).U8(0).U8(42).U8(64);
    ex.Fix88(75.5).Fix88(92.25).Fix88(84.75).Fix88(118.5).Fix88(66.25);
    ex.U8(9).U8(2).Fix88(12.5).U16(333).U8(96);
    for (unsigned i = 0; i < 16; ++i) ex.U8(0x30 + i);
    f.Record(1, ex);

    // An interval: start, duration 900.5 s, Leq, SEL, Min, Max, Peak-2 and
    // Peak-1, the SPL, Peak-2 and Peak-1 exceedances and the overloads, the
    // six Ln levels and their percentages, the wind and the histogram.
    fixtures::BodyBuilder iv;
    Stamp(iv, 10, 8, 0, 0).U16(0).U8(15).U8(0).U8(128);
    iv.Fix88(61.25).Fix88(90.5).Fix88(45.75).Fix88(72.5).Fix88(101.25).Fix88(110.75);
    iv.U8(3).U8(4).U8(5).U8(6);
    const double ln[] = {70.25, 65.5, 60.75, 55.25, 50.5, 48.75};
    for (double v : ln) iv.Fix88(v);
    for (float p : kPercentiles) iv.Fix88(p);
    iv.U16(123).U16(456).U8(64);
    Bins(iv, 384);
    f.Record(2, iv);

    // A day: Leq, Ldn, CNEL, 24 hourly levels (none), Lmin, Lmax, Peak,
    // unweighted Peak, duration 24 h, two more sets of hourly levels, the
    // wind and the histogram.
    fixtures::BodyBuilder day;
    day.U8(0).BcdDate(10, 3, 3).Fix88(58.5).Fix88(62.25).Fix88(63.75).Zeros(48);
    day.Fix88(40.5).Fix88(88.25).Fix88(112.5).Fix88(118.75).U16(24).U8(0).U8(0).U8(0).Zeros(96);
    day.U16(210).U16(987).U8(17).BcdTime(13, 45, 30).U16(192).U8(7);
    const unsigned directions[8] = {10, 20, 30, 5, 6, 11, 15, 3};
    for (unsigned d : directions) day.U8(d);
    Bins(day, 440);
    f.Record(3, day);

    // A run start (event 0x40, cause 3), run/stop number 7, time-history
    // record 261.
    fixtures::BodyBuilder run;
    run.U8(0);
    Stamp(run, 10, 7, 59, 0).U8(0x43).U16(7).U24(261);
    f.Record(4, run);

    // A calibration check of 114.25 dB, state bit 0x20 and status 5.
    fixtures::BodyBuilder check;
    check.U8(0);
    Stamp(check, 10, 7, 55, 0).Fix88(114.25).U8(0x25);
    f.Record(5, check);

    const Translation t(folder, Tail(f));

    const RecordView setup = t.First(53);
    ExpectTexts(setup, {TEXT(SetupRecordFields, kName, SetupRecordFields::kNameLength, "CONTRACT"),
                        TEXT(SetupRecordFields, kDescription, SetupRecordFields::kDescriptionLength,
                             "Contract of the field names")});
    const auto mb = [&](size_t pos) { return ByteAt(m, pos); };
    ExpectFields(setup, {
        FIELD(LogSetupFields, kDetector, U16, mb(M::kDetector)),
        FIELD(LogSetupFields, kFreqWeighting, U16, mb(M::kFreqWeighting)),
        FIELD(LogSetupFields, kPeak1Weighting, U16, mb(M::kPeak1Weighting)),
        FIELD(LogSetupFields, kWindScale, F32, kWindScale),
        FIELD(LogSetupFields, kOtherLevel, U16, mb(M::kOtherLevel)),
        FIELD(LogSetupFields, kLnStartLevel, U16, mb(M::kLnStartLevel)),
        FIELD(LogSetupFields, kDirectionUnits, U8, mb(M::kDirectionUnits)),
        FIELD(LogSetupFields, kExceedanceFlags, U16, mb(M::kExceedanceFlags)),
        FIELD(LogSetupFields, kOptionFlags, U16, mb(M::kWindFlags)),
        FIELD(LogSetupFields, kWindThreshold, I16, 300),
        FIELD(LogSetupFields, kWindExceedanceLevel, U16, 90),
        FIELD(LogSetupFields, kIntervalFlags, U16, mb(M::kIntervalFlags)),
        FIELD(LogSetupFields, kHistoryFlags, U16, mb(M::kStoreFlags)),
        FIELD(LogSetupFields, kTimerMode, U16, mb(56)),
        FIELD(LogSetupFields, kCurrentExchangeRate, U16, mb(M::kExchangeRate)),
        FIELD(LogSetupFields, kCurrentThreshold, U16, mb(M::kThreshold)),
        FIELD(LogSetupFields, kCurrentCriterion, U16, mb(M::kCriterionLevel)),
        FIELD(LogSetupFields, kOverallExchangeRate, U16, mb(M::kOverallExchangeRate)),
        FIELD(LogSetupFields, kOverallThreshold, U16, mb(M::kOverallThreshold)),
        FIELD(LogSetupFields, kOverallCriterion, U16, mb(M::kOverallCriterionLevel)),
        FIELD(LogSetupFields, kCriterionTime, U16, mb(M::kCriterionTime)),
        FIELD(LogSetupFields, kAcOutput, U16, mb(M::kAcOutput)),
        FIELD(LogSetupFields, kRange, U16, mb(M::kRange)),
        FIELD(LogSetupFields, kIntervalExchangeRate, U16, mb(M::kIntervalExchangeRate)),
        FIELD(LogSetupFields, kIntervalThreshold, U16, mb(M::kIntervalThreshold)),
        FIELD(LogSetupFields, kSplExceedance1, F32, 85.5),
        FIELD(LogSetupFields, kPeak2Exceedance, U16, mb(M::kPeak2ExceedanceLevel)),
        FIELD(LogSetupFields, kPeak1Exceedance, U16, mb(M::kPeak1ExceedanceLevel)),
        FIELD(LogSetupFields, kHysteresis, U16, mb(M::kExceedanceHysteresis)),
        FIELD(LogSetupFields, kHistoryPeriod, U16, mb(M::kTimeHistoryPeriod)),
        FIELD(LogSetupFields, kHistoryUnit, U16, mb(M::kTimeHistoryPeriodUnit)),
        FIELD(LogSetupFields, kPrintDataReport, U16, mb(M::kPrintDataReport)),
        FIELD(LogSetupFields, kIntervalReport, U16, mb(M::kIntervalReportChoice)),
        FIELD(LogSetupFields, kPrintSplHistogram, U16, mb(M::kPrintSplHistogram)),
        FIELD(LogSetupFields, kPrintPeak2Histogram, U16, mb(M::kPrintPeak2Histogram)),
        FIELD(LogSetupFields, kPrintPeak1Histogram, U16, mb(M::kPrintPeak1Histogram)),
        FIELD(LogSetupFields, kPrintTimeHistory, U16, mb(M::kPrintTimeHistory)),
        FIELD(LogSetupFields, kSplExceedance2, U16, mb(M::kSplExceedanceLevel2)),
    });
    for (size_t i = 0; i < 6; ++i)
        EXPECT_FLOAT_EQ(setup.F32(LogSetupFields::kLnPercentiles + 4 * i), kPercentiles[i]) << "kLnPercentiles " << i;
    ExpectTexts(setup, {
        TEXT(LogSetupFields, kWindUnits, LogSetupFields::kWindUnitsLength, "km/h"),
        TIMER_TEXTS(LogSetupFields),
    });
    ExpectThFlags(setup, LogSetupFields::kThFlags, m);

    const RecordView system = t.First(54);
    const auto sb = [&](size_t pos) { return ByteAt(s, pos); };
    ExpectFields(system, {
        FIELD(SystemFields, kModel, U16, kModel),
        FIELD(SystemFields, kFlags, U8, sb(Sys::kFlags)),
        FIELD(SystemFields, kLogicOutput, U8, sb(Sys::kLogicOutput)),
        FIELD(SystemFields, kLogicOutputTime, U16, sb(Sys::kLogicOutputTime)),
        FIELD(SystemFields, kLogicInputMode, U8, sb(Sys::kLogicInputMode)),
        FIELD(SystemFields, kDialOutFlags, U8, sb(Sys::kDialOutFlags)),
        FIELD(SystemFields, kMonitorNumber, I16, kSite),
        FIELD(SystemFields, kPowerOffMode, I16, sb(Sys::kPowerOffMode)),
        FIELD(SystemFields, kAutoOffTime, U16, sb(Sys::kAutoOffTime)),
        FIELD(SystemFields, kStandbyTime, U16, sb(Sys::kBlankLcdTime)),
        FIELD(SystemFields, kBacklightOffTime, U16, sb(Sys::kBacklightTime)),
        FIELD(SystemFields, kLcdContrast, U16, sb(Sys::kLcdContrast)),
        FIELD(SystemFields, kCalibratorLevel, F32, 93.75),
        FIELD(SystemFields, kTransducer, I16, sb(Sys::kTransducer)),
        FIELD(SystemFields, kAutoCalibration, I16, sb(Sys::kAutoCalibration)),
        FIELD(SystemFields, kEuScale, F32, -3.5),
    });
    ExpectTexts(system, {
        TEXT(SystemFields, kSerial, SystemFields::kSerialLength, "B7788"),
        TEXT(SystemFields, kName, SystemFields::kNameLength, "North gate meter"),
        TEXT(SystemFields, kDescription1, SystemFields::kDescription1Length, "Quarry boundary"),
        TEXT(SystemFields, kDescription2, SystemFields::kDescription2Length, "Second description"),
        TEXT(SystemFields, kTelephone, SystemFields::kTelephoneLength, "0049301234567"),
        TEXT(SystemFields, kModemInit, SystemFields::kModemInitLength, "ATZ&F"),
        TEXT(SystemFields, kCalibratorSerial, SystemFields::kCalibratorSerialLength, "CAL12345"),
        TEXT(SystemFields, kAutoCalibrationTime, SystemFields::kAutoCalibrationTimeLength, "06:30"),
        TEXT(SystemFields, kEuLabel, SystemFields::kEuLabelLength, "mbar"),
    });

    ExpectFields(t.First(50), {
        FIELD(CalibrationFields, kOffset, F32, -1.25),
        FIELD(CalibrationFields, kNoiseFloor, F32, 22.75),
        FIELD(CalibrationFields, kCalibrationTime, U32, LocalSeconds(2003, 3, 9, 13, 0, 0)),
        FIELD(CalibrationFields, kCheckTime, U32, LocalSeconds(2003, 3, 9, 13, 30, 0)),
        FIELD(CalibrationFields, kCheckLevel, F32, 93.75),
    });

    const RecordView exceedance = t.First(1);
    ExpectFields(exceedance, {
        FIELD(ExceedanceFields, kStartTime, U32, LocalSeconds(2003, 3, 10, 9, 10, 20)),
        FIELD(ExceedanceFields, kDuration, F32, 42.25),
        FIELD(ExceedanceFields, kFlags, U16, 0x08 | 0x800),  // the wind layout and the block
        FIELD(ExceedanceFields, kLeq, F32, 75.5),
        FIELD(ExceedanceFields, kSel, F32, 92.25),
        FIELD(ExceedanceFields, kMax, F32, 84.75),
        FIELD(ExceedanceFields, kPeak, F32, 118.5),
        FIELD(ExceedanceFields, kExtraLevel, F32, 66.25),
        FIELD(ExceedanceFields, kPeakExceedances, U8, 9),
        FIELD(ExceedanceFields, kOverloads, U16, 2),
        FIELD(ExceedanceFields, kExtraValue, F32, 12.5),
        FIELD(ExceedanceFields, kWindMax, F32, 333),
        FIELD(ExceedanceFields, kMaxWindDirection, U16, 96),
        FIELD(ExceedanceFields, kRecordNumber, U32, 1),
    });
    for (size_t i = 0; i < ExceedanceFields::kBlockLength; ++i)
        EXPECT_EQ(exceedance.U8(ExceedanceFields::kBlock + i), 0x30 + i) << "ExceedanceFields::kBlock " << i;

    const RecordView interval = t.First(2);
    ExpectFields(interval, {
        FIELD(LogIntervalFields, kSite, U16, kSite),
        FIELD(LogIntervalFields, kTime, U32, LocalSeconds(2003, 3, 10, 8, 0, 0)),
        FIELD(LogIntervalFields, kDuration, F32, 900.5),
        FIELD(LogIntervalFields, kFlags, U16, 0x200 | 0x100 | 0x08),  // Ln levels, histogram, wind
        FIELD(LogIntervalFields, kLeq, F32, 61.25),
        FIELD(LogIntervalFields, kMax, F32, 72.5),
        FIELD(LogIntervalFields, kMin, F32, 45.75),
        FIELD(LogIntervalFields, kModel, U16, kModel),
        FIELD(LogIntervalFields, kOverloads, U16, 6),
        FIELD(LogIntervalFields, kPeak2, F32, 101.25),
        FIELD(LogIntervalFields, kPeak2Exceedances, U16, 4),
        FIELD(LogIntervalFields, kSplExceedances, U16, 3),
        FIELD(LogIntervalFields, kRecordNumber, U32, 1),
        FIELD(LogIntervalFields, kSel, F32, 90.5),
        FIELD(LogIntervalFields, kPeak1, F32, 110.75),
        FIELD(LogIntervalFields, kPeak1Exceedances, I16, 5),
        FIELD(LogIntervalFields, kWindAverage, F32, 123),
        FIELD(LogIntervalFields, kMaxWindDirection, I16, 64),
        FIELD(LogIntervalFields, kWindMax, F32, 456),
    });
    for (size_t i = 0; i < 6; ++i)
        EXPECT_FLOAT_EQ(interval.F32(LogIntervalFields::kLnLevels + 4 * i), static_cast<float>(ln[i]))
            << "LogIntervalFields::kLnLevels " << i;
    ExpectBins(interval, LogIntervalFields::kHistogram, "LogIntervalFields::kHistogram");
    ExpectWrittenWithin(interval, LogIntervalFields::kWrittenLength, "LogIntervalFields::kWrittenLength");

    const RecordView daily = t.First(3);
    ExpectFields(daily, {
        FIELD(DailyFields, kStartTime, U32, LocalSeconds(2003, 3, 10, 0, 0, 0)),
        FIELD(DailyFields, kCnel, F32, 63.75),
        FIELD(DailyFields, kFlags, U16, 0x100 | 0x08),  // histogram, wind
        FIELD(DailyFields, kLeq, F32, 58.5),
        FIELD(DailyFields, kLdn, F32, 62.25),
        FIELD(DailyFields, kLmax, F32, 88.25),
        FIELD(DailyFields, kLmin, F32, 40.5),
        FIELD(DailyFields, kModel, U16, kModel),
        FIELD(DailyFields, kPeak, F32, 112.5),
        FIELD(DailyFields, kRecordNumber, U32, 1),
        FIELD(DailyFields, kDuration, F32, 24 * 3600),
        FIELD(DailyFields, kUwPeak, F32, 118.75),
        FIELD(DailyFields, kWindAverage, F32, 210),
        FIELD(DailyFields, kMaxWindDirection, I16, 192),
        FIELD(DailyFields, kWindAbove, I16, 17),
        FIELD(DailyFields, kWindMax, F32, 987),
        FIELD(DailyFields, kMaxWindTime, U32, 13 * 3600 + 45 * 60 + 30),
        FIELD(DailyFields, kWindExceedances, I16, 7),
    });
    for (size_t i = 0; i < 8; ++i)
        EXPECT_EQ(daily.I16(DailyFields::kWindDirections + 2 * i), static_cast<int>(directions[i]))
            << "DailyFields::kWindDirections " << i;
    ExpectBins(daily, DailyFields::kHistogram, "DailyFields::kHistogram");

    const RecordView runStop = t.First(4);
    ExpectWrittenWithin(runStop, RunStopFields::kWrittenLength, "RunStopFields::kWrittenLength");
    ExpectFields(runStop, {
        FIELD(RunStopFields, kSite, U16, kSite),
        FIELD(RunStopFields, kTime, U32, LocalSeconds(2003, 3, 10, 7, 59, 0)),
        FIELD(RunStopFields, kCause, I16, 3),
        FIELD(RunStopFields, kThRecordNumber, U32, 261),
        FIELD(RunStopFields, kModel, U16, kModel),
        FIELD(RunStopFields, kRunStopNumber, I16, 7),
        FIELD(RunStopFields, kRecordNumber, U32, 1),
        FIELD(RunStopFields, kState, I16, 0x40),
    });

    ExpectFields(t.First(5), {
        FIELD(CalRecordFields, kTime, U32, LocalSeconds(2003, 3, 10, 7, 55, 0)),
        FIELD(CalRecordFields, kOffset, F32, 0.0),  // the file's level offset
        FIELD(CalRecordFields, kLevel, F32, 114.25),
        FIELD(CalRecordFields, kMode, I16, 0x20),
        FIELD(CalRecordFields, kModel, U16, kModel),
        FIELD(CalRecordFields, kRecordNumber, U32, 1),
        FIELD(CalRecordFields, kStatus, I16, 5),
    });
}

// An SSA file: its settings record and one interval with every optional part.
TEST_F(RecordContract, SsaFile)
{
    fixtures::BodyBuilder m = MeasurementBlock(kModeSsa);
    m.Set(M::kModeFlags, 0x0C);  // one-third octaves, RTA detector Fast
    fixtures::DownloadFileBuilder f = Head("SSA");
    f.Record('M', m).Record('S', SystemBlock());

    // Start, duration 600.25 s, Leq, SEL, Min, Max, Peak and unweighted
    // Peak, the RMS, Peak and unweighted Peak exceedances and the overloads,
    // the Ln levels and their percentages, the wind, the histogram, two
    // spectra of 33 bands and six rows of spectral Ln levels, the sixth row
    // first.
    fixtures::BodyBuilder iv;
    Stamp(iv, 11, 6, 30, 0).U16(0).U8(10).U8(0).U8(64);
    iv.Fix88(64.5).Fix88(92.75).Fix88(41.25).Fix88(79.5).Fix88(103.25).Fix88(108.5);
    iv.U8(11).U8(12).U8(13).U8(14);
    const double ln[] = {71.25, 66.5, 61.75, 56.25, 51.5, 49.75};
    for (double v : ln) iv.Fix88(v);
    for (float p : kPercentiles) iv.Fix88(p);
    iv.U16(145).U16(678).U8(32);
    Bins(iv, 384);
    const auto band = [](int set, size_t i) { return 20.25 + 10 * set + static_cast<double>(i); };
    for (int set = 0; set < 2; ++set)
        for (size_t i = 0; i < 33; ++i) iv.Fix88(band(set, i));
    const auto lnBand = [](size_t row, size_t i) { return 15.5 + 5 * static_cast<double>(row) + static_cast<double>(i); };
    for (size_t row = 6; row-- > 0;)
        for (size_t i = 0; i < 33; ++i) iv.Fix88(lnBand(row, i));
    f.Record(2, iv);

    const Translation t(folder, Tail(f));

    const RecordView setup = t.First(51);
    const auto mb = [&](size_t pos) { return ByteAt(m, pos); };
    ExpectFields(setup, {
        FIELD(SsaSetupFields, kModeFlags, U16, 0x0C),
        FIELD(SsaSetupFields, kIntervalFlags, U16, mb(M::kIntervalFlags)),
        FIELD(SsaSetupFields, kDetector, U16, mb(M::kDetector)),
        FIELD(SsaSetupFields, kWeighting, U16, mb(M::kFreqWeighting)),
        FIELD(SsaSetupFields, kPeak1Weighting, U16, mb(M::kPeak1Weighting)),
        FIELD(SsaSetupFields, kIntervalSpectra, U16, mb(M::kSpectra)),
        FIELD(SsaSetupFields, kOtherLevel, U16, mb(M::kOtherLevel)),
        FIELD(SsaSetupFields, kLnStartLevel, U16, mb(M::kLnStartLevel)),
        FIELD(SsaSetupFields, kSpectralLn, U16, mb(M::kSpectralLn)),
        FIELD(SsaSetupFields, kWindScale, F32, kWindScale),
        FIELD(SsaSetupFields, kDirectionUnits, U8, mb(M::kDirectionUnits)),
        FIELD(SsaSetupFields, kOptionFlags, U16, mb(M::kWindFlags)),
        FIELD(SsaSetupFields, kWindThreshold, I16, 300),
        FIELD(SsaSetupFields, kWindExceedanceLevel, U16, 90),
        FIELD(SsaSetupFields, kSplExceedance1, F32, 85.5),
        FIELD(SsaSetupFields, kSplExceedance2, I16, mb(M::kSplExceedanceLevel2)),
        FIELD(SsaSetupFields, kPeak2Exceedance, I16, mb(M::kPeak2ExceedanceLevel)),
        FIELD(SsaSetupFields, kPeak1Exceedance, I16, mb(M::kPeak1ExceedanceLevel)),
        FIELD(SsaSetupFields, kHysteresis, I16, mb(M::kExceedanceHysteresis)),
        FIELD(SsaSetupFields, kFormatVersion, I16, mb(SetupBlock::kVersion)),
        FIELD(SsaSetupFields, kTimerMode, U16, mb(56)),
        FIELD(SsaSetupFields, kAcOutput, U16, mb(M::kAcOutput)),
        FIELD(SsaSetupFields, kRtaWeighting, U16, mb(M::kRtaWeighting)),
        FIELD(SsaSetupFields, kSecondDisplay, U16, mb(92)),
        FIELD(SsaSetupFields, kGain, U16, mb(M::kGain)),
        FIELD(SsaSetupFields, kIntervalExchangeRate, I16, mb(M::kIntervalExchangeRate)),
        FIELD(SsaSetupFields, kIntervalThreshold, U16, mb(M::kIntervalThreshold)),
        FIELD(SsaSetupFields, kLnFlags, U16, mb(M::kStoreFlags)),
        FIELD(SsaSetupFields, kHistoryPeriod, U16, mb(M::kTimeHistoryPeriod)),
        FIELD(SsaSetupFields, kHistoryUnit, U16, mb(M::kTimeHistoryPeriodUnit)),
    });
    for (size_t i = 0; i < 6; ++i)
        EXPECT_FLOAT_EQ(setup.F32(SsaSetupFields::kLnPercentiles + 4 * i), kPercentiles[i]) << "kLnPercentiles " << i;
    ExpectTexts(setup, {
        TEXT(SetupRecordFields, kName, SetupRecordFields::kNameLength, "CONTRACT"),
        TEXT(SsaSetupFields, kWindUnits, SsaSetupFields::kWindUnitsLength, "km/h"),
        TIMER_TEXTS(SsaSetupFields),
    });
    ExpectThFlags(setup, SsaSetupFields::kThFlags, m);

    const RecordView interval = t.First(56);
    ExpectFields(interval, {
        FIELD(SsaIntervalFields, kStartTime, U32, LocalSeconds(2003, 3, 11, 6, 30, 0)),
        FIELD(SsaIntervalFields, kDuration, F32, 600.25),
        FIELD(SsaIntervalFields, kPresence, U16, 0x200 | 0x100 | 0x08),  // Ln levels, histogram, wind
        FIELD(SsaIntervalFields, kLeq, F32, 64.5),
        FIELD(SsaIntervalFields, kMax, F32, 79.5),
        FIELD(SsaIntervalFields, kMin, F32, 41.25),
        FIELD(SsaIntervalFields, kModel, U16, kModel),
        FIELD(SsaIntervalFields, kOverloads, U16, 14),
        FIELD(SsaIntervalFields, kPeak, F32, 103.25),
        FIELD(SsaIntervalFields, kPeakExceedances, U16, 12),
        FIELD(SsaIntervalFields, kRmsExceedances, U16, 11),
        FIELD(SsaIntervalFields, kRecordNumber, U32, 1),
        FIELD(SsaIntervalFields, kSel, F32, 92.75),
        FIELD(SsaIntervalFields, kUwPeak, F32, 108.5),
        FIELD(SsaIntervalFields, kUwPeakExceedances, U16, 13),
        FIELD(SsaIntervalFields, kWindAverage, F32, 145),
        FIELD(SsaIntervalFields, kMaxWindDirection, U8, 32),
        FIELD(SsaIntervalFields, kWindMax, F32, 678),
    });
    for (size_t i = 0; i < 6; ++i)
        EXPECT_FLOAT_EQ(interval.F32(SsaIntervalFields::kLnLevels + 4 * i), static_cast<float>(ln[i]))
            << "SsaIntervalFields::kLnLevels " << i;
    ExpectBins(interval, SsaIntervalFields::kHistogram, "SsaIntervalFields::kHistogram");
    const size_t thirds[2] = {SsaIntervalFields::kThirds1, SsaIntervalFields::kThirds2};
    const size_t octaves[2] = {SsaIntervalFields::kOctaves1, SsaIntervalFields::kOctaves2};
    for (int set = 0; set < 2; ++set) {
        for (size_t i = 0; i < 33; ++i)
            EXPECT_FLOAT_EQ(interval.F32(thirds[set] + 4 * i), static_cast<float>(band(set, i)))
                << "third-octave set " << set + 1 << " band " << i;
        // Each octave sums the energy of its three third-octave bands.
        for (size_t k = 0; k < 11; ++k) {
            double energy = 0;
            for (size_t j = 0; j < 3; ++j) energy += std::pow(10.0, band(set, 3 * k + j) / 10.0);
            EXPECT_NEAR(interval.F32(octaves[set] + 4 * k), 10.0 * std::log10(energy), 1e-3)
                << "octave set " << set + 1 << " band " << k;
        }
    }
    for (size_t row = 0; row < 6; ++row)
        for (size_t i = 0; i < 33; ++i)
            EXPECT_FLOAT_EQ(interval.F32(SsaIntervalFields::kBandLn + 4 * (33 * row + i)),
                            static_cast<float>(lnBand(row, i)))
                << "SsaIntervalFields::kBandLn row " << row << " band " << i;
}

// An ISM file's settings record.
TEST_F(RecordContract, IsmSettings)
{
    const fixtures::BodyBuilder m = MeasurementBlock(kModeIsm);
    fixtures::DownloadFileBuilder f = Head("ISM");
    f.Record('M', m);
    const Translation t(folder, Tail(f));
    const auto mb = [&](size_t pos) { return ByteAt(m, pos); };
    ExpectFields(t.First(52), {
        FIELD(IsmSetupFields, kExchangeRate, I16, mb(M::kExchangeRate)),
        FIELD(IsmSetupFields, kThreshold, U16, mb(M::kThreshold)),
        FIELD(IsmSetupFields, kDetector, U16, mb(M::kDetector)),
        FIELD(IsmSetupFields, kWeighting, U16, mb(M::kFreqWeighting)),
        FIELD(IsmSetupFields, kAcOutput, U16, mb(M::kAcOutput)),
        FIELD(IsmSetupFields, kPeak1Weighting, U16, mb(M::kPeak1Weighting)),
        FIELD(IsmSetupFields, kRange, U16, mb(M::kRange)),
    });
}

// A ZU-Reru file: its settings record and one snapshot of each kind.
TEST_F(RecordContract, TalFile)
{
    fixtures::BodyBuilder m = MeasurementBlock(kModeTal);
    m.Set(M::kModeFlags, 0x44);              // Ln enabled, RTA detector Fast
    m.Set(M::kRunTime, 2).Set(M::kRunTime + 1, 30).Set(M::kRunTime + 2, 0);  // in binary
    m.Set(kTalModeByte, 2);                  // Tonal
    fixtures::DownloadFileBuilder f = Head("TAL");
    f.Record('M', m);

    // Each snapshot: time, duration 300.5 s, a byte, and its part.
    const auto head = [](int minute, unsigned part) {
        fixtures::BodyBuilder b;
        Stamp(b, 12, 10, minute, 0).U16(0).U8(5).U8(0).U8(128).U8(0).U8(part);
        return b;
    };
    // The SPL and Lmax tables, the Leq of A, C and Flat, LAFTm5, the Leq of
    // AI, the Ln percentages and levels.
    // Levels with a fraction: a level of whole decibels reads as no value.
    const auto level = [](double base, size_t i) { return base + 0.25 + 1.5 * static_cast<double>(i); };
    fixtures::BodyBuilder slm = head(0, 0);
    for (size_t i = 0; i < 9; ++i) slm.Fix88(level(50, i));
    for (size_t i = 0; i < 9; ++i) slm.Fix88(level(70, i));
    slm.Fix88(61.5).Fix88(63.25).Fix88(66.75).Fix88(68.5).Fix88(64.25);
    for (float p : kPercentiles) slm.Fix88(p);
    for (size_t i = 0; i < 6; ++i) slm.Fix88(level(40, i));
    f.Record(2, slm);
    fixtures::BodyBuilder rta = head(1, 1);
    for (size_t i = 0; i < 33; ++i) rta.Fix88(level(20, i));
    for (size_t i = 0; i < 33; ++i) rta.Fix88(level(25, i));
    f.Record(2, rta);
    // Tone frequency 1250 Hz, delta fc 160 Hz, tone and group levels.
    fixtures::BodyBuilder tone = head(2, 2);
    tone.U16(1250).U8(0).U16(160).U8(0).Fix88(58.25).Fix88(61.75);
    f.Record(2, tone);

    const Translation t(folder, Tail(f));
    const auto mb = [&](size_t pos) { return ByteAt(m, pos); };
    const RecordView setup = t.First(60);
    ExpectFields(setup, {
        FIELD(TalSetupFields, kLnEnableFlags, U16, 0x44),
        FIELD(TalSetupFields, kRtaFlags, U8, 0x44),
        FIELD(TalSetupFields, kHistoryFlags, U16, mb(M::kStoreFlags)),
        FIELD(TalSetupFields, kSlmWeighting, U16, mb(M::kFreqWeighting)),
        FIELD(TalSetupFields, kOtherLevel, U16, mb(M::kOtherLevel)),
        FIELD(TalSetupFields, kLnStartLevel, I16, mb(M::kLnStartLevel)),
        FIELD(TalSetupFields, kDetector, U16, mb(M::kDetector)),
        FIELD(TalSetupFields, kGain, U16, mb(M::kGain)),
        FIELD(TalSetupFields, kHistoryPeriod, U16, mb(M::kTimeHistoryPeriod)),
        FIELD(TalSetupFields, kHistoryUnit, U16, mb(M::kTimeHistoryPeriodUnit)),
        FIELD(TalSetupFields, kTonalAveraging, U8, mb(M::kAvgToneCount)),
        FIELD(TalSetupFields, kMode, U8, 2),
    });
    for (size_t i = 0; i < 6; ++i)
        EXPECT_FLOAT_EQ(setup.F32(TalSetupFields::kLnPercentiles + 4 * i), kPercentiles[i]) << "kLnPercentiles " << i;
    ExpectTexts(setup, {
        TEXT(TalSetupFields, kSlmRunTimer, TalSetupFields::kRunTimerLength, "02:30:00"),
        TEXT(TalSetupFields, kRtaRunTimer, TalSetupFields::kRunTimerLength, "01:15:30"),
    });
    ExpectThFlags(setup, TalSetupFields::kThFlags, m);

    const RecordView slmSnap = t.First(66);
    ExpectFields(slmSnap, {
        FIELD(SnapshotFields, kRecordNumber, U32, 1),
        FIELD(SnapshotFields, kTime, U32, LocalSeconds(2003, 3, 12, 10, 0, 0)),
        FIELD(SnapshotFields, kDuration, F32, 300.5),
        FIELD(TalSlmSnapshotFields, kLaftm5, F32, 68.5),
    });
    const float leq[4] = {61.5f, 63.25f, 66.75f, 64.25f};  // A, C, Flat, AI
    for (size_t i = 0; i < 9; ++i) {
        EXPECT_FLOAT_EQ(slmSnap.F32(TalSlmSnapshotFields::kSplTable + 4 * i), level(50, i)) << "kSplTable " << i;
        EXPECT_FLOAT_EQ(slmSnap.F32(TalSlmSnapshotFields::kLmaxTable + 4 * i), level(70, i)) << "kLmaxTable " << i;
    }
    for (size_t i = 0; i < 4; ++i)
        EXPECT_FLOAT_EQ(slmSnap.F32(TalSlmSnapshotFields::kLeqTable + 4 * i), leq[i]) << "kLeqTable " << i;
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_FLOAT_EQ(slmSnap.F32(TalSlmSnapshotFields::kLnPercentiles + 4 * i), kPercentiles[i]) << i;
        EXPECT_FLOAT_EQ(slmSnap.F32(TalSlmSnapshotFields::kLnLevels + 4 * i), level(40, i)) << "kLnLevels " << i;
    }

    const RecordView rtaSnap = t.First(67);
    ExpectFields(rtaSnap, {
        FIELD(SnapshotFields, kTime, U32, LocalSeconds(2003, 3, 12, 10, 1, 0)),
        FIELD(SnapshotFields, kDuration, F32, 300.5),
    });
    for (size_t i = 0; i < 33; ++i) {
        EXPECT_FLOAT_EQ(rtaSnap.F32(TalRtaSnapshotFields::kLiveBands + 4 * i), level(20, i)) << "kLiveBands " << i;
        EXPECT_FLOAT_EQ(rtaSnap.F32(TalRtaSnapshotFields::kLeqBands + 4 * i), level(25, i)) << "kLeqBands " << i;
    }

    ExpectFields(t.First(68), {
        FIELD(SnapshotFields, kTime, U32, LocalSeconds(2003, 3, 12, 10, 2, 0)),
        FIELD(SnapshotFields, kDuration, F32, 300.5),
        FIELD(TalToneSnapshotFields, kToneFrequency, I16, 1250),
        FIELD(TalToneSnapshotFields, kDeltaFc, I16, 160),
        FIELD(TalToneSnapshotFields, kToneLevel, F32, 58.25),
        FIELD(TalToneSnapshotFields, kGroupLevel, F32, 61.75),
    });
}

// An FFT file: its settings record and one spectrum.
TEST_F(RecordContract, FftFile)
{
    fixtures::BodyBuilder m = MeasurementBlock(kModeFft);
    m.Set(kFftAveragesByte, 0x01).Set(kFftAveragesByte + 1, 0x00);  // 256 averages
    fixtures::DownloadFileBuilder f = Head("FFT");
    f.Record('M', m);
    // Time, 64 averages, 3 overloads, the SPL and 401 lines.
    fixtures::BodyBuilder spectrum;
    Stamp(spectrum, 13, 11, 0, 0).U16(64).U8(3).Fix88(77.25);
    const auto line = [](size_t i) { return 10.25 + 0.5 * static_cast<double>(i % 100); };
    for (size_t i = 0; i < 401; ++i) spectrum.Fix88(line(i));
    f.Record(2, spectrum);

    const Translation t(folder, Tail(f));
    const auto mb = [&](size_t pos) { return ByteAt(m, pos); };
    ExpectFields(t.First(63), {
        FIELD(FftSetupFields, kBandwidthIndex, I16, mb(kFftBandwidthByte)),
        FIELD(FftSetupFields, kGain, U16, mb(M::kGain)),
        FIELD(FftSetupFields, kWindow, U16, mb(kFftWindowByte)),
        FIELD(FftSetupFields, kAverageCount, I16, 256),
    });
    const RecordView snap = t.First(69);
    ExpectFields(snap, {
        FIELD(SnapshotFields, kRecordNumber, U32, 1),
        FIELD(SnapshotFields, kTime, U32, LocalSeconds(2003, 3, 13, 11, 0, 0)),
        FIELD(FftSnapshotFields, kAverageCount, U16, 64),
        FIELD(FftSnapshotFields, kOverloads, U16, 3),
        FIELD(FftSnapshotFields, kSpl, F32, 77.25),
    });
    for (size_t i = 0; i < 401; ++i)
        EXPECT_FLOAT_EQ(snap.F32(FftSnapshotFields::kSpectrum + 4 * i), static_cast<float>(line(i))) << "line " << i;
}

// An RTA file: its settings record, one event with its three spectra, a run
// of one spectrum sample, and a spatially averaged sample.
TEST_F(RecordContract, RtaFile)
{
    // The RTA block: distinct bytes, one-third octaves, and its values of
    // more than one byte at their places.
    fixtures::BodyBuilder m = DistinctBlock(SetupBlock::kRtaSize);
    m.SetText(SetupBlock::kName, "RTA60", SetupBlock::kNameLength);
    m.Set(SetupBlock::kMode, kModeRta).Set(M::kModeFlags, 0x80);
    m.Set(74, 0).Set(75, 0x80).Set(76, 0);     // linear detector time 0.5 s (8.16)
    m.Set(78, 0x01).Set(79, 0x2C);             // pre-trigger 300
    m.Set(80, 0x12).Set(81, 0x34);             // logic output map
    SetFix88(m, 96, 70.5);                     // arm level, time 1.25 s and samples 100
    m.Set(98, 1).Set(99, 0x40).Set(100, 0).Set(101, 0).Set(102, 100);
    SetFix88(m, 104, 80.25);                   // trigger level, time 2.5 s and samples 200
    m.Set(106, 2).Set(107, 0x80).Set(108, 0).Set(109, 0).Set(110, 200);
    SetFix88(m, 112, 65.75);                   // end level, time 3.75 s and samples 300
    m.Set(114, 3).Set(115, 0xC0).Set(116, 0).Set(117, 0x01).Set(118, 0x2C);
    m.SetText(122, "Hall A", 8);
    fixtures::DownloadFileBuilder f = Head("RTA");
    f.Record('M', m);

    // The event: start, duration 65.25 s (h, min, s, 1/65536 s), three bytes
    // passed over, 40 samples triggered, 10 before the trigger, a byte, the
    // Leq, Max and Min with their 33 bands, and 4 events averaged less one.
    const auto level = [](int spectrum, size_t i) { return 30.25 + 10 * spectrum + 0.5 * static_cast<double>(i); };
    fixtures::BodyBuilder ev;
    Stamp(ev, 14, 15, 20, 0).U16(0).U8(1).U8(5).U16(0x4000).Zeros(3).U16(40).U16(10).U8(0);
    for (int s = 0; s < 3; ++s)
        for (size_t i = 0; i < 34; ++i) ev.Fix88(level(s, i));
    ev.U8(4);
    f.Record(1, ev);

    // A spectrum sample: its flag, 0.75 s after the start (8.16), the flat
    // level and 33 bands.
    fixtures::BodyBuilder sample;
    sample.U8(5).U8(0).U16(0xC000).Fix88(88.75);
    for (size_t i = 0; i < 33; ++i) sample.Fix88(level(1, i));
    f.Run(21, static_cast<unsigned>(sample.Size()), {sample.Bytes()});

    // A spatially averaged sample: 6 spectra averaged, its label, the SPL and
    // 33 bands.
    fixtures::BodyBuilder avg;
    Stamp(avg, 14, 15, 30, 0).U16(6).Text("Seat 12", 8).Fix88(74.25);
    for (size_t i = 0; i < 33; ++i) avg.Fix88(level(2, i));
    f.Record(2, avg);

    const Translation t(folder, Tail(f));
    const auto mb = [&](size_t pos) { return ByteAt(m, pos); };
    const RecordView setup = t.First(70);
    ExpectFields(setup, {
        FIELD(RtaSetupFields, kBandwidthFlags, U8, 0x80),
        FIELD(RtaSetupFields, kLinearDetectorTime, F32, 0.5),
        FIELD(RtaSetupFields, kVersion, U16, mb(SetupBlock::kVersion)),
        FIELD(RtaSetupFields, kStoreFlags, U8, mb(42)),
        FIELD(RtaSetupFields, kTriggerFlags, U8, mb(48)),
        FIELD(RtaSetupFields, kExpDetectorTime, U8, mb(77)),
        FIELD(RtaSetupFields, kPretrigger, U16, 300),
        FIELD(RtaSetupFields, kLogicOutMap, U16, 0x1234),
        FIELD(RtaSetupFields, kGain, U8, mb(93)),
        FIELD(RtaSetupFields, kTriggerSource, U8, mb(94)),
        FIELD(RtaSetupFields, kArmMode, U8, mb(95)),
        FIELD(RtaSetupFields, kTriggerMode, U8, mb(103)),
        FIELD(RtaSetupFields, kEndMode, U8, mb(111)),
        FIELD(RtaSetupFields, kTriggerLevel, F32, 80.25),
        FIELD(RtaSetupFields, kArmLevel, F32, 70.5),
        FIELD(RtaSetupFields, kEndLevel, F32, 65.75),
        FIELD(RtaSetupFields, kTriggerTime, F32, 2.5),
        FIELD(RtaSetupFields, kArmTime, F32, 1.25),
        FIELD(RtaSetupFields, kEndTime, F32, 3.75),
        FIELD(RtaSetupFields, kTriggerSamples, U16, 200),
        FIELD(RtaSetupFields, kArmSamples, U16, 100),
        FIELD(RtaSetupFields, kEndSamples, U16, 300),
        FIELD(RtaSetupFields, kEndThen, U8, mb(119)),
        FIELD(RtaSetupFields, kRepeatCount, U8, mb(120)),
        FIELD(RtaSetupFields, kAverageCount, U8, mb(121)),
        FIELD(RtaSetupFields, kRt60DbDown, U8, mb(130)),
    });
    ExpectTexts(setup, {TEXT(SetupRecordFields, kName, SetupRecordFields::kNameLength, "RTA60"),
                        TEXT(RtaSetupFields, kNote, RtaSetupFields::kNoteLength, "Hall A")});

    const RecordView event = t.First(1);
    ExpectFields(event, {
        FIELD(RtaEventFields, kStartTime, U32, LocalSeconds(2003, 3, 14, 15, 20, 0)),
        FIELD(RtaEventFields, kDuration, F32, 65.25),
        FIELD(RtaEventFields, kPreTrigger, I16, 10),
        FIELD(RtaEventFields, kRecordNumber, U32, 1),
        FIELD(RtaEventFields, kTriggered, I16, 40),
        FIELD(RtaEventFields, kLeq, F32, level(0, 0)),
        FIELD(RtaEventFields, kMax, F32, level(1, 0)),
        FIELD(RtaEventFields, kMin, F32, level(2, 0)),
        FIELD(RtaEventFields, kAveragedEvents, U8, 4),
    });
    const size_t bands[3] = {RtaEventFields::kLeqBands, RtaEventFields::kMaxBands, RtaEventFields::kMinBands};
    for (int s = 0; s < 3; ++s)
        for (size_t i = 0; i < 33; ++i)
            EXPECT_FLOAT_EQ(event.F32(bands[s] + 4 * i), static_cast<float>(level(s, i + 1)))
                << "spectrum " << s << " band " << i;

    const RecordView spectrum = t.First(21);
    ExpectFields(spectrum, {
        FIELD(SpectrumThFields, kSite, U16, kSite),
        FIELD(SpectrumThFields, kTimeOffset, F32, 0.75),
        FIELD(SpectrumThFields, kFirst, F32, 88.75),
        FIELD(SpectrumThFields, kFlag, U8, 5),
        FIELD(SpectrumThFields, kRecordNumber, U32, 1),
    });
    for (size_t i = 0; i < 33; ++i)
        EXPECT_FLOAT_EQ(spectrum.F32(SpectrumThFields::kBands + 4 * i), static_cast<float>(level(1, i))) << i;
    ExpectWrittenWithin(spectrum, SpectrumThFields::kWrittenLength, "SpectrumThFields::kWrittenLength");

    const RecordView averaged = t.First(72);
    ExpectFields(averaged, {
        FIELD(SnapshotFields, kRecordNumber, U32, 1),
        FIELD(SnapshotFields, kTime, U32, LocalSeconds(2003, 3, 14, 15, 30, 0)),
        FIELD(AveragedSnapshotFields, kAverageCount, U16, 6),
        FIELD(AveragedSnapshotFields, kSpl, F32, 74.25),
        FIELD(AveragedSnapshotFields, kBandwidth, U16, 0x80),  // one-third octaves, as the settings say
    });
    ExpectTexts(averaged, {TEXT(AveragedSnapshotFields, kLabel, AveragedSnapshotFields::kLabelLength, "Seat 12")});
    for (size_t i = 0; i < 33; ++i)
        EXPECT_FLOAT_EQ(averaged.F32(AveragedSnapshotFields::kBands + 4 * i), static_cast<float>(level(2, i))) << i;
}

// The time history of an SSA file (a run of two entries: a level with its
// second level, and a run marker) and the histogram record of a LOG file.
TEST_F(RecordContract, TimeHistoryAndHistogram)
{
    fixtures::BodyBuilder ssa = MeasurementBlock(kModeSsa);
    ssa.Set(M::kOtherLevel, 1);  // each level sample carries a second level
    fixtures::DownloadFileBuilder f = Head("SSA");
    f.Record('M', ssa);
    // 29.5 dB above the Ln start level, a second level of 48.25 dB, and the
    // marker of a run start (state 4) of cause 3.
    f.Run(27, 4, {std::string("\x1D\x80\x30\x40", 4), std::string("\xC3\0\0\0", 4)});
    const Translation th(folder, Tail(f));
    ExpectFields(th.First(57), {
        FIELD(TimeHistoryFields, kSite, U16, kSite),
        FIELD(TimeHistoryFields, kTime, U32, LocalSeconds(2003, 3, 9, 14, 5, 30)),  // the header's start
        FIELD(TimeHistoryFields, kOtherLevel, U16, 1),
        FIELD(TimeHistoryFields, kFirst, F32, kLnStart + 29.5),
        FIELD(TimeHistoryFields, kSecond, F32, 48.25),
        FIELD(TimeHistoryFields, kRecordNumber, U32, 1),
    });
    const tessdec_test::WalkStep* marker = nullptr;
    for (const tessdec_test::WalkStep& s : th.Steps())
        if (tessdec_test::U16At(s.record, 0) == 57 && tessdec_test::U32At(s.record, TimeHistoryFields::kRecordNumber) == 2)
            marker = &s;
    ASSERT_NE(marker, nullptr);
    ExpectFields(RecordView(marker->record.data(), marker->record.size()), {
        FIELD(TimeHistoryFields, kCause, I16, 3),
        FIELD(TimeHistoryFields, kState, I16, 4),
    });

    fixtures::BodyBuilder log = MeasurementBlock(kModeLog);
    log.Set(M::kModeFlags, HistogramRecordFields::kSplPresent | HistogramRecordFields::kPeakPresent |
                               HistogramRecordFields::kUwPeakPresent);
    fixtures::DownloadFileBuilder g = Head("LOG");
    g.Record('M', log);
    // Big-endian 32-bit counts: the SPL histogram's first and last bins, and
    // the first bin of each peak histogram.
    fixtures::BodyBuilder hist;
    hist.U16(0x0102).U16(0x0304).PadTo(HistogramRecordFields::kSplBytes - 4).U16(0).U16(0x0506);
    hist.U16(0).U16(0x0708).PadTo(HistogramRecordFields::kSplBytes + HistogramRecordFields::kPeakBytes);
    hist.U16(0).U16(0x090A).PadTo(HistogramRecordFields::kSplBytes + 2 * HistogramRecordFields::kPeakBytes);
    g.Record(8, hist);
    const Translation h(folder, Tail(g));
    const RecordView histogram = h.First(9);
    ExpectFields(histogram, {
        FIELD(HistogramRecordFields, kFlags, U16, 0x70),
        FIELD(HistogramRecordFields, kBaseLevel, F32, kLnStart),
    });
    const auto bigEndian = [&](size_t at) {
        return (static_cast<uint32_t>(histogram.U8(at)) << 24) | (static_cast<uint32_t>(histogram.U8(at + 1)) << 16) |
               (static_cast<uint32_t>(histogram.U8(at + 2)) << 8) | histogram.U8(at + 3);
    };
    EXPECT_EQ(bigEndian(HistogramRecordFields::kSplBins), 0x01020304u);
    EXPECT_EQ(bigEndian(HistogramRecordFields::kSplBins + HistogramRecordFields::kSplBytes - 4), 0x0506u);
    EXPECT_EQ(bigEndian(HistogramRecordFields::kPeakBins), 0x0708u);
    EXPECT_EQ(bigEndian(HistogramRecordFields::kUwPeakBins), 0x090Au);
}

// The measurement summary of a LOG file: the setup lines at its end, and the
// settings they take from the setup block.
TEST_F(RecordContract, Summary)
{
    const fixtures::BodyBuilder m = MeasurementBlock(kModeLog);
    fixtures::DownloadFileBuilder f = Head("LOG");
    f.Record('M', m).J57Trailer("09Mar2003", "14:05:30", "-1.5");
    // Lines of one value.
    struct Line {
        int r;
        const char* text;
    };
    const Line lines[] = {
        {86, "6.2V"}, {87, "INT"}, {104, "09Mar2003 13:00:00"}, {107, "114.25"}, {105, "09Mar2003 13:30:00"},
        {91, "524288"}, {179, "2097152"}, {38, "71.5"}, {39, "66.25"}, {40, "61.75"}, {41, "56.5"}, {42, "51.25"},
        {43, "48.75"}, {65, "63.5"}, {62, "61.25"}, {57, "59.75"}, {35, "17"}, {36, "3"}, {37, "0:12:30"},
        {33, "21"}, {97, "4"}, {95, "3600"}, {94, "24"}, {31, "31"}, {32, "32"}, {92, "6"}, {34, "34"}, {96, "2"},
        {93, "12"}, {118, "145"}, {124, "N  10,NNE20,NE 30,ENE 5,E  5,ESE10,SE 15,SSE 5"}, {119, "678"},
        {120, "WSW"}, {121, "10Mar2003 16:45:00"}, {123, "12.5"}, {122, "7"}, {175, "10Mar2003 23:59:00"},
        {139, "1:00:00"}, {211, "30.5"}, {212, "OVL"}, {220, "3"}, {227, "1250"}, {228, "160"}, {229, "58.25"},
        {230, "61.75"}, {232, "66.5"}, {233, "0:05:00"}, {176, "10Mar2003 11:00:00"},
        // The Current set.
        {8, "10Mar2003 00:00:00"}, {7, "2:00:00"}, {12, "  Leq"}, {45, "12.5"}, {47, "25.75"},
        // The Overall set.
        {5, "24:00:00"}, {10, "  Lavg"}, {44, "45.5"}, {46, "90.25"},
    };
    for (const Line& l : lines) f.R(l.r, l.text);
    // Lists: levels, their times, spectra, spectral Ln rows, the FFT lines.
    f.R(4, List(50.25, 1, 9)).R(29, List(110.25, 1, 3)).R(30, TimeList(1, 3)).R(27, List(120.25, 1, 3));
    f.R(28, TimeList(4, 3)).R(164, List(60.25, 1, 9)).R(240, List(1, 10, 6));
    f.R(11, List(70.25, 1, 3)).R(14, List(95.25, 1, 3)).R(25, List(100.25, 1, 3)).R(26, TimeList(7, 3));
    f.R(21, List(80.25, 1, 9)).R(22, TimeList(0, 9)).R(17, List(40.25, 1, 9)).R(18, TimeList(10, 9));
    f.R(9, List(72.25, 1, 3)).R(13, List(97.25, 1, 3)).R(23, List(105.25, 1, 3)).R(24, TimeList(13, 3));
    f.R(19, List(85.25, 1, 9)).R(20, TimeList(1, 9)).R(15, List(35.25, 1, 9)).R(16, TimeList(11, 9));
    f.R(172, List(20.25, 1, 33)).R(188, List(30.25, 1, 33)).R(206, List(10.25, 1, 33));
    f.R(219, List(25.5, 1, 33));
    for (int row = 0; row < 6; ++row) f.R(234 + row, List(15.5 + 5 * row, 1, 33));
    f.R(203, List(5.25, 0.5, 401));
    const Translation t(folder, f.End().Bytes());

    const RecordView r = t.First(55);
    ExpectTexts(r, {
        TEXT(SummaryFields, kBattery, SummaryFields::kBatteryLength, "6.2V"),
        TEXT(SummaryFields, kPowerSource, SummaryFields::kPowerSourceLength, "INT"),
        TEXT(SummaryFields, kOverloadMark, SummaryFields::kOverloadMarkLength, "OVL"),
        {"kCurrentSet.averageLabel", kCurrentSet.averageLabel, kCurrentSet.averageLabelLength, "Leq"},
        {"kOverallSet.averageLabel", kOverallSet.averageLabel, kOverallSet.averageLabelLength, "Lavg"},
    });
    ExpectFields(r, {
        FIELD(SummaryFields, kCalibrated, U32, LocalSeconds(2003, 3, 9, 13, 0, 0)),
        FIELD(SummaryFields, kCheckLevel, F32, 114.25),
        FIELD(SummaryFields, kChecked, U32, LocalSeconds(2003, 3, 9, 13, 30, 0)),
        FIELD(SummaryFields, kCalOffset, F32, -1.5),
        FIELD(SummaryFields, kFreeMemory, I32, 524288),
        FIELD(SummaryFields, kMemorySize, I32, 2097152),
        FIELD(SummaryFields, kCnel, F32, 63.5),
        FIELD(SummaryFields, kLdn, F32, 61.25),
        FIELD(SummaryFields, kOverallLeq, F32, 59.75),
        FIELD(SummaryFields, kOverloads, I32, 17),
        FIELD(SummaryFields, kPauses, I32, 3),
        FIELD(SummaryFields, kPausedTime, F32, 750),
        FIELD(SummaryFields, kPeak2Exceedances, I32, 21),
        FIELD(SummaryFields, kCalRecords, I32, 4),
        FIELD(SummaryFields, kHistoryRecords, I32, 3600),
        FIELD(SummaryFields, kIntervalRecords, I32, 24),
        FIELD(SummaryFields, kSplExceedances1, I32, 31),
        FIELD(SummaryFields, kSplExceedances2, I32, 32),
        FIELD(SummaryFields, kRunStopRecords, I32, 6),
        FIELD(SummaryFields, kPeak1Exceedances, I32, 34),
        FIELD(SummaryFields, kDailyRecords, I32, 2),
        FIELD(SummaryFields, kExceedanceRecords, I32, 12),
        FIELD(SummaryFields, kWindAverage, F32, 145),
        FIELD(SummaryFields, kWindMax, F32, 678),
        FIELD(SummaryFields, kWindMaxDirection, U16, 11),  // WSW, the twelfth of 16 points from N
        FIELD(SummaryFields, kWindMaxTime, U32, LocalSeconds(2003, 3, 10, 16, 45, 0)),
        FIELD(SummaryFields, kWindAboveThreshold, F32, 12.5),
        FIELD(SummaryFields, kWindExceedances, I32, 7),
        FIELD(SummaryFields, kOverallEnd, U32, LocalSeconds(2003, 3, 10, 23, 59, 0)),
        FIELD(SummaryFields, kRtaRunTime, F32, 3600),
        FIELD(SummaryFields, kSpectraDuration, F32, 30.5),
        FIELD(SummaryFields, kSpatialCount, F32, 3),
        FIELD(SummaryFields, kLaftm5, F32, 61.25),  // the second item of its line
        FIELD(SummaryFields, kToneFrequency, I32, 1250),
        FIELD(SummaryFields, kBarqBandwidth, I32, 160),
        FIELD(SummaryFields, kToneLevel, F32, 58.25),
        FIELD(SummaryFields, kGroupLevel, F32, 61.75),
        FIELD(SummaryFields, kLaieq, F32, 66.5),
        FIELD(SummaryFields, kTonalityElapsed, F32, 300),
        FIELD(SummaryFields, kFftEndTime, U32, LocalSeconds(2003, 3, 10, 11, 0, 0)),
    });
    const double ln[6] = {71.5, 66.25, 61.75, 56.5, 51.25, 48.75};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_FLOAT_EQ(r.F32(SummaryFields::kLnLevels + 4 * i), static_cast<float>(ln[i])) << "kLnLevels " << i;
        EXPECT_FLOAT_EQ(r.F32(SummaryFields::kLnPercentiles + 4 * i), kPercentiles[i]) << "kLnPercentiles " << i;
    }
    const int32_t shares[8] = {10, 20, 30, 5, 5, 10, 15, 5};
    for (size_t i = 0; i < 8; ++i) EXPECT_EQ(r.I32(SummaryFields::kWindShares + 4 * i), shares[i]) << "kWindShares " << i;
    ExpectList(r, "kSpl", SummaryFields::kSpl, 50.25, 1, 9);
    ExpectList(r, "kCurrentPeak1", SummaryFields::kCurrentPeak1, 110.25, 1, 3);
    ExpectTimeList(r, "kCurrentPeak1Times", SummaryFields::kCurrentPeak1Times, 1, 3);
    ExpectList(r, "kOverallPeak1", SummaryFields::kOverallPeak1, 120.25, 1, 3);
    ExpectTimeList(r, "kOverallPeak1Times", SummaryFields::kOverallPeak1Times, 4, 3);
    ExpectList(r, "kLeqThirds", SummaryFields::kLeqThirds, 20.25, 1, 33);
    ExpectList(r, "kMaxThirds", SummaryFields::kMaxThirds, 30.25, 1, 33);
    ExpectList(r, "kMinThirds", SummaryFields::kMinThirds, 10.25, 1, 33);
    ExpectList(r, "kSpatialThirds", SummaryFields::kSpatialThirds, 25.5, 1, 33);
    // Each octave sums the energy of its three third-octave bands.
    const struct { const char* name; size_t at; double first; } octaves[] = {
        {"kLeqOctaves", SummaryFields::kLeqOctaves, 20.25},
        {"kMaxOctaves", SummaryFields::kMaxOctaves, 30.25},
        {"kMinOctaves", SummaryFields::kMinOctaves, 10.25},
    };
    for (const auto& o : octaves)
        for (size_t k = 0; k < 11; ++k) {
            double energy = 0;
            for (size_t j = 0; j < 3; ++j) energy += std::pow(10.0, (o.first + static_cast<double>(3 * k + j)) / 10.0);
            EXPECT_NEAR(r.F32(o.at + 4 * k), 10.0 * std::log10(energy), 1e-3) << o.name << " " << k;
        }
    for (size_t row = 0; row < 6; ++row)
        ExpectList(r, "kSpectralLn", SummaryFields::kSpectralLn + row * SummaryFields::kSpectralLnRow,
                   15.5 + 5 * static_cast<double>(row), 1, 33);
    ExpectList(r, "kSpectralLnPercentiles", SummaryFields::kSpectralLnPercentiles, 1, 10, 6);
    ExpectList(r, "kFftSpectrum", SummaryFields::kFftSpectrum, 5.25, 0.5, 401);

    // The two measurement sets.
    const auto mb = [&](size_t pos) { return ByteAt(m, pos); };
    ExpectFields(r, {
        {"kCurrentSet.start", kCurrentSet.start, Read::U32, LocalSeconds(2003, 3, 10, 0, 0, 0)},
        {"kCurrentSet.elapsed", kCurrentSet.elapsed, Read::F32, 7200},
        {"kCurrentSet.dose", kCurrentSet.dose, Read::F32, 12.5},
        {"kCurrentSet.projectedDose", kCurrentSet.projectedDose, Read::F32, 25.75},
        {"kCurrentSet.threshold", kCurrentSet.threshold, Read::I16, static_cast<double>(mb(M::kThreshold))},
        {"kCurrentSet.criterion", kCurrentSet.criterion, Read::I16, static_cast<double>(mb(M::kCriterionLevel))},
        {"kOverallSet.start", kOverallSet.start, Read::U32, LocalSeconds(2003, 3, 9, 14, 5, 30)},
        {"kOverallSet.elapsed", kOverallSet.elapsed, Read::F32, 86400},
        {"kOverallSet.dose", kOverallSet.dose, Read::F32, 45.5},
        {"kOverallSet.projectedDose", kOverallSet.projectedDose, Read::F32, 90.25},
        {"kOverallSet.threshold", kOverallSet.threshold, Read::I16, static_cast<double>(mb(M::kOverallThreshold))},
        {"kOverallSet.criterion", kOverallSet.criterion, Read::I16,
         static_cast<double>(mb(M::kOverallCriterionLevel))},
    });
    ExpectList(r, "kCurrentSet.average", kCurrentSet.average, 70.25, 1, 3);
    ExpectList(r, "kCurrentSet.sel", kCurrentSet.sel, 95.25, 1, 3);
    ExpectList(r, "kCurrentSet.peak", kCurrentSet.peak, 100.25, 1, 3);
    ExpectTimeList(r, "kCurrentSet.peakTimes", kCurrentSet.peakTimes, 7, 3);
    ExpectList(r, "kCurrentSet.lmax", kCurrentSet.lmax, 80.25, 1, 9);
    ExpectTimeList(r, "kCurrentSet.lmaxTimes", kCurrentSet.lmaxTimes, 0, 9);
    ExpectList(r, "kCurrentSet.lmin", kCurrentSet.lmin, 40.25, 1, 9);
    ExpectTimeList(r, "kCurrentSet.lminTimes", kCurrentSet.lminTimes, 10, 9);
    ExpectList(r, "kCurrentSet.peak1", kCurrentSet.peak1, 110.25, 1, 3);
    ExpectList(r, "kOverallSet.average", kOverallSet.average, 72.25, 1, 3);
    ExpectList(r, "kOverallSet.sel", kOverallSet.sel, 97.25, 1, 3);
    ExpectList(r, "kOverallSet.peak", kOverallSet.peak, 105.25, 1, 3);
    ExpectTimeList(r, "kOverallSet.peakTimes", kOverallSet.peakTimes, 13, 3);
    ExpectList(r, "kOverallSet.lmax", kOverallSet.lmax, 85.25, 1, 9);
    ExpectTimeList(r, "kOverallSet.lmaxTimes", kOverallSet.lmaxTimes, 1, 9);
    ExpectList(r, "kOverallSet.lmin", kOverallSet.lmin, 35.25, 1, 9);
    ExpectTimeList(r, "kOverallSet.lminTimes", kOverallSet.lminTimes, 11, 9);
    ExpectList(r, "kOverallSet.peak1", kOverallSet.peak1, 120.25, 1, 3);
}

// The parameter-line record: the names of marks 1 to 5 (parameter lines
// 161 to 165); the file names no sixth mark, and its slot stays empty.
TEST_F(RecordContract, ParameterRecord)
{
    const char* const names[5] = {"Truck", "Blast", "Siren", "Train", "Aircraft"};
    fixtures::DownloadFileBuilder f = Head("LOG");
    for (int mark = 1; mark <= 5; ++mark) f.Q(160 + mark, names[mark - 1]);
    const Translation t(folder, Tail(f));
    const RecordView parameters = t.First(7);
    for (int mark = 1; mark <= 5; ++mark)
        EXPECT_EQ(MarkName(parameters, mark), names[mark - 1]) << "ParameterFields::kMarkNames, mark " << mark;
    EXPECT_EQ(MarkName(parameters, 6), "");
}

// A J46 file of the octave band analyser: its settings record and one
// interval of one-third octaves.
TEST_F(RecordContract, J46ObaFile)
{
    fixtures::BodyBuilder m = DistinctBlock(kJ46SetupBytes);
    m.SetText(SetupBlock::kName, "OBA46", SetupBlock::kNameLength);
    m.Set(SetupBlock::kMode, 0).Set(M::kModeFlags, 0x08);  // one-third octaves
    const unsigned timer[] = {0x24, 0x12, 0x09, 0x31, 0x01, 0x10, 0x07, 0x30, 0x18, 0x45, 0x08, 0x15, 0x19, 0x05};
    for (size_t i = 0; i < std::size(timer); ++i) m.Set(57 + i, timer[i]);
    m.Set(100, 0x01).Set(101, 0x15).Set(102, 0x30);  // the interval period, in BCD on the J46

    fixtures::HeaderSpec h;
    h.model = 46;
    h.firmware = "1.200";
    h.modeLine = "OBA ";
    fixtures::DownloadFileBuilder f;
    f.AtLines("Quarry north", "First note", "Second note").Header(h).Q(157, std::to_string(kSite));
    f.Record('M', m);
    // Start, duration 60.5 s, a word, and 30 one-third octave levels.
    const auto band = [](size_t i) { return 22.25 + static_cast<double>(i); };
    fixtures::BodyBuilder iv;
    Stamp(iv, 15, 9, 0, 0).U16(0).U8(1).U8(0).U8(128).U8(9);
    for (size_t i = 0; i < 30; ++i) iv.Fix88(band(i));
    f.Record(2, iv);
    f.R(1, "Morvek-Audio Model J46").R(6, "09Mar2003 14:05:30").R(106, "0.0");
    const Translation t(folder, f.End().Bytes());

    const auto mb = [&](size_t pos) { return ByteAt(m, pos); };
    const RecordView setup = t.First(33);
    ExpectFields(setup, {
        FIELD(ObaSetupFields, kIntervalFlags, U8, mb(M::kIntervalFlags)),
        FIELD(ObaSetupFields, kBandwidth, U8, mb(kObaBandwidthByte)),
        FIELD(ObaSetupFields, kTimerMode, U16, mb(56)),
        FIELD(ObaSetupFields, kAcOutput, U16, mb(M::kAcOutput)),
        FIELD(ObaSetupFields, kRange, U16, mb(M::kRange)),
        FIELD(ObaSetupFields, kScanMode, U16, mb(kObaScanModeByte)),
        FIELD(ObaSetupFields, kProfile, U16, mb(kObaProfileByte)),
    });
    ExpectTexts(setup, {
        TEXT(SetupRecordFields, kName, SetupRecordFields::kNameLength, "OBA46"),
        TIMER_TEXTS(ObaSetupFields),
    });

    const RecordView interval = t.First(31);
    ExpectFields(interval, {
        FIELD(ObaIntervalFields, kSite, U16, kSite),
        FIELD(ObaIntervalFields, kTime, U32, LocalSeconds(2003, 3, 15, 9, 0, 0)),
        FIELD(ObaIntervalFields, kDuration, F32, 60.5),
        FIELD(ObaIntervalFields, kBandwidth, U16, 2),  // one-third octaves, as the settings say
        FIELD(ObaIntervalFields, kWord, U16, 9),
        FIELD(ObaIntervalFields, kRecordNumber, U32, 1),
    });
    for (size_t i = 0; i < 30; ++i)
        EXPECT_FLOAT_EQ(interval.F32(ObaIntervalFields::kBands + 4 * i), static_cast<float>(band(i))) << "band " << i;
}

// A time-history sample that carries its sets and spectra (the setup's other
// level 4), and an exceedance with its time-history profile.
TEST_F(RecordContract, TimeHistorySetsAndExceedanceProfile)
{
    fixtures::BodyBuilder ssa = MeasurementBlock(kModeSsa);
    ssa.Set(M::kOtherLevel, TimeHistoryFields::kAdvancedOtherLevel);
    // The items of each set and weighting the samples carry, one bit each
    // from bit 7 down: set 1 A item 0, set 2 A item 2, set 2 C item 3, set 1
    // Flat item 3, set 2 Flat item 4 and both spectra (bits 1 and 0).
    ssa.Set(M::kThLevelA, 0x01).Set(M::kThLiveA, 0x04).Set(M::kThLevelC, 0).Set(M::kThLiveC, 0x08);
    ssa.Set(M::kThLevelF, 0x08).Set(M::kThLiveF, 0x13);
    fixtures::DownloadFileBuilder f = Head("SSA");
    f.Record('M', ssa);
    // The first level, then the items in the order of the sets' groups:
    // set 1 A, set 2 A, set 1 C, set 2 C, set 1 Flat, set 2 Flat.
    const auto band = [](int spectrum, size_t i) { return 20.25 + 10 * spectrum + 0.5 * static_cast<double>(i); };
    fixtures::BodyBuilder sample;
    sample.Fix88(29.5).Fix88(61.25).Fix88(62.75).Fix88(63.25).Fix88(64.75).Fix88(65.25);
    for (int s = 0; s < 2; ++s)
        for (size_t i = 0; i < 33; ++i) sample.Fix88(band(s, i));
    f.Run(27, static_cast<unsigned>(sample.Size()), {sample.Bytes()});
    const Translation th(folder, Tail(f));
    const RecordView entry = th.First(57);
    namespace T = TimeHistoryFields;
    constexpr size_t kA = 0, kC = 1, kFlat = 2;
    const auto item = [](size_t set, size_t weighting, size_t k) { return set + weighting * T::kSetStride + 4 * k; };
    ExpectFields(entry, {
        FIELD(TimeHistoryFields, kOtherLevel, U16, TimeHistoryFields::kAdvancedOtherLevel),
        FIELD(TimeHistoryFields, kFirst, F32, kLnStart + 29.5),
        {"kSet1 A item 0", item(T::kSet1, kA, 0), Read::F32, 61.25},
        {"kSet2 A item 2", item(T::kSet2, kA, 2), Read::F32, 62.75},
        {"kSet2 C item 3", item(T::kSet2, kC, 3), Read::F32, 63.25},
        {"kSet1 Flat item 3", item(T::kSet1, kFlat, 3), Read::F32, 64.75},
        {"kSet2 Flat item 4", item(T::kSet2, kFlat, 4), Read::F32, 65.25},
    });
    for (size_t i = 0; i < 33; ++i) {
        EXPECT_FLOAT_EQ(entry.F32(T::kLeqBands + 4 * i), static_cast<float>(band(0, i))) << "kLeqBands " << i;
        EXPECT_FLOAT_EQ(entry.F32(T::kLiveBands + 4 * i), static_cast<float>(band(1, i))) << "kLiveBands " << i;
    }

    fixtures::BodyBuilder log = MeasurementBlock(kModeLog);
    log.Set(M::kExceedanceFlags, 0xC0);  // exceedance records with their time history
    log.Set(M::kExceedanceThPeriod - 1, 0).Set(M::kExceedanceThPeriod, 0x40);  // 64/32 s between samples
    fixtures::DownloadFileBuilder g = Head("LOG");
    g.Record('M', log);
    // As in the LOG file, then four samples (whole decibels above the Ln
    // start level; the first one overloaded).
    fixtures::BodyBuilder ex;
    Stamp(ex, 10, 9, 10, 20).U16(0).U8(0).U8(42).U8(64);
    ex.Fix88(75.5).Fix88(92.25).Fix88(84.75).Fix88(118.5).Fix88(66.25).U8(9).U8(2).Fix88(12.5).U16(333).U8(96);
    ex.Zeros(16).U8(4).U8(0x80 | 40).U8(41).U8(45).U8(50);
    g.Record(1, ex);
    const Translation e(folder, Tail(g));
    const RecordView exceedance = e.First(1);
    ExpectFields(exceedance, {
        FIELD(ExceedanceFields, kOverloadPercent, F32, 25),
        FIELD(ExceedanceFields, kThPeriod, F32, 2),
    });
    const unsigned profile[4] = {40, 41, 45, 50};
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(exceedance.U8(ExceedanceFields::kProfile + i), kLnStart + profile[i]) << "kProfile " << i;
    EXPECT_EQ(exceedance.U8(ExceedanceFields::kProfile + 4), 0);
}

// A J61 file's time-history stream: one block of two levels, each with its
// second level.
TEST_F(RecordContract, TimeHistoryBlock)
{
    fixtures::HeaderSpec h;
    h.model = 61;
    fixtures::DownloadFileBuilder f;
    f.AtLines("Quarry north", "First note", "Second note").Header(h);
    // Levels of two bytes, a second level with each, 5 s apart.
    f.Q(81, "0").Q(82, "4").Q(83, "5").Q(84, "1").Q(157, std::to_string(kSite));
    // Whole decibels, then 1/128 dB: 50.25 with 41.5, and 51.75 with 42.
    f.Stream(6, std::string("\x32\x20\x29\x40\x33\x60\x2A\x00", 8) + '\0');
    f.R(1, "Morvek-Audio Model J61").R(6, " 09Mar2003 14:05:30").R(106, "0.0");
    const Translation t(folder, f.End().Bytes());
    const RecordView block = t.First(16);
    ExpectFields(block, {
        FIELD(ThBlockFields, kSite, U16, kSite),
        FIELD(ThBlockFields, kTime, U32, LocalSeconds(2003, 3, 9, 14, 5, 30)),
        FIELD(ThBlockFields, kInterval, F32, 5),
        FIELD(ThBlockFields, kCount, U32, 2),
    });
    EXPECT_NE(block.U16(ThBlockFields::kFormatBits), 0);
    ExpectWrittenWithin(block, ThBlockFields::kWrittenLength, "ThBlockFields::kWrittenLength");
    const float first[2] = {50.25f, 51.75f}, second[2] = {41.5f, 42.0f};
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_FLOAT_EQ(block.F32(ThBlockFields::kFirstValues + 4 * i), first[i]) << "kFirstValues " << i;
        EXPECT_FLOAT_EQ(block.F32(ThBlockFields::kSecondValues + 4 * i), second[i]) << "kSecondValues " << i;
    }
}
