#pragma once
// Receives one stored measurement from the instrument by XMODEM into a file,
// driving the serial layer's receive steps.
#include <cstdint>
#include <string>

#include "GFXmodem.h"

class XmodemReceiver : public comm::GFXmodem {
public:
    // How long a sender has to repeat its EOT once we answered it with NAK,
    // and how quiet the line must stay after an EOT for it to stand alone.
    static constexpr double kEotRepeatSeconds = 1.0;
    static constexpr double kEotQuietSeconds = 0.1;
    // NAKs sent again after the first when the repeat wait passes silent, so
    // that one NAK lost on the line does not count as "no repeat".
    static constexpr int kEotNakRepeats = 2;

    XmodemReceiver(comm::GFSerial& serial, comm::GFMonitor& monitor) : GFXmodem(serial, monitor) {}
    // 0 on success, else the status code of the failure.
    int Receive(const std::string& fileName) override;

private:
    int ReceiveLoop();
    bool ReadBlock();
    // The first EOT of the end: stands it alone, it is answered with NAK and
    // the end begins; followed at once by more bytes, it was a noise byte in
    // place of a block's header, refused as a bad block. 0 either way, or
    // when the transfer ended meanwhile.
    int AnswerEot();
    // The next character while the end is under way (after our NAK to an
    // EOT); 0 when nothing is to be read yet, or the transfer ended.
    int GetCharacterAfterEot();
    // Notes something the sender sent back while the end was under way.
    void NoteEndAnswer();
    // The end: a repeated EOT, or a lone one after every NAK passed silent.
    int Finish();
    // After the repeated EOT is acknowledged: the EOTs a slow sender still
    // owes for our NAKs that crossed its repeats, taken off the line.
    void TakeOwedEots();

    bool ending_ = false;      // an EOT was answered with NAK
    bool lone_ = false;        // the end came without a repeated EOT
    int endNaks_ = 0;          // NAKs sent in answer to the EOT and the silence after it
    int endAnswers_ = 0;       // what the sender sent back for them
    int64_t endNakMs_ = 0;     // when the first of them went out
    int64_t answerDelayMs_ = 0;  // from that NAK to the sender's first answer
    bool holdAck_ = false;     // the block just read followed a NAK to a noise EOT
    int pendingFirst_ = -1;    // a block's first character, already read
    int lastBlockLength_ = 0;
};
