// The exports of a flash library, loaded with dlopen.
#pragma once

#include "flash/include/flashbridge.h"

#include <string>

namespace q3v::flashtool {

struct Bridge {
    void* handle = nullptr;
#define Q3V_BRIDGE_EXPORT(name) decltype(&::name) name = nullptr;
    Q3V_BRIDGE_EXPORT(PRRGetVersion)
    Q3V_BRIDGE_EXPORT(PRRSetNotifyProc)
    Q3V_BRIDGE_EXPORT(PRRReadPRM)
    Q3V_BRIDGE_EXPORT(PRRFreePRM)
    Q3V_BRIDGE_EXPORT(PRRChecksumPRM)
    Q3V_BRIDGE_EXPORT(PRRSupportCheckPRM)
    Q3V_BRIDGE_EXPORT(PRRHexOpen)
    Q3V_BRIDGE_EXPORT(PRRHexClose)
    Q3V_BRIDGE_EXPORT(PRRHexGetProg)
    Q3V_BRIDGE_EXPORT(PRRFlshOpen)
    Q3V_BRIDGE_EXPORT(PRRFlshClose)
    Q3V_BRIDGE_EXPORT(PRRFlshReset)
    Q3V_BRIDGE_EXPORT(PRRFlshCmdOpt)
    Q3V_BRIDGE_EXPORT(PRRFlshEPV)
    Q3V_BRIDGE_EXPORT(PRRFlshBlnk)
    Q3V_BRIDGE_EXPORT(PRRFlshErase)
    Q3V_BRIDGE_EXPORT(PRRFlshProg)
    Q3V_BRIDGE_EXPORT(PRRFlshVerify)
    Q3V_BRIDGE_EXPORT(PRRFlshSecurity)
    Q3V_BRIDGE_EXPORT(PRRFlshChecksum)
    Q3V_BRIDGE_EXPORT(PRRFlshSigread)
    Q3V_BRIDGE_EXPORT(PRRGetSecurity)
    Q3V_BRIDGE_EXPORT(PRRFlshAbort)
    Q3V_BRIDGE_EXPORT(PRRFlshGetProg)
    Q3V_BRIDGE_EXPORT(PRRGetSecurityFlag)
    Q3V_BRIDGE_EXPORT(PRRLogWrite)
    Q3V_BRIDGE_EXPORT(PRRFlshSeqFlg)
#undef Q3V_BRIDGE_EXPORT
    // The second generation: PRRFlshSeqFlg and the 24-byte setting, no PRRGetSecurity,
    // PRRGetSecurityFlag or PRRSupportCheckPRM.
    bool second_generation() const { return PRRFlshSeqFlg != nullptr; }
};

// Loads the library and its exports; false (and the reason) when one that the library's
// generation has is missing.
bool load_bridge(const std::string& path, Bridge& b, std::string& error);

} // namespace q3v::flashtool
