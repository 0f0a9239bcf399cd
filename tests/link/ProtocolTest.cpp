/*
 * Checks the framing rules shared by the command links: the check character that ends every frame
 * and reply, how SplitReply separates a reply line into text and check, and how SlmLink and
 * BinaryTransferLink resend, give up or keep a refusal. CheckCharacter and SplitReply are tested
 * directly with no line. The ProtocolTest cases send real frames through port_ to sim_, whose
 * Transcript, Commands and Received show exactly what reached the instrument. Fault setters such
 * as CorruptNext, SilenceNext and RefuseNext are called just before the command they are meant to
 * hit.
 */
#include <gtest/gtest.h>

#include <string>

#include "BinaryTransferLink.h"
#include "CheckCharacter.h"
#include "SimFixture.h"
#include "SlmLink.h"

namespace {

// The expected characters are pinned values, not derived here. The empty text and "@" share '@'.
// Wrapping "R1" in the bell, a 0x80 byte and XOFF leaves its check at 'C', so those bytes do not
// change it. With a second argument the check continues from the command's check character: " R"
// after 'b' gives 'T', which the reply-line cases below rely on.
TEST(CheckCharacterTest, WorkedExamples)
{
    const struct {
        const char* text;
        char check;
    } cases[] = {{"R1", 'C'}, {"M3", '@'}, {"&Q1", '('}, {"&S1", '*'}, {"R3,1", 'b'}, {"@", '@'}, {"", '@'},
                 {"RS", '%'}, {"\x07\x80R1\x13", 'C'}};
    for (const auto& c : cases)
        EXPECT_EQ(slm::CheckCharacter(c.text), c.check) << c.text;
    EXPECT_EQ(slm::CheckCharacter(" R", 'b'), 'T');
}

// found tells whether a reply was located at all, and valid tells whether its check matched. A
// wrong check (" RU") is still found and still yields its text. A line that starts with a NUL or
// with a lone line feed is not found.
TEST(CheckCharacterTest, ReplyLines)
{
    const struct {
        std::string line;
        bool found;
        bool valid;
        std::string text;
    } cases[] = {
        {" RT\r\n", true, true, " R"},
        {" RU\r\n", true, false, " R"},
        {"\r\n", true, false, ""},           // only a line end: a failed try
        {"b\n", true, true, ""},             // the command's own check: empty text
        {" \x11R\x13T\r\n", true, true, " R"},  // XON/XOFF skipped and removed
        {" RT", true, true, " R"},           // no line end: the last byte is the check
        {std::string("\0RT\n", 4), false, false, ""},
        {"\nRT", false, false, ""},
    };
    for (const auto& c : cases) {
        // 'b' stands for the check character of the command this reply answers, so the reply's
        // check continues from it.
        auto parts = slm::SplitReply(c.line, 'b');
        ASSERT_EQ(parts.has_value(), c.found) << c.line;
        if (!parts)
            continue;
        EXPECT_EQ(parts->valid, c.valid) << c.line;
        EXPECT_EQ(parts->text, c.text) << c.line;
    }
}

class ProtocolTest : public SimFixture {
protected:
    SlmLink link_{&port_};
};

TEST_F(ProtocolTest, FiveCorruptedRepliesThenAGoodOneSucceed)
{
    sim_.Reply("R1", "Morvek-Audio Model J57");
    sim_.CorruptNext(5);
    std::string reply;
    // The first try plus five resends make six frames. Every resend is the unchanged frame "R1C"
    // and arrives with a good check, so only the replies were damaged.
    EXPECT_EQ(link_.SendCommand("R1", &reply, 25, 1), 0);
    EXPECT_EQ(reply, "Morvek-Audio Model J57");
    auto frames = sim_.Transcript();
    ASSERT_EQ(frames.size(), 6u);
    for (const auto& f : frames) {
        EXPECT_EQ(f.bytes, "R1C");
        EXPECT_TRUE(f.checkOk);
    }
}

TEST_F(ProtocolTest, SixCorruptedRepliesAreAChecksumFailure)
{
    sim_.Reply("R1", "x");
    sim_.CorruptNext(6);
    // Six damaged replies use up every try. The second check pins the numeric value of the code.
    EXPECT_EQ(link_.SendCommand("R1"), SlmLink::CHECKSUM_FAILURE);
    EXPECT_EQ(link_.GetLastResult(), -205);
}

TEST_F(ProtocolTest, SilenceIsNoResponseWithoutRetry)
{
    sim_.SilenceNext(1);
    // Unlike a damaged reply, silence is not retried: exactly one frame goes out.
    EXPECT_EQ(link_.SendCommand("R1", nullptr, 25, 1), SlmLink::NO_RESPONSE);
    EXPECT_EQ(sim_.Transcript().size(), 1u);
}

TEST_F(ProtocolTest, PercentCheckCharacterArrivesOnce)
{
    sim_.Reply("RS", "ok");
    EXPECT_EQ(link_.SendCommand("RS"), 0);
    // Received holds the raw bytes: the '%' check goes out once, then CR LF.
    EXPECT_EQ(sim_.Received(), "RS%\r\n");
}

TEST_F(ProtocolTest, RawRepliesLoneLineFeedAndXonXoff)
{
    const char c = sim::Check("R3,1");
    // The stray line feed before the reply is skipped. XON and XOFF inside the text are removed,
    // and the reply's check is computed from the command's check c.
    sim_.RawNext(std::string("\n") + " \x11R\x13" + sim::Check(" R", c) + "\r\n");
    std::string reply;
    EXPECT_EQ(link_.SendCommand("R3,1", &reply, 10, 1), 0);
    EXPECT_EQ(reply, " R");
}

TEST_F(ProtocolTest, RefusalIsKeptAsLastErrorReplyCutTo51Characters)
{
    const std::string message(80, 'x');
    sim_.Reply("M3", "");
    sim_.RefuseNext(message);
    std::string reply;
    // A refusal starts with the bell and still returns 0. With a maximum of 100, all 81 bytes
    // reach the caller. The stored last error reply keeps only the first 51 characters (the bell
    // plus 50), and the next accepted reply at 249 empties it.
    EXPECT_EQ(link_.SendCommand("M3", &reply, 100, 1), 0);
    EXPECT_EQ(reply, "\x07" + message);
    EXPECT_EQ(link_.GetLastErrorReply(), ("\x07" + message).substr(0, 51));
    EXPECT_EQ(link_.SendCommand("M3", &reply, 100, 1), 0);
    EXPECT_EQ(link_.GetLastErrorReply(), "");
}

// A refusal may be longer than the reply maximum of its command: it is read
// to its line end and checked whole, so it is taken once; the caller gets it
// cut to the maximum, the last error reply as far as it holds.
TEST_F(ProtocolTest, ARefusalLongerThanTheReplyIsReadWholeAndNotSentAgain)
{
    const std::string message = "No more files in the instrument's memory";
    sim_.Reply("A", "");
    sim_.RefuseNext(message);
    std::string reply;
    EXPECT_EQ(link_.SendCommand("A", &reply, 10, 1), 0);
    EXPECT_EQ(sim_.Commands(), std::vector<std::string>{"A"});
    EXPECT_EQ(reply, ("\x07" + message).substr(0, 10));
    EXPECT_EQ(link_.GetLastErrorReply(), "\x07" + message);

    // Checked whole: a damaged one is asked for again.
    sim_.ClearTranscript();
    sim_.RefuseNext(message);
    sim_.CorruptNext(1);
    // The damaged refusal is sent for once more. The second answer is the plain empty reply set at
    // 259, so the caller ends with an empty reply.
    EXPECT_EQ(link_.SendCommand("A", &reply, 10, 1), 0);
    EXPECT_EQ(sim_.Commands(), (std::vector<std::string>{"A", "A"}));
    EXPECT_EQ(reply, "");

    // A reply that is no refusal stays bounded by the maximum: cut, it fails.
    sim_.ClearTranscript();
    sim_.Reply("A", "0123456789ABCDEF");
    // A plain 16-character reply that does not fit the maximum of 10 cannot be checked whole, so
    // it is a CHECKSUM_FAILURE and not a cut success.
    EXPECT_EQ(link_.SendCommand("A", &reply, 10, 1), SlmLink::CHECKSUM_FAILURE);

    BinaryTransferLink binary(&port_);
    sim_.Reply("&I6", "");
    sim_.ClearTranscript();
    sim_.RefuseNext(message);
    // The binary link keeps the same rule. The refusal is taken once, GetReplyText gives it
    // without the bell, and the caller's reply is cut to 8.
    EXPECT_EQ(binary.SendCommand("&I6,ABC", &reply, 8, 1), 0);
    EXPECT_EQ(sim_.Commands().size(), 1u);
    EXPECT_EQ(binary.GetReplyText(), message);
    EXPECT_EQ(reply, ("\x07" + message).substr(0, 8));
}

TEST_F(ProtocolTest, SyncSendsAtAtCrAndNeedsALine)
{
    EXPECT_EQ(link_.Sync(), 0);
    EXPECT_EQ(sim_.Received(), "@@\r");
    sim_.SilenceNext(1);
    // A sync with no answering line fails, just like a command.
    EXPECT_EQ(link_.Sync(), SlmLink::NO_RESPONSE);
}

TEST_F(ProtocolTest, BinarySenderFramesWithCrOnlyAndStripsTheBell)
{
    BinaryTransferLink binary(&port_);
    sim_.Reply("&I6", "");
    sim_.RefuseNext("Setup Locked");
    std::string reply;
    EXPECT_EQ(binary.SendCommand("&I6,ABC", &reply, 70, 1), 0);
    // The binary sender ends its frame with CR alone, where SlmLink sends CR LF (see 228).
    EXPECT_EQ(sim_.Received(), std::string("&I6,ABC") + sim::Check("&I6,ABC") + "\r");
    EXPECT_EQ(binary.GetReplyText(), "Setup Locked");
    sim_.CorruptNext(6);
    EXPECT_EQ(binary.SendCommand("&I6,ABC", &reply, 70, 1), SlmLink::CHECKSUM_FAILURE);
}

TEST_F(ProtocolTest, FlagCommandIsTheSyncBytesAndTriesTwice)
{
    BinaryTransferLink binary(&port_);
    EXPECT_EQ(binary.SendFlagCommand(true), 0);
    EXPECT_EQ(sim_.Received(), "@@\r");
    sim_.ClearTranscript();
    sim_.Reply("S205,0F", "");
    sim_.SilenceNext(1);
    // With false, the flag command is "S205,0F". Its first try meets silence and it is sent once
    // more, so two frames go out and the call still succeeds.
    EXPECT_EQ(binary.SendFlagCommand(false), 0);
    auto frames = sim_.Transcript();
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].command, "S205,0F");
}

}  // namespace
