// Writes the crafted findings: download files whose numbers, once turned
// into integers by the translation, lie outside the integer's range (beyond
// it, below it, plus or minus infinity), so that the replay under the
// sanitizers sees every such conversion that is not clamped. Run:
// fuzz_findings <folder>.
#include <string>
#include <vector>

#include "DownloadFileBuilder.h"
#include "NamedFiles.h"
#include "MeasurementSetupFields.h"
#include "SetupBlock.h"

namespace {

using fixtures::BodyBuilder;
using fixtures::DownloadFileBuilder;

// Decimal texts for the parameter and setup lines. The largest holds more
// digits than a float can carry, so that it becomes infinity when taken as one.
const std::string kBeyondInt = "99999999999";
const std::string kNearDoubleMax = "1" + std::string(307, '0');

// The parameter lines of the exceedance's sample value and the level offset.
constexpr int kExceedSampleLine = 70;
constexpr int kLevelOffsetLine = 227;
constexpr int kSetupLevelOffsetLine = 106;

constexpr int kModeSsa = 0, kModeLog = 2;
constexpr unsigned kThStream = 7, kThRun = 27;
// The longest time-history period the settings can give: 255 minutes.
constexpr unsigned kLongestPeriodCount = 255, kPeriodUnitMinutes = 3;
// Enough samples of that period to pass the largest stamp after a start a
// day before it, and to close several blocks of the stream on the way.
constexpr int kLateSamples = 300;

fixtures::HeaderSpec Spec(const char* modeLine, const std::string& date = "09Mar2003") {
    fixtures::HeaderSpec h;
    h.modeLine = modeLine;
    h.date = date;
    return h;
}

BodyBuilder MeasurementSetup(int modeNumber) {
    namespace M = MeasurementSetupFields;
    BodyBuilder m;
    m.PadTo(SetupBlock::kMeasurementSize).Set(SetupBlock::kVersion, 1);
    m.SetText(SetupBlock::kName, "CRAFTED", SetupBlock::kNameLength);
    m.Set(SetupBlock::kMode, static_cast<unsigned>(modeNumber));
    m.Set(M::kTimeHistoryPeriod, kLongestPeriodCount).Set(M::kTimeHistoryPeriodUnit, kPeriodUnitMinutes);
    return m;
}

// A level of the time history: whole decibels, then the fraction byte.
std::string Level(int n) { return std::string{static_cast<char>(40 + n % 50), static_cast<char>(0x80)}; }

// A file without a header whose parameter lines give the line its value,
// with an event and an interval that take the values over.
std::string ParamLine(int line, const std::string& value) {
    DownloadFileBuilder f;
    f.Q(7, "09Mar2003").Q(6, "14:05:30").Q(69, "1").Q(71, "1").Q(line, value);
    f.Record(1, BodyBuilder().BcdDate(10, 3, 3).BcdTime(12, 0, 0).U16(0).U8(1).U8(0).U8(0).PadTo(80));
    f.Record(2, BodyBuilder().BcdDate(10, 3, 3).BcdTime(12, 0, 0).U16(0).U8(1).U8(0).U8(0).PadTo(60));
    f.Record(8, BodyBuilder().PadTo(5120 + 1024));
    return f.End().Bytes();
}

// A J57 file whose trailer gives the level offset.
std::string J57Offset(const std::string& offset) {
    DownloadFileBuilder f;
    f.Header(Spec("LOG"));
    f.Record('M', MeasurementSetup(kModeLog));
    f.Record(2, BodyBuilder().BcdDate(10, 3, 3).BcdTime(12, 0, 0).U16(0).U8(1).U8(0).U8(0).PadTo(60));
    std::string stream;
    for (int i = 0; i < 70; ++i) stream += Level(i);
    f.Stream(kThStream, stream + '\0');
    return f.J57Trailer("09Mar2003", "14:05:30", offset).End().Bytes();
}

// A J46 file whose calibration record looks the level offset up in the
// setup lines after it.
std::string J46Offset(const std::string& offset) {
    fixtures::HeaderSpec h = Spec("OBA ");
    h.model = 46;
    DownloadFileBuilder f;
    f.Header(h);
    f.Record('C', BodyBuilder().PadTo(129));
    f.Record(2, BodyBuilder().BcdDate(10, 3, 3).BcdTime(12, 0, 0).U16(0).U8(1).U8(0).U8(0).PadTo(60));
    return f.R(1, "Morvek-Audio Model J46").R(6, "09Mar2003 14:05:30").R(kSetupLevelOffsetLine, offset).End().Bytes();
}

// A time history that starts a day before the largest time stamp and runs
// on for weeks at the longest period: a stream (LOG) or a run of samples (SSA).
std::string LateTimeHistory(bool stream) {
    DownloadFileBuilder f;
    f.Header(Spec(stream ? "LOG" : "SSA", "06Feb2106"));
    f.Record('M', MeasurementSetup(stream ? kModeLog : kModeSsa));
    if (stream) {
        std::string levels;
        for (int i = 0; i < kLateSamples; ++i) levels += Level(i);
        f.Stream(kThStream, levels + '\0');
    } else {
        std::vector<std::string> samples;
        for (int i = 0; i < kLateSamples; ++i) samples.push_back(Level(i));
        f.Run(kThRun, 2, samples);
    }
    return f.J57Trailer("06Feb2106", "00:00:00", "0.0").End().Bytes();
}

}  // namespace

int main(int argc, char** argv) {
    return fuzz::WriteNamedFiles(argc, argv, "fuzz_findings", {
        {"exceed-sample-beyond-int", ParamLine(kExceedSampleLine, kBeyondInt)},
        {"exceed-sample-below-int", ParamLine(kExceedSampleLine, "-" + kBeyondInt)},
        {"exceed-sample-plus-infinity", ParamLine(kExceedSampleLine, kNearDoubleMax)},
        {"exceed-sample-minus-infinity", ParamLine(kExceedSampleLine, "-" + kNearDoubleMax)},
        {"level-offset-param-plus-infinity", ParamLine(kLevelOffsetLine, kNearDoubleMax)},
        {"level-offset-param-minus-infinity", ParamLine(kLevelOffsetLine, "-" + kNearDoubleMax)},
        {"level-offset-j57-beyond-int", J57Offset(kBeyondInt)},
        {"level-offset-j57-below-int", J57Offset("-" + kBeyondInt)},
        {"level-offset-j46-plus-infinity", J46Offset(kNearDoubleMax)},
        {"time-stream-beyond-last-stamp", LateTimeHistory(true)},
        {"time-run-beyond-last-stamp", LateTimeHistory(false)},
    });
}
