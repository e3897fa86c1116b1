// A scratch installation for the registration tests: a store of its own, a settings file,
// scripted answers, and a log of every question and of the store after each step, which the
// tests compare with golden files (Q3V_UPDATE_GOLDEN=1 rewrites them).
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "install/devreg/device_header_for_tests.h"
#include "install/devreg/registration.h"
#include "platform/scratch_dir_for_tests.h"

namespace q3v::install::testing {

// A file that cannot be opened reads as "", the same as an empty one, with no error. A missing
// golden file therefore shows up as a text difference. Binary mode keeps the \r\n of the INI
// files.
inline std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void expect_golden(const std::string& text, const std::string& name) {
    const std::string path = std::string(Q3V_DEVREG_TESTDATA) + "/" + name;
    // The variable only has to be set, so even Q3V_UPDATE_GOLDEN=0 rewrites. Nothing is compared
    // in such a run, and the test passes whatever the text is.
    if (std::getenv("Q3V_UPDATE_GOLDEN")) {
        std::ofstream(path, std::ios::binary) << text;
        return;
    }
    EXPECT_EQ(text, read_file(path)) << "Q3V_UPDATE_GOLDEN=1 rewrites " << path;
}

// OK/Cancel answers taken in order (OK when none is left); every question logged.
class ScriptedMessages : public MessagePrompt {
  public:
    explicit ScriptedMessages(std::string& log) : log_(log) {}
    bool AskOkCancel(int message, const std::string& path) override {
        // With answers {true, false} the first question gets OK, the second Cancel and a third OK
        // again. Show and ShowStoreError log without using up an answer.
        bool ok = answers.empty() ? true : answers.front();
        if (!answers.empty())
            answers.pop_front();
        log_ += "ask " + std::to_string(message) + " " + path + (ok ? " -> OK\n" : " -> Cancel\n");
        return ok;
    }
    void Show(int message) override { log_ += "show " + std::to_string(message) + "\n"; }
    void ShowStoreError(const std::string& key, const std::string& reason) override {
        log_ += "store error " + key + ": " + reason + "\n";
    }
    std::deque<bool> answers;

  private:
    std::string& log_;
};

// Gives the same `reply` to every overwrite question; a test that needs another one sets it before
// the operation.
class LoggedOverwrite : public OverwritePrompt {
  public:
    explicit LoggedOverwrite(std::string& log) : log_(log) {}
    OverwriteReply Ask(const OverwriteQuestion& q) override {
        log_ += "overwrite? " + q.existing_path + " " + q.source.version_text + " over " +
                q.existing.version_text + "\n";
        return reply;
    }
    OverwriteReply reply{true, 1, 1}; // always, same setting

  private:
    std::string& log_;
};

// Each test gets its own store through the environment variable Q3V_REGISTRY. A derived SetUp must
// call this one before it touches the registry.
class RegistrationTest : public ::testing::Test {
  protected:
    RegistrationTest() : messages(log), overwrite(log) {}
    void SetUp() override {
        const char* old = std::getenv("Q3V_REGISTRY");
        saved_ = old ? old : "";
        // Kept apart from saved_, because a variable that was not set and one set to "" would both
        // be saved as ""; TearDown has to unset the first and restore the second.
        had_ = old != nullptr;
        std::filesystem::create_directories(dir / "store");
        setenv("Q3V_REGISTRY", (dir / "store").c_str(), 1);
        ctx.root = platform::RootKey::local_machine;
        // Series number 0 is Q3V0, and -1 leads to the section [Sub], where 0001 gives Q3V1. A
        // HeaderSpec with -1 and 1 thus belongs to Q3V1, and one with series number 5 to no
        // series.
        ctx.settings_file = dir.write("devfilereg.ini",
                                      "[Options]\r\nRegRoot=2\r\nDFWildCard=D*.*\r\n"
                                      "[Series]\r\n0=Q3V0\r\n-1=$Sub\r\n[Sub]\r\n0001=Q3V1\r\n");
        ctx.kavdev_ini = dir / "KAVDEV.INI";
        ctx.messages = &messages;
        ctx.overwrite = &overwrite;
        // These choices outlive a single operation, so without the reset an answer remembered in
        // one test could settle a question in the next.
        RememberedOverwriteChoices().overwrite = 0;
        RememberedOverwriteChoices().remaining = 0;
    }
    void TearDown() override {
        if (had_)
            setenv("Q3V_REGISTRY", saved_.c_str(), 1);
        else
            unsetenv("Q3V_REGISTRY");
    }
    // A device file below the scratch folder.
    std::string device(const std::string& rel, const HeaderSpec& spec) {
        // The parent folders are made first, so `rel` may name a folder that does not exist yet.
        std::filesystem::create_directories(std::filesystem::path(dir / rel).parent_path());
        return dir.write(rel, device_bytes(spec, rel));
    }
    // Scratch paths shown as "$TMP".
    std::string relative(std::string text) const {
        // The path is replaced in its upper-case form too, for texts that hold it that way.
        // Without this the golden files would depend on where the scratch folder lies.
        std::string upper = dir.path();
        for (char& c : upper)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        for (const std::string& base : {dir.path(), upper})
            for (size_t at = text.find(base); at != std::string::npos; at = text.find(base, at))
                text.replace(at, base.size(), "$TMP");
        return text;
    }
    // The step's questions and the store as it stands.
    void step(const std::string& title) {
        // The file name belongs to RootKey::local_machine, which SetUp chooses; with another root
        // in ctx the changes would not show here.
        std::string store = read_file(dir / "store/HKEY_LOCAL_MACHINE.ini");
        transcript += "== " + title + "\n" + log + "-- store\n" + store;
        // Each step then shows just its own questions. What is logged after the last step() never
        // reaches the golden text.
        log.clear();
    }
    // Paths are relative to the scratch folder, a folder ending in "/": "Tools/DEV/", then
    // "Tools/DEV/DA.DEV". They are sorted because a directory is read in no fixed order. A missing
    // `rel` throws, so the folder must exist.
    std::string files(const std::string& rel) const {
        std::string out;
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::recursive_directory_iterator(dir / rel))
            names.push_back(e.path().string().substr(dir.path().size() + 1) +
                            (e.is_directory() ? "/" : ""));
        std::sort(names.begin(), names.end());
        for (const auto& n : names)
            out += n + "\n";
        return out;
    }
    std::string golden_text() const { return relative(transcript); }

    platform::testing::ScratchDir dir;
    // Declared before messages and overwrite, which hold references to it, so that it is destroyed
    // after them.
    std::string log;
    std::string transcript;
    ScriptedMessages messages;
    LoggedOverwrite overwrite;
    RegistrationContext ctx;

  private:
    std::string saved_;
    bool had_ = false;
};

} // namespace q3v::install::testing
