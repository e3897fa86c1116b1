// The error codes of the progress records and their texts.
#pragma once

#include <cstdint>

namespace q3v::flash {

enum Error : int {
    kOk = 0,
    kNotInitialized = 1,
    kIllegalFileType = 2,
    kIllegalParameter = 3,
    kIllegalPrm = 4,
    kSequence = 5,
    kCannotAbort = 6,
    kFlashTimeOut = 7,
    kWrite = 8,
    kOpen = 9,
    kSetting = 10,
    kWaitStatus = 11,
    kRetryOver = 12,
    kIllegalStatus = 13,
    kNotConnected = 14,
    kNotSupported = 15,
    kDataSequence = 16,
    kAddress = 17,
    kFlashWrite = 18,
    kInternalVerify = 19,
    kVerify = 20,
    kSignature = 21,
    kVersion = 22,
    kReadTimeOut = 23,
    kRead = 24,
    kProtect = 25,
    // Not a code of the records: a wait or read saw quit or abort and gave up.
    kInterrupted = -1,
};

// The record text of a code ("" for 25 and unknown codes).
const char* error_text(int code);

} // namespace q3v::flash
