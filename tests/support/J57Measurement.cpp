#include "J57Measurement.h"

#include "DownloadFileBuilder.h"
#include "SetupBlock.h"

namespace fixtures {

namespace {
// The framing's record that a J57 file may hold and the library passes over.
constexpr unsigned kPassedOver = 6;
constexpr size_t kMaxBody = 6200;
constexpr unsigned kRunStop = 4, kSettings = 'M';
}  // namespace

J57Measurement BuildJ57Measurement(int modeNumber, size_t bytes, const std::string& serial)
{
    HeaderSpec header;
    header.modeLine = kJ57Modes[modeNumber];
    header.serial = serial;
    DownloadFileBuilder file;
    file.Header(header).Q(5, "Quarry");
    file.Record(kSettings,
                BodyBuilder().Text("MODE", SetupBlock::kMode).U8(static_cast<unsigned>(modeNumber)).PadTo(219));
    file.Record(kRunStop, BodyBuilder().U8(0).BcdDate(9, 3, 3).BcdTime(14, 5, 30).U8(0x40).U16(1).U24(1));
    // The trailer: model line, start, level offset, then the setup lines
    // that follow them on the instrument.
    DownloadFileBuilder trailer;
    trailer.J57Trailer("09Mar2003", "14:05:30", "0.0");
    for (int number = 107; number < 127; ++number)
        trailer.R(number, "setup line " + std::to_string(number));
    trailer.End();
    const size_t fixed = file.Size() + trailer.Size();
    for (size_t left = bytes > fixed ? bytes - fixed : 0; left > 3;) {
        const size_t body = std::min(left - 3, kMaxBody);
        file.Record(kPassedOver, BodyBuilder().PadTo(body));
        left -= body + 3;
    }
    J57Measurement m;
    m.r106At = file.Size() + trailer.Bytes().find("R106,");
    m.bytes = file.Bytes() + trailer.Bytes();
    return m;
}

}  // namespace fixtures
