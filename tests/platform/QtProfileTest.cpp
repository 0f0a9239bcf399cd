/*
 * Checks the settings profile and the text conversion built on Qt. A profile on a path with no
 * file answers the caller's defaults, and values written through one profile are read back by a
 * new one on the same path. The default user profile's file name carries the organisation and
 * application names. FromAnsi and ToAnsi convert Windows-1252 bytes both ways, and UnwritableFile
 * names a settings file that has lost its write bits.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include "QtPlatform.h"
#include "QtProfile.h"

using namespace platform;

TEST(QtProfile, EmptyFileAnswersDefaults)
{
    QTemporaryDir dir;
    // The temporary directory is new, so no file exists at this path and every lookup falls back
    // to its default.
    QtProfile p((dir.path() + "/J57 Utility.ini").toStdString());
    EXPECT_EQ(p.GetProfileInt("Special Operations", "Status", 0), 0);
    EXPECT_EQ(p.GetProfileInt("Histogram Options", "SplLowLimit", 45), 45);
    EXPECT_EQ(p.GetProfileString("RT60Settings", "dBDown", "10"), "10");
}

TEST(QtProfile, WrittenValuesSurviveANewProfile)
{
    QTemporaryDir dir;
    std::string path = (dir.path() + "/J57 Utility.ini").toStdString();
    {
        QtProfile p(path);
        EXPECT_TRUE(p.WriteProfileInt("Defaults", "ComPort", 4));
        EXPECT_TRUE(p.WriteProfileString("Defaults", "LastPath", "/home/me/data"));
        EXPECT_TRUE(p.WriteProfileInt("Special Operations", "Status", 1));
    }
    QtProfile again(path);
    EXPECT_EQ(again.GetProfileInt("Defaults", "ComPort", 1), 4);
    EXPECT_EQ(again.GetProfileString("Defaults", "LastPath", "/"), "/home/me/data");
    EXPECT_EQ(again.GetProfileInt("Special Operations", "Status", 0), 1);
}

TEST(QtProfile, UserProfileLivesUnderTheOrganisation)
{
    QtProfile p;
    std::string name = p.FileName();
    EXPECT_NE(name.find("Morvek-Audio"), std::string::npos) << name;
    EXPECT_NE(name.find("J57 Utility"), std::string::npos) << name;
}

TEST(Ansi, Windows1252RoundTrip)
{
    std::string bytes = "Leq \x80 \xB5Pa \xE4";
    QString text = FromAnsi(bytes);
    EXPECT_EQ(text, QString::fromUtf8("Leq € µPa ä"));
    // The conversion back must give the same bytes, so no character is lost or replaced on the
    // way.
    EXPECT_EQ(ToAnsi(text), bytes);
}

// A settings file that cannot be written names itself, so that the program
// can tell the user; one without write bits counts, whoever runs it.
TEST(QtProfile, AFileThatCannotBeWrittenNamesItself)
{
    QTemporaryDir dir;
    const std::string path = (dir.path() + "/J57 Utility.ini").toStdString();
    {
        QtProfile p(path);
        EXPECT_TRUE(p.WriteProfileInt("Defaults", "ComPort", 4));
        EXPECT_EQ(p.UnwritableFile(), "");
    }
    // Mode 0444 clears every write bit, so the file counts as unwritable even when the test runs
    // with extra privileges.
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    QtProfile readOnly(path);
    EXPECT_EQ(readOnly.UnwritableFile(), path);
    // A read-only file is still read: the value written before the mode change comes back, not the
    // default 1.
    EXPECT_EQ(readOnly.GetProfileInt("Defaults", "ComPort", 1), 4);
    ::chmod(path.c_str(), 0644);
}
