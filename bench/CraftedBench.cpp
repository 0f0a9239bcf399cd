// Translation of crafted files that once cost far more than a valid file of
// their size: spectrum blocks that name an event the file does not have
// (alone, and with a time-history stream behind them that each look-up would
// walk again); J46 files of calibration records, each of which looks for the
// setup line R 106 at the end; spectrum blocks whose events lie far from them
// (beside the same records laid next to each other); run/stop records each in
// a new hour of a time zone with summer time; and empty histogram records by
// the hundred thousand. Each case runs next to the plain read of its file
// (x_read) and is compared with the translation of the SSA benchmark file of
// the same run (x_ssa); a load or a record count of a case is compared with
// the case's own translation too (x_translate).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "BenchFiles.h"
#include "DownloadFileBuilder.h"
#include "MeasDataSet.h"
#include "tessdec/TessdecTestSupport.h"

namespace {

using fixtures::BodyBuilder;
using fixtures::DownloadFileBuilder;

enum class Crafted {
    MissedLookups, MissedLookupsAndStream, J46Calibrations, J46CalibrationsDouble, FarLookups, NearLookups,
    RunStopHours, EmptyHistograms
};

const char* NameOf(Crafted c) {
    switch (c) {
    case Crafted::MissedLookups: return "MissedLookups";
    case Crafted::MissedLookupsAndStream: return "MissedLookupsAndStream";
    case Crafted::J46Calibrations: return "J46Calibrations";
    case Crafted::J46CalibrationsDouble: return "J46CalibrationsDouble";
    case Crafted::FarLookups: return "FarLookups";
    case Crafted::NearLookups: return "NearLookups";
    case Crafted::RunStopHours: return "RunStopHours";
    default: return "EmptyHistograms";
    }
}

// The time zone a case runs in: the benchmarks' UTC unless the case needs
// summer time.
const char* ZoneOf(Crafted c) { return c == Crafted::RunStopHours ? "Europe/Berlin" : nullptr; }

DownloadFileBuilder Head(int model, const char* mode) {
    fixtures::HeaderSpec h;
    h.model = model;
    h.modeLine = mode;
    DownloadFileBuilder f;
    f.AtLines("Crafted", "", "").Header(h);
    return f;
}

// A short event spectrum block (140 bytes) naming event 7.
const BodyBuilder& MissingEventBlock() {
    static const BodyBuilder b = BodyBuilder().U16(7).PadTo(140);
    return b;
}

// One event, then spectrum blocks naming one the file lacks up to the bytes;
// with a stream, half of them go to one time-history stream after the blocks.
std::string MissedLookups(size_t bytes, bool withStream) {
    DownloadFileBuilder f = Head(57, "LOG");
    const size_t start = f.Size();
    f.Record(1, BodyBuilder().BcdDate(10, 3, 3).BcdTime(12, 0, 0).PadTo(40));
    const std::string trailer = DownloadFileBuilder().J57Trailer("09Mar2003", "14:05:30", "0.0").End().Bytes();
    const size_t streamBytes = withStream ? bytes / 2 : 0;
    while (f.Size() - start + 143 + streamBytes + 2 + trailer.size() <= bytes) f.Record(129, MissingEventBlock());
    if (withStream) {
        std::string levels;
        while (levels.size() + 2 <= streamBytes) levels += std::string{'\x50', '\x40'};
        f.Stream(7, levels + '\0');
    }
    return f.Raw(trailer).Bytes();
}

constexpr unsigned kEventRecord = 1, kRunStopRecord = 4, kThStream = 7, kHistogramRecord = 8, kEventBlock = 129;
constexpr size_t kEventBody = 40, kBlockBody = 140;

std::string J57Trailer() { return DownloadFileBuilder().J57Trailer("09Mar2003", "14:05:30", "0.0").End().Bytes(); }

// A time-history stream of about that many bytes of levels.
std::string Levels(size_t bytes) {
    std::string levels;
    while (levels.size() + 2 <= bytes) levels += std::string{'\x50', '\x40'};
    return levels + '\0';
}

// Events and the spectrum blocks that name them, one block to an event, up
// to the bytes. Far: every event first, then a time-history stream longer
// than the reader's buffer, then the blocks, so that each block's look-up
// reads where the translation does not stand. Near: each block right after
// its event, the stream at the end.
std::string Lookups(size_t bytes, bool far) {
    DownloadFileBuilder f = Head(57, "LOG");
    const size_t start = f.Size();
    const std::string trailer = J57Trailer();
    // Longer than the reader's buffer, unless the budget is too small for it.
    const std::string stream = Levels(std::min<size_t>(80 * 1024, bytes / 4));
    const size_t pairBytes = 3 + kEventBody + 3 + kBlockBody;
    const size_t pairs = (bytes - stream.size() - 1 - trailer.size()) / pairBytes;
    const auto event = [](size_t k) {
        return BodyBuilder().BcdDate(10, 3, 3).BcdTime(12, static_cast<int>(k / 60 % 60), static_cast<int>(k % 60)).PadTo(kEventBody);
    };
    const auto block = [](size_t k) { return BodyBuilder().U16(static_cast<unsigned>(k)).PadTo(kBlockBody); };
    if (far) {
        for (size_t k = 1; k <= pairs; ++k) f.Record(kEventRecord, event(k));
        f.Stream(kThStream, stream);
        for (size_t k = 1; k <= pairs; ++k) f.Record(kEventBlock, block(k));
    } else {
        for (size_t k = 1; k <= pairs; ++k) f.Record(kEventRecord, event(k)).Record(kEventBlock, block(k));
        f.Stream(kThStream, stream);
    }
    if (f.Size() - start + trailer.size() > bytes) throw std::logic_error("crafted file over its budget");
    return f.Raw(trailer).Bytes();
}

// Run/stop records up to the bytes, a run start and a stop by turns, each an
// hour and a minute after the one before, over years of summer and winter.
std::string RunStopHours(size_t bytes) {
    DownloadFileBuilder f = Head(57, "LOG");
    const size_t start = f.Size();
    const std::string trailer = J57Trailer();
    constexpr unsigned kRunStart = 0x40, kStop = 0x10;
    std::time_t t = 1041418800;  // 01 Jan 2003 11:00:00 UTC
    for (unsigned n = 1; f.Size() - start + 16 + trailer.size() <= bytes; ++n, t += 3660) {
        std::tm tm{};
        gmtime_r(&t, &tm);
        BodyBuilder b;
        b.U8(0).BcdDate(tm.tm_mday, tm.tm_mon + 1, tm.tm_year % 100).BcdTime(tm.tm_hour, tm.tm_min, tm.tm_sec);
        f.Record(kRunStopRecord, b.U8(n % 2 == 1 ? kRunStart : kStop).U16(n & 0xFFFF).U24(n));
    }
    return f.Raw(trailer).Bytes();
}

// Histogram records without a body up to the bytes, in a file without
// settings, so that none of the three histograms is present.
std::string EmptyHistograms(size_t bytes) {
    DownloadFileBuilder f = Head(57, "SSA");
    const size_t start = f.Size();
    const std::string trailer = J57Trailer();
    while (f.Size() - start + 3 + trailer.size() <= bytes) f.Record(kHistogramRecord, std::string());
    return f.Raw(trailer).Bytes();
}

// Calibration records of the J46 up to the bytes, then the setup lines.
std::string J46Calibrations(size_t bytes) {
    DownloadFileBuilder f = Head(46, "OBA ");
    const std::string tail =
        DownloadFileBuilder().R(1, "Morvek-Audio Model J46").R(6, "09Mar2003 14:05:30").R(106, "1.5").End().Bytes();
    const BodyBuilder cal = BodyBuilder().PadTo(129);
    while (f.Size() + 132 + tail.size() <= bytes) f.Record('C', cal);
    return f.Raw(tail).Bytes();
}

const bench::FileCase& File(Crafted c) {
    static fixtures::TempFolder folder;
    static std::map<Crafted, bench::FileCase> files;
    auto it = files.find(c);
    if (it != files.end()) return it->second;
    const size_t bytes = bench::FileBytes();
    std::string content;
    switch (c) {
    case Crafted::MissedLookups: content = MissedLookups(bytes, false); break;
    case Crafted::MissedLookupsAndStream: content = MissedLookups(bytes, true); break;
    case Crafted::J46Calibrations: content = J46Calibrations(bytes); break;
    case Crafted::J46CalibrationsDouble: content = J46Calibrations(2 * bytes); break;
    case Crafted::FarLookups: content = Lookups(bytes, true); break;
    case Crafted::NearLookups: content = Lookups(bytes, false); break;
    case Crafted::RunStopHours: content = RunStopHours(bytes); break;
    case Crafted::EmptyHistograms: content = EmptyHistograms(bytes); break;
    }
    bench::FileCase file;
    file.path = folder.Write(std::string(NameOf(c)) + ".slmdl", content);
    file.bytes = content.size();
    bench::PlainRead(file.path);  // into the page cache
    return files.emplace(c, file).first->second;
}

// Runs the case in its time zone and goes back to the benchmarks' own.
class CaseZone {
public:
    explicit CaseZone(Crafted c) : zone_(ZoneOf(c)) { Set(zone_); }
    ~CaseZone() { Set(zone_ != nullptr ? "UTC0" : nullptr); }

private:
    static void Set(const char* zone) {
        if (zone == nullptr) return;
        setenv("TZ", zone, 1);
        tzset();
    }
    const char* zone_;
};

std::map<Crafted, double>& Translations() {
    static std::map<Crafted, double> best;
    return best;
}

// The case's time against the SSA benchmark file's translation of this run.
void CompareWithSsa(benchmark::State& state, double seconds) {
    const double ssa = bench::BestTranslation(fixtures::BenchmarkMode::SsaRuns);
    if (ssa > 0) state.counters["x_ssa"] = seconds / ssa;
}

void CompareWithTranslation(benchmark::State& state, Crafted c, double seconds) {
    CompareWithSsa(state, seconds);
    auto it = Translations().find(c);
    if (it != Translations().end()) state.counters["x_translate"] = seconds / it->second;
}

void BM_CraftedTranslate(benchmark::State& state, Crafted c) {
    const CaseZone zone(c);
    const double seconds = bench::TimeTranslation(state, File(c));
    CompareWithSsa(state, seconds);
    auto [it, added] = Translations().emplace(c, seconds);
    if (!added && seconds < it->second) it->second = seconds;
}

// The file tree's record count of the case.
void BM_CraftedCount(benchmark::State& state, Crafted c) {
    const CaseZone zone(c);
    const bench::FileCase& file = File(c);
    tessdec_test::Buffers b;
    std::vector<uint32_t> counts(TESSDEC_COUNT_FIELDS);
    bench::PairedTimer timer(state);
    for (auto _ : state) {
        timer.Reference(file.path);
        timer.StartCase();
        const int32_t st = CV_GetRecordCount(file.path.c_str(), b.work.data(), counts.data(), b.record.data());
        timer.StopCase();
        if (st < 0) {
            state.SkipWithError("the record count failed");
            return;
        }
    }
    timer.Report(file.bytes);
    CompareWithTranslation(state, c, timer.CaseSeconds());
}

// The case loaded for one report type, as the report view loads it.
void BM_CraftedLoad(benchmark::State& state, Crafted c, int reportType, int dataKind) {
    const CaseZone zone(c);
    const bench::FileCase& file = File(c);
    bench::PairedTimer timer(state);
    MeasDataSet set;
    for (auto _ : state) {
        timer.Reference(file.path);
        timer.StartCase();
        set.Clear();
        int type = reportType;
        int lines = 0;
        const int st = set.LoadFile(file.path, nullptr, &type, dataKind, &lines);
        timer.StopCase();
        if (st != -318) {
            state.SkipWithError("the load did not reach the end of data");
            return;
        }
    }
    timer.Report(file.bytes);
    CompareWithTranslation(state, c, timer.CaseSeconds());
}

}  // namespace

