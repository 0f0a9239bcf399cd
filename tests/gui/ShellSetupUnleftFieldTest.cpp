// A number field the user typed into and did not leave gives, to whatever
// takes its value (Save Setup to File, Save Setup to J57, Connect), what
// leaving it with Tab gives: an emptied field its least value, a year the
// current year, a value off the field's step or power rule its correction.
// And a field the page greys by a choice of its own is never refused: the
// click that greys a refused text tells it at most once, nothing after it
// refuses, and the setup keeps its stored value. A field the user never
// typed in is taken as it shows, however it is taken.
#include <algorithm>
#include <ctime>
#include <functional>
#include <iterator>

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

#include "CSdiView.h"
#include "CharClassEdit.h"
#include "CommandIds.h"
#include "FFTSetup.h"
#include "MeasurementSetupFields.h"
#include "PropSheetSetup.h"
#include "RTASetup.h"
#include "SetupBlockBuilder.h"
#include "SetupListCtrl.h"
#include "SetupNameDialog.h"
#include "SetupPage.h"
#include "SetupTypes.h"
#include "ShellSetupFieldSupport.h"
#include "TALSetup.h"

namespace {

using namespace fieldtest;
namespace F = MeasurementSetupFields;

constexpr size_t kThItems = 183;      // LAFTM5 is 0x04
constexpr size_t kTimeHistoryFlags = F::kStoreFlags;  // enabled is 0x08

std::string CurrentYear()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return std::to_string(local.tm_year + 1900);
}

// The setups of the cases besides Fft, TimerBlock and Tal: a time history
// of 10 periods of 10 seconds with LAFTM5, or of the given unit without it;
// pass-by exceedances.
std::unique_ptr<SetupRec> LogTimer() { return FileSetup(SetupType::kLog, TimerBlock(2)); }
std::unique_ptr<SetupRec> SsaTimer() { return FileSetup(SetupType::kSsa, TimerBlock(0)); }
SetupBlockBuilder ThBlock(int mode, bool laftm5, int unit)
{
    return Block(mode)
        .Bit(kTimeHistoryFlags, 3)
        .Bit(kThItems, 2, laftm5)
        .Byte(F::kTimeHistoryPeriod, 10)
        .Byte(F::kTimeHistoryPeriodUnit, unit);
}
std::function<std::unique_ptr<SetupRec>()> Th(int type, bool laftm5, int unit)
{
    const int mode = type == SetupType::kLog ? 2 : type == SetupType::kSsa ? 0 : 7;
    return [=] { return FileSetup(type, ThBlock(mode, laftm5, unit)); };
}
std::unique_ptr<SetupRec> PassBy()
{
    return FileSetup(SetupType::kLog, Block(2).Bit(F::kExceedanceFlags, 4).Byte(F::kExceedanceThPeriod, 32));
}
std::unique_ptr<SetupRec> LogEvents()
{
    return FileSetup(SetupType::kLog, Block(2).Byte(F::kMinimumDuration, 6));
}
std::unique_ptr<SetupRec> Ism() { return FileSetup(SetupType::kIsm, Block(1).Byte(F::kThreshold, 80)); }
// A linear detector time of 0.5 s.
std::unique_ptr<SetupRec> Rta()
{
    return FileSetup(SetupType::kRta, SetupBlockBuilder(216).Version(5).Name("UNLEFT").Mode(4).Byte(75, 128));
}

// A field emptied (keys "") or typed into; left with Tab it shows `left`.
struct Unleft {
    const char* what;
    std::function<std::unique_ptr<SetupRec>()> setup;
    Id page;
    const char* field;
    const char* keys;
    std::function<std::string()> left;
};

std::function<std::string()> Shows(const char* text)
{
    return [text] { return std::string(text); };
}

