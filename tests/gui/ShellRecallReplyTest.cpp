// The recall before a stored file is downloaded, and the active row's name
// and title, against the simulated J57 holding an active measurement beside
// two stored files. A recall is carried out or it fails: a reply with a
// byte of line noise in it says neither, and the J57's next data may be its
// active measurement; nothing is then written or marked, and the user is
// told. A refusal of the name or title question is no name or title.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <vector>

#include <QLabel>

#include "ShellMeasViewSupport.h"

namespace {

namespace fs = std::filesystem;
using shelltest::ChooseType;
using shelltest::Rows;
using shelltest::Texts;

const std::string kWarning = "WARNING - OVERALL RESET Required";
const char kQuestion[] = "Active measurement found on the J57.";
const char kNoiseBytes[] = {'\xff', '\x01', '\xb5'};

std::string RecallFailure(const std::string& why)
{
    return "There was an error making the\nmeasurement active before downloading.\n\nThe J57 message was:\n" + why;
}

std::string Hex(char byte)
{
    static const char digits[] = "0123456789ABCDEF";
    const auto b = static_cast<unsigned char>(byte);
    return std::string("0x") + digits[b >> 4] + digits[b & 15];
}

class RecallReplyTest : public shelltest::ActiveRowShell {
protected:
    // The J57 as at the start, nothing recalled, and the list read again.
    void Restart()
    {
        {
            std::lock_guard lock(sim.Mutex());
            j57.files.resize(2);
            j57.keepsActive = false;
            j57.recalled = 0;
        }
        ListAgain();
    }
    // The row of the list that shows text; -1 when none does.
    int RowIndex(const std::string& text) const
    {
        const Texts rows = Rows(view);
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i] == text)
                return static_cast<int>(i);
        return -1;
    }
    std::string Written(const std::string& name) const
    {
        std::ifstream in(folder / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // The download file of a measurement as the page's texts and the J57's
    // data make it.
    static std::string FileOf(const std::string& payload) { return "@Main Street\r\n@\r\n@\r\n" + shelltest::Padded(payload); }
    bool Run2Marked() const
    {
        const int row = RowIndex("2. RUN2");
        return row >= 0 && view->GetList()->RecordAt(row)->IsDownloadComplete();
    }
};

// The warning with a noise byte inside it, near its start, middle and end:
// no question can follow from it, and what the J57 would send next is its
// active measurement. Whatever is answered if the question came, no file is
// written, the row is not marked and the failure is told.
TEST_F(RecallReplyTest, ANoiseByteInTheWarningIsAFailedRecall)
{
    for (char byte : kNoiseBytes)
        for (size_t at : {size_t{1}, kWarning.size() / 2, kWarning.size() - 1})
            for (platform::Answer answer : {platform::IDYES, platform::IDNO}) {
                SCOPED_TRACE(Hex(byte) + " at " + std::to_string(at) + (answer == platform::IDYES ? ", Yes" : ", No"));
                Restart();
                std::string reply = kWarning;
                reply.insert(at, 1, byte);
                sim.ReplaceReplyTo("&F102", 1, reply);
                f.prompter.MayCome(kQuestion, answer);
                f.prompter.Expect(RecallFailure("Checksum failure"), platform::IDOK);
                Download(2, "run2.slmdl");
                EXPECT_EQ(f.prompter.LastText(), RecallFailure("Checksum failure"));
                EXPECT_EQ(f.prompter.Pending(), 0u);
                EXPECT_EQ(FilesWritten(), 0u);
                EXPECT_FALSE(Run2Marked());
                EXPECT_EQ(page->findChild<QLabel*>("status")->text().toStdString(), "");
            }
}

// The answers after the question: stored or discarded with a noise byte in
// the reply, or asked again and still holding the active measurement (with
// and without noise). Read as done, the download would fetch whatever the
// J57 then holds under the file's name.
TEST_F(RecallReplyTest, AnAnswerToTheQuestionThatSaysNothingIsAFailedRecall)
{
    struct Case {
        std::string what;
        platform::Answer answer;
        std::string command;  // whose reply is replaced
        int occurrence;
        std::string reply;
        bool kept;  // the J57 keeps its active measurement
        std::string told;
    };
    std::vector<Case> cases;
    for (char byte : kNoiseBytes) {
        const std::string b(1, byte);
        std::string warning = kWarning;
        warning.insert(kWarning.size() / 2, 1, byte);
        cases.push_back({"stored, " + Hex(byte), platform::IDYES, "&F103", 1, b, false, "Checksum failure"});
        cases.push_back({"discarded, " + Hex(byte), platform::IDNO, "S1,1", 1, b, false, "Checksum failure"});
        cases.push_back({"kept, Yes, the warning again with " + Hex(byte), platform::IDYES, "&F102", 2, warning, true,
                         "Checksum failure"});
        cases.push_back({"kept, No, the warning again with " + Hex(byte), platform::IDNO, "&F102", 2, warning, true,
                         "Checksum failure"});
    }
    cases.push_back({"kept, Yes, the warning again", platform::IDYES, "", 0, "", true, kWarning});
    cases.push_back({"kept, No, the warning again", platform::IDNO, "", 0, "", true, kWarning});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        {
            std::lock_guard lock(sim.Mutex());
            j57.keepsActive = c.kept;
        }
        if (!c.command.empty())
            sim.ReplaceReplyTo(c.command, c.occurrence, c.reply);
        f.prompter.Expect(kQuestion, c.answer);
        f.prompter.Expect(RecallFailure(c.told), platform::IDOK);
        Download(2, "run2.slmdl");
        EXPECT_EQ(f.prompter.LastText(), RecallFailure(c.told));
        EXPECT_EQ(f.prompter.Pending(), 0u);
        EXPECT_EQ(FilesWritten(), 0u);
        EXPECT_FALSE(Run2Marked());
        // The list as the J57 now has it: the active measurement stored as
        // a file, discarded, or kept.
        const Texts now = c.kept                        ? Texts{"LOGSET", "1. RUN1", "2. RUN2"}
                          : c.answer == platform::IDYES ? Texts{"1. RUN1", "2. RUN2", "3. MEAS3"}
                                                        : Texts{"1. RUN1", "2. RUN2"};
        EXPECT_EQ(Rows(view), now);
    }
}

