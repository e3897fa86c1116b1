#include "tools/q3vflash/bridge.h"

#include <dlfcn.h>

#include <string_view>

namespace q3v::flashtool {

bool load_bridge(const std::string& path, Bridge& b, std::string& error) {
    b.handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!b.handle) {
        const char* e = dlerror();
        error = e ? e : "cannot load " + path;
        return false;
    }
    bool ok = true;
    b.PRRFlshSeqFlg = reinterpret_cast<decltype(b.PRRFlshSeqFlg)>(dlsym(b.handle, "PRRFlshSeqFlg"));
    auto take = [&](auto& fn, const char* name) {
        void* sym = dlsym(b.handle, name);
        const bool third_only = std::string_view(name) == "PRRSupportCheckPRM" ||
                                std::string_view(name).starts_with("PRRGetSecurity");
        if (!sym && !(third_only && b.second_generation())) {
            error += std::string(error.empty() ? "" : ", ") + "missing " + name;
            ok = false;
        }
        fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(sym);
    };
#define Q3V_TAKE(name) take(b.name, #name);
    Q3V_TAKE(PRRGetVersion) Q3V_TAKE(PRRSetNotifyProc) Q3V_TAKE(PRRReadPRM) Q3V_TAKE(PRRFreePRM)
    Q3V_TAKE(PRRChecksumPRM) Q3V_TAKE(PRRSupportCheckPRM) Q3V_TAKE(PRRHexOpen) Q3V_TAKE(PRRHexClose)
    Q3V_TAKE(PRRHexGetProg) Q3V_TAKE(PRRFlshOpen) Q3V_TAKE(PRRFlshClose) Q3V_TAKE(PRRFlshReset)
    Q3V_TAKE(PRRFlshCmdOpt) Q3V_TAKE(PRRFlshEPV) Q3V_TAKE(PRRFlshBlnk) Q3V_TAKE(PRRFlshErase)
    Q3V_TAKE(PRRFlshProg) Q3V_TAKE(PRRFlshVerify) Q3V_TAKE(PRRFlshSecurity) Q3V_TAKE(PRRFlshChecksum)
    Q3V_TAKE(PRRFlshSigread) Q3V_TAKE(PRRGetSecurity) Q3V_TAKE(PRRFlshAbort) Q3V_TAKE(PRRFlshGetProg)
    Q3V_TAKE(PRRGetSecurityFlag) Q3V_TAKE(PRRLogWrite)
#undef Q3V_TAKE
    return ok;
}

} // namespace q3v::flashtool
