/*
 * Loads the tool-link manager when it is first needed, binds its functions by name and forwards
 * the environment's calls to them. One process-wide Binding holds the library, the function table,
 * the manager handle and a use count. Initialisation takes one use and each successful login
 * another; the library is unloaded when logouts bring the count to zero, or at once on
 * termination. The normal order is init, login, open, send or post, close, logout. The two
 * exported functions at the end let another module share the same binding through a login of its
 * own.
 */
#include "ide/build/toollink/divovuze_binding.h"

#include "platform/registry.h"

#include <dlfcn.h>

namespace q3v::ide::toollink {

namespace {

// A null pointer means not bound; the forwarding functions test the pointer they need before
// calling through it.
struct Functions {
    TisDLLInitializeFn initialize = nullptr;
    TisDLLUninitializeFn uninitialize = nullptr;
    TisDLLTerminateFn terminate = nullptr;
    TisDLLLoginFn login = nullptr;
    TisDLLLogoutFn logout = nullptr;
    TisDLLOpenFn open = nullptr;
    TisDLLSendFn send = nullptr;
    TisDLLPostFn post = nullptr;
    TisDLLCloseFn close = nullptr;
};

struct Binding {
    void* module = nullptr;
    Functions fn;
    // One for initialisation plus one for each live login: init and one login make 2, and the
    // logout brings it back to 1 with the library still loaded.
    int useCount = 0;
    bool registryFailure = false;
    // Zero means not initialised, and DivoVuzeLogin refuses on it.
    intptr_t managerHandle = 0;
    std::string serverPath;
    // The login of the last DivoVuzeInitialize, and whether that call started the binding.
    int exportedLogin = 0;
    bool startedByExport = false;
};

Binding& B() {
    static Binding binding;
    return binding;
}

// The function type is deduced from the table member, so each name must be paired with the member
// of the matching signature.
template <typename F> bool Bind(void* module, const char* name, F& out) {
    out = reinterpret_cast<F>(dlsym(module, name));
    return out != nullptr;
}

// The table is cleared with the library because its pointers lead into code that may now be
// unmapped. The use count and the manager handle are left to the caller.
void Unbind() {
    Binding& b = B();
    if (b.module) dlclose(b.module);
    b.module = nullptr;
    b.fn = Functions{};
}

// Loads the library the registry names and binds its nine functions; false (and the
// registry-failure flag set) when the value cannot be read or a function is missing.
bool BindModule() {
    Binding& b = B();
    // A second dlopen would raise the loader's own count, and the single dlclose in Unbind would
    // no longer release the library.
    if (b.module) return true;
    const std::optional<std::string> path =
        platform::registry_get(platform::RootKey::classes_root, kServerKey, "");
    b.registryFailure = !path;
    if (b.registryFailure) return false;
    b.serverPath = *path;
    // RTLD_NOW makes unresolved symbols fail here and not at a later call; RTLD_LOCAL keeps the
    // manager's names out of the lookups of other libraries.
    b.module = b.serverPath.empty() ? nullptr : dlopen(b.serverPath.c_str(), RTLD_NOW | RTLD_LOCAL);
    // A library that cannot be loaded will not appear later in this run either.
    if (!b.module) {
        b.registryFailure = true;
        return false;
    }
    Functions& f = b.fn;
    // The single & looks up every name even after a miss. One missing function rejects the whole
    // library, and Unbind then drops those that were found.
    const bool all = Bind(b.module, "TisDLLInitialize", f.initialize) &
                     Bind(b.module, "TisDLLUninitialize", f.uninitialize) &
                     Bind(b.module, "TisDLLTerminate", f.terminate) &
                     Bind(b.module, "TisDLLLogin", f.login) &
                     Bind(b.module, "TisDLLLogout", f.logout) &
                     Bind(b.module, "TisDLLOpen", f.open) & Bind(b.module, "TisDLLSend", f.send) &
                     Bind(b.module, "TisDLLPost", f.post) & Bind(b.module, "TisDLLClose", f.close);
    if (!all) {
        Unbind();
        b.registryFailure = true;
        return false;
    }
    return true;
}

// Clamps instead of cutting off the high bits: on a 64-bit system 0x100000000 would be cut to 0,
// while here it becomes INT32_MAX. The sign, which tells success from failure, is kept.
int Narrow(intptr_t v) {
    return v > INT32_MAX ? INT32_MAX : v < INT32_MIN ? INT32_MIN : static_cast<int>(v);
}

// Serves the logins made through DivoVuzeInitialize; the reply buffer is left untouched.
intptr_t AnswerNothing(intptr_t, intptr_t, intptr_t, intptr_t, const char*, intptr_t, intptr_t,
                       intptr_t, char*, intptr_t) {
    return 0;
}

} // namespace

int DivoVuzeInit() {
    Binding& b = B();
    if (b.registryFailure) return kNotBound;
    // Repeated calls take no further use, so initialisation counts once however often it is asked
    // for.
    if (b.useCount > 0) return 0;
    b.useCount = 1;
    if (!BindModule()) {
        b.useCount = 0;
        return kNotBound;
    }
    return Narrow(b.fn.initialize(&b.managerHandle));
}

// Returns the login id, or a code of zero or less on refusal. Each successful login needs one
// DivoVuzeLogout, which gives back the use taken here.
int DivoVuzeLogin(const char* name, const char* description, const char* commands,
                  TisDLLCallback callback, intptr_t user) {
    Binding& b = B();
    if (b.registryFailure) return kNotBound;
    if (b.managerHandle == 0) return kNotInitialized;
    if (!name) return kBadArgument;
    if (b.useCount <= 0 && !BindModule()) return kNotBound;
    if (!b.fn.login) return kNotBound;
    ++b.useCount;
    const intptr_t id = b.fn.login(b.managerHandle, name, description ? description : "",
                                   commands ? commands : "", callback, user, 0);
    // A refused login keeps no use: no logout will give it back.
    if (id <= 0) --b.useCount;
    return Narrow(id);
}

// The use is given back whatever the manager answers, so calling this twice for one login would
// take away a use that belongs to someone else.
int DivoVuzeLogout(int loginId) {
    Binding& b = B();
    if (loginId <= 0) return kBadArgument;
    if (!b.fn.logout) return kNotBound;
    b.fn.logout(loginId);
    if (--b.useCount <= 0) {
        b.useCount = 0;
        Unbind();
    }
    return 0;
}

// An open handle takes no use and does not keep the library loaded, so it should be closed before
// the logout.
int DivoVuzeOpen(int loginId) {
    Binding& b = B();
    if (!b.fn.open) return kNotBound;
    if (loginId <= 0) return kBadArgument;
    return Narrow(b.fn.open(loginId, "", ""));
}

int DivoVuzeSend(int open, int command, const char* destination, const char* args, char* reply,
                 int replySize) {
    Binding& b = B();
    if (!b.fn.send) return kNotBound;
    // A command number may be missing only if a destination is given. A null reply is accepted
    // with size 0, for callers that want no answer.
    if (open <= 0 || (command <= 0 && !destination) || (replySize > 0 && !reply))
        return kBadArgument;
    return Narrow(b.fn.send(0, open, command, destination ? destination : "", args ? args : "",
                            reply, reply ? replySize : 0));
}

int DivoVuzePost(int open, int command, const char* destination, const char* args) {
    Binding& b = B();
    if (!b.fn.post) return kNotBound;
    if (open <= 0 || (command <= 0 && !destination)) return kBadArgument;
    return Narrow(b.fn.post(2, open, command, destination ? destination : "", args ? args : ""));
}

int DivoVuzeClose(int open) {
    Binding& b = B();
    if (!b.fn.close) return kNotBound;
    if (open <= 0) return kBadArgument;
    return Narrow(b.fn.close(open));
}

// Ignores the use count: the library goes even while logins exist. Afterwards a login reports
// kNotInitialized until DivoVuzeInit has run again.
void DivoVuzeTerminate() {
    Binding& b = B();
    if (!b.module) return;
    if (b.fn.terminate) b.fn.terminate();
    b.useCount = 0;
    b.managerHandle = 0;
    Unbind();
}

BindingState DivoVuzeBindingState() {
    const Binding& b = B();
    return {b.module != nullptr, b.registryFailure, b.useCount, b.managerHandle, b.serverPath};
}

void DivoVuzeResetForTests() {
    Binding& b = B();
    // Must come before the reset, which would otherwise overwrite the library handle without
    // closing it. The reset also clears registryFailure, which otherwise blocks every later init
    // and login.
    Unbind();
    b = Binding{};
}

} // namespace q3v::ide::toollink

