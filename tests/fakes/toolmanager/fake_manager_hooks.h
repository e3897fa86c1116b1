// The stand-in manager's hooks for C++ tests, bound from the same loaded copy that the
// environment's binding uses (the stand-in's path opened again returns that copy).
#pragma once

#include "tests/fakes/toolmanager/fake_manager.h"

#include <dlfcn.h>

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace q3v::testing {

struct FakeManagerHooks {
    void* module = nullptr;
    FakeManagerResetFn reset;
    FakeManagerInjectFn inject;
    FakeManagerLogFn log;
    FakeManagerPostsFn posts;
    FakeManagerAddMemberFn addMember;
    FakeManagerSetReplyFn setReply;
    FakeManagerSetDownFn setDown;
    FakeManagerFailFn fail;
    FakeManagerMembersFn members;

    // Loads the stand-in at `path` and forgets what an earlier test left in it.
    explicit FakeManagerHooks(const char* path) {
        module = dlopen(path, RTLD_NOW | RTLD_LOCAL);
        if (!module) throw std::runtime_error(dlerror());
        reset = Get<FakeManagerResetFn>("FakeManagerReset");
        inject = Get<FakeManagerInjectFn>("FakeManagerInject");
        log = Get<FakeManagerLogFn>("FakeManagerLog");
        posts = Get<FakeManagerPostsFn>("FakeManagerPosts");
        addMember = Get<FakeManagerAddMemberFn>("FakeManagerAddMember");
        setReply = Get<FakeManagerSetReplyFn>("FakeManagerSetReply");
        setDown = Get<FakeManagerSetDownFn>("FakeManagerSetDown");
        fail = Get<FakeManagerFailFn>("FakeManagerFail");
        members = Get<FakeManagerMembersFn>("FakeManagerMembers");
        reset();
    }
    ~FakeManagerHooks() { dlclose(module); }
    FakeManagerHooks(const FakeManagerHooks&) = delete;
    FakeManagerHooks& operator=(const FakeManagerHooks&) = delete;

    template <typename F> F Get(const char* name) {
        F f = reinterpret_cast<F>(dlsym(module, name));
        if (!f) throw std::runtime_error(std::string("no ") + name);
        return f;
    }

    // The lines of the log or of the posted commands.
    static std::vector<std::string> Lines(const char* text) {
        std::vector<std::string> out;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);)
            out.push_back(line);
        return out;
    }
    std::vector<std::string> Log() { return Lines(log()); }
    std::vector<std::string> Posts() { return Lines(posts()); }
};

} // namespace q3v::testing
