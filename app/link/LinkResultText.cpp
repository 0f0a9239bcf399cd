/*
 * Turns link result codes into the texts the user sees by a linear search of a fixed table, and
 * builds the lost-port message from the port's number, device and system error.
 */
#include "LinkResultText.h"

#include <cstring>

#include "PortResolver.h"
#include "SerialPort.h"

namespace {

// The table holds one entry per code value, so a value that two enumerators share gets one text:
// SEND_REJECTED and BAUD_REFUSED are both -3 and read "Couldn't set port parameters".
const struct {
    int code;
    const char* text;
} kTexts[] = {
    {0, "No Error"},
    {-1, "Couldn't open port"},
    {-2, "Couldn't get port parameters"},
    {-3, "Couldn't set port parameters"},
    {-4, "RS-232 read error"},
    {-5, "Error writing to RS-232 port"},
    {-6, "Not connected to SLM"},
    {-7, "Function not available"},
    {-8, "No available ports"},
    {-9, "Error closing port"},
    {-10, "Invalid COM port"},
    {-11, "Timed out waiting for character"},
    {-12, "COM port not open"},
    {-13, "Error from memcpy"},
    {-14, "Timeout waiting for character"},
    {-15, "Too many errors in XMODEM"},
    {-16, "Short XMODEM block"},
    {-17, "No XMODEM checksum byte"},
    {-18, "No XMODEM 2nd CRC byte"},
    {-19, "Bad XMODEM checksum"},
    {-20, "Disk file error"},
    {-21, "no data in receive buffer"},
    {-22, "not enough memory to create object"},
    {-23, "no setup defined to send to SLM"},
    {-201, "No response from instrument"},
    {-202, "instrument firmware too old"},
    {-203, "No event data in SLM"},
    {-204, "No Interval data in SLM"},
    {-205, "Checksum failure"},
    {-206, "Unable to create download file"},
    {-207, "Error writing to download file"},
    {-208, "SLM memory too low"},
    {-209, "Couldn't open download file"},
    {-210, "Event time history not enabled"},
    {-211, "No data records for findrec"},
    {-214, "Couldn't open new firmware file"},
    {-215, "Too many errors in reprogramming"},
    {-216, "Invalid date from SLM"},
    {-218, "not an event record"},
    {-219, "Error returned from Model J68"},
    {-220, "download, setup or reprogramming aborted"},
    {-221, "Device not Model J52"},
    {-222, "Invalid name"},
    // Our own bounds on waits the instrument could make endless.
    {-225, "Instrument did not become ready"},
    {-226, "No reply from instrument during transfer"},
    {-227, "Connection to the J57 lost"},
    {-228, "The J57 is busy with another command"},
};

}  // namespace

// The scan stops at the first match; a code with no entry, such as -217, gives an empty string.
std::string LinkResultText(int code)
{
    for (const auto& t : kTexts)
        if (t.code == code)
            return t.text;
    return {};
}

std::string PortLostText(const SerialPort& port)
{
    // GetLostError is 0 for a hang-up that gave no reason, so that case gets a fixed phrase rather
    // than strerror(0).
    const int error = port.GetLostError();
    // The index is zero-based, so adding one gives back the port number that PortResolver names;
    // index 0 names port 1.
    return "The connection to the J57 on " + platform::PortResolver::PortName(port.GetPortIndex() + 1) +
           " was lost.\n" + port.GetDevice() + ": " +
           (error != 0 ? std::string(std::strerror(error)) : std::string("the device hung up")) +
           ".\nCheck the cable and the instrument, then connect again.";
}
