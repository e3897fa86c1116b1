// The binding of the tool-link manager: one per process. The manager library is found
// through its class identifier's server path in the registry store, loaded with dlopen and
// its nine functions bound by name; a use count keeps it loaded while logins hold it.
// The wrappers return the manager's results, or:
//   -2  the manager is not bound (not registered, library or a function missing)
//   -7  the manager was never initialised (no manager handle)
//   -10 a required argument is missing
// User-interface thread only.
#pragma once

#include "ide/build/toollink/divovuze_api.h"
#include "ide/build/toollink/toollink_export.h"

#include <cstdint>
#include <string>

namespace q3v::ide::toollink {

inline constexpr int kNotBound = -2;
inline constexpr int kNotInitialized = -7;
inline constexpr int kNotServed = -8;
inline constexpr int kBadArgument = -10;
inline constexpr int kFailed = -26;
inline constexpr int kManagerGone = -1;
inline constexpr int kManagerGoneToo = -13;

inline constexpr const char* kServerKey = "CLSID\\" DIVOVUZE_CLSID "\\InprocServer32";

// Initialises the binding (binds first when needed): 0 when already initialised, else the
// manager's initialisation result; -2 when it cannot be bound.
Q3V_TOOLLINK_API int DivoVuzeInit();
Q3V_TOOLLINK_API int DivoVuzeLogin(const char* name, const char* description, const char* commands,
                                   TisDLLCallback callback, intptr_t user);
Q3V_TOOLLINK_API int DivoVuzeLogout(int loginId);
Q3V_TOOLLINK_API int DivoVuzeOpen(int loginId);
Q3V_TOOLLINK_API int DivoVuzeSend(int open, int command, const char* destination, const char* args,
                                  char* reply, int replySize);
Q3V_TOOLLINK_API int DivoVuzePost(int open, int command, const char* destination, const char* args);
Q3V_TOOLLINK_API int DivoVuzeClose(int open);
// The exit routine: terminates the manager and unbinds it when it is still bound.
Q3V_TOOLLINK_API void DivoVuzeTerminate();

// The state a test looks at.
struct BindingState {
    bool bound = false;
    bool registryFailure = false;
    int useCount = 0;
    intptr_t managerHandle = 0;
    std::string serverPath;
};
Q3V_TOOLLINK_API BindingState DivoVuzeBindingState();
// Back to the state of a fresh process (tests only: the registry-failure flag is otherwise
// kept for the life of the process).
Q3V_TOOLLINK_API void DivoVuzeResetForTests();

} // namespace q3v::ide::toollink