namespace bench {

void RegisterCraftedBenchmarks() {
    for (Crafted c : {Crafted::MissedLookups, Crafted::MissedLookupsAndStream, Crafted::J46Calibrations,
                      Crafted::J46CalibrationsDouble, Crafted::FarLookups, Crafted::NearLookups, Crafted::RunStopHours,
                      Crafted::EmptyHistograms}) {
        WithBest(benchmark::RegisterBenchmark((std::string("Crafted/") + NameOf(c)).c_str(), BM_CraftedTranslate, c)
                     ->Unit(benchmark::kMillisecond));
    }
    WithBest(benchmark::RegisterBenchmark("Crafted/RunStopHours/count", BM_CraftedCount, Crafted::RunStopHours)
                 ->Unit(benchmark::kMillisecond));
    struct Load {
        Crafted c;
        int reportType;
        int dataKind;
        const char* name;
    };
    // Report types: 6 run/stops, 9 histograms, 10 SSA histograms.
    for (const Load& l : {Load{Crafted::RunStopHours, 6, 4, "RunStopHours/load"},
                          Load{Crafted::EmptyHistograms, 9, 9, "EmptyHistograms/load9"},
                          Load{Crafted::EmptyHistograms, 10, 17, "EmptyHistograms/load10"}}) {
        WithBest(benchmark::RegisterBenchmark((std::string("Crafted/") + l.name).c_str(), BM_CraftedLoad, l.c,
                                              l.reportType, l.dataKind)
                     ->Unit(benchmark::kMillisecond));
    }
}

}  // namespace bench