// The guards: a recall that goes well writes the file's own data, byte for
// byte, and marks its row, after Yes or No, with noise after the warning's
// check character (no part of the reply), and with no active measurement.
TEST_F(RecallReplyTest, ARecallCarriedOutDownloadsTheFileItself)
{
    struct Case {
        std::string what;
        bool active;
        platform::Answer answer;
        std::string afterCheck;  // noise after the warning's check character
    };
    std::vector<Case> cases = {{"Yes", true, platform::IDYES, ""},
                               {"No", true, platform::IDNO, ""},
                               {"no active measurement", false, platform::IDCANCEL, ""}};
    for (char byte : kNoiseBytes)
        cases.push_back({"Yes, " + Hex(byte) + " after the check", true, platform::IDYES, std::string(1, byte)});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        if (!c.active) {
            {
                std::lock_guard lock(sim.Mutex());
                j57.active = false;
            }
            ChooseType(view, "LOG");
            ChooseType(view, "ALL <binary>");
            ASSERT_EQ(Rows(view), (Texts{"1. RUN1", "2. RUN2"}));
        }
        if (!c.afterCheck.empty())
            sim.NoiseAfterCheckOfReplyTo("&F102", 1, c.afterCheck);
        const size_t boxes = f.prompter.Boxes().size();
        if (c.active)
            f.prompter.Expect(kQuestion, c.answer);
        Download(RowIndex("2. RUN2"), "run2.slmdl");
        EXPECT_EQ(f.prompter.Boxes().size(), boxes + (c.active ? 1 : 0));
        EXPECT_EQ(f.prompter.Pending(), 0u);
        EXPECT_TRUE(Written("run2.slmdl") == FileOf("run 2 data"));
        EXPECT_EQ(FilesWritten(), 1u);
        EXPECT_TRUE(Run2Marked());
        EXPECT_EQ(page->findChild<QLabel*>("status")->text().toStdString(), "Download Complete");
    }
}

