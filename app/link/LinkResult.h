#pragma once
// The result codes of the link, for the port, the instrument protocol, the
// setup transfers and the download file alike: 0 is success, and the text of
// each code is LinkResultText's. The classes of the link take them into
// their own scope (SerialPort::NO_RESPONSE, SlmLink::NOT_IDLE).

namespace linkresult {

enum LinkResult {
    OK = 0,
    // The port.
    OPEN_FAILED = -1,
    BAUD_REFUSED = -3,
    WRITE_FAILED = -5,
    INVALID_PORT = -10,
    CHAR_TIMEOUT = -11,
    NOT_OPEN = -12,
    BLOCK_TIMEOUT = -21,
    // The device went away while open (unplugged, hung up): every read and
    // write after it fails at once with this result.
    PORT_LOST = -227,
    // Another conversation had the line: nothing was sent or read.
    LINE_BUSY = -228,
    // The instrument protocol.
    NOT_CONNECTED = -6,
    NOT_AVAILABLE = -7,
    NO_RECEIVER = -15,
    NO_RESPONSE = -201,
    CHECKSUM_FAILURE = -205,
    NOT_IDLE = -225,
    // The download file written from a received measurement.
    FILE_NOT_CREATED = -206,
    FILE_WRITE_FAILED = -207,
    // The setup directory and setup transfers.
    INVALID_NAME = -222,
    SETTING_WRONG = -224,
    TRANSFER_SILENT = -226,
    // A setup sent as blocks: answered apart from the codes above, with
    // texts of their own.
    SEND_WRONG_COUNT = -1,
    SEND_NOT_READY = -2,
    SEND_REJECTED = -3,
};

}  // namespace linkresult
