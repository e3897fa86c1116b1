// A workspace host for tests: records every message and notice, answers prompts from a
// script by message id (OK when nothing is scripted), and serves the device registration
// from a table.
#pragma once

#include "ide/project/workspace_host.h"

#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace q3v::ide::testing {

class RecordingHost : public WorkspaceHost {
  public:
    struct Shown {
        int id;
        std::vector<std::string> args;
    };

    int ShowMessageBox(int id, int, const std::vector<std::string>& args, int) override {
        shown.push_back({id, args});
        auto it = answers.find(id);
        if (it == answers.end() || it->second.empty())
            return kIdOk;
        int a = it->second.front();
        it->second.pop_front();
        return a;
    }
    int GetInt(std::string_view section, std::string_view key, int fallback) override {
        auto it = ints.find(std::string(section) + "\\" + std::string(key));
        return it == ints.end() ? fallback : it->second;
    }
    std::string GetString(std::string_view, std::string_view, std::string_view f) override {
        return std::string(f);
    }
    std::string GetValue(std::string_view key, std::string_view value) override {
        auto it = registry.find(std::string(key) + "\\" + std::string(value));
        return it == registry.end() ? std::string() : it->second;
    }
    void Notice(std::string_view name, std::string_view argument) override {
        notices.emplace_back(std::string(name) + " " + std::string(argument));
    }
    bool BuildRunning() override { return buildRunning; }
    std::string ProgramDir() override { return programDir; }
    std::string WindowsDir() override { return windowsDir; }
    void OutputLine(std::string_view line) override { output.emplace_back(line); }

    std::vector<int> ShownIds() const {
        std::vector<int> ids;
        for (auto& s : shown)
            ids.push_back(s.id);
        return ids;
    }

    std::map<int, std::deque<int>> answers;
    std::map<std::string, int> ints;
    std::map<std::string, std::string> registry; // "key\value" -> text
    std::vector<Shown> shown;
    std::vector<std::string> notices;
    std::vector<std::string> output;
    bool buildRunning = false;
    std::string programDir = "/opt/q3v0/bin";
    std::string windowsDir = "/opt/q3v0/etc/q3v0";
};

} // namespace q3v::ide::testing
