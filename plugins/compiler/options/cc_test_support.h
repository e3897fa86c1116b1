// Test support: a compiler option module as the plug-in builds it, and reviewed golden texts
// (Q3V_UPDATE_GOLDEN=1 rewrites them).
#pragma once

#include "plugins/compiler/options/cc_option_set.h"
#include "plugins/compiler/res/strings.h"
#include "plugins/framework/option_module.h"
#include "plugins/framework/plugin_text.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace q3v::ccq3v0p::testing {

inline constexpr const char* kProjectKey = "Options.CCQ3V0 0";

// Items and their values.
using Items = std::vector<std::pair<int, int>>;

struct CCModule {
    plugin::PluginText text{"ccq3v0p", Strings()};
    plugin::OptionModule module;

    explicit CCModule(const CCFacts& facts = {}, int first_debug = 1) {
        module.schema = &CCSchema();
        module.text = &text;
        module.project_dir = "/project";
        SetCCFacts(facts, first_debug);
    }
    CCOptionSet Set(std::string key = kProjectKey, int debug = 1) {
        return CCOptionSet(&module, std::move(key), debug);
    }
    // The project set with these items changed.
    CCOptionSet SetWith(const Items& items) {
        CCOptionSet set = Set();
        for (const auto& [item, value] : items)
            set.SetValue(item, value);
        return set;
    }
};

inline std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Compares a text with testdata/<name>; a device folder with a blank (a clone in such a
// folder) is quoted in the words, which the goldens name without.
inline void ExpectGolden(const std::string& name, std::string got) {
    for (const std::string quoted : {"\"@DEV@/\"", "\"@DEV@\""})
        for (size_t at; (at = got.find(quoted)) != std::string::npos;)
            got.replace(at, quoted.size(), quoted.substr(1, quoted.size() - 2));
    const std::filesystem::path p = std::filesystem::path(CC_TESTDATA) / name;
    if (std::getenv("Q3V_UPDATE_GOLDEN")) {
        std::ofstream(p, std::ios::binary) << got;
        return;
    }
    ASSERT_TRUE(std::filesystem::exists(p)) << p << " is missing";
    EXPECT_EQ(got, ReadAll(p)) << "golden " << name;
}

} // namespace q3v::ccq3v0p::testing
