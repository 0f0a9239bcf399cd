#pragma once
// What the tests of fields the user typed into share: the main window
// against the simulated J57 with a setup of the test's in the list, the
// setups they show, the keys into a field and the ways that take it.
#include <ctime>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

#include "CharClassEdit.h"
#include "CommandIds.h"
#include "MeasurementSetupFields.h"
#include "PropSheetSetup.h"
#include "SetupBlockBuilder.h"
#include "SetupNameDialog.h"
#include "SetupPage.h"
#include "SetupTypes.h"
#include "ShellSetupSimSupport.h"

namespace fieldtest {

using testsupport::SetupBlockBuilder;
using Id = PropSheetSetup::PageId;

inline constexpr size_t kTimerMode = 56;
inline constexpr size_t kRunDate = 57;  // BCD day, month, year
inline constexpr size_t kStopDate = 60;
inline constexpr size_t kAverageCount = 76;  // FFT, 16 bits high byte first
// The system block's power fields.
inline constexpr size_t kPowerOffMode = 192;
inline constexpr size_t kAutoOffTime = 194;
inline constexpr size_t kBacklightTime = 196;

inline constexpr const char* kMonthNames[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                  "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// The name of month 1 to 12; past 12 the months go round.
inline std::string MonthName(int month)
{
    return kMonthNames[(month + 11) % 12];
}

inline std::string CurrentMonth()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return MonthName(local.tm_mon + 1);
}

// A file setup of the type, its block as built.
inline std::unique_ptr<SetupRec> FileSetup(int type, const SetupBlockBuilder& block)
{
    auto record = std::make_unique<SetupRec>();
    record->SetType(type);
    record->SetOrigin(SetupOrigin::kFile);
    const std::vector<uint8_t>& b = block.Bytes();
    switch (type) {
    case SetupType::kSsa: record->LoadSSASetup(b.data(), b.size()); break;
    case SetupType::kIsm: record->LoadISMSetup(b.data(), b.size()); break;
    case SetupType::kTal: record->LoadTALSetup(b.data(), b.size()); break;
    case SetupType::kFft: record->LoadFFTSetup(b.data(), b.size()); break;
    case SetupType::kRta: record->LoadRTASetup(b.data(), b.size()); break;
    default: record->LoadLOGSetup(b.data(), b.size()); break;
    }
    return record;
}

inline SetupBlockBuilder Block(int mode) { return SetupBlockBuilder(219).Version(5).Name("UNLEFT").Mode(mode); }

// A count of 30 averages; a block timer run from 15 Jun 2024 to 20 Jul 2024.
inline std::unique_ptr<SetupRec> Fft() { return FileSetup(SetupType::kFft, Block(5).Be16(kAverageCount, 30)); }
inline SetupBlockBuilder TimerBlock(int mode)
{
    return Block(mode)
        .Byte(kTimerMode, 1)
        .Byte(kRunDate, 0x15)
        .Byte(kRunDate + 1, 0x06)
        .Byte(kRunDate + 2, 0x24)
        .Byte(kStopDate, 0x20)
        .Byte(kStopDate + 1, 0x07)
        .Byte(kStopDate + 2, 0x24);
}

// A TAL setup with its Ln values on (both of the ZU-Reru's bits), Ln 1 at
// 1.67.
inline std::unique_ptr<SetupRec> Tal()
{
    namespace F = MeasurementSetupFields;
    return FileSetup(SetupType::kTal,
                     Block(7).Bit(F::kModeFlags, 6).Bit(F::kStoreFlags, 1).Fixed88(F::kLn1, 1, 171));
}

// Two files alike, or where they first differ.
inline ::testing::AssertionResult SameBytes(const std::string& a, const std::string& b)
{
    if (a == b)
        return ::testing::AssertionSuccess();
    size_t at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at])
        ++at;
    auto byte = [](const std::string& s, size_t i) {
        return i < s.size() ? std::to_string(static_cast<uint8_t>(s[i])) : std::string("none");
    };
    return ::testing::AssertionFailure() << "sizes " << a.size() << " and " << b.size() << ", first difference at "
                                         << at << ": " << byte(a, at) << " and " << byte(b, at);
}

// The instrument's system settings: auto off after 12 minutes, the
// backlight on for 30 seconds.
inline std::string SystemBlock()
{
    std::string system(226, '\0');
    system[0] = 5;
    system[2] = 0x02;
    system[kPowerOffMode] = 1;
    system[kAutoOffTime] = 12;
    system[kBacklightTime] = 30;
    return system;
}

// Keys into a field, which then keeps the focus (not left) or is left with
// Tab.
inline void Keys(QLineEdit* field, const char* keys, bool tab)
{
    QTest::mouseClick(field, Qt::LeftButton);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    if (*keys)
        QTest::keyClicks(field, keys);
    else
        QTest::keyClick(field, Qt::Key_Delete);
    if (tab)
        QTest::keyClick(field, Qt::Key_Tab);
    else
        ASSERT_TRUE(field->hasFocus());
}

// "125" in a field of 0 to 100, where no key can type it: "12.5" typed (and
// left with Tab, or not), then its point deleted. The field keeps the focus
// and the text, which its page refuses when the field is left.
inline void TypeOverHundred(QLineEdit* field, bool tab)
{
    Keys(field, "12.5", tab);
    QTest::mouseClick(field, Qt::LeftButton);
    QTest::keyClick(field, Qt::Key_Home);
    QTest::keyClick(field, Qt::Key_Right);
    QTest::keyClick(field, Qt::Key_Right);
    QTest::keyClick(field, Qt::Key_Delete);
    EXPECT_EQ(field->text(), "125");
}

