// A search host for tests: messages and wrap questions are recorded and answered from a
// scripted queue, settings come from a map, and Esc can be made to arrive at a given poll.
#pragma once

#include "ide/editor/key_record.h"
#include "ide/tools/search_host.h"

#include <deque>
#include <map>
#include <string>
#include <vector>

namespace q3v::ide::testing {

// One recorded prompt. detail holds a message's detail number, or the key command when the prompt
// came through AskWithKey.
struct SearchPrompt {
    int id;
    int detail;
    std::vector<std::string> args;
};

// Messages and key questions share one shown list and one answers queue, so a test queues its
// answers in the order of the calls, whichever kind they are.
class ScriptedSearchHost : public SearchHost {
public:
    int ShowMessage(int id, int detail, const std::vector<std::string>& args) override {
        shown.push_back({id, detail, args});
        // With nothing queued a message answers 6 and a key question 7.
        return Next(6);
    }
    int AskWithKey(int id, const std::string& keyText, int keyCommand) override {
        shown.push_back({id, keyCommand, {keyText}});
        return Next(7);
    }
    std::string GetShortcutText(int command) override {
        return command == kIdFindDown ? "F3" : command == kIdFindUp ? "Shift+F3" : "Ctrl+F3";
    }
    void Beep() override { ++beeps; }
    int GetEnvInt(std::string_view key, int fallback) override {
        auto it = env.find(std::string(key));
        return it == env.end() ? fallback : it->second;
    }
    CQuilloDocCore* ActiveDocument() override { return doc; }
    bool KeepsSourceDivided(CQuilloDocCore&) override { return divided; }
    // True at exactly one poll, counted from 1: escapeAtPoll 3 gives false, false, true, false.
    // The default -1 is not reached by a count that starts at 0.
    bool PollEscape() override { return ++polls == escapeAtPoll; }
    // Counts the call and leaves polls running, so escapeAtPoll refers to the total and not to the
    // polls since the last reset.
    void ResetEscape() override { ++resets; }
    void SetWaitCursor(bool) override {}
    void KeepMatchVisible(CQuilloDocCore&) override {}
    bool BorrowWorkBuffer() override { return true; }
    void ReturnWorkBuffer() override {}
    void LineReplaced(CQuilloDocCore&, LINENODE*) override {}
    DialogRect DesktopRect() override { return {0, 0, 1280, 1024}; }

    // "id" or "id/detail" of each prompt, space-separated.
    std::string Shown() const {
        std::string s;
        for (const auto& m : shown) {
            s += (s.empty() ? "" : " ") + std::to_string(m.id);
            // A zero detail is left out: prompts {12, 0} and {15, 3} give "12 15/3".
            if (m.detail) s += "/" + std::to_string(m.detail);
        }
        return s;
    }

    std::vector<SearchPrompt> shown;
    std::deque<int> answers;
    std::map<std::string, int> env;
    // Not owned. While it is null the host reports no active document.
    CQuilloDocCore* doc = nullptr;
    bool divided = true;
    int beeps = 0;
    int polls = 0;
    int escapeAtPoll = -1;
    int resets = 0;

private:
    // Takes the oldest queued answer, or the caller's fallback once the queue is empty.
    int Next(int fallback) {
        if (answers.empty()) return fallback;
        const int a = answers.front();
        answers.pop_front();
        return a;
    }
};

// A key-operation sink that records operations, or plays one scripted operation.
class ScriptedRecordSink : public KeyRecordSink {
public:
    // Playing masks recording, so a sink with both flags set reports that it is not recording.
    bool IsKeyRecording() override { return recording && !playing; }
    // Stores the record whatever the two flags say; asking IsKeyRecording first is left to the
    // caller.
    void Record(const KeyRecord& r) override { records.push_back(r); }
    bool IsMacroPlaying() override { return playing; }
    bool IsMacroSelecting() override { return false; }
    uint16_t PlayingKeyword() override { return played.keyword; }
    // Hands out the played texts in order and leaves text untouched once they run out. nextText
    // has to go back to 0 before the same operation is played again.
    bool NextPlayedText(std::string& text) override {
        if (nextText >= played.texts.size()) return false;
        text = played.texts[nextText++];
        return true;
    }
    bool PlayedOption(uint16_t keyword) override {
        for (uint16_t c : played.codes)
            if (c == keyword) return true;
        return false;
    }

    bool recording = false;
    bool playing = false;
    KeyRecord played;
    size_t nextText = 0;
    std::vector<KeyRecord> records;
};

} // namespace q3v::ide::testing