using namespace q3v::ide::toollink;

extern "C" intptr_t DivoVuzeInitialize(const char* name, const char* description) {
    Binding& b = B();
    // Has to be read before DivoVuzeInit, which raises the count from 0 to 1 and would hide who
    // started the binding.
    const bool wasInitialised = b.useCount > 0;
    DivoVuzeInit();
    if (!wasInitialised && b.useCount > 0) b.startedByExport = true;
    const int id = DivoVuzeLogin(name, description, "", AnswerNothing, 0);
    b.exportedLogin = id > 0 ? id : 0;
    return id;
}

// Only the caller's own share goes: its login and the use that login took. The manager is
// given up as well only when this module's initialisation started it and nothing else
// still uses it; the environment's own link is never cut from under it.
extern "C" intptr_t DivoVuzeUninitialize(void) {
    Binding& b = B();
    if (b.exportedLogin > 0) DivoVuzeLogout(b.exportedLogin);
    b.exportedLogin = 0;
    // A count of 1 is the use of initialisation alone. Started here, the count goes 1, then 2 with
    // the login, and back to 1 after the logout, so the manager is released; with one more login
    // it would be 2 and everything stays.
    if (b.startedByExport && b.useCount == 1 && b.module) {
        // The manager is told while its code is still loaded; after Unbind the pointer would be
        // null.
        if (b.fn.uninitialize) b.fn.uninitialize(b.managerHandle);
        b.managerHandle = 0;
        b.useCount = 0;
        b.startedByExport = false;
        Unbind();
    }
    return 0;
}
