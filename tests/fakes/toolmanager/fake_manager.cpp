// The stand-in tool-link manager: members log in with their command lists, a send to a
// member's served command is answered by its callback, the environment's issued commands
// are logged and answered from a table. Built once complete and once without TisDLLPost.
#include "tests/fakes/toolmanager/fake_manager.h"
#include "ide/build/toollink/divovuze_api.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <sstream>
#include <string>
#include <vector>

// C linkage keeps the plain names that dlsym looks up, and default visibility exports them even
// from a build that hides symbols.
#define EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// The id serves as the open handle too, since TisDLLOpen gives back the id it was passed. A
// command's number is its position in the list plus one.
struct Member {
    intptr_t id = 0;
    std::string name;
    std::vector<std::string> commands;
    TisDLLCallback callback = nullptr;
    intptr_t user = 0;
};

struct Manager {
    intptr_t nextId = 1;
    std::vector<Member> members;
    std::map<intptr_t, std::string> known; // ids GETMEMBERNAME answers for
    std::map<std::string, std::string> replies;
    std::vector<std::string> log, posts;
    // Backs the pointer handed out by Joined. The log and the posts share it, so fetching one
    // overwrites the text of the other.
    std::string text;
    bool down = false;
    // One-shot flags: the next login or open consumes its flag, and the call after that succeeds
    // again.
    bool failLogin = false, failOpen = false;
};

Manager& M() {
    static Manager m;
    return m;
}

// Each call's line, kept for the hooks and, when $FAKE_MANAGER_LOG names a file, appended to
// it with $FAKE_MANAGER_ROOT written as "@W@" (a program's run leaves a reproducible log).
void Log(const std::string& line) {
    M().log.push_back(line);
    const char* file = std::getenv("FAKE_MANAGER_LOG");
    if (!file || !*file) return;
    std::string text = line;
    // With root /tmp/w, "send X /tmp/w/a" becomes "send X @W@/a". The step of 3 is the length of
    // the marker, so the search goes on behind it; an empty root is skipped because it would match
    // at every position.
    if (const char* root = std::getenv("FAKE_MANAGER_ROOT"); root && *root)
        for (size_t at = 0; (at = text.find(root, at)) != std::string::npos; at += 3)
            text.replace(at, std::strlen(root), "@W@");
    // Opened and closed for each line, so what was logged survives a program that ends abruptly.
    if (std::FILE* f = std::fopen(file, "a")) {
        std::fprintf(f, "%s\n", text.c_str());
        std::fclose(f);
    }
}

// Cuts at commas and drops spaces at the end of an entry but not at its start. Empty entries stay,
// because dropping one would renumber the commands after it: "A ,,B" gives "A", "" and "B", so B
// is command 3. A null list gives one empty entry.
std::vector<std::string> SplitList(const char* list) {
    std::vector<std::string> out;
    std::string cur;
    for (const char* p = list ? list : "";; ++p) {
        if (*p == ',' || *p == '\0') {
            while (!cur.empty() && cur.back() == ' ')
                cur.pop_back();
            out.push_back(cur);
            cur.clear();
            if (!*p) break;
        } else {
            cur.push_back(*p);
        }
    }
    return out;
}

// The pointer goes into the members vector, so a later login or logout can invalidate it; use it
// at once.
Member* ByOpen(intptr_t open) {
    for (Member& m : M().members)
        if (m.id == open) return &m;
    return nullptr;
}

// Numbers count from 1: with the list "A,B", 2 gives "B". An unknown handle or a number outside
// the list comes back as its digits, so 3 gives "3" and the call can still be logged.
std::string CommandName(intptr_t open, intptr_t command) {
    Member* m = ByOpen(open);
    if (!m || command < 1 || command > static_cast<intptr_t>(m->commands.size()))
        return std::to_string(command);
    return m->commands[static_cast<size_t>(command - 1)];
}

const char* Joined(const std::vector<std::string>& lines) {
    std::string& t = M().text;
    t.clear();
    for (const std::string& l : lines)
        t += l + "\n";
    return t.c_str();
}

// Cuts the text to fit and always ends it with a NUL: "hello" into 4 bytes becomes "hel". A null
// buffer or a size of 0 or less is left alone.
void Copy(char* reply, intptr_t size, const std::string& text) {
    if (!reply || size <= 0) return;
    const size_t n = std::min(text.size(), static_cast<size_t>(size - 1));
    std::memcpy(reply, text.data(), n);
    reply[n] = '\0';
}

} // namespace

EXPORT intptr_t TisDLLInitialize(intptr_t* handle) {
    Log("initialize");
    if (handle) *handle = 0x5150;
    return 0;
}

EXPORT intptr_t TisDLLUninitialize(intptr_t) {
    Log("uninitialize");
    return 0;
}

EXPORT intptr_t TisDLLTerminate(void) {
    Log("terminate");
    return 0;
}

