/*
 * Checks the two time exports under a fixed time zone. TX_DateToSecs turns a date text and an
 * optional time text into seconds since 1970, reading the form the selector chooses. TX_SecsToDate
 * writes seconds back as date and time texts in a chosen form. The tables cover two-digit years,
 * missing parts, unknown selectors and summer time, and a round trip ties the two calls together.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "tessdec.h"

namespace {

class TimeExportsTest : public ::testing::Test {
protected:
    // Every test runs in Europe/Berlin, so CET and CEST decide the expected seconds; tzset makes
    // the C library take up the new TZ before the first conversion.
    void SetUp() override {
        setenv("TZ", "Europe/Berlin", 1);
        tzset();
    }
};

// Shared by both tables, so each date form is checked against the same instant.
constexpr uint32_t k9Mar2003 = 1047215130;  // 09 Mar 2003 14:05:30 CET

TEST_F(TimeExportsTest, DateToSecondsBySelector) {
    struct Case {
        const char* date;
        const char* time;
        uint16_t selector;
        uint32_t secs;
    } cases[] = {
        {"09Mar2003", "14:05:30", 0, k9Mar2003},
        {"09mar03", "14:05:30", 0, k9Mar2003},      // two-digit year, small letters
        {"09MAR2003", "14:05:30", 1, k9Mar2003},    // capitals
        {" 9Mar2003", "14:05:30", 0, k9Mar2003},    // a one-digit day
        {"03/09/03", "14:05:30", 2, k9Mar2003},
        {"09/03/2003", "14:05:30", 3, k9Mar2003},
        {"03-09-2003", "14:05:30", 4, k9Mar2003},
        {"12/25/03", "09:30:00", 2, 1072341000},
        {"01Jan69", nullptr, 0, 3124220400u},        // 69 is 2069, midnight without a time
        {"02Jan70", nullptr, 0, 82800},              // 70 is 1970
        {"02Jan1970", nullptr, 1, 82800},
        {"15Jul2003", "12:00:00", 0, 1058263200},    // summer time decided by the system
        {"09Xyz2003", "00:00:00", 0, 1042066800},    // no month name: January
        {"xxMar2003", "14:05:30", 0, 0},             // no day: not a date
        {"01Jan1960", nullptr, 0, 2840137200u},      // years wrap as their last two digits
        {"09Mar2003", "14:05:30", 7, 0},             // no such selector
    };
    // A date or selector that is not understood gives 0 rather than an error code, so 0 is the
    // expected value of each rejected row.
    for (const Case& c : cases) EXPECT_EQ(TX_DateToSecs(c.date, c.time, c.selector), c.secs) << c.date << " " << c.selector;
    // Null texts also give 0.
    EXPECT_EQ(TX_DateToSecs(nullptr, nullptr, 0), 0u);
}

TEST_F(TimeExportsTest, DateWithoutYearTakesTheLatestPastYear) {
    // Selector 5 reads a date with no year; the chosen year is found by reading the result back in
    // local time.
    const uint32_t secs = TX_DateToSecs("09Mar", "10:00:00", 5);
    std::time_t t = secs, now = std::time(nullptr);
    std::tm tm{}, today{};
    localtime_r(&t, &tm);
    localtime_r(&now, &today);
    EXPECT_EQ(tm.tm_mday, 9);
    EXPECT_EQ(tm.tm_mon, 2);
    // Expects last year while the current month is January or February, otherwise the current
    // year.
    EXPECT_EQ(tm.tm_year, today.tm_mon < 2 ? today.tm_year - 1 : today.tm_year);
}

TEST_F(TimeExportsTest, SecondsToDateBySelector) {
    struct Case {
        int32_t secs;
        uint16_t selector;
        const char* date;
        const char* time;
    } cases[] = {
        {k9Mar2003, 0, "09Mar2003", "14:05:30"},
        {k9Mar2003, 1, "09Mar 03", "14:05:30"},
        {k9Mar2003, 2, "03/09/03", "14:05:30"},
        {k9Mar2003, 3, "09/03/03", "14:05:30"},
        {k9Mar2003, 4, "03-09-2003", "14:05:30"},
        {k9Mar2003, 5, "2003-03-09", "14:05:30"},
        {k9Mar2003, 6, "Sun, 03/09/2003", "14:05:30"},
        {k9Mar2003, 9, "2003-03-09", "14:05:30"},   // unknown selector: form 5
        {1058263200, 0, "15Jul2003", "11:00:00"},    // summer time is shown as standard time
        {-5, 5, "1970-01-01", "01:00:00"},           // negative: the start of 1970
    };
    for (const Case& c : cases) {
        // 18 bytes leave room for the longest expected form, "Sun, 03/09/2003", with its
        // terminator; 9 bytes hold hh:mm:ss.
        char date[18], time[9];
        TX_SecsToDate(&c.secs, date, time, c.selector);
        EXPECT_STREQ(date, c.date) << c.selector;
        EXPECT_STREQ(time, c.time) << c.selector;
    }
}

TEST_F(TimeExportsTest, RoundTripOfTheHeaderForm) {
    // Form 0 read and written back must give the same texts at the last second of 1999; the cast
    // gives the signed type that TX_SecsToDate reads through its pointer.
    const int32_t secs = static_cast<int32_t>(TX_DateToSecs("31Dec1999", "23:59:59", 0));
    char date[18], time[9];
    TX_SecsToDate(&secs, date, time, 0);
    EXPECT_STREQ(date, "31Dec1999");
    EXPECT_STREQ(time, "23:59:59");
}

}  // namespace
