// A recording host for the editor's tests: every prompt is recorded and answered from a
// scripted queue (OK when empty) or by the sink it is forwarded to; settings come from a map.
#pragma once

#include "ide/editor/editor_host.h"

#include <deque>
#include <map>
#include <string>
#include <vector>

namespace q3v::ide::testing {

struct ShownMessage {
    int id;
    int detail;
    std::vector<std::string> args;
    int style;
};

class RecordingHost : public MessageSink, public SettingsReader {
  public:
    int ShowMessageBox(int id, int detail, const std::vector<std::string>& args,
                       int style) override {
        shown.push_back({id, detail, args, style});
        if (forward) return forward->ShowMessageBox(id, detail, args, style);
        if (answers.empty()) return kIdOk;
        const int a = answers.front();
        answers.pop_front();
        return a;
    }
    int GetInt(std::string_view, std::string_view key, int fallback) override {
        auto it = ints.find(std::string(key));
        return it == ints.end() ? fallback : it->second;
    }
    std::string GetString(std::string_view, std::string_view key,
                          std::string_view fallback) override {
        auto it = strings.find(std::string(key));
        return it == strings.end() ? std::string(fallback) : it->second;
    }
    // "id/detail" of each message shown, space-separated.
    std::string Shown() const {
        std::string s;
        for (const auto& m : shown)
            s += (s.empty() ? "" : " ") + std::to_string(m.id) + "/" + std::to_string(m.detail);
        return s;
    }

    std::vector<ShownMessage> shown;
    // When set, every prompt goes on to this sink (a program's own, to see its boxes) and
    // its answer is the one returned; the scripted answers are then not used.
    MessageSink* forward = nullptr;
    std::deque<int> answers;
    std::map<std::string, int> ints;
    std::map<std::string, std::string> strings;
};

} // namespace q3v::ide::testing
