// The file commands' windows side for tests: no Open dialog, no documents, and the
// auto-save records in a map. Tests override what they script.
#pragma once

#include "ide/app/file_commands.h"

#include <map>
#include <string>

namespace q3v::ide::app::testing {

struct FakeFileCommandHost : FileCommandHost {
    std::map<std::string, std::string> records;
    std::map<std::string, long long> copySizes;
    int AskOpenFiles(OpenChoice&) override { return 2; }
    CQuilloDoc* CreateEditorDocument() override { return nullptr; }
    void BringMainWindowToFront() override {}
    void UpdatePanes(CQuilloDoc&) override {}
    std::string ProjectSourceFilter() override { return {}; }
    std::string GetAutoSaveRecord(const std::string& name) override {
        auto it = records.find(name);
        return it == records.end() ? std::string() : it->second;
    }
    void DeleteAutoSaveRecord(const std::string& name) override {
        records.erase(name);
        copySizes.erase(name);
    }
    long long AutoSaveCopySize(const std::string& name) override {
        auto it = copySizes.find(name);
        return it == copySizes.end() ? -1 : it->second;
    }
};

} // namespace q3v::ide::app::testing
