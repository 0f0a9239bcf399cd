#include "XmodemReceiver.h"

#include "Clock.h"
#include "GFSerial.h"
#include "GFTiming.h"
#include "WholeMeasurement.h"

using namespace comm;

namespace {
constexpr int kEot = 4;
}

int XmodemReceiver::Receive(const std::string& fileName)
{
    monitor_.Initialize(0);
    Status().fileName = fileName;
    if (!Initialize())
        return Status().status;
    serial_.RXFlush(0);
    return ReceiveLoop();
}

int XmodemReceiver::ReceiveLoop()
{
    ending_ = lone_ = holdAck_ = false;
    pendingFirst_ = -1;
    lastBlockLength_ = 0;
    Status().blockNumber = 1;
    if (!OpenFile() || !SendNAK())
        return Status().status;
    for (;;) {
        if (!ReadBlock()) {
            Cleanup();
            return Status().status;
        }
        switch (Status().firstChar) {
        case FIRST_SOH:
        case FIRST_STX:
            if (!WriteBlock()) {
                SetStatus(XM_WRITE_FAILED);
                Cleanup();
                return Status().status;
            }
            Status().bytesReceived += Status().blockLength;
            lastBlockLength_ = Status().blockLength;
            Status().errorCount = 0;
            if (holdAck_) {
                // We answered an EOT that proved to be noise with NAK. A
                // sender that took that NAK for the answer to this block
                // sends it again at once: its copy gets the one ACK, or the
                // sender would run one answer ahead from here on.
                holdAck_ = false;
                const int c = AwaitByte(kEotQuietSeconds);
                if (Status().status != XM_OK) {
                    Cleanup();
                    return Status().status;
                }
                if (c >= 0) {
                    pendingFirst_ = c;
                    monitor_.ReportStatus(XM_OK);
                    break;
                }
            }
            if (Status().transferKind < 3 && !SendACK()) {
                Cleanup();
                return Status().status;
            }
            monitor_.ReportStatus(XM_OK);
            break;
        case FIRST_EOT:
            return Finish();
        default:
            SetStatus(XM_BAD_FIRST_CHAR);
            Cleanup();
            return Status().status;
        }
    }
}

bool XmodemReceiver::ReadBlock()
{
    for (;;) {
        if (Status().errorCount >= kMaxErrors) {
            SetStatus(XM_TOO_MANY_ERRORS);
            return false;
        }
        if (CheckForAbort())
            return false;
        int got;
        if (pendingFirst_ >= 0) {
            got = TakeFirstCharacter(pendingFirst_);
            pendingFirst_ = -1;
        } else {
            got = ending_ ? GetCharacterAfterEot() : GetFirstCharacter();
        }
        if (!got) {
            if (Status().status != XM_OK)
                return false;
            continue;
        }
        switch (Status().firstChar) {
        case FIRST_SOH: Status().blockLength = 128; break;
        case FIRST_STX: Status().blockLength = 1024; break;
        case FIRST_EOT:
            if (ending_)
                return true;
            if (!AnswerEot() && Status().status != XM_OK)
                return false;
            continue;
        default:
            // A stray byte where a header belongs: a bad block, not the end
            // of the transfer.
            if (!Refuse() && Status().status != XM_OK)
                return false;
            continue;
        }
        if (!GetBlockNumber() || !ReadDataForBlock() || !GetChecksum() || !CheckBlockNumber() || !VerifyChecksum()) {
            if (Status().status != XM_OK)
                return false;
            // A sender that answers the NAK to its EOT with its last block
            // again has nothing new: that answer keeps the end under way.
            if (ending_ && WasRepeatedBlock())
                NoteEndAnswer();
            continue;
        }
        if (ending_) {
            // A new block: the EOT was noise.
            ending_ = false;
            holdAck_ = true;
        }
        Message("Read %d byte block %d", Status().blockLength, Status().blockNumber);
        ++Status().blockNumber;
        return true;
    }
}

int XmodemReceiver::AnswerEot()
{
    // A noise byte in place of a block's header is followed by the rest of
    // that block: answered at once, the NAK would cross it and the next byte
    // from its middle would be taken for a header.
    const int c = AwaitByte(kEotQuietSeconds);
    if (Status().status != XM_OK)
        return 0;
    if (c >= 0)
        return Refuse();
    // A sender that has really finished repeats its EOT after our NAK.
    if (!SendNAK(true))
        return 0;
    ending_ = true;
    lone_ = false;
    endNaks_ = 1;
    endAnswers_ = 0;
    endNakMs_ = platform::Clock::NowMs();
    answerDelayMs_ = 0;
    return 0;
}

void XmodemReceiver::NoteEndAnswer()
{
    if (endAnswers_++ == 0)
        answerDelayMs_ = platform::Clock::NowMs() - endNakMs_;
}

int XmodemReceiver::GetCharacterAfterEot()
{
    const int c = AwaitByte(kEotRepeatSeconds);
    if (c < 0) {
        if (Status().status != XM_OK)
            return 0;
        if (endNaks_ <= kEotNakRepeats) {
            if (SendNAK(true))
                ++endNaks_;
            return 0;
        }
        // No repeat: how the instrument answers the NAK is not known, so a
        // lone EOT ends the transfer only when the file proves whole.
        lone_ = true;
        Status().firstChar = FIRST_EOT;
        return 1;
    }
    if (!TakeFirstCharacter(c))
        return 0;
    if (Status().firstChar != FIRST_EOT)
        return 1;  // a block, or a stray byte: read or refused as any other
    // A repeated EOT stands alone; one followed at once by more bytes was the
    // number of a block whose header the noise hit (block 4, 260, ...).
    const bool alone = AwaitByte(kEotQuietSeconds) < 0;
    if (Status().status != XM_OK)
        return 0;
    if (!alone)
        return Refuse();  // the rest of that block: discarded and asked again
    NoteEndAnswer();
    return 1;
}

int XmodemReceiver::Finish()
{
    if (lone_) {
        Cleanup();
        if (Status().status != XM_OK)
            return Status().status;
        if (!IsWholeJ57Measurement(Status().fileName, lastBlockLength_)) {
            SetStatus(XM_TIMEOUT);
            return Status().status;
        }
        SendACK();
    } else {
        SendACK();
        TakeOwedEots();
    }
    Message("End of file, cleaning up");
    Cleanup();
    return Status().status;
}

void XmodemReceiver::TakeOwedEots()
{
    // A sender slower than our NAK spacing answers each NAK it was sent with
    // one EOT, the later ones after our ACK: taken off the line here, they
    // would otherwise come in among the replies to the next command. Each
    // comes about as long after the one before as the first answer took.
    const double answerDelay = static_cast<double>(answerDelayMs_) / static_cast<double>(AnswerMs(1.0));
    for (int owed = endNaks_ - endAnswers_; owed > 0 && Status().status == XM_OK; --owed)
        if (AwaitByte(kEotRepeatSeconds + answerDelay) != kEot)
            break;
}
