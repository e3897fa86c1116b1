/*
 * Runs a script against the plug-ins it loads: Run splits a line into a command and its arguments,
 * and the handlers share one context, one macro map, one queue of answers and the text of the last
 * rule. A plug-in must be loaded before a call names it, and context and source lines affect later
 * calls because each gets the same context pointer. While a Driver lives, prompts raised through
 * the ui presenter come back to Driver::Present, which answers them from the queue. The run
 * command takes the rule saved by an earlier call and starts its command lines as processes in the
 * project folder.
 */
#include "tools/gwdrive/driver.h"

#include "platform/command_words.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "platform/registry.h"
#include "platform/open_file.h"
#include "tools/q3vreg/reg_text.h"
#include "ui/core/module_prompt.h"
#include "ui/core/prompt.h"

#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fstream>
#include <ostream>
#include <sstream>

namespace q3v::gwdrive {

namespace {

// Button words an answer line may use in place of the numeric id.
struct ButtonName {
    const char* name;
    int code;
};
constexpr ButtonName kButtons[] = {{"ok", ui::kIdOk},       {"cancel", ui::kIdCancel},
                                   {"abort", ui::kIdAbort}, {"retry", ui::kIdRetry},
                                   {"ignore", ui::kIdIgnore}, {"yes", ui::kIdYes},
                                   {"no", ui::kIdNo}};

// Copies text with its NUL into a fixed field, or refuses and leaves the field as it was. A field
// of 8 takes at most 7 characters.
template <size_t N> bool Put(char (&field)[N], const std::string& text) {
    if (text.size() >= N)
        return false;
    std::memcpy(field, text.c_str(), text.size() + 1);
    return true;
}

std::string Text(const char* field, size_t size) {
    return std::string(field, ::strnlen(field, size));
}

// Accepts a word only if all of it is a number in range. Base 0 reads "0x10" as 16 and "010" as 8.
// errno is cleared first because strtol sets it on overflow but does not reset it on success.
bool Number(const std::string& word, long& value) {
    char* end = nullptr;
    errno = 0;
    value = std::strtol(word.c_str(), &end, 0);
    return !word.empty() && end && *end == '\0' && errno == 0;
}

} // namespace

// Keeps one printed item on one line: "a\r\n" becomes "a<CR><LF>".
std::string Visible(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\x1b')
            out += "<ESC>";
        else if (c == '\r')
            out += "<CR>";
        else if (c == '\n')
            out += "<LF>";
        else
            out += c;
    }
    return out;
}

// Passes ui prompts on to the Driver. The constructor installs it as the presenter and the
// destructor puts the previous one back, so its lifetime is the span in which prompts are
// scripted.
class DriverPrompts : public ui::PromptPresenter {
public:
    explicit DriverPrompts(Driver& d) : driver_(d), previous_(ui::SetPromptPresenter(this)) {}
    ~DriverPrompts() override { ui::SetPromptPresenter(previous_); }
    int Present(const ui::PromptRequest& r) override;

private:
    Driver& driver_;
    ui::PromptPresenter* previous_;
};

namespace {
// Set by the Driver constructor and reset by its destructor; it refers to that Driver and must not
// outlive it.
std::unique_ptr<DriverPrompts> g_prompts;
}

int DriverPrompts::Present(const ui::PromptRequest& r) {
    const std::string& module = ui::CurrentPromptModule();
    // Builds the label an answer line has to match exactly: id 12 gives "abc/12" while the prompt
    // module is abc, and "12" when there is none.
    const std::string label = module.empty() ? std::to_string(r.id)
                                             : module + "/" + std::to_string(r.id);
    return driver_.Present(label, r.style, r.text);
}

Driver::Driver(std::ostream& out) : out_(out), ctx_(std::make_unique<QvToolContext>()) {
    // Starting values, in force until a context line with language or defaultmode replaces them.
    ctx_->languageId = 17;
    ctx_->debugMode = 1;
    g_prompts = std::make_unique<DriverPrompts>(*this);
}

Driver::~Driver() {
    // Plug-ins are closed in reverse order of loading. The presenter goes last, so a prompt raised
    // while a library unloads still reaches this Driver.
    for (auto it = plugins_.rbegin(); it != plugins_.rend(); ++it)
        if (it->handle)
            ::dlclose(it->handle);
    g_prompts.reset();
}

bool Driver::Clean() const {
    return !unexpected_ && answers_.empty();
}

