#include "TimeConv.h"

#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

#include "Text.h"
#include "WorkState.h"
#include "tessdec.h"

namespace tessdec {

namespace {

const char* const kMonthNames[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const char* const kDayNames[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

// Day and month abbreviation of selectors 0, 1 and 5: the day from position 1,
// the month from position 3 with blanks skipped; January when none matches.
void DayAndMonthName(std::string_view date, int& day, int& month) {
    day = static_cast<int>(IntAt(date, 0));
    size_t p = 2;
    while (p < date.size() && date[p] == ' ') ++p;
    const int m = p < date.size() ? MonthIndex(date.substr(p), true) : -1;
    month = m < 0 ? 0 : m;
}

}  // namespace

uint32_t LocalSecs(std::tm tm) {
    const std::time_t t = std::mktime(&tm);
    if (t < 0 || t > static_cast<std::time_t>(UINT32_MAX)) return 0;
    return static_cast<uint32_t>(t);
}

uint32_t DateToSecs(std::string_view date, std::string_view time, bool hasTime, int selector) {
    int day = 0, month = 0, year = 0;
    switch (selector) {
    case 0:
    case 1:
        DayAndMonthName(date, day, month);
        year = static_cast<int>(IntAt(date, 5));
        if (year > 1900) year -= 1900;
        break;
    case 2:
    case 4:
        month = static_cast<int>(IntAt(date, 0)) - 1;
        day = static_cast<int>(IntAt(date, 3));
        year = static_cast<int>(IntAt(date, 6));
        if (year >= 1901) year -= 1900;
        break;
    case 3:
        day = static_cast<int>(IntAt(date, 0));
        month = static_cast<int>(IntAt(date, 3)) - 1;
        year = static_cast<int>(IntAt(date, 6));
        if (year >= 1901) year -= 1900;
        break;
    case 5: {
        DayAndMonthName(date, day, month);
        std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        year = local.tm_year;
        if (local.tm_mon < month) year -= 1;
        break;
    }
    default:
        return 0;
    }
    if (selector != 5 && year < 70) year += 100;
    // A date without a day, or with a month no calendar has, is not a date.
    if (day < 1 || month < 0 || month > 11) return 0;
    std::tm tm{};
    tm.tm_mday = day;
    tm.tm_mon = month;
    tm.tm_year = year;
    if (hasTime) {
        tm.tm_hour = static_cast<int>(IntAt(time, 0));
        tm.tm_min = static_cast<int>(IntAt(time, 3));
        tm.tm_sec = static_cast<int>(IntAt(time, 6));
    }
    tm.tm_isdst = -1;
    return LocalSecs(tm);
}

// --- time stamps ------------------------------------------------------------

namespace {

// The records of a file come seconds, minutes or hours apart, and the
// system's conversion looks the time-zone rules up afresh for each time stamp
// (two or more conversions a record were most of a translation). Between two
// changes of the zone's offset from UTC, a local time is its seconds counted
// as if in UTC, less the offset. The stretch of UTC time around a converted
// stamp over which the offset and the daylight-saving flag stay is found
// once, from the system's local time, and later stamps that fall well inside
// it take its offset. A stamp near the ends of its stretch, where a local
// time can mean two instants or none, is converted by the system.
struct ZoneSpan {
    bool valid = false;
    int64_t from = 0, to = 0;  // UTC seconds: from <= t < to
    long offset = 0;           // local time less UTC
    int isdst = 0;
    // The system's result for a daylight-saving field that differs from the
    // span's own (0 or 1): local seconds less the time, and its flag.
    bool haveField[2] = {false, false};
    long fieldOffset[2] = {0, 0};
    int fieldIsdst[2] = {0, 0};
};
constexpr int kKeptSpans = 4;
ZoneSpan g_spans[kKeptSpans];
int g_nextSpan = 0;

// A local time that lies this close to a change may mean another instant
// under the offset on the other side (offsets of one zone differ by a day at
// most); the span's inside is that far from its ends.
constexpr int64_t kSpanMargin = 26 * 3600;
// The span is searched a day at a time (no zone changes its offset twice in
// a day) up to this far; beyond it, a later stamp finds a span of its own.
constexpr int64_t kSpanStep = 86400;
constexpr int kSpanSteps = 400;
// Local times far outside the years a file can hold go to the system.
constexpr int64_t kLocalLimit = int64_t{1} << 40;

int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

// The broken-down time's fields counted as seconds, the month carried into
// the year and the other fields taken as they stand, as the system's
// conversion normalizes them.
int64_t LocalFieldSeconds(const std::tm& tm) {
    int64_t year = int64_t{tm.tm_year} + 1900 + tm.tm_mon / 12;
    int64_t month = tm.tm_mon % 12;
    if (month < 0) month += 12, --year;
    const int64_t days = DaysFromCivil(year, month + 1, 1) + (int64_t{tm.tm_mday} - 1);
    return ((days * 24 + tm.tm_hour) * 60 + tm.tm_min) * 60 + tm.tm_sec;
}

bool SameZoneState(std::time_t t, long offset, int isdst) {
    std::tm tm{};
    if (localtime_r(&t, &tm) == nullptr) return false;
    return tm.tm_gmtoff == offset && (tm.tm_isdst > 0) == (isdst > 0);
}

// The first second at which the state differs, between a second that has it
// and one that does not.
int64_t ChangeBetween(int64_t same, int64_t other, long offset, int isdst) {
    while (other - same > 1) {
        const int64_t mid = same + (other - same) / 2;
        if (SameZoneState(static_cast<std::time_t>(mid), offset, isdst)) same = mid;
        else other = mid;
    }
    return other;
}

// The span around t, from the system's local time.
bool FindSpan(int64_t t, ZoneSpan& span) {
    std::tm tm{};
    const std::time_t at = static_cast<std::time_t>(t);
    if (localtime_r(&at, &tm) == nullptr) return false;
    span = ZoneSpan{};
    span.offset = tm.tm_gmtoff;
    span.isdst = tm.tm_isdst > 0 ? 1 : 0;
    int64_t last = t;
    span.to = t + kSpanStep * kSpanSteps;
    for (int i = 1; i <= kSpanSteps; ++i) {
        const int64_t probe = t + kSpanStep * i;
        if (!SameZoneState(static_cast<std::time_t>(probe), span.offset, span.isdst)) {
            span.to = ChangeBetween(last, probe, span.offset, span.isdst);
            break;
        }
        last = probe;
    }
    int64_t first = t;
    span.from = t - kSpanStep * kSpanSteps;
    for (int i = 1; i <= kSpanSteps; ++i) {
        const int64_t probe = t - kSpanStep * i;
        if (!SameZoneState(static_cast<std::time_t>(probe), span.offset, span.isdst)) {
            // The first second of the span is the change after the probe.
            int64_t same = first, other = probe;
            while (same - other > 1) {
                const int64_t mid = other + (same - other) / 2;
                if (SameZoneState(static_cast<std::time_t>(mid), span.offset, span.isdst)) same = mid;
                else other = mid;
            }
            span.from = same;
            break;
        }
        first = probe;
    }
    span.valid = true;
    return true;
}

// True when the local time lies, under a kept span's offset, in that span
// or near its ends: the system converts it without a new span.
bool NearKeptSpan(int64_t local) {
    for (const ZoneSpan& s : g_spans) {
        if (!s.valid) continue;
        const int64_t t = local - s.offset;
        if (t >= s.from - kSpanMargin && t < s.to + kSpanMargin) return true;
    }
    return false;
}

// The kept span whose inside holds the local time under its own offset.
ZoneSpan* SpanHolding(int64_t local) {
    for (ZoneSpan& s : g_spans) {
        if (!s.valid) continue;
        const int64_t t = local - s.offset;
        if (t >= s.from + kSpanMargin && t < s.to - kSpanMargin) return &s;
    }
    return nullptr;
}

}  // namespace

LocalConversion ConvertLocal(const std::tm& tm) {
    std::tm copy = tm;
    const int field = tm.tm_isdst < 0 ? -1 : tm.tm_isdst > 0 ? 1 : 0;
    const int64_t local = LocalFieldSeconds(tm);
    const bool inRange = local > -kLocalLimit && local < kLocalLimit;
    ZoneSpan* span = inRange ? SpanHolding(local) : nullptr;
    if (span == nullptr && inRange && !NearKeptSpan(local)) {
        // A stamp in a stretch not met yet: the system converts it, and the
        // stretch around it is kept when the stamp lies well inside it.
        std::tm probe = tm;
        probe.tm_isdst = -1;
        tzset();
        const std::time_t t = std::mktime(&probe);
        ZoneSpan found;
        if (t != -1 && FindSpan(static_cast<int64_t>(t), found)) {
            g_spans[g_nextSpan] = found;
            g_nextSpan = (g_nextSpan + 1) % kKeptSpans;
            span = SpanHolding(local);
        }
    }
    if (span == nullptr) {
        const std::time_t t = std::mktime(&copy);
        return {static_cast<int64_t>(t), copy.tm_isdst};
    }
    if (field < 0 || field == span->isdst) return {local - span->offset, span->isdst};
    if (!span->haveField[field]) {
        // A field that differs from the zone's: the system takes the offset
        // of the nearest time that has it, the same all through the span.
        const std::time_t t = std::mktime(&copy);
        const int64_t inside = static_cast<int64_t>(t);
        if (t == -1 || inside < span->from + kSpanMargin || inside >= span->to - kSpanMargin)
            return {static_cast<int64_t>(t), copy.tm_isdst};
        span->haveField[field] = true;
        span->fieldOffset[field] = static_cast<long>(local - static_cast<int64_t>(t));
        span->fieldIsdst[field] = copy.tm_isdst;
    }
    return {local - span->fieldOffset[field], span->fieldIsdst[field]};
}

void ForgetKeptHours() {
    for (ZoneSpan& s : g_spans) s.valid = false;
}

namespace {

uint32_t StampLocalSecs(const std::tm& tm) {
    const int64_t t = ConvertLocal(tm).t;
    return (t < 0 || t > static_cast<int64_t>(UINT32_MAX)) ? 0 : static_cast<uint32_t>(t);
}

}  // namespace

void ResetDstWindow() {
    Lib().dstStart = INT32_MIN;
    Lib().dstEnd = 0;
    Lib().dstState = -1;
    ForgetKeptHours();
}

uint32_t StampSecs(const std::tm& tm, uint32_t* prev) {
    LibraryState& lib = Lib();
    std::tm copy = tm;
    copy.tm_isdst = lib.dstState;
    uint32_t t = StampLocalSecs(copy);
    if (prev != nullptr && t < *prev) {
        std::tm fresh = tm;
        fresh.tm_isdst = -1;
        t = StampLocalSecs(fresh);
        *prev = t;
    }
    std::tm own = tm;
    if (static_cast<int64_t>(t) >= lib.dstStart && static_cast<int64_t>(t) <= lib.dstEnd) own.tm_isdst = lib.dstState;
    return StampLocalSecs(own);
}

void NoteTransition(const std::tm& tm, int event) {
    LibraryState& lib = Lib();
    std::tm copy = tm;
    // The day summer time ended, in any month (October in Europe, March or
    // April in the south): its hour 1 or 2 comes twice.
    std::tm day = tm;
    day.tm_hour = 12, day.tm_min = 0, day.tm_sec = 0, day.tm_isdst = -1;
    std::tm before = day;
    before.tm_mday -= 1;
    const bool repeatedHour = ConvertLocal(day).isdst == 0 && ConvertLocal(before).isdst > 0 &&
                              (tm.tm_hour == 1 || tm.tm_hour == 2);
    if (repeatedHour) {
        copy.tm_isdst = event == 64 ? 0 : lib.dstState;
    } else if (lib.dstState != -1 && lib.dstEnd == 0) {
        copy.tm_isdst = lib.dstState;
    }
    // The conversion settles the daylight-saving field; the window keeps
    // what it settled on.
    const LocalConversion converted = ConvertLocal(copy);
    const int64_t t = converted.t < 0 ? 0 : converted.t;
    const int field = converted.isdst;
    if (event == 0) {
        if (lib.dstEnd == 0 && field != lib.dstState && lib.dstState != -1) lib.dstEnd = t;
        return;
    }
    if (event == 64) {
        if (lib.dstState == -1) {
            lib.dstStart = t;
            lib.dstState = field;
        } else if (field == lib.dstState) {
            lib.dstStart = t;
        }
    }
}

}  // namespace tessdec

using namespace tessdec;

extern "C" TESSDEC_API uint32_t TX_DateToSecs(const char* date, const char* time, uint16_t selector) {
    if (date == nullptr) return 0;
    return DateToSecs(std::string_view(date, strnlen(date, 64)),
                      time ? std::string_view(time, strnlen(time, 64)) : std::string_view(), time != nullptr,
                      selector);
}

extern "C" TESSDEC_API void TX_SecsToDate(const int32_t* secs, char* date, char* time, uint16_t selector) {
    std::time_t t = (secs != nullptr && *secs > 0) ? *secs : 0;
    std::tm tm{};
    localtime_r(&t, &tm);
    if (tm.tm_isdst > 0) {  // the texts always show standard time
        t -= 3600;
        localtime_r(&t, &tm);
    }
    int yy = tm.tm_year;
    if (yy >= 100) yy -= 100;
    yy %= 100;
    const int year = tm.tm_year + 1900;
    const int month = tm.tm_mon + 1;
    // Formatted in full, then cut to the caller's slots (8 and 17 characters).
    char buf[64];
    if (time != nullptr) {
        std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", tm.tm_hour, tm.tm_min, tm.tm_sec);
        CopyCut(time, 9, buf);
    }
    if (date == nullptr) return;
    if (selector > 6) selector = 5;
    switch (selector) {
    case 0: std::snprintf(buf, sizeof buf, "%02d%3s%4d", tm.tm_mday, kMonthNames[tm.tm_mon], year); break;
    case 1: std::snprintf(buf, sizeof buf, "%02d%3s %02d", tm.tm_mday, kMonthNames[tm.tm_mon], yy); break;
    case 2: std::snprintf(buf, sizeof buf, "%02d/%02d/%02d", month, tm.tm_mday, yy); break;
    case 3: std::snprintf(buf, sizeof buf, "%02d/%02d/%02d", tm.tm_mday, month, yy); break;
    case 4: std::snprintf(buf, sizeof buf, "%02d-%02d-%4d", month, tm.tm_mday, year); break;
    case 5: std::snprintf(buf, sizeof buf, "%4d-%02d-%02d", year, month, tm.tm_mday); break;
    default: std::snprintf(buf, sizeof buf, "%s, %02d/%02d/%4d", kDayNames[tm.tm_wday], month, tm.tm_mday, year); break;
    }
    CopyCut(date, 18, buf);
}