const Unleft kCorrected[] = {
    {"FFT Count Averaging emptied", Fft, Id::Fft, "averageCount", "", Shows("1")},
    {"LOG Run Year emptied", LogTimer, Id::LogTimer, "runYear", "", CurrentYear},
    {"LOG Stop Year emptied", LogTimer, Id::LogTimer, "stopYear", "", CurrentYear},
    {"LOG Run Year \"19\"", LogTimer, Id::LogTimer, "runYear", "19", CurrentYear},
    {"LOG Run Month emptied", LogTimer, Id::LogTimer, "runMonth", "", CurrentMonth},
    {"LOG Run Day emptied", LogTimer, Id::LogTimer, "runDay", "", Shows("01")},
    {"LOG Stop Day emptied", LogTimer, Id::LogTimer, "stopDay", "", Shows("01")},
    {"SSA Run Year emptied", SsaTimer, Id::SsaTimer, "runYear", "", CurrentYear},
    {"SSA Stop Year emptied", SsaTimer, Id::SsaTimer, "stopYear", "", CurrentYear},
    {"SSA Run Day emptied", SsaTimer, Id::SsaTimer, "runDay", "", Shows("01")},
    {"SSA Stop Day emptied", SsaTimer, Id::SsaTimer, "stopDay", "", Shows("01")},
    {"LOG Time History Period with LAFTM5 emptied", Th(SetupType::kLog, true, 2), Id::Th, "period", "", Shows("1")},
    {"SSA Time History Period with LAFTM5 emptied", Th(SetupType::kSsa, true, 2), Id::SsaTh, "period", "",
     Shows("1")},
    {"TAL Time History Period with LAFTM5 emptied", Th(SetupType::kTal, true, 2), Id::TalTh, "period", "",
     Shows("1")},
    {"LOG Time History Period with LAFTM5 of seconds \"3\"", Th(SetupType::kLog, true, 1), Id::Th, "period", "3",
     Shows("5")},
    {"SSA Time History Period of 1/32 seconds \"3\"", Th(SetupType::kSsa, false, 0), Id::SsaTh, "period", "3",
     Shows("4")},
    {"PassBy Exceedance Time History Period \"3\"", PassBy, Id::Events, "thPeriod", "3", Shows("2")},
};

// The keys, then Tab or not, then Save Setup to File: the file and the
// field's text.
std::pair<std::string, std::string> SavedAfter(const Unleft& c, bool tab)
{
    Shell s;
    EXPECT_TRUE(s.dir.isValid());
    s.Start(c.setup);
    QPointer<QLineEdit> field = s.FieldOn(c.page, c.field);
    if (!field)
        return {};
    Keys(field, c.keys, tab);
    const std::string shown = field->text().toStdString();
    std::string file = s.SaveToFile();
    EXPECT_TRUE(s.f.prompter.Boxes().empty()) << s.f.prompter.LastText();
    return {file, shown};
}

}  // namespace

TEST(ShellSetupUnleftFieldTest, AFieldNotLeftIsSavedToFileAsLeavingItCorrectsIt)
{
    for (const Unleft& c : kCorrected) {
        SCOPED_TRACE(c.what);
        const auto [leftFile, leftShown] = SavedAfter(c, true);
        ASSERT_EQ(leftShown, c.left());
        ASSERT_FALSE(leftFile.empty());
        const auto [unleftFile, unleftShown] = SavedAfter(c, false);
        EXPECT_TRUE(SameBytes(unleftFile, leftFile));
    }
}

// Count Averaging emptied and not left: Save Setup to J57 stores 1 in the
// instrument, and Connect leaves 1 in the setup.
TEST(ShellSetupUnleftFieldTest, AnEmptiedCountNotLeftIsOneInTheInstrumentAndAfterConnect)
{
    {
        SCOPED_TRACE("Save Setup to J57");
        Shell s;
        s.Start(Fft, true);
        QLineEdit* field = s.FieldOn(Id::Fft, "averageCount");
        ASSERT_NE(field, nullptr);
        Keys(field, "", false);
        const std::string block = s.SaveToJ57("UNLEFT", "FFT");
        ASSERT_GT(block.size(), kAverageCount + 1);
        EXPECT_EQ(static_cast<uint8_t>(block[kAverageCount]), 0);
        EXPECT_EQ(static_cast<uint8_t>(block[kAverageCount + 1]), 1);
        EXPECT_TRUE(s.f.prompter.Boxes().empty()) << s.f.prompter.LastText();
    }
    {
        SCOPED_TRACE("Connect");
        Shell s;
        SetupRec* setup = s.Start(Fft);
        QLineEdit* field = s.FieldOn(Id::Fft, "averageCount");
        ASSERT_NE(field, nullptr);
        Keys(field, "", false);
        s.ClickConnectIn(cmd::Connect);
        EXPECT_EQ(setup->GetFFTSetup()->GetAverageCount(), 1);
        EXPECT_TRUE(s.f.prompter.Boxes().empty()) << s.f.prompter.LastText();
    }
}

