/*
 * Checks several MeasRec behaviours: its list text, the type code it takes from type text, the
 * default file name it builds from start time and type letter, and how it splits a folder from a
 * path. It also checks that MeasMgrJ46 shares entries through shared_ptr between an owning
 * directory and a non-owning selection.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include "MeasMgrJ46.h"
#include "MeasRec.h"

TEST(MeasRec, ListTextsAndTypeCodes)
{
    MeasRec r;
    r.SetName("RUN1");
    r.SetListIndex(4);
    std::string text;
    // The list index is 0-based, so index 4 shows as "5. "; only an active entry drops the number.
    EXPECT_EQ(r.GetListText(text), "5. RUN1");
    r.SetEntryKind(MeasRec::kOtherFile);
    EXPECT_EQ(r.GetListText(text), "5. RUN1");
    r.SetEntryKind(MeasRec::kActive);
    EXPECT_TRUE(r.IsActive());
    EXPECT_EQ(r.GetListText(text), "RUN1");

    // The table mixes upper and lower case and one-letter and full texts; each maps to its type
    // code.
    const std::pair<const char*, int> letters[] = {{"Rta", 10}, {"a", 12}, {"env", 11}, {"FFT", 9},
                                                   {"i", 6},    {"LOG", 7}, {"s", 5},  {"Tal", 8},
                                                   {"v", 13}};
    for (auto [typeText, type] : letters) {
        r.SetMeasTypeFromText(typeText);
        EXPECT_EQ(r.GetMeasType(), type) << typeText;
    }
    // After "xyz" and "" the type still reads 13, the value "v" gave.
    r.SetMeasTypeFromText("xyz");
    r.SetMeasTypeFromText("");
    EXPECT_EQ(r.GetMeasType(), 13);
}

TEST(MeasRec, DefaultFileNames)
{
    struct Case {
        std::string start;
        const char* type;
        const char* name;
    };
    // A name is the day, month and hour of the start plus the type's first letter in lower case.
    // An unknown type adds no letter, and a start that does not parse falls back to 01Jan00.
    const Case cases[] = {
        {"2003 Feb 05 14:22:10", "LOG", "05Feb14l.slmdl"},
        {"1997 Jan 01 00:00:00", "SSA", "01Jan00s.slmdl"},
        {"2003 Feb 05 14:22:10", "rta", "05Feb14r.slmdl"},
        {"2003 Feb 05 14:22:10", "xyz", "05Feb14.slmdl"},
        {"2003 Feb 05 14:22:10", "", "05Feb14.slmdl"},
        // The start time is the instrument's text: one that does not read
        // as day, month and hour gives 01Jan00, never a part of a path.
        {"2003 Feb 0", "LOG", "01Jan00l.slmdl"},
        {"1997 /.. .. /x:00:00", "LOG", "01Jan00l.slmdl"},
        {"2003 Feb 05 1\x1b:22:10", "LOG", "01Jan00l.slmdl"},
        {"2003 Feb \t5 14:22:10", "LOG", "01Jan00l.slmdl"},
        {"2003 F\xe9" "b 05 14:22:10", "LOG", "01Jan00l.slmdl"},
        {"2003 feb 05 14:22:10", "LOG", "01Jan00l.slmdl"},
        {"2003 Fox 05 14:22:10", "LOG", "01Jan00l.slmdl"},
        {std::string("2003 Feb 05 1\0:22:10", 20), "LOG", "01Jan00l.slmdl"},
        {"2003 Dec 31 23:59:59", "T", "31Dec23t.slmdl"},
        {"", "LOG", "l.slmdl"},  // no start time at all keeps the bare letter
    };
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    for (const auto& c : cases) {
        MeasRec r;
        r.SetStartTime(c.start);
        r.SetTypeText(c.type);
        r.MakeDefaultFileName();
        EXPECT_EQ(r.GetFileName(), c.name) << c.start << ' ' << c.type;
        // MakeDefaultFileName also sets the folder to the working directory.
        EXPECT_EQ(r.GetFolder(), cwd);
    }
    // A record whose start time was never set gets 01Jan00, unlike the explicitly empty start
    // above, which keeps only the letter.
    MeasRec initial;
    initial.SetTypeText("SSA");
    initial.MakeDefaultFileName();
    EXPECT_EQ(initial.GetFileName(), "01Jan00s.slmdl");
}

TEST(MeasRec, FolderFromPath)
{
    MeasRec r;
    // Paths split at '/' only; '\\' belongs to a name on this system.
    r.SetFolderFromPath("/data/north\\south.slmdl");
    EXPECT_EQ(r.GetFolder(), "/data");
    r.SetFolderFromPath("/home/tech/survey/f.slmdl");
    EXPECT_EQ(r.GetFolder(), "/home/tech/survey");
    r.SetFolderFromPath("f.slmdl");
    EXPECT_EQ(r.GetFolder(), "");
}

TEST(MeasMgrJ46, SharesEntriesWithASelection)
{
    MeasMgrJ46 directory(true);
    MeasMgrJ46 selection(false);
    EXPECT_FALSE(selection.IsOwner());
    for (const char* name : {"A", "B", "C"}) {
        auto entry = std::make_shared<MeasRec>();
        entry->SetName(name);
        directory.AddTail(entry);
    }
    // The selection holds the same shared_ptr, so clearing the directory leaves B alive; GetAt
    // past the end returns nullptr.
    selection.AddTail(directory.GetAt(1));
    directory.RemoveAll();  // a directory refresh
    EXPECT_TRUE(directory.IsEmpty());
    ASSERT_EQ(selection.GetCount(), 1u);
    EXPECT_EQ(selection.GetAt(0)->GetName(), "B");
    EXPECT_EQ(selection.GetAt(1), nullptr);
}
