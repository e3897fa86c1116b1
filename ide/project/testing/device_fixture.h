// A device file of the other family built by q3vdevbuild from the fixture description
// testdata/devinfo/m4j2f.dev (format 530, internal RAM 3FFE000H-3FFEFFFH), for tests that
// read device files.
#pragma once

#include "ide/project/testing/files.h"
#include "platform/process.h"
#include "platform/scratch_dir_for_tests.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <utility>
#include <vector>

namespace q3v::ide::testing {

// Builds the fixture with each (pattern, replacement) applied to its text; answers the
// file's path (dm4j2f.q3v in `dir`).
inline std::string
BuildFixtureDevice(const platform::testing::ScratchDir& dir,
                   const std::vector<std::pair<std::string, std::string>>& edits = {}) {
    std::string text = Slurp(std::string(Q3V_PROJECT_FIXTURES) + "/devinfo/m4j2f.dev");
    for (const auto& [pattern, replacement] : edits)
        text = std::regex_replace(text, std::regex(pattern), replacement);
    const std::string desc = dir.write("m4j2f.dev", text);
    const std::string out = dir / "dm4j2f.q3v";
    platform::ProcessOptions options;
    options.argv = {Q3V_DEVBUILD, "-o", out, desc};
    options.capture_output = true;
    const platform::RunResult run = platform::run_process(options);
    EXPECT_EQ(run.exit_code, 0) << run.output;
    return out;
}

} // namespace q3v::ide::testing
