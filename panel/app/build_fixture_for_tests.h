// A build on stub programs: a scratch folder with bin/ (links to the stub under the names a
// test gives), work/, board/ and designs/, the stub's plans and call log, a manual dispatcher
// that plays the UI thread, scripted prompts for the write question and a recorder of the
// frame's three messages.
#pragma once

#include "panel/app/build_thread.h"
#include "panel/app/document.h"
#include "platform/scratch_dir_for_tests.h"
#include "ui/core/dispatcher.h"
#include "ui/core/prompt.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace q3v::panel::app::testing {

struct MessageRecorder : BuildMessages {
    std::vector<std::string> texts;
    std::vector<int> roms;
    int done = -1;
    void OnBuildText(std::string text) override { texts.push_back(std::move(text)); }
    void OnBuildDone(int result) override { done = result; }
    void OnBuildRomSize(int figure) override { roms.push_back(figure); }
};

class BuildFixture : public ::testing::Test {
  public:
    void SetUp() override {
        namespace fs = std::filesystem;
        for (const char* f : {"bin", "work", "board", "designs", "stub"}) fs::create_directories(dir / f);
        setenv("STUB_DIR", (dir / "stub").c_str(), 1);
        setup.location_file = dir / "designs/lamp.loc";
        setup.location_text = "; the design\r\n";
        setup.work_folder = dir / "work";
        setup.board_folder = dir / "board";
        setup.program_folder = dir / "bin/";
        setup.device = "Q3V0E60";
        setup.system_clock = 2;
        setup.panel_compiler = "panelstub";
        setup.writer.writer_command = "writerstub";
        setup.writer.write_com = 3;
        setup.writer.write_wait = 2;
    }
    void TearDown() override {
        unsetenv("STUB_DIR");
        unsetenv("Q3V_BUILD_LIMIT_S");
        unsetenv("Q3V_WRITER_WAIT_S");
    }

    // A program `name` beside the designer that plays `plan`.
    void Stub(const std::string& name, const std::string& plan, const std::string& folder = "bin") {
        const std::string link = dir / (folder + "/" + name);
        std::filesystem::remove(link);
        std::filesystem::create_symlink(ZENTRO_BUILD_STUB, link);
        std::ofstream(dir / ("stub/" + name + ".plan")) << plan;
    }
    // The panel compiler that makes lamp.hex and a map with the ROM line.
    void GoodCompiler(const std::string& extra = "") {
        Stub("panelstub", "write lamp/lamp.hex :00000001FF\nwrite lamp/lamp.map   1A2BH byte(s) real data\n" + extra);
    }

    // Runs one build on the worker, playing the UI thread until its end message.
    int Build(CBuildThread& thread) {
        BuildRequest request;
        request.document = &doc;
        request.messages = &messages;
        request.window = &messages;
        messages = MessageRecorder();
        thread.SetStartPause(std::chrono::milliseconds(0));
        thread.StartWith(request, setup);
        while (messages.done < 0) {
            dispatcher.WaitForQueued(1, std::chrono::milliseconds(50));
            dispatcher.RunPending();
        }
        thread.Join();
        dispatcher.RunPending();
        return messages.done;
    }
    int Build() {
        CBuildThread thread;
        return Build(thread);
    }

    // The last build text with line ends as "\n".
    std::string Text() const {
        std::string t = messages.texts.empty() ? std::string() : messages.texts.back();
        for (size_t at; (at = t.find("\r\n")) != std::string::npos;) t.replace(at, 2, "\n");
        return t;
    }
    // The stub's calls, the scratch folder as "@".
    std::vector<std::string> Calls() const {
        std::vector<std::string> out;
        std::ifstream in(dir / "stub/calls.log");
        for (std::string line; std::getline(in, line);) {
            for (size_t at; (at = line.find(dir.path())) != std::string::npos;) line.replace(at, dir.path().size(), "@");
            out.push_back(line);
        }
        return out;
    }
    std::string Read(const std::string& name) const {
        std::ifstream in(dir / name, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }

    platform::testing::ScratchDir dir;
    ui::ManualDispatcher dispatcher;
    ui::ScriptedPrompts prompts{[](const std::string& m) { ADD_FAILURE() << m; }};
    MessageRecorder messages;
    CZtQ3VDoc doc;
    BuildSetup setup;
};

} // namespace q3v::panel::app::testing
