// tessdec-list FILE [--dump N]: lists a download file through Tessdec's
// exports: version, serial number, site number, header, record counts, and
// one line per CV_TranslateNextRec call. Exit status 0 when the walk reached
// the end of data.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "tessdec.h"

namespace {

// Indexed by count field. A null entry prints its field number instead of a label, so the order
// must match the count array that CV_GetRecordCount fills.
const char* const kCountLabels[TESSDEC_COUNT_FIELDS] = {
    "Calibrations", "Cal Spectra", "Days", "Events", "RTA Events", "Event Spectra", "Event TH Spectra",
    "Histograms", "Intervals", "Intv Spectra", nullptr, "Run/Stops", nullptr, "Summary", "Time Hist Samples",
    "Sys Settings", "Cal Settings", "OBA Settings", "sSLM Settings", "iSLM Settings", "OBA Intvs",
    "Intv Snapshots", "SSA Settings", "ISM Settings", "LOG Settings", "RTA Settings", "FFT Settings", nullptr,
    "TAL Settings", nullptr, "SSA Intvs", ".SSA Time Hist Samples", "SSA Histograms", "SSA Run/Stops",
    ".TAL Time Hist Samples", "TAL Snapshots", "FFT Snapshots", "FFT Run/Stops", nullptr,
    "RTA Spatially Averaged Samples", "SSA Summary"};

// memcpy reads values in host byte order at any offset, with no alignment needed.
uint16_t U16(const uint8_t* p, size_t off) {
    uint16_t v;
    std::memcpy(&v, p + off, 2);
    return v;
}
uint32_t U32(const uint8_t* p, size_t off) {
    uint32_t v;
    std::memcpy(&v, p + off, 4);
    return v;
}
float F32(const uint8_t* p, size_t off) {
    float v;
    std::memcpy(&v, p + off, 4);
    return v;
}

// Where a kind keeps its site, time stamp and record number (-1: none).
struct KindLayout {
    // The default layout: site at byte 2, and a 32-bit seconds time stamp at byte 4.
    int site = 2;
    int time = 4;
    bool floatSeconds = false;
    int record = -1;
};

// The record-number offset comes from the library. RTA kind 1 moves its time to 8, kind 21 holds
// float seconds, and kinds 66-69 and 72 have no site and their time at 8.
KindLayout LayoutOf(unsigned kind, bool rta) {
    KindLayout k;
    k.record = TESSDEC_RecordNumberOffset(kind, rta);
    switch (kind) {
    case 1:
        if (rta) k.time = 8;
        break;
    case 21: k.floatSeconds = true; break;
    case 66: case 67: case 68: case 69: case 72:
        k.site = -1;
        k.time = 8;
        break;
    default: break;
    }
    return k;
}

std::string TimeText(uint32_t secs) {
    char date[18] = {}, time[9] = {};
    const int32_t s = static_cast<int32_t>(secs);
    // TX_SecsToDate takes signed seconds, so the raw word is reread as int32; the zeroed buffers
    // keep the strings terminated.
    TX_SecsToDate(&s, date, time, 0);
    return std::string(date) + " " + time;
}

std::string Slot(const uint8_t* p, size_t size) {
    const void* z = std::memchr(p, 0, size);
    // Ends at the first NUL, or takes the whole slot when it has none, so an unterminated slot
    // never reads past size.
    return std::string(reinterpret_cast<const char*>(p), z ? static_cast<const uint8_t*>(z) - p : size);
}

void Dump(const uint8_t* rec, size_t n) {
    // Sixteen bytes per row after a hex offset; the last row may be shorter.
    for (size_t i = 0; i < n; i += 16) {
        std::printf("    %04zx:", i);
        for (size_t j = i; j < i + 16 && j < n; ++j) std::printf(" %02x", rec[j]);
        std::printf("\n");
    }
}

}  // namespace