// Only the front of the queue is compared, so answers must be queued in the order the prompts
// appear. With a/1 and a/2 queued, a prompt a/2 coming first is answered OK as unexpected, and
// both answers stay queued. Clean then returns false.
int Driver::Present(const std::string& label, unsigned style, const std::string& text) {
    out_ << "  prompt " << label << " (style 0x" << std::hex << style << std::dec
         << "): " << Visible(text) << "\n";
    if (!answers_.empty() && answers_.front().label == label) {
        const int button = answers_.front().button;
        answers_.pop_front();
        out_ << "  answered " << button << "\n";
        return button;
    }
    unexpected_ = true;
    out_ << "  unexpected prompt, answered OK\n";
    return ui::kIdOk;
}

bool Driver::Load(const std::string& name, std::string& error) {
    std::string file = name;
    // A bare name such as foo is looked up as lib/foo.so beside the program's folder; a name with
    // a slash is used as a path.
    if (file.find('/') == std::string::npos) {
        const std::string prefix = platform::full_path(platform::program_dir() + "..").value_or("");
        file = prefix + "/lib/" + name + ".so";
    }
    Plugin p;
    // Call finds the plug-in by this stem, so one loaded by path is called by its file name
    // without folder and extension.
    p.name = platform::split_path(file, false).stem;
    // RTLD_NOW makes an unresolved symbol fail here instead of in the middle of a call. RTLD_LOCAL
    // keeps each library's symbols out of the lookup for the others, which matters as they all
    // export the same entry names.
    p.handle = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!p.handle) {
        error = "cannot load " + name;
        return false;
    }
    auto abi = reinterpret_cast<QvGatewayAbiVersionFn>(::dlsym(p.handle, "GatewayAbiVersion"));
    p.gateway = reinterpret_cast<QvGatewayFn>(::dlsym(p.handle, "Gateway"));
    // The version is compared before Gateway is ever called, since the context and output
    // structures are shared in binary form. A refused library is closed here; an accepted handle
    // is closed by the destructor.
    if (!abi || !p.gateway || abi() != QV_GATEWAY_ABI) {
        ::dlclose(p.handle);
        error = name + " is not a plug-in of this interface";
        return false;
    }
    out_ << "  loaded " << p.name << "\n";
    plugins_.push_back(p);
    return true;
}

// Rebuilds the whole pointer list after each added source. Growing sources_ can move its strings
// and growing source_ptrs_ its array, so pointers kept from before may dangle. Any new code that
// changes sources_ has to call this too.
void Driver::UpdateSources() {
    source_ptrs_.clear();
    for (const auto& s : sources_)
        source_ptrs_.push_back(s.c_str());
    ctx_->sources = source_ptrs_.data();
    ctx_->sourceCount = static_cast<int32_t>(source_ptrs_.size());
}

bool Driver::SetContext(const std::string& field, const std::string& value, std::string& error) {
    QvToolContext& c = *ctx_;
    // Stores a full path, or the value as given when none can be formed. An empty value stays
    // empty, which lets a script clear the field.
    const auto folder = [&](char(&f)[QV_PATH]) {
        return Put(f, value.empty() ? value : platform::full_path(value).value_or(value));
    };
    long n = 0;
    bool ok = true;
    // The numeric fields test Number within the condition, so a bad number falls through to the
    // last branch and gives the same error as an unknown field.
    if (field == "project")
        ok = Put(c.projectFile, value);
    else if (field == "title")
        ok = Put(c.title, value);
    else if (field == "dir")
        ok = folder(c.projectDir);
    else if (field == "series")
        ok = Put(c.series, value);
    else if (field == "device")
        ok = folder(c.deviceFile); // the environment passes a full path
    else if (field == "tooldir")
        ok = Put(c.toolDir, value);
    else if (field == "workdir")
        ok = folder(c.workDir);
    else if (field == "deviceini")
        ok = Put(c.deviceIni, value);
    else if (field == "source")
        ok = Put(c.currentSource, value);
    else if (field == "scope" && Number(value, n))
        c.scope = static_cast<int32_t>(n);
    else if (field == "language" && Number(value, n))
        c.languageId = static_cast<int32_t>(n);
    else if (field == "defaultmode" && Number(value, n))
        c.debugMode = static_cast<int32_t>(n);
    else {
        error = "bad context field or value: " + field;
        return false;
    }
    if (!ok)
        error = "value too long for " + field;
    return ok;
}

