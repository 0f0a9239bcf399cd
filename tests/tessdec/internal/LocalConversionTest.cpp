// The conversion of local times that the record time stamps share: whatever
// it has converted before, it gives the system's result, around the changes
// of summer time in zones north and south of the equator, with a half-hour
// change and without any change, under each daylight-saving field.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "TimeConv.h"

namespace {

struct Zone {
    const char* name;
    // Days of the spring and the autumn change in 2003 (day, month); a zone
    // without changes takes the same days as the northern one.
    int springDay, springMonth, autumnDay, autumnMonth;
};

const Zone kZones[] = {
    {"Europe/Berlin", 30, 3, 26, 10},        // north: 02:00 -> 03:00, 03:00 -> 02:00
    {"Australia/Sydney", 26, 10, 30, 3},     // south: the other way round in the year
    {"Australia/Lord_Howe", 26, 10, 30, 3},  // a change of half an hour
    {"Asia/Tokyo", 30, 3, 26, 10},           // no change
};

std::tm Local(int day, int month, int hour, int minute, int second, int field) {
    std::tm tm{};
    tm.tm_year = 103, tm.tm_mon = month - 1, tm.tm_mday = day;
    tm.tm_hour = hour, tm.tm_min = minute, tm.tm_sec = second;
    tm.tm_isdst = field;
    return tm;
}

// Local times from ten days before the day to ten days after: every hour at
// its first and last second, and every third minute of the day itself.
std::vector<std::tm> AroundTheDay(int day, int month, int field) {
    std::vector<std::tm> times;
    for (int hour = -10 * 24; hour <= 10 * 24; ++hour) {
        times.push_back(Local(day, month, hour, 0, 0, field));
        times.push_back(Local(day, month, hour, 59, 59, field));
    }
    for (int minute = 0; minute < 24 * 60; minute += 3) times.push_back(Local(day, month, minute / 60, minute % 60, 30, field));
    return times;
}

void ExpectAsTheSystem(const Zone& z, int day, int month, int field, bool backwards) {
    tessdec::ForgetKeptHours();
    std::vector<std::tm> times = AroundTheDay(day, month, field);
    if (backwards) times.assign(times.rbegin(), times.rend());
    for (const std::tm& tm : times) {
        const tessdec::LocalConversion got = tessdec::ConvertLocal(tm);
        std::tm system = tm;
        const std::time_t want = std::mktime(&system);
        ASSERT_EQ(got.t, static_cast<int64_t>(want))
            << z.name << ' ' << tm.tm_mday << '.' << tm.tm_mon + 1 << ' ' << tm.tm_hour << ':' << tm.tm_min << ':'
            << tm.tm_sec << " field " << field << (backwards ? " backwards" : "");
        ASSERT_EQ(got.isdst, system.tm_isdst) << z.name << " field " << field;
    }
}

class LocalConversionTest : public ::testing::TestWithParam<Zone> {
protected:
    void TearDown() override {
        setenv("TZ", "Europe/Berlin", 1);
        tzset();
        tessdec::ForgetKeptHours();
    }
};

TEST_P(LocalConversionTest, GivesTheSystemsTimeAroundEachChange) {
    const Zone& z = GetParam();
    setenv("TZ", z.name, 1);
    tzset();
    for (int field : {-1, 0, 1})
        for (bool backwards : {false, true}) {
            ExpectAsTheSystem(z, z.springDay, z.springMonth, field, backwards);
            ExpectAsTheSystem(z, z.autumnDay, z.autumnMonth, field, backwards);
        }
}

INSTANTIATE_TEST_SUITE_P(Zones, LocalConversionTest, ::testing::ValuesIn(kZones),
                         [](const ::testing::TestParamInfo<Zone>& info) {
                             std::string name = info.param.name;
                             for (char& c : name)
                                 if (c == '/') c = '_';
                             return name;
                         });

}  // namespace