class Shell : public shelltest::SimShell {
public:
    Shell()
    {
        setups.setups = {shelltest::SimEntry(
            "DEFAULT.RTA", SetupBlockBuilder(216).Version(5).Name("DEFAULT").Mode(4).Bytes(), 'P', ' ', 'A')};
        setups.system = SystemBlock();
        ActiveSetupFollowsDirectory();
    }

    // Starts the program with the setup (and another of the same type, for
    // the cases that go to another setup) in its list; the first is shown.
    SetupRec* Start(const std::function<std::unique_ptr<SetupRec>()>& make, bool connected = false)
    {
        EXPECT_TRUE(f.Start());
        if (connected) {
            EXPECT_EQ(f.Doc().ConnectInstrument(1, 9600), 0);
        }
        SetupRec* setup = Add(make());
        other = Add(make());
        f.Doc().RebuildSetupView();
        f.Frame().activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&f.Frame()));
        ClickRow(RowOf(setup));
        EXPECT_EQ(Sheet().ShownSetup(), setup);
        return setup;
    }
    SetupRec* Add(std::unique_ptr<SetupRec> record)
    {
        SetupRec* added = record.get();
        f.Doc().GetSetupList().AddTail(std::move(record));
        return added;
    }
    // Starts connected and shows the instrument's system setup.
    SetupRec* StartOnSystem()
    {
        EXPECT_TRUE(f.Start());
        EXPECT_EQ(f.Doc().ConnectInstrument(1, 9600), 0);
        f.Frame().activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&f.Frame()));
        ClickRow(SystemRow());
        EXPECT_EQ(Sheet().GetCurrentType(), SetupType::kSystem);
        return Sheet().ShownSetup();
    }
    // The row of the instrument's system setup, -1 when none is listed.
    int SystemRow()
    {
        for (int row = 0; row < List().GetCount(); ++row)
            if (List().GetSetupAt(row)->GetType() == SetupType::kSystem)
                return row;
        return -1;
    }

    void ClickTab(SetupPage* page)
    {
        QTabBar* bar = Sheet().tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(Sheet().indexOf(page)).center());
    }
    // The page's tab clicked; its field of that name.
    QLineEdit* FieldOn(Id id, const char* name)
    {
        SetupPage* page = Sheet().GetPage(id);
        EXPECT_NE(page, nullptr);
        if (!page)
            return nullptr;
        ClickTab(page);
        EXPECT_EQ(Sheet().currentWidget(), page);
        QLineEdit* field = page->findChild<QLineEdit*>(name);
        EXPECT_NE(field, nullptr) << name;
        return field;
    }

    // Start with the setup shown; its page's tab clicked, the field of that
    // name.
    QLineEdit* StartOn(const std::function<std::unique_ptr<SetupRec>()>& make, Id page, const char* name,
                       bool connected = false)
    {
        EXPECT_TRUE(dir.isValid());
        Start(make, connected);
        return FieldOn(page, name);
    }

    // Save Setup to File of the selected setup, by the toolbar button or as
    // `give` gives it; the file's bytes.
    std::string SaveToFile(const std::function<void()>& give = {})
    {
        return SaveSetupToFile(dir.path().toStdString() + "/saved.set", give);
    }
    // Save Setup to J57 of the selected setup under the name; the block the
    // instrument holds under it.
    std::string SaveToJ57(const std::string& name, const std::string& extension)
    {
        f.Frame().UpdateCommandUI();
        shelltest::DriveNextDialog<SetupNameDialog>(
            [this] { shelltest::ClickToolbarButton(f.Frame(), cmd::SaveSetupToJ57); },
            [&name](SetupNameDialog* dialog) {
                dialog->NameEdit()->setText(QString::fromStdString(name));
                QTest::mouseClick(dialog->findChild<QPushButton*>("okButton"), Qt::LeftButton);
            });
        const sim::SimSetup* stored = setups.Find(name + "." + extension);
        return stored ? stored->block : std::string();
    }

    // On the System setup's Power page, the field emptied (and left with
    // Tab, or not); then Save Setup to J57, which the instrument takes. The
    // byte the instrument then holds at offset.
    int EmptyAndSendSystem(const char* name, bool tab, size_t offset)
    {
        StartOnSystem();
        QLineEdit* field = FieldOn(Id::SysPower, name);
        if (!field)
            return -1;
        Keys(field, "", tab);
        f.prompter.Expect("System setup uploaded successfully", platform::IDOK);
        f.Frame().UpdateCommandUI();
        shelltest::ClickToolbarButton(f.Frame(), cmd::SaveSetupToJ57);
        EXPECT_EQ(f.prompter.Boxes().size(), 1u) << f.prompter.LastText();
        return static_cast<uint8_t>(setups.system[offset]);
    }

    QTemporaryDir dir;
    SetupRec* other = nullptr;
};

// The setup block of a setup file: after its key, its end marker and the
// CRC.
inline std::string FileBlock(const std::string& file)
{
    const size_t key = file.find('\x1A');
    return key == std::string::npos ? std::string() : file.substr(key + 3);
}

// Save Setup to File, by the toolbar button or as `give` gives it: the
// block's byte at offset; -1 when the block is shorter.
inline int SavedByte(Shell& s, size_t offset, const std::function<void()>& give = {})
{
    const std::string block = FileBlock(s.SaveToFile(give));
    EXPECT_GT(block.size(), offset);
    return block.size() > offset ? static_cast<uint8_t>(block[offset]) : -1;
}

inline void ClickSet(Shell& s)
{
    auto* set = s.Sheet().GetPage(Id::SysTime)->findChild<QPushButton*>("set");
    ASSERT_NE(set, nullptr);
    QTest::mouseClick(set, Qt::LeftButton);
}

}  // namespace fieldtest