int main(int argc, char** argv) {
    const char* path = nullptr;
    size_t dump = 0;
    for (int i = 1; i < argc; ++i) {
        // A "--dump" with no value after it is taken as the path. A second path clears path and
        // falls to the usage message.
        if (std::strcmp(argv[i], "--dump") == 0 && i + 1 < argc) {
            dump = std::strtoul(argv[++i], nullptr, 10);
            // The dump is capped at one record; a value that is not a number gives 0, which means
            // no dump.
            if (dump > TESSDEC_RECORD_SIZE) dump = TESSDEC_RECORD_SIZE;
        } else if (path == nullptr) {
            path = argv[i];
        } else {
            path = nullptr;
            break;
        }
    }
    if (path == nullptr) {
        std::fprintf(stderr, "usage: tessdec-list FILE [--dump N]\n");
        return 2;
    }

    // The work buffer is sized as the library asks.
    std::vector<uint8_t> work(static_cast<size_t>(CV_GetBufferSize()), 0);
    std::vector<uint8_t> record(TESSDEC_RECORD_SIZE, 0);
    std::printf("Tessdec version %d (%d)\n", CV_TranVersion(), CV_TranVersionEx());

    uint16_t model = 0;
    char serial[TESSDEC_SERIAL_SIZE] = {};
    float version = 0;
    int32_t st = CV_ReadFileSN(path, work.data(), &model, serial, &version);
    std::printf("Serial: status %d, model %u, serial \"%s\", version %.3f\n", st, model, serial, version);

    int16_t site = 0;
    st = CV_ReadSiteNum(path, work.data(), &site);
    std::printf("Site: status %d, site %d\n", st, site);

    std::vector<uint8_t> header(TESSDEC_HEADER_BLOCK_SIZE, 0);
    st = CV_ReadFileHeader(path, work.data(), header.data());
    std::printf("Header: status %d\n", st);
    for (int i = 0; i < 6; ++i)
        std::printf("  line %d: \"%s\"\n", i + 1, Slot(&header[i * TESSDEC_HDR_LINE_SLOT], TESSDEC_HDR_LINE_SLOT).c_str());
    for (int i = 0; i < 3; ++i)
        std::printf("  @ %d: \"%s\"\n", i + 1,
                    Slot(&header[TESSDEC_HDR_AT_OFFSET + i * TESSDEC_HDR_AT_SLOT], TESSDEC_HDR_AT_SLOT).c_str());
    const bool rta = model == 57 && Slot(&header[5 * TESSDEC_HDR_LINE_SLOT], 3) == "RTA";

    // The work buffer is zeroed again before each export so that none starts from the state an
    // earlier one left.
    std::fill(work.begin(), work.end(), 0);
    uint32_t counts[TESSDEC_COUNT_FIELDS] = {};
    st = CV_GetRecordCount(path, work.data(), counts, record.data());
    std::printf("Counts: status %d\n", st);
    for (int i = 0; i < TESSDEC_COUNT_FIELDS; ++i) {
        if (counts[i] == 0) continue;
        if (kCountLabels[i] != nullptr)
            std::printf("  %u %s\n", counts[i], kCountLabels[i]);
        else
            std::printf("  %u (field %d)\n", counts[i], i);
    }

    std::fill(work.begin(), work.end(), 0);
    st = CV_StartTranslate(path, work.data());
    std::printf("Start: status %d\n", st);
    // Even a failed start is followed by CV_StopTranslate before the exit.
    if (st < 0) {
        CV_StopTranslate();
        return 1;
    }
    for (unsigned long call = 1;; ++call) {
        // The record is cleared before each call, so kind 0 means the call wrote no record, and
        // such a line shows only the status.
        std::fill(record.begin(), record.end(), 0);
        st = CV_TranslateNextRec(record.data(), work.data());
        const unsigned kind = U16(record.data(), 0);
        std::printf("#%lu status %d kind %u", call, st, kind);
        if (kind != 0) {
            const KindLayout k = LayoutOf(kind, rta);
            if (k.site >= 0) std::printf(" site %u", U16(record.data(), k.site));
            if (k.floatSeconds)
                std::printf(" seconds %.3f", F32(record.data(), k.time));
            else
                std::printf(" time %s", TimeText(U32(record.data(), k.time)).c_str());
            if (k.record >= 0) std::printf(" record %u", U32(record.data(), k.record));
        }
        std::printf("\n");
        if (dump > 0 && kind != 0) Dump(record.data(), dump);
        // The call that returns a negative status is printed before the loop ends.
        if (st < 0) break;
    }
    // CV_StopTranslate is called only when the walk ended on a status other than end of data; only
    // end of data gives exit 0.
    if (st != TESSDEC_END_OF_DATA) CV_StopTranslate();
    return st == TESSDEC_END_OF_DATA ? 0 : 1;
}
