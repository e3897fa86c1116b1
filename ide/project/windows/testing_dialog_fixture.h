// The fixture of the project dialogs' tests: a workspace in a scratch folder whose device
// registration knows two series (Q3V0 with the devices D1 and D2, Other with T1) and a
// copy of the fake plug-in that takes C and ASM sources; prompts and dialogs are scripted
// and every message of the add-file checks is recorded.
#pragma once

#include "ide/project/add_file_check.h"
#include "ide/project/testing/recording_host.h"
#include "ide/project/workspace.h"
#include "platform/scratch_dir_for_tests.h"
#include "ui/core/prompt.h"
#include "ui/testing/dialog_script.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace q3v::ide::dialogtest {

// The whole content of a file ("" when it cannot be read).
inline std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

struct DialogFixture : ::testing::Test {
    // The wizard's folder and name edits hold 255 characters: a short scratch path.
    platform::testing::ShortDir dir;
    testing::RecordingHost host;
    CWorkSpace ws{host};
    ui::ScriptedPrompts prompts{[](const std::string& f) { ADD_FAILURE() << f; }};
    ui::testing::DialogScripts scripts{[](const std::string& f) { ADD_FAILURE() << f; }};
    // The messages of the add-file checks (ids), answered with the first button.
    std::vector<int> checkMessages;

    void SetUp() override {
        host.programDir = dir / "bin";
        host.mainWindow = true;
        host.registry["Project\\Series1"] = "Q3V0.OX";
        host.registry["Project\\Series2"] = "OTHER.OX";
        host.registry["Q3V0.OX\\Name"] = "Q3V0";
        host.registry["Q3V0.OX\\Dev"] = "DevS";
        host.registry["OTHER.OX\\Name"] = "Other";
        host.registry["OTHER.OX\\Dev"] = "DevT";
        host.registry["DevS\\Dir"] = dir / "dev";
        host.registry["DevS\\D1"] = "d1.dvf";
        host.registry["DevS\\D2"] = "d2.dvf";
        host.registry["DevT\\Dir"] = dir / "dev";
        host.registry["DevT\\T1"] = "t1.dvf";
        std::filesystem::create_directories(dir / "dev");
        std::filesystem::create_directories(dir / "lib");
        std::filesystem::create_directories(dir / "bin");
        for (const char* f : {"dev/d1.dvf", "dev/d2.dvf", "dev/t1.dvf"}) dir.write(f, "");
        Plugin("Q3V0.OX", "q_cc", "desc 1 0 1 0 520 c asm\n");
        Plugin("OTHER.OX", "o_cc", "desc 1 0 1 0 520 c s\n");
        GetAddFileCheckDialog() = [this](int id, const std::string&, bool) {
            checkMessages.push_back(id);
            return AddFileCheckAnswer{10, false};
        };
    }
    void TearDown() override { GetAddFileCheckDialog() = {}; }

    void Plugin(const std::string& series, const std::string& name, const std::string& table) {
        std::filesystem::copy_file(FAKEPLUGIN_PATH, dir / ("lib/" + name + ".so"),
                                   std::filesystem::copy_options::overwrite_existing);
        dir.write("lib/" + name + ".tbl", table);
        host.registry[series + "\\Tool1"] = name;
    }
    std::string P(const std::string& rel) const { return dir / rel; }
    std::string Touch(const std::string& rel, const std::string& text = "") {
        std::filesystem::create_directories(std::filesystem::path(P(rel)).parent_path());
        return dir.write(rel, text);
    }
    CPrjEntry& AddProject(const std::string& folder, const std::string& group, const std::string& title,
                          const std::string& series = "Q3V0.OX", const std::string& device = "D1") {
        std::filesystem::create_directories(dir / folder);
        const std::string prj = P(folder + "/" + folder + ".prj");
        EXPECT_TRUE(ws.CreateProject(ws.IsWorkSpaceOpen() ? "" : P("w.prw"), P(folder + "/"), group, prj,
                                     title, series, device));
        return *ws.FindProjectByPath(prj);
    }
};

} // namespace q3v::ide::dialogtest
