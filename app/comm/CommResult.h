#pragma once
// The result codes of the serial layer: 0 success, -8xx failures of the port
// (as the serial library the program was written for gives them) and -9xx
// the end of an XMODEM transfer.

namespace comm {

enum Result {
    GF_OK = 0,
    // The port and its reads and writes.
    GF_BAUD_REFUSED = -801,
    GF_TIMEOUT = -802,
    GF_WRITE_FAILED = -803,
    GF_READ_FAILED = -804,
    GF_FORMAT_REFUSED = -805,
    GF_OPEN_FAILED = -827,
    GF_NO_SUCH_PORT = -828,
    // The XMODEM transfer, as its status keeps it.
    XM_OK = 0,
    XM_USER_ABORT = -901,
    XM_FILE_OPEN = -902,
    XM_WRITE_FAILED = -904,
    XM_TOO_MANY_ERRORS = -908,
    XM_TIMEOUT = -909,
    XM_REMOTE_CANCEL = -914,
    XM_NO_MEMORY = -920,
    XM_BAD_FIRST_CHAR = -921,
    XM_NAK_FAILED = -922,
    XM_ACK_FAILED = -923,
    XM_PUT_FAILED = -924,
    XM_PORT_LOST = -925,  // the port went away: nothing more can come
    XM_BAD_STATE = -928,
};

}  // namespace comm