// The System setup's Auto Off Time emptied and not left: Save Setup to J57
// sends what Tab would have made of it.
TEST(ShellSetupUnleftFieldTest, AnEmptiedAutoOffTimeNotLeftIsSentAsLeavingItGives)
{
    for (const bool tab : {true, false}) {
        SCOPED_TRACE(tab ? "left with Tab" : "not left");
        Shell s;
        EXPECT_EQ(s.EmptyAndSendSystem("powerOffTime", tab, kAutoOffTime), 1);
    }
}

// A valid count not left is saved as typed, an emptied count left with Tab
// as 1, and a field whose range starts at 0, emptied and not left, as 0,
// without a word.
TEST(ShellSetupUnleftFieldTest, ValidTextsAndEmptiedFieldsFromZeroAreSavedAsTheyRead)
{
    const struct {
        const char* what;
        std::function<std::unique_ptr<SetupRec>()> setup;
        Id page;
        const char* field;
        const char* keys;
        bool tab;
        size_t offset;
        int stored;
    } cases[] = {
        {"Count Averaging \"5\" not left", Fft, Id::Fft, "averageCount", "5", false, kAverageCount + 1, 5},
        {"Count Averaging emptied and left", Fft, Id::Fft, "averageCount", "", true, kAverageCount + 1, 1},
        {"ISM Threshold emptied", Ism, Id::Ism, "threshold", "", false, F::kThreshold, 0},
        {"LOG Minimum Duration emptied", LogEvents, Id::Events, "minimumDuration", "", false, F::kMinimumDuration, 0},
        {"LOG Time History Period without LAFTM5 emptied", Th(SetupType::kLog, false, 2), Id::Th, "period", "", false,
         F::kTimeHistoryPeriod, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Shell s;
        ASSERT_TRUE(s.dir.isValid());
        s.Start(c.setup);
        QLineEdit* field = s.FieldOn(c.page, c.field);
        ASSERT_NE(field, nullptr);
        Keys(field, c.keys, c.tab);
        const std::string file = s.SaveToFile();
        // The block follows the key, its end marker and the CRC.
        const size_t block = file.find('\x1A') + 3;
        ASSERT_GT(file.size(), block + c.offset);
        EXPECT_EQ(static_cast<uint8_t>(file[block + c.offset]), c.stored);
        EXPECT_TRUE(s.f.prompter.Boxes().empty()) << s.f.prompter.LastText();
    }
    {
        SCOPED_TRACE("System Backlight Time emptied");
        Shell s;
        EXPECT_EQ(s.EmptyAndSendSystem("backlightTime", false, kBacklightTime), 0);
    }
}

// A field the page greys while it holds a refused text: the click that
// greys it tells the refusal at most once, and nothing after it refuses.
namespace {

struct Greyed {
    const char* what;
    std::function<std::unique_ptr<SetupRec>()> setup;
    Id page;
    const char* field;
    const char* message;
    // The user's choice that greys the field.
    std::function<void(Shell&, SetupPage*)> grey;
    // The field's value as the setup holds it.
    std::function<float(SetupRec&)> stored;
};

const Greyed kGreyed[] = {
    {"TAL Ln 1, Enable Ln off", Tal, Id::TalLn, "ln1", "Please enter a Ln 1 between 0 and 100.",
     [](Shell&, SetupPage* page) {
         auto* box = page->findChild<QCheckBox*>("enableLn");
         ASSERT_NE(box, nullptr);
         // On the box itself, as a person clicks it.
         QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
         ASSERT_FALSE(box->isChecked());
     },
     [](SetupRec& r) { return r.GetTALSetup()->GetLn(1); }},
    {"RTA Lin Detector Time, the Exponential detector", Rta, Id::Rta, "linDetectorTime",
     "Please enter a Lin Detector Time between 0.0025 and 99.9999 in steps of 0.0025.",
     [](Shell&, SetupPage* page) {
         auto* detector = page->findChild<QComboBox*>("detector");
         ASSERT_NE(detector, nullptr);
         shelltest::ClickListEntry(detector, 1);
     },
     [](SetupRec& r) { return r.GetRTASetup()->GetLinDetectorTime(); }},
};

struct GreyWay {
    const char* what;
    bool connectedFirst;
    // The command rebuilds the setup list and selects its first row.
    bool rebuildsList;
    std::function<void(Shell&, SetupRec* setup)> step;
};

const GreyWay kGreyWays[] = {
    {"another tab", false, false,
     [](Shell& s, SetupRec*) {
         const int other = s.Sheet().currentIndex() == 0 ? 1 : 0;
         s.ClickTab(static_cast<SetupPage*>(s.Sheet().widget(other)));
         EXPECT_EQ(s.Sheet().currentIndex(), other);
     }},
    {"another setup and back", false, false,
     [](Shell& s, SetupRec* setup) {
         s.ClickRow(s.RowOf(s.other));
         EXPECT_EQ(s.Sheet().ShownSetup(), s.other);
         s.ClickRow(s.RowOf(setup));
     }},
    {"Get Setups", true, true, [](Shell& s, SetupRec*) { shelltest::ClickToolbarButton(s.f.Frame(), cmd::GetSetups); }},
    {"Connect", false, true, [](Shell& s, SetupRec*) { s.ClickConnectIn(cmd::Connect); }},
    {"Save Setup to File", false, false, [](Shell& s, SetupRec*) { EXPECT_FALSE(s.SaveToFile().empty()); }},
    {"Save Setup to J57", true, false,
     [](Shell& s, SetupRec* setup) {
         const std::string extension = setup->GetType() == SetupType::kTal ? "TAL" : "RTA";
         EXPECT_FALSE(s.SaveToJ57("STORED", extension).empty());
     }},
};

// The field greyed by the page's choice, with nothing typed (the control)
// or holding a refused text; then the way. The saved file.
std::string GreyedThen(const Greyed& c, const GreyWay& way, bool refused)
{
    Shell s;
    EXPECT_TRUE(s.dir.isValid());
    SetupRec* setup = s.Start(c.setup, way.connectedFirst);
    const float stored = c.stored(*setup);
    QPointer<QLineEdit> field = s.FieldOn(c.page, c.field);
    if (!field)
        return {};
    SetupPage* page = s.Sheet().GetPage(c.page);
    const QString loaded = field->text();
    if (refused) {
        // "12.5" left, then its point deleted: "125".
        TypeOverHundred(field, true);
        s.f.prompter.Expect(c.message, platform::IDOK).AllowUnused();
    }
    c.grey(s, page);
    EXPECT_TRUE(field);
    if (!field)
        return {};
    EXPECT_FALSE(field->isEnabled());
    // The greyed field shows what the setup holds.
    EXPECT_EQ(field->text(), loaded);
    EXPECT_LE(s.f.prompter.Boxes().size(), 1u) << s.f.prompter.LastText();
    const size_t told = s.f.prompter.Boxes().size();

    way.step(s, setup);
    EXPECT_EQ(s.f.prompter.Boxes().size(), told) << s.f.prompter.LastText();
    if (!way.rebuildsList) {
        EXPECT_EQ(s.Sheet().ShownSetup(), setup);
    }
    if (s.Sheet().ShownSetup() != setup)
        s.ClickRow(s.RowOf(setup));
    EXPECT_EQ(s.Sheet().ShownSetup(), setup);
    const std::string file = s.SaveToFile();
    EXPECT_EQ(s.f.prompter.Boxes().size(), told) << s.f.prompter.LastText();
    EXPECT_FLOAT_EQ(c.stored(*setup), stored);
    return file;
}

}  // namespace

TEST(ShellSetupUnleftFieldTest, AFieldThePageGreysIsNeverRefused)
{
    for (const Greyed& c : kGreyed)
        for (const GreyWay& way : kGreyWays) {
            SCOPED_TRACE(std::string(c.what) + ", " + way.what);
            const std::string greyed = GreyedThen(c, way, false);
            const std::string refused = GreyedThen(c, way, true);
            ASSERT_FALSE(greyed.empty());
            EXPECT_TRUE(SameBytes(refused, greyed));
        }
}

// A valid text greyed is kept as its page keeps it: the ZU-Reru's Ln 1
// "12.5", then Enable Ln off, is stored without a word.
TEST(ShellSetupUnleftFieldTest, AValidTextThePageGreysIsStillStored)
{
    Shell s;
    ASSERT_TRUE(s.dir.isValid());
    SetupRec* setup = s.Start(Tal);
    QLineEdit* field = s.FieldOn(Id::TalLn, "ln1");
    ASSERT_NE(field, nullptr);
    Keys(field, "12.5", false);
    kGreyed[0].grey(s, s.Sheet().GetPage(Id::TalLn));
    EXPECT_FALSE(s.SaveToFile().empty());
    EXPECT_FLOAT_EQ(setup->GetTALSetup()->GetLn(1), 12.5f);
    EXPECT_TRUE(s.f.prompter.Boxes().empty()) << s.f.prompter.LastText();
}

// The System setup's Date/Time page: with "Use computer Date / Time to set
// J57 Date / Time" ticked its six fields are greyed and empty, and nothing
// the user does that takes the page's values fills any of them in. What the
// user typed is still corrected as leaving corrects it.
namespace {

const char* const kDateTimeFields[] = {"year", "month", "day", "hour", "minute", "second"};

// The Date/Time tab clicked; what its six fields show, "|" between them.
std::string DateTimeShown(Shell& s)
{
    std::string shown;
    for (const char* name : kDateTimeFields) {
        QLineEdit* field = s.FieldOn(Id::SysTime, name);
        shown += (field ? field->text().toStdString() : std::string("(none)")) + "|";
    }
    return shown;
}

struct DateTimeWay {
    const char* what;
    // What the way tells the user of its own, or nothing.
    const char* told;
    std::function<void(Shell&)> step;
};

const DateTimeWay kDateTimeWays[] = {
    {"another tab and back", nullptr,
     [](Shell& s) {
         s.ClickTab(s.Sheet().GetPage(Id::SysPower));
         EXPECT_EQ(s.Sheet().currentWidget(), s.Sheet().GetPage(Id::SysPower));
     }},
    {"another setup and back", nullptr,
     [](Shell& s) {
         s.ClickRow(s.RowOf(s.other));
         EXPECT_EQ(s.Sheet().ShownSetup(), s.other);
         s.ClickRow(s.SystemRow());
     }},
    {"the Download view and back", "measurement files.",
     [](Shell& s) {
         s.f.prompter.Expect("measurement files.", platform::IDOK);
         shelltest::ClickToolbarButton(s.f.Frame(), cmd::DownloadView);
         shelltest::ClickToolbarButton(s.f.Frame(), cmd::SetupView);
     }},
    {"Save Setup to J57", "System setup uploaded successfully",
     [](Shell& s) {
         s.f.prompter.Expect("System setup uploaded successfully", platform::IDOK);
         s.f.Frame().UpdateCommandUI();
         shelltest::ClickToolbarButton(s.f.Frame(), cmd::SaveSetupToJ57);
     }},
    {"Set", nullptr, [](Shell& s) { ClickSet(s); }},
    {"Get Setups", nullptr, [](Shell& s) { shelltest::ClickToolbarButton(s.f.Frame(), cmd::GetSetups); }},
    {"Connect", nullptr, [](Shell& s) { s.ClickConnectIn(cmd::Connect); }},
};

}  // namespace

TEST(ShellSetupUnleftFieldTest, DateTimeFieldsNobodyTypedInStayEmptyWhateverTakesThePage)
{
    for (const DateTimeWay& way : kDateTimeWays) {
        SCOPED_TRACE(way.what);
        Shell s;
        s.StartOnSystem();
        s.other = s.Add(Fft());
        s.f.Doc().RebuildSetupView();
        s.ClickRow(s.SystemRow());
        ASSERT_EQ(s.Sheet().GetCurrentType(), SetupType::kSystem);
        ASSERT_EQ(DateTimeShown(s), "||||||");
        auto* computerTime = s.Sheet().GetPage(Id::SysTime)->findChild<QRadioButton*>("computerTime");
        ASSERT_NE(computerTime, nullptr);
        ASSERT_TRUE(computerTime->isChecked());

        way.step(s);
        if (s.Sheet().GetCurrentType() != SetupType::kSystem)
            s.ClickRow(s.SystemRow());
        ASSERT_EQ(s.Sheet().GetCurrentType(), SetupType::kSystem);
        EXPECT_EQ(DateTimeShown(s), "||||||");
        for (const char* name : kDateTimeFields) {
            QLineEdit* field = s.FieldOn(Id::SysTime, name);
            ASSERT_NE(field, nullptr);
            EXPECT_FALSE(field->isEnabled()) << name;
        }
        ASSERT_EQ(s.f.prompter.Boxes().size(), way.told ? 1u : 0u) << s.f.prompter.LastText();
        if (way.told) {
            EXPECT_NE(s.f.prompter.LastText().find(way.told), std::string::npos) << s.f.prompter.LastText();
        }
    }
}

// "Enter Date / Time manually" fills the fields from the computer's clock;
// a month the user emptied is the current month, whether Set takes it
// before the field is left or the computer-time choice greys it.
TEST(ShellSetupUnleftFieldTest, DateTimeFieldsTheUserTypedInAreCorrectedAsLeavingGives)
{
    const QDate today = QDate::currentDate();
    const std::string otherMonth = MonthName(today.month() + 6);
    {
        SCOPED_TRACE("Enter Date / Time manually");
        Shell s;
        s.StartOnSystem();
        s.ClickTab(s.Sheet().GetPage(Id::SysTime));
        auto* manual = s.Sheet().GetPage(Id::SysTime)->findChild<QRadioButton*>("manualTime");
        ASSERT_NE(manual, nullptr);
        const QDateTime before = QDateTime::currentDateTime();
        QTest::mouseClick(manual, Qt::LeftButton, {}, QPoint(6, manual->height() / 2));
        const QDateTime after = QDateTime::currentDateTime();
        ASSERT_TRUE(manual->isChecked());
        const std::string shown = DateTimeShown(s);
        const QStringList parts = QString::fromStdString(shown).split('|');
        ASSERT_EQ(parts.size(), 7) << shown;
        const int month = static_cast<int>(std::find(std::begin(kMonthNames), std::end(kMonthNames), parts[1]) -
                                           std::begin(kMonthNames)) + 1;
        const QDateTime filled(QDate(parts[0].toInt(), month, parts[2].toInt()),
                               QTime(parts[3].toInt(), parts[4].toInt(), parts[5].toInt()));
        ASSERT_TRUE(filled.isValid()) << shown;
        EXPECT_GE(filled, before.addMSecs(-before.time().msec())) << shown;
        EXPECT_LE(filled, after) << shown;
        for (int i = 3; i < 6; ++i)
            EXPECT_EQ(parts[i].size(), 2) << shown;
    }
    for (const bool set : {true, false}) {
        SCOPED_TRACE(set ? "emptied, not left, then Set" : "emptied, then greyed by the computer-time choice");
        Shell s;
        s.StartOnSystem();
        QLineEdit* month = s.FieldOn(Id::SysTime, "month");
        ASSERT_NE(month, nullptr);
        SetupPage* page = s.Sheet().GetPage(Id::SysTime);
        auto* manual = page->findChild<QRadioButton*>("manualTime");
        auto* computerTime = page->findChild<QRadioButton*>("computerTime");
        ASSERT_TRUE(manual && computerTime);
        QTest::mouseClick(manual, Qt::LeftButton, {}, QPoint(6, manual->height() / 2));
        ASSERT_TRUE(month->isEnabled());
        // Another month first, so that a month taken uncorrected shows.
        Keys(month, otherMonth.c_str(), true);
        ASSERT_EQ(month->text().toStdString(), otherMonth);
        Keys(month, "", false);
        ASSERT_EQ(month->text(), "");
        if (set) {
            ClickSet(s);
            ASSERT_GE(s.j57.date.size(), 2u);
            EXPECT_EQ(std::stoi(s.j57.date.substr(0, 2)), today.month()) << s.j57.date;
        } else {
            QTest::mouseClick(computerTime, Qt::LeftButton, {}, QPoint(6, computerTime->height() / 2));
            ASSERT_TRUE(computerTime->isChecked());
            EXPECT_FALSE(month->isEnabled());
        }
        EXPECT_EQ(month->text().toStdString(), CurrentMonth());
        EXPECT_TRUE(s.f.prompter.Boxes().empty()) << s.f.prompter.LastText();
    }
}
