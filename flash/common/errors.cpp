#include "flash/common/errors.h"

namespace q3v::flash {

namespace {
constexpr const char* kTexts[] = {
    "No ERROR.",
    "ERROR: Not Initialized!",
    "ERROR: Illegal file type!",
    "ERROR: Illegal parameter!",
    "ERROR: Illegal PRM file!",
    "ERROR: Sequence error!",
    "ERROR: Can not ABORT, now!",
    "ERROR: Flash time out error!",
    "ERROR: COM port write error!",
    "ERROR: COM port open error!",
    "ERROR: COM port setting error!",
    "ERROR: Wait status timeout!",
    "ERROR: Retry status over!",
    "ERROR: Illegal status from device!",
    "ERROR: Not connect to device, please retry reset!",
    "ERROR: This device is not supporting this function!",
    "ERROR: Flash data sequence error!",
    "ERROR: Address of HEX & Setting is not correct error!",
    "ERROR: Flash write error!",
    "ERROR: Flash internal verify error!",
    "ERROR: Flash verify error!",
    "ERROR: Invalid Signature error!",
    "ERROR: Invalid Version error!",
    "ERROR: Time-Out Error of read from device!",
    "ERROR: COM port read error!",
};
} // namespace

const char* error_text(int code) {
    if (code < 0 || code >= int(sizeof kTexts / sizeof kTexts[0])) return "";
    return kTexts[code];
}

} // namespace q3v::flash
