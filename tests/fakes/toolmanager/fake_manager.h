/* The stand-in tool-link manager's hooks for tests: inject a command to a member, read what
 * members sent and posted, make the manager stop answering. The nine manager functions are
 * those of ide/build/toollink/divovuze_api.h. */
#ifndef Q3V_FAKE_MANAGER_H
#define Q3V_FAKE_MANAGER_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Everything forgotten: members, log, replies, failures. */
typedef void (*FakeManagerResetFn)(void);
/* Calls the callback of the member `name` with served command `command`, the argument text
 * and the sender's login id; the reply lands in `reply`. -100 when there is no such member. */
typedef intptr_t (*FakeManagerInjectFn)(const char* name, intptr_t command, const char* args,
                                        intptr_t sender, char* reply, intptr_t replySize);
/* The log, one line per call: "initialize", "login Orvex 1", "open 1 -> 1", "send NAME args",
 * "post NAME args", "close 1", "logout 1", "uninitialize", "terminate". Valid until the next
 * call into the manager. */
typedef const char* (*FakeManagerLogFn)(void);
/* Only the posted commands, "NAME args" a line. */
typedef const char* (*FakeManagerPostsFn)(void);
/* A member that GETMEMBERNAME and GETMEMBERLIST know without logging in. */
typedef void (*FakeManagerAddMemberFn)(intptr_t id, const char* name);
/* The reply text of an issued command by its name. */
typedef void (*FakeManagerSetReplyFn)(const char* command, const char* reply);
/* `down` nonzero: every send and post answers -1. */
typedef void (*FakeManagerSetDownFn)(int down);
/* The next login ("login") or open ("open") answers 0. */
typedef void (*FakeManagerFailFn)(const char* what);
/* The number of members logged in. */
typedef intptr_t (*FakeManagerMembersFn)(void);

#ifdef __cplusplus
}
#endif

#endif