EXPORT intptr_t TisDLLLogin(intptr_t, const char* name, const char*, const char* commands,
                            TisDLLCallback callback, intptr_t user, intptr_t) {
    Manager& m = M();
    if (m.failLogin) {
        m.failLogin = false;
        Log(std::string("login ") + name + " -> 0");
        return 0;
    }
    // The initialisers follow the field order of Member. The id is taken here, after the failure
    // check, so a refused login uses none up.
    Member member{m.nextId++, name ? name : "", SplitList(commands), callback, user};
    Log("login " + member.name + " " + std::to_string(member.id));
    m.members.push_back(member);
    return member.id;
}

EXPORT intptr_t TisDLLLogout(intptr_t id) {
    Manager& m = M();
    Log("logout " + std::to_string(id));
    // The loop has to stop after the erase, which invalidates its iterator. An unknown id is
    // logged and still answered with 0.
    for (auto it = m.members.begin(); it != m.members.end(); ++it)
        if (it->id == id) {
            m.members.erase(it);
            break;
        }
    return 0;
}

EXPORT intptr_t TisDLLOpen(intptr_t id, const char*, const char*) {
    Manager& m = M();
    const intptr_t open = m.failOpen ? 0 : id;
    m.failOpen = false;
    Log("open " + std::to_string(id) + " -> " + std::to_string(open));
    return open;
}

EXPORT intptr_t TisDLLSend(intptr_t, intptr_t open, intptr_t command, const char*, const char* args,
                           char* reply, intptr_t size) {
    Manager& m = M();
    const std::string name = CommandName(open, command);
    Log("send " + name + " " + (args ? args : ""));
    // Checked after logging, so attempts made while the manager is down show in the log; the reply
    // buffer stays untouched.
    if (m.down) return -1;
    std::string answer;
    // A reply set by the test comes before the built-in answers, so it can also replace those of
    // GETMEMBERLIST and GETMEMBERNAME.
    if (auto it = m.replies.find(name); it != m.replies.end()) {
        answer = it->second;
    } else if (name == "GETMEMBERLIST") {
        // Each name is put in quotes with commas between, so members A and B give "A","B".
        for (const Member& member : m.members)
            answer += (answer.empty() ? "\"" : ",\"") + member.name + "\"";
    } else if (name == "GETMEMBERNAME") {
        // Base 0 accepts decimal, 0x and leading-zero octal forms: "16" and "0x10" name the same
        // id.
        const intptr_t id = static_cast<intptr_t>(std::strtoul(args ? args : "0", nullptr, 0));
        if (auto k = m.known.find(id); k != m.known.end()) answer = "\"" + k->second + "\"";
        // Runs after the lookup in known, so a logged-in member wins over an added name with the
        // same id.
        for (const Member& member : m.members)
            if (member.id == id) answer = "\"" + member.name + "\"";
    }
    Copy(reply, size, answer);
    return 0;
}

#ifndef FAKE_MANAGER_NO_POST
EXPORT intptr_t TisDLLPost(intptr_t, intptr_t open, intptr_t command, const char*,
                           const char* args) {
    Manager& m = M();
    const std::string line = CommandName(open, command) + " " + (args ? args : "");
    Log("post " + line);
    if (m.down) return -1;
    // Kept only when the post was accepted; the log has the refused ones as well.
    m.posts.push_back(line);
    return 0;
}

#endif

EXPORT intptr_t TisDLLClose(intptr_t open) {
    Log("close " + std::to_string(open));
    return 0;
}

EXPORT void FakeManagerReset(void) {
    M() = Manager{};
}

EXPORT intptr_t FakeManagerInject(const char* name, intptr_t command, const char* args,
                                  intptr_t sender, char* reply, intptr_t size) {
    // Takes the first member of that name that has a callback and returns at once with the
    // callback's own result. The loop therefore does not touch the vector again, even if the
    // callback logs a member in or out.
    for (const Member& member : M().members)
        if (member.name == name && member.callback)
            return member.callback(member.user, 0, command, 0, args, 0, sender, 0, reply, size);
    return -100;
}

EXPORT const char* FakeManagerLog(void) {
    return Joined(M().log);
}

EXPORT const char* FakeManagerPosts(void) {
    return Joined(M().posts);
}

EXPORT void FakeManagerAddMember(intptr_t id, const char* name) {
    M().known[id] = name ? name : "";
}

EXPORT void FakeManagerSetReply(const char* command, const char* reply) {
    M().replies[command ? command : ""] = reply ? reply : "";
}

EXPORT void FakeManagerSetDown(int down) {
    M().down = down != 0;
}

EXPORT void FakeManagerFail(const char* what) {
    // Words other than "login" and "open" set nothing.
    if (std::strcmp(what, "login") == 0) M().failLogin = true;
    if (std::strcmp(what, "open") == 0) M().failOpen = true;
}

EXPORT intptr_t FakeManagerMembers(void) {
    return static_cast<intptr_t>(M().members.size());
}
