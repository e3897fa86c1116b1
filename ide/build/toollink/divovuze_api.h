/* The tool-link manager as the environment binds it, and what libdivovuze.so exports.
 *
 * The manager is a shared library outside the delivery, named by the registry value
 * HKEY_CLASSES_ROOT\CLSID\{246D5B1B-1813-4C4D-A08A-95F2253DAB3A}\InprocServer32 and loaded with
 * dlopen. Its nine functions are bound by name. Every argument and result is pointer-sized
 * (intptr_t, or a pointer), so handles and ids of any width pass unchanged; a result keeps the
 * meaning of a 32-bit signed code (0 and more success, negative failure). Texts are UTF-8 and
 * NUL-terminated. A plain C header: the manager, its stand-in and the environment share it. */
#ifndef Q3V_DIVOVUZE_API_H
#define Q3V_DIVOVUZE_API_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define DIVOVUZE_CLSID "{246D5B1B-1813-4C4D-A08A-95F2253DAB3A}"

/* The callback a member registers at login. The manager calls it on the member's own
 * (user-interface) thread for every command sent to the member, with ten arguments:
 * 1 the user data given at login, 2 the manager's own word, 3 the command number (1-based
 * position in the member's command list), 4 the manager's own word, 5 the argument text,
 * 6 the manager's own word, 7 the sender's login id, 8 the manager's own word, 9 the reply
 * buffer (may be null), 10 its size in bytes. The result goes back to the sender. */
typedef intptr_t (*TisDLLCallback)(intptr_t user, intptr_t a2, intptr_t command, intptr_t a4,
                                   const char* args, intptr_t a6, intptr_t sender, intptr_t a8,
                                   char* reply, intptr_t replySize);

/* Stores the manager handle through `handle`. */
typedef intptr_t (*TisDLLInitializeFn)(intptr_t* handle);
typedef intptr_t (*TisDLLUninitializeFn)(intptr_t handle);
typedef intptr_t (*TisDLLTerminateFn)(void);
/* Login id, greater than 0 on success. `commands` is the member's comma-separated list; a
 * leading "=" marks a command the member serves. */
typedef intptr_t (*TisDLLLoginFn)(intptr_t handle, const char* name, const char* description,
                                  const char* commands, TisDLLCallback callback, intptr_t user,
                                  intptr_t reserved);
typedef intptr_t (*TisDLLLogoutFn)(intptr_t loginId);
/* Open handle, greater than 0 on success. */
typedef intptr_t (*TisDLLOpenFn)(intptr_t loginId, const char* a, const char* b);
/* Mode 0 waits for the reply; 0 or more success, -1 (or -13) when the manager no longer
 * answers. */
typedef intptr_t (*TisDLLSendFn)(intptr_t mode, intptr_t open, intptr_t command,
                                 const char* destination, const char* args, char* reply,
                                 intptr_t replySize);
/* Mode 2 queues the command; 0 or more when queued. */
typedef intptr_t (*TisDLLPostFn)(intptr_t mode, intptr_t open, intptr_t command,
                                 const char* destination, const char* args);
typedef intptr_t (*TisDLLCloseFn)(intptr_t open);

/* Exported by libdivovuze.so: another module of the environment's process logs in through
 * the environment's binding (an empty command list, every command answered with 0). The
 * login id, or a negative code (-2 the manager is not bound, -7 never initialised, -10 no
 * name). */
__attribute__((visibility("default"))) intptr_t DivoVuzeInitialize(const char* name,
                                                                   const char* description);
/* Logs out the login of the last DivoVuzeInitialize and gives back the use it took; the
 * environment's own link stays. Returns 0. */
__attribute__((visibility("default"))) intptr_t DivoVuzeUninitialize(void);

#ifdef __cplusplus
}
#endif

#endif