bool Driver::Run(const std::string& text, int, std::string& error) {
    std::istringstream in(text);
    std::string cmd;
    in >> cmd;
    std::string rest;
    // Skips the blanks after the command but keeps those inside the arguments. Commands whose
    // value may hold blanks cut it from rest; the others use words.
    std::getline(in >> std::ws, rest);
    if (cmd.empty() || cmd[0] == '#')
        return true;
    out_ << "> " << text << "\n";
    std::vector<std::string> words;
    {
        std::istringstream w(rest);
        for (std::string x; w >> x;)
            words.push_back(x);
    }
    if (cmd == "load" && words.size() == 1)
        return Load(words[0], error);
    if (cmd == "context" && !words.empty()) {
        // "context title My app" sets title to "My app"; "context title" alone sets it to the
        // empty string.
        const size_t at = rest.find(' ');
        return SetContext(words[0], at == std::string::npos ? "" : rest.substr(at + 1), error);
    }
    if (cmd == "source" && !rest.empty()) {
        sources_.push_back(rest);
        UpdateSources();
        return true;
    }
    if (cmd == "env" && words.size() == 1) {
        // Changes this process's own environment, which the loaded plug-ins share. "env A=" sets
        // an empty value, "env A" removes the variable.
        const size_t eq = rest.find('=');
        if (eq == std::string::npos)
            ::unsetenv(rest.c_str());
        else
            ::setenv(rest.substr(0, eq).c_str(), rest.substr(eq + 1).c_str(), 1);
        return true;
    }
    if (cmd == "macro" && words.size() >= 1) {
        const size_t at = rest.find(' ');
        macros_[words[0]] = at == std::string::npos ? "" : rest.substr(at + 1);
        return true;
    }
    if (cmd == "registry" && words.size() == 1) {
        std::string data;
        if (!platform::read_file_into(words[0], data)) {
            error = "cannot read " + words[0];
            return false;
        }
        // The whole file is parsed before anything is stored, so a file with a bad line changes
        // nothing in the registry.
        const reg::ImportResult r = reg::parse_import(data);
        if (r.bad_line) {
            error = words[0] + ":" + std::to_string(r.bad_line) + ": " + r.reason;
            return false;
        }
        for (const auto& k : r.keys) {
            // Created on its own so that a key listed without values exists too.
            platform::registry_create_key(k.root, k.key);
            for (const auto& v : k.values)
                platform::registry_set_value(k.root, k.key, v);
        }
        return true;
    }
    if (cmd == "answer" && words.size() == 2) {
        // Stays 0 until a name matches, and only then is the word tried as a number: "yes" is
        // found in the table, "6" goes through Number.
        long button = 0;
        for (const auto& b : kButtons)
            if (words[1] == b.name)
                button = b.code;
        if (!button && !Number(words[1], button)) {
            error = "bad button " + words[1];
            return false;
        }
        answers_.push_back({words[0], static_cast<int>(button)});
        return true;
    }
    if (cmd == "call" && words.size() >= 2) {
        // The input is all that follows the second blank: "call foo 6 a b.c" passes "a b.c".
        const size_t a = rest.find(' ');
        const size_t b = rest.find(' ', a + 1);
        return Call(words, b == std::string::npos ? std::string() : rest.substr(b + 1), error);
    }
    if (cmd == "run" && words.empty()) {
        RunCommands();
        return true;
    }
    if (cmd == "exec" && !words.empty()) {
        RunLine(rest);
        return true;
    }
    if (cmd == "inimacro" && words.size() >= 4) {
        // inimacro NAME FILE KEY SECTION: the key's value in the file's section (blanks in
        // the section name allowed); empty when missing.
        std::string data;
        if (!platform::read_file_into(words[1], data)) {
            error = "cannot read " + words[1];
            return false;
        }
        // Steps over NAME, FILE and KEY, one blank each, so for "M f.ini Key My Part" the section
        // is "My Part".
        size_t skip = 0;
        for (int w = 0; w < 3; ++w)
            skip = rest.find(' ', skip) + 1;
        macros_[words[0]] = IniValue(data, rest.substr(skip), words[2]);
        return true;
    }
    if (cmd == "fill" && words.size() == 1) {
        // Fixtures name the folder they are copied to as @W@.
        std::string data;
        if (!platform::read_file_into(words[0], data)) {
            error = "cannot read " + words[0];
            return false;
        }
        // The folder comes from an earlier "context dir" line; without one the marks are replaced
        // by nothing.
        const std::string dir = Text(ctx_->projectDir, sizeof ctx_->projectDir);
        for (size_t at = data.find("@W@"); at != std::string::npos; at = data.find("@W@", at))
            data.replace(at, 3, dir);
        // The file is rewritten in place, in binary mode so that its line ends stay as they were.
        // Its text is already in memory when opening truncates it.
        std::ofstream(words[0], std::ios::binary | std::ios::trunc) << data;
        return true;
    }
    if (cmd == "dump" && words.size() == 1) {
        Dump(words[0]);
        return true;
    }
    error = "unknown command or wrong arguments: " + cmd;
    return false;
}

