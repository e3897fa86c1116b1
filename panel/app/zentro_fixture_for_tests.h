// What the designer's model tests share: a scratch account (store, home, data and state
// folders), a program folder with board folders and INI files, an application started on
// it, and a frame window that records what the frame state asks of it.
#pragma once

#include "panel/app/frame_state.h"
#include "panel/app/startup.h"
#include "platform/registry.h"
#include "platform/scratch_dir_for_tests.h"
#include "ui/core/dispatcher.h"
#include "ui/core/prompt.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#ifndef Q3V_SOURCE_DIR
#error "Q3V_SOURCE_DIR names the source tree"
#endif

namespace q3v::panel::app::testing {

namespace fs = std::filesystem;

inline std::string SourceBoard(const char* name = "q3v0eval-asm") {
    return std::string(Q3V_SOURCE_DIR) + "/panel/board/" + name;
}

// The account of one test: every folder the designer writes lies below a scratch folder.
class ZentroAccount {
  public:
    ZentroAccount()
        : home_("HOME", (dir_ / "home").c_str()), reg_("Q3V_REGISTRY", (dir_ / "reg").c_str()),
          config_("XDG_CONFIG_HOME", (dir_ / "config").c_str()), data_("XDG_DATA_HOME", (dir_ / "data").c_str()),
          state_("XDG_STATE_HOME", (dir_ / "state").c_str()) {
        fs::create_directories(dir_ / "home");
        fs::create_directories(Program());
    }

    const std::string& root() const { return dir_.path(); }
    std::string Program() const { return dir_ / "prog"; }
    std::string ProgramFile() const { return Program() + "/zentro"; }

    // Copies a board folder (board descriptions and catalogues) as TARGET/<target>.
    std::string AddTarget(const std::string& target, const std::string& from = SourceBoard()) const {
        const std::string to = Program() + "/TARGET/" + target;
        fs::create_directories(to);
        for (const auto& e : fs::directory_iterator(from))
            if (e.is_regular_file()) fs::copy_file(e.path(), to + "/" + e.path().filename().string());
        return to;
    }
    // A target folder whose board description does not read.
    void AddBrokenTarget(const std::string& target) const {
        const std::string to = Program() + "/TARGET/" + target;
        fs::create_directories(to);
        dir_.write("prog/TARGET/" + target + "/board.xml", "<BOARD");
        dir_.write("prog/TARGET/" + target + "/board_e.xml", "<BOARD");
    }
    // Writes zentro.ini and zentro_e.ini with the target list.
    void WriteIni(const std::vector<std::string>& targets, const std::string& man = "") const {
        std::string text = "[zentro]\r\n";
        for (size_t i = 0; i < targets.size(); ++i)
            text += "Target" + std::to_string(i + 1) + "=" + targets[i] + "\r\n";
        if (!man.empty()) text += "Man=" + man + "\r\n";
        dir_.write("prog/zentro.ini", text);
        dir_.write("prog/zentro_e.ini", text);
    }
    void SetTarget(const std::string& target) const {
        platform::registry_set(platform::RootKey::current_user, std::string(kDesignerKey) + "\\Settings", "Target",
                               target);
    }

    StartupEnv Env(std::vector<std::string> args = {}, bool japanese = false) const {
        StartupEnv env;
        env.args = std::move(args);
        env.program_path = ProgramFile();
        env.japanese_locale = japanese;
        env.state_home = dir_ / "state";
        env.home = dir_ / "home";
        return env;
    }

    // The designer's store values below its key as "Sub\Name=type:value" lines, sorted by
    // key, the scratch folder as "$T".
    std::string Export() const {
        std::string out;
        const std::string key = kDesignerKey;
        for (const char* sub : {"Folders", "Recent File List", "Settings"}) {
            const auto values = platform::registry_values(platform::RootKey::current_user, key + "\\" + sub);
            if (!values) continue;
            for (const auto& v : *values) {
                std::string text = v.type == platform::ValueType::dword
                                       ? "dword:" + std::to_string(platform::dword_value(v.data))
                                       : "sz:" + v.data;
                out += std::string(sub) + "\\" + v.name + "=" + Relative(text) + "\n";
            }
        }
        return out;
    }
    std::string Relative(std::string text) const {
        for (size_t at; (at = text.find(dir_.path())) != std::string::npos;)
            text.replace(at, dir_.path().size(), "$T");
        return text;
    }
    std::string write(const std::string& name, const std::string& data) const { return dir_.write(name, data); }
    std::string operator/(const std::string& name) const { return dir_ / name; }

  private:
    platform::testing::ScratchDir dir_;
    platform::testing::ScopedEnv home_, reg_, config_, data_, state_;
};

// A frame window that records the frame state's requests and answers file dialogs from a
// queue.
class RecordingFrameWindow : public FrameWindow {
  public:
    void SetWindowTitle(const std::string& title) override { titles.push_back(title); }
    void RefreshViews() override { ++view_refreshes; }
    void InvalidateSignalTrace() override { ++trace_invalidations; }
    void SetPaneText(int id, const std::string& text) override { panes[id] = text; }
    bool IsOutputBarHidden() const override { return output_hidden; }
    void ShowOutputBar(bool show) override { output_hidden = !show; }
    std::optional<std::string> ChooseOpenFile(const FileChoice& choice) override { return Answer(choice); }
    std::optional<std::string> ChooseSaveFile(const FileChoice& choice) override { return Answer(choice); }

    std::vector<std::string> titles;
    int view_refreshes = 0;
    int trace_invalidations = 0;
    std::map<int, std::string> panes;
    bool output_hidden = true;
    std::deque<std::optional<std::string>> answers; // nullopt: Cancel
    std::vector<FileChoice> asked;

  private:
    std::optional<std::string> Answer(const FileChoice& choice) {
        asked.push_back(choice);
        if (answers.empty()) {
            ADD_FAILURE() << "unexpected file dialog";
            return std::nullopt;
        }
        auto a = answers.front();
        answers.pop_front();
        return a;
    }
};

// An application started on a program folder with the evaluation board as Target1, its
// document and frame state on a manual dispatcher, prompts scripted.
struct StartedDesigner {
    using Arrange = std::function<void(const ZentroAccount&)>;
    explicit StartedDesigner(const std::vector<std::string>& args = {"-eng"}, const Arrange& arrange = {}) {
        account.AddTarget("Target1");
        account.WriteIni({"Target1"});
        if (arrange) arrange(account);
        started = app.InitInstance(account.Env(args));
        doc = std::make_unique<CZtQ3VDoc>();
        frame = std::make_unique<CFrameState>(app, *doc, &window);
        frame->OnCreate();
        doc->OnNewDocument();
    }
    ZentroAccount account;
    ui::ManualDispatcher dispatcher;
    ui::ScriptedPrompts prompts{[](const std::string& m) { ADD_FAILURE() << m; }};
    CZtQ3VApp app;
    bool started = false;
    RecordingFrameWindow window;
    std::unique_ptr<CZtQ3VDoc> doc;
    std::unique_ptr<CFrameState> frame;
};

} // namespace q3v::panel::app::testing