// "Q204" (the name) or "Q5" (the title) refused or not answered, in the
// walk of a new type filter: the active row read before stays, or none is
// listed when there was none; the failure is told.
TEST_F(RecallReplyTest, ARefusedNameOrTitleListsNoRowInTheWalk)
{
    const struct {
        const char* what;
        const char* command;
        bool refused;
        const char* told;
    } cases[] = {
        {"name refused", "Q204", true, "Function not available"},
        {"title refused", "Q5", true, "Function not available"},
        {"name lost", "Q204", false, "No response from instrument"},
        {"title lost", "Q5", false, "No response from instrument"},
    };
    for (const auto& c : cases)
        for (bool listedBefore : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (listedBefore ? ", listed before" : ", none listed before"));
            Restart();
            {
                std::lock_guard lock(sim.Mutex());
                j57.active = listedBefore;
            }
            ChooseType(view, "LOG");
            ASSERT_EQ(Rows(view), listedBefore ? (Texts{"LOGSET", "1. RUN1"}) : Texts{"1. RUN1"});
            const MeasMgrJ46::Entry before = listedBefore ? view->GetList()->RecordAt(0) : nullptr;
            {
                std::lock_guard lock(sim.Mutex());
                j57.active = true;
            }
            if (c.refused)
                sim.RefuseCommand(c.command, 1, "Busy");
            else
                sim.SilenceReplyTo(c.command);
            const size_t boxes = f.prompter.Boxes().size();
            f.prompter.Expect(c.told, platform::IDOK);
            ChooseType(view, "ALL <binary>");
            EXPECT_EQ(f.prompter.Boxes().size(), boxes + 1);
            EXPECT_EQ(f.prompter.LastText(), c.told);
            if (listedBefore) {
                EXPECT_EQ(Rows(view), (Texts{"LOGSET", "1. RUN1", "2. RUN2"}));
                EXPECT_EQ(view->GetList()->RecordAt(0), before);
                EXPECT_EQ(before->GetName(), "LOGSET");
                EXPECT_EQ(before->GetTitle(), "J57 Sound Level Meter");
            } else {
                EXPECT_EQ(Rows(view), (Texts{"1. RUN1", "2. RUN2"}));
            }
            for (const MeasMgrJ46::Entry& entry : f.Doc().GetMeasurementList())
                EXPECT_EQ(entry->IsActive(), entry == before);
        }
}

// The same after the active row was downloaded: the row stays as it was,
// with its mark, and the page shows it, not the refusal.
TEST_F(RecallReplyTest, ARefusedNameOrTitleAfterADownloadKeepsTheRow)
{
    for (const char* command : {"Q204", "Q5"}) {
        SCOPED_TRACE(command);
        Restart();
        const MeasMgrJ46::Entry before = view->GetList()->RecordAt(0);
        sim.RefuseCommand(command, 1, "Busy");
        f.prompter.Expect("Function not available", platform::IDOK);
        Download(0, "active.slmdl");
        EXPECT_EQ(f.prompter.LastText(), "Function not available");
        EXPECT_TRUE(Written("active.slmdl") == FileOf(kActiveData));
        EXPECT_EQ(Rows(view), (Texts{"LOGSET", "1. RUN1", "2. RUN2"}));
        EXPECT_EQ(view->GetList()->RecordAt(0), before);
        EXPECT_TRUE(before->IsDownloadComplete());
        EXPECT_EQ(page->findChild<QLabel*>("firstLine")->text().toStdString(), "Setup:          logset.log");
        EXPECT_EQ(page->findChild<QLabel*>("title")->text().toStdString(), "J57 Sound Level Meter");
    }
}

// The guard: a name and a title with Windows-1252 letters are the J57's own
// and are listed as they are.
TEST_F(RecallReplyTest, AnActiveRowKeepsTheLettersOfItsNameAndTitle)
{
    {
        std::lock_guard lock(sim.Mutex());
        j57.activeSetup = "M\xC9SSE";
        j57.q5 = "Caf\xE9 \xB5Pa";
    }
    const size_t boxes = f.prompter.Boxes().size();
    ChooseType(view, "LOG");
    ChooseType(view, "ALL <binary>");
    EXPECT_EQ(f.prompter.Boxes().size(), boxes);
    ASSERT_EQ(Rows(view), (Texts{"M\u00c9SSE", "1. RUN1", "2. RUN2"}));
    const MeasMgrJ46::Entry active = view->GetList()->RecordAt(0);
    EXPECT_EQ(active->GetName(), "M\xC9SSE");
    EXPECT_EQ(active->GetTitle(), "Caf\xE9 \xB5Pa");
    MeasListCtrl* list = view->GetList();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    EXPECT_EQ(page->findChild<QLabel*>("title")->text().toStdString(), "Caf\u00e9 \u00b5Pa");
}

}  // namespace