// Section and key are compared exactly, case and blanks included, so "Key = 1" is not found as
// Key. The first match wins, and a key with an empty value cannot be told from a missing one.
std::string IniValue(const std::string& data, const std::string& section, const std::string& key) {
    std::istringstream in(data);
    bool inside = false;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty() && line[0] == '[')
            inside = line == "[" + section + "]";
        else if (inside && line.compare(0, key.size() + 1, key + "=") == 0)
            return line.substr(key.size() + 1);
    }
    return std::string();
}

// A missing file is printed, not treated as an error, so a script can show that a file was not
// made.
void Driver::Dump(const std::string& file) {
    std::string data;
    if (!platform::read_file_into(file, data)) {
        out_ << "  (no file " << file << ")\n";
        return;
    }
    size_t p = 0;
    while (p < data.size()) {
        size_t e = data.find('\n', p);
        // The newline stays in the piece, so a last line without one can be told apart: "a\nb"
        // prints "a<LF>" and then "b".
        e = e == std::string::npos ? data.size() : e + 1;
        out_ << "  | " << Visible(data.substr(p, e - p)) << "\n";
        p = e;
    }
}

void Driver::RunCommands() {
    // Only the text before the first ESC is used, or all of it when there is none.
    const std::string rules = last_rule_.substr(0, last_rule_.find('\x1b'));
    std::istringstream in(rules);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // As in a makefile, a leading tab marks a command; dependency lines and other text are
        // passed over.
        if (!line.empty() && line[0] == '\t')
            RunLine(line.substr(1));
    }
}

// Works from left to right, and expanded values are not scanned again by the outer level. "$$(X)"
// therefore gives the literal text "$(X)". A '$' at the end, or before a character that forms no
// macro, is kept.
std::string Driver::ExpandMacros(const std::string& text, int depth) const {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '$' || i + 1 >= text.size()) {
            out += text[i];
        } else if (text[i + 1] == '$') {
            out += '$';
            ++i;
        } else if (const size_t end = text.find(')', i); text[i + 1] == '(' &&
                                                          end != std::string::npos) {
            // An unknown name expands to nothing.
            const auto it = macros_.find(text.substr(i + 2, end - i - 2));
            // The depth limit ends macros that refer to themselves: with A set to "$(A)", the
            // value met at depth 8 is put in unexpanded.
            if (it != macros_.end())
                out += depth < 8 ? ExpandMacros(it->second, depth + 1) : it->second;
            i = end;
        } else {
            out += text[i];
        }
    }
    return out;
}

void Driver::RunLine(std::string cmd) {
    // As the makefile's reader: $(NAME) from the macros (their values expanded in turn, a few
    // levels deep), "$$" a '$' of its own.
    cmd = ExpandMacros(cmd, 0);
    platform::ProcessOptions o;
    o.argv = platform::split_command_words(cmd);
    o.working_folder = Text(ctx_->projectDir, sizeof ctx_->projectDir);
    o.capture_output = true;
    out_ << "  run " << cmd << "\n";
    // A command can expand to nothing; it is printed but not started, and argv[0] below needs at
    // least one word.
    if (o.argv.empty())
        return;
    const platform::RunResult r = platform::run_process(o);
    if (r.outcome == platform::RunOutcome::not_started) {
        out_ << "  cannot start " << o.argv[0] << "\n";
        return;
    }
    std::istringstream lines(r.output);
    for (std::string l; std::getline(lines, l);)
        out_ << "  : " << l << "\n";
    // The exit code is only printed, so the remaining commands run even after one has failed.
    out_ << "  exit " << r.exit_code << "\n";
}

} // namespace q3v::gwdrive
