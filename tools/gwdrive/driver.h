// gwdrive's script interpreter: one context shared by the plug-ins it loads, the registry
// store, prompt answers, Gateway calls with their outputs printed, the commands of a rule.
#pragma once

#include "plugins/gateway/gateway.h"

#include <deque>
#include <iosfwd>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace q3v::gwdrive {

struct Plugin {
    std::string name;
    void* handle = nullptr;
    QvGatewayFn gateway = nullptr;
};

struct Answer {
    std::string label; // "<plug-in>/<id>" or "<id>"
    int button;
};

class Driver {
public:
    explicit Driver(std::ostream& out);
    ~Driver();
    // Runs one script line (number `line` for messages); false, with `error` set, for a line
    // that cannot be run.
    bool Run(const std::string& text, int line, std::string& error);
    // Prompts shown without an answer queued, and answers left over.
    bool Clean() const;
    // The label of a prompt and the answer to give; prints it.
    int Present(const std::string& label, unsigned style, const std::string& text);

private:
    bool Load(const std::string& name, std::string& error);
    bool SetContext(const std::string& field, const std::string& value, std::string& error);
    bool Call(const std::vector<std::string>& words, const std::string& input, std::string& error);
    void RunCommands();
    void RunLine(std::string command);
    std::string ExpandMacros(const std::string& text, int depth) const;
    void Dump(const std::string& file);
    void UpdateSources();

    std::ostream& out_;
    std::unique_ptr<QvToolContext> ctx_;
    std::vector<Plugin> plugins_;
    std::vector<std::string> sources_;
    std::vector<const char*> source_ptrs_;
    std::deque<Answer> answers_;
    std::map<std::string, std::string> macros_;
    std::string last_rule_;
    bool unexpected_ = false;
};

// The value of a key in a section of an INI text; empty when missing.
std::string IniValue(const std::string& data, const std::string& section, const std::string& key);

// Text with ESC, CR and LF made visible.
std::string Visible(const std::string& text);

} // namespace q3v::gwdrive
