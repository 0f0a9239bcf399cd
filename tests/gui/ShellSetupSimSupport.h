#pragma once
// What the setup command tests against the simulated J57 share: the
// program on a fast clock with the simulator bound to COM1.
#include <fstream>
#include <functional>
#include <iterator>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <QFile>

#include "CSdiView.h"
#include "GFTiming.h"
#include "J57Instrument.h"
#include "J57Setups.h"
#include "J57Sim.h"
#include "J57Xmodem.h"
#include "SetupListCtrl.h"
#include "ShellTestSupport.h"

namespace shelltest {

// The "&F101" description of a stored file: name, type, title, the four
// times (the start as given) and the size at their columns.
inline std::string StoredFileInfo(const std::string& name, const std::string& type,
                                  const std::string& start = "05Jan2003 12:30:00", const std::string& size = "300",
                                  const std::string& title = "Site")
{
    auto slot = [](const std::string& text, size_t width) { return (text + std::string(width, ' ')).substr(0, width); };
    return slot(name, 10) + slot(type, 5) + slot(title, 32) + slot("05Jan2003 12:30:00", 20) +
           slot("05Jan2003 12:40:00", 20) + slot(start, 20) + slot("05Jan2003 12:40:00", 20) + slot(size, 8);
}

// A setup of the instrument's directory: its "NAME.EXT", its block padded to
// the 513 bytes of a transfer, and its protect, lock and active flags.
inline sim::SimSetup SimEntry(const std::string& name, const std::vector<uint8_t>& block, char p = ' ',
                              char r = ' ', char a = ' ')
{
    sim::SimSetup s;
    s.name = name;
    s.protect = p;
    s.lock = r;
    s.active = a;
    s.block = std::string(block.begin(), block.end());
    s.block.resize(513, '\0');
    return s;
}

// What the XMODEM sender delivers: the payload padded with 0x1A to whole
// 128-byte blocks.
inline std::string Padded(std::string payload)
{
    payload.append((128 - payload.size() % 128) % 128, '\x1a');
    return payload;
}

// The XMODEM sender of a download test; a base before SimShell, so that it
// outlives the simulator's thread that runs its sessions.
struct SenderHolder {
    sim::XmodemSender sender;
};

class SimShell {
public:
    SimShell() : scale(kSimPauseScale, kSimAnswerScale) { sim.Bind(f.profile, 1); }

    // A command that begins with prefix reached the instrument.
    bool Sent(const std::string& prefix) const
    {
        for (const std::string& c : sim.Commands())
            if (c.rfind(prefix, 0) == 0)
                return true;
        return false;
    }

    // The J57 names as its active setup, and runs the application of,
    // whichever directory entry carries the active flag: so Make Current and
    // a change at the instrument's keys both show in its answers.
    void ActiveSetupFollowsDirectory()
    {
        auto answer = [this](bool application) {
            return [this, application](const std::string&) -> std::optional<std::string> {
                std::lock_guard lock(sim.Mutex());
                for (const sim::SimSetup& s : setups.setups)
                    if (s.active == 'A') {
                        const size_t dot = s.name.find('.');
                        return application ? s.name.substr(dot + 1) : s.name.substr(0, dot);
                    }
                return std::string();
            };
        };
        sim.On("Q204", answer(false));
        sim.On("R180", answer(true));
    }

    // Makes name the active setup as the instrument's keys would.
    void MakeActiveAtInstrument(const std::string& name)
    {
        std::lock_guard lock(sim.Mutex());
        for (sim::SimSetup& s : setups.setups)
            s.active = s.name == name ? 'A' : ' ';
    }

    // The Setup view's parts.
    CSdiView& View() { return *f.Doc().GetSdiView(); }
    SetupListCtrl& List() { return *View().GetSetupList(); }
    PropSheetSetup& Sheet() { return *View().GetSheet(); }
    int RowOf(const SetupRec* record) { return View().IndexOfSetup(record); }

    // A click on the setup list's row.
    void ClickRow(int row)
    {
        QTreeWidgetItem* item = List().topLevelItem(row);
        ASSERT_NE(item, nullptr);
        QTest::mouseClick(List().viewport(), Qt::LeftButton, {}, List().visualItemRect(item).center());
    }
    // The command's toolbar button, then Connect in the dialog it opens.
    void ClickConnectIn(int command)
    {
        DriveNextDialog([this, command] { ClickToolbarButton(f.Frame(), command); },
                        [](QDialog* dialog) { dialog->findChild<QPushButton*>("connectButton")->click(); });
    }

    // Save Setup to File of the selected setup, clicked on the toolbar (or
    // given as `give` gives it: by a menu entry), the file dialog answered
    // with path (a file there is removed first); the file's bytes.
    std::string SaveSetupToFile(const std::string& path, const std::function<void()>& give = {})
    {
        QFile::remove(QString::fromStdString(path));
        f.prompter.ExpectFile(path);
        f.Frame().UpdateCommandUI();  // as the idle update does
        if (give)
            give();
        else
            ClickToolbarButton(f.Frame(), cmd::SaveSetupToFile);
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // How many message boxes said text.
    int BoxesSaying(const std::string& text) const
    {
        int count = 0;
        for (const auto& box : f.prompter.Boxes())
            count += box.text == text;
        return count;
    }

    ShellFixture f;
    comm::ScopedTimeScale scale;
    sim::J57Sim sim;
    sim::J57Instrument j57{sim};
    sim::J57Setups setups{sim};
};

}  // namespace shelltest
