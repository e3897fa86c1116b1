// A scratch folder with copies of the fake plug-in (lib/NAME.so with its NAME.tbl) and a
// tool host that records messages and output lines and serves a registry table.
#pragma once

#include "ide/build/tool_dll.h"
#include "ide/build/tool_host.h"
#include "platform/scratch_dir_for_tests.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace q3v::ide::testing {

// Stands in for the registry, the message box and the output window, so that a test can compare
// what the manager asked for and reported.
class RecordingToolHost : public ToolHost {
  public:
    struct Shown {
        int id;
        std::vector<std::string> args;
    };
    // Answers 1 whatever buttons were asked for; only the id and the texts are kept.
    int ShowMessageBox(int id, int, const std::vector<std::string>& args, int) override {
        shown.push_back({id, args});
        return 1;
    }
    // A missing key, a missing value and an empty value all read as empty text, so callers cannot
    // tell them apart.
    std::string GetValue(std::string_view key, std::string_view value) override {
        for (const auto& [k, values] : registry)
            if (k == key)
                for (const Value& v : values)
                    if (v.name == value)
                        return v.text;
        return {};
    }
    std::vector<Value> GetValues(std::string_view key) override {
        for (const auto& [k, values] : registry)
            if (k == key)
                return values;
        return {};
    }
    std::string ProgramDir() override { return programDir; }
    bool HasMainWindow() override { return mainWindow; }
    // The marker goes into the same list as the lines, so a test can check that the window was
    // shown before a line was written.
    void ShowOutputWindow() override { output.emplace_back("<shown>"); }
    void OutputLine(std::string_view line) override { output.emplace_back(line); }

    std::vector<std::pair<std::string, std::vector<Value>>> registry;
    std::vector<Shown> shown;
    std::vector<std::string> output;
    std::string programDir;
    bool mainWindow = true;
};

// Members are destroyed in reverse order: tools closes its libraries while host and dir still
// exist. Keep dir first and ctx after tools only if nothing in the manager's destructor comes to
// need ctx.
struct ToolFixture {
    platform::testing::ScratchDir dir;
    RecordingToolHost host;
    CToolDLL tools;
    QvToolContext ctx{};

    ToolFixture() {
        // PluginFile takes the parent of this folder, so a bare name leads to dir/lib, where
        // Plugin puts its copies.
        host.programDir = dir / "bin";
        std::filesystem::create_directories(dir / "bin");
        std::filesystem::create_directories(dir / "lib");
        std::filesystem::create_directories(dir / "p");
        Put(ctx.projectFile, dir / "p/p.prj");
        Put(ctx.projectDir, dir / "p");
    }
    // N comes from the field itself; a longer text is cut to N - 1 bytes and the terminating zero
    // is always written.
    template <size_t N> static void Put(char (&field)[N], const std::string& text) {
        std::snprintf(field, N, "%s", text.c_str());
    }
    // A copy of the fake plug-in named NAME with its table; the file's path.
    std::string Plugin(const std::string& name, const std::string& table) {
        std::string file = dir / ("lib/" + name + ".so");
        // Loading one file twice would give the same module, so each name gets a file of its own.
        // copy_file throws when the target exists: use a name once per fixture.
        std::filesystem::copy_file(FAKEPLUGIN_PATH, file);
        dir.write("lib/" + name + ".tbl", table);
        return file;
    }
    // Plug-ins loaded in order; each is NAME and table.
    void LoadAll(const std::vector<std::pair<std::string, std::string>>& plugins) {
        for (const auto& [name, table] : plugins)
            tools.Load(Plugin(name, table), &ctx);
    }
    // A log that does not exist reads as empty text, which is also the state after ClearLog.
    std::string Log(const std::string& name) {
        std::ifstream in(dir / ("lib/" + name + ".log"));
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    void ClearLog(const std::string& name) { std::filesystem::remove(dir / ("lib/" + name + ".log")); }
};

} // namespace q3v::ide::testing
