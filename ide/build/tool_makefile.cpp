// The plug-ins' parts of the generated makefile: tool macro lines, dependency macros, the
// rules of codes 6 and the object list macro.
#include "ide/build/tool_dll.h"

#include "ide/util/file_util.h"
#include "platform/make_text.h"
#include "platform/paths.h"
#include "ui/core/module_prompt.h"

#include <cstring>
#include <optional>
#include <memory>

namespace q3v::ide {

namespace {

constexpr char kEsc = '\x1b';
constexpr const char* kJoin = " \\\r\n\t";

void EndLine(std::string& out, std::string_view text) {
    out += text;
    if (text.empty() || text.back() != '\n')
        out += "\r\n";
}

// The target of a rule: the text before the first colon, from the third character on, that
// a blank or a tab follows, in the answer's last rule; the whole rule without one.
std::string RuleTarget(std::string_view rule) {
    auto target = [](std::string_view line) -> std::optional<std::string_view> {
        for (size_t i = 2; i + 1 < line.size(); ++i)
            if (line[i] == ':' && (line[i + 1] == ' ' || line[i + 1] == '\t'))
                return line.substr(0, i);
        return std::nullopt;
    };
    // An answer of several rules makes with its earlier rules what its last one needs (a
    // compiler's assembler source before the object): the last rule's target is the output.
    std::optional<std::string_view> last;
    for (size_t pos = 0; pos < rule.size();) {
        size_t end = rule.find('\n', pos);
        if (end == std::string_view::npos)
            end = rule.size();
        std::string_view line = rule.substr(pos, end - pos);
        if (pos == 0 || (!line.empty() && line.front() != '\t' && line.front() != ' ' &&
                         line.front() != '\r'))
            if (auto t = target(line))
                last = t;
        pos = end + 1;
    }
    return std::string(last ? *last : target(rule).value_or(rule));
}

// One answer of code 6: the part after an ESC goes to the macro area, the rule before it
// (the whole answer without ESC) to the rule part. The rule is returned.
std::string WriteRuleAnswer(std::string_view answer, std::string& macros, std::string& rules) {
    size_t esc = answer.find(kEsc);
    std::string_view rule = answer.substr(0, esc);
    if (esc != std::string_view::npos)
        EndLine(macros, answer.substr(esc + 1));
    rules += rule;
    rules += "\r\n\r\n";
    return std::string(rule);
}

// The 10 KB answer buffer of codes 6 and 10, read to its zero or its end.
struct AnswerBuffer {
    std::unique_ptr<char[]> text = std::make_unique<char[]>(QV_RULE_TEXT);
    char* Clear() {
        std::memset(text.get(), 0, QV_RULE_TEXT);
        return text.get();
    }
    std::string Text() const { return std::string(text.get(), ::strnlen(text.get(), QV_RULE_TEXT)); }
};

// One build-rule call of tool i: true when it answered a rule. A tool that answers none is
// either one with nothing to make here or one that refused, and a refusing plug-in says why:
// a prompt of a module during the call marks the refusal (`refused`).
bool RuleAnswered(const CToolDLL& tools, int i, QvToolContext* context, const char* input,
                  AnswerBuffer& buffer, bool& refused) {
    const unsigned long prompts = ui::ModulePromptCount();
    if (tools.GatewayCallAt(i, QV_MAKE_BUILD_RULE, context, input, buffer.Clear()) == 0)
        return true;
    if (ui::ModulePromptCount() != prompts)
        refused = true;
    return false;
}

template <size_t N> void PutText(char (&field)[N], std::string_view text) {
    size_t n = std::min(text.size(), N - 1);
    std::memcpy(field, text.data(), n);
    field[n] = '\0';
}

} // namespace

void CToolDLL::WriteToolMacros(QvToolContext* context, std::string& macros,
                               bool leaveOutStage1) {
    for (int i = 0; i < GetToolCount(); ++i) {
        const QvToolDescription& d = tools_[static_cast<size_t>(i)].description;
        if (d.buildTool != 1 || (leaveOutStage1 && d.stage == 1))
            continue;
        AnswerBuffer buffer;
        if (GatewayCallAt(i, QV_MAKE_TOOL_MACRO, context, nullptr, buffer.Clear()) != 0)
            continue;
        std::string answer = buffer.Text();
        if (!answer.empty())
            EndLine(macros, answer);
    }
}

std::string CToolDLL::MakeDepMacroName(std::string_view source, std::string_view projectFile) {
    std::string name = "DEP_" + CFileUtil::GetRelativePath(projectFile, source);
    for (size_t i = 4; i < name.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(name[i]);
        if (c < 0x80 && !((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') ||
                          (c >= 'a' && c <= 'z')))
            name[i] = '_';
    }
    return name;
}

void CToolDLL::WriteDepMacro(QvToolContext* context, std::string& macros,
                             std::string_view source, const std::vector<std::string>* includes,
                             std::string_view depName) {
    std::string prj = context ? FieldText(context->projectFile) : std::string();
    macros += (depName.empty() ? MakeDepMacroName(source, prj) : std::string(depName)) + " = ";
    bool first = true;
    for (size_t i = 0; includes && i < includes->size(); ++i) {
        std::string file;
        if (!CFileUtil::GetAbsolutePath(file, prj, (*includes)[i]))
            continue;
        if (!first)
            macros += kJoin;
        first = false;
        auto name = platform::make_escape(file, platform::MakeText::name);
        macros += name ? *name : platform::make_dollars(file);
    }
    macros += "\r\n\r\n";
}

// The per-source rules of one group: every build tool of stage 0 of that group for the
// source's extension, with the dependency macro as input and the source as the context's
// current source; group 1 collects the targets.
static bool SourceRules(const CToolDLL& tools, int group, QvToolContext* context,
                        std::string& macros, std::string& rules, std::string_view source,
                        ObjectList* objects, std::string_view depName) {
    if (!context)
        return true;
    std::string ext(platform::split_path(source, false).ext);
    std::string input =
        "$(" +
        (depName.empty() ? CToolDLL::MakeDepMacroName(source, FieldText(context->projectFile))
                         : std::string(depName)) +
        ")";
    char saved[QV_PATH];
    std::memcpy(saved, context->currentSource, sizeof saved);
    int32_t savedScope = context->scope;
    PutText(context->currentSource, source);
    context->scope = 1;
    AnswerBuffer buffer;
    bool refused = false;
    for (int i = 0; (i = tools.FindTool(i, ext, 1, 0, group, -1)) >= 0; ++i) {
        if (!RuleAnswered(tools, i, context, input.c_str(), buffer, refused))
            continue;
        std::string rule = WriteRuleAnswer(buffer.Text(), macros, rules);
        // The list holds the names themselves (a target's make escapes undone): the goal
        // plug-ins get them quoted for their parameter files, OBJS escapes them again.
        if (objects) {
            // The blanks before the colon are not the name's (an escaped one is); a target
            // in double quotes (as older plug-ins write one) is the name inside.
            std::string target = RuleTarget(rule);
            while (!target.empty() && (target.back() == ' ' || target.back() == '\t') &&
                   !(target.size() >= 2 && target[target.size() - 2] == '\\'))
                target.pop_back();
            std::string name = platform::make_unescape(target);
            if (name.size() >= 2 && name.front() == '"' && name.back() == '"')
                name = name.substr(1, name.size() - 2);
            objects->Add(name);
        }
    }
    std::memcpy(context->currentSource, saved, sizeof saved);
    context->scope = savedScope;
    return !refused;
}

// The goal rules of one group: every build tool of that group whose stage is not 0.
static bool GoalRules(const CToolDLL& tools, int group, QvToolContext* context,
                      std::string& macros, std::string& rules, const char* input) {
    AnswerBuffer buffer;
    bool refused = false;
    for (int i = 0; i < tools.GetToolCount(); ++i) {
        const QvToolDescription& d = tools.GetTool(i)->description;
        if (d.buildTool != 1 || d.stage == 0 || static_cast<int>(d.makeGroup) != group)
            continue;
        if (RuleAnswered(tools, i, context, input, buffer, refused))
            WriteRuleAnswer(buffer.Text(), macros, rules);
    }
    return !refused;
}

bool CToolDLL::WriteSourceRules0(QvToolContext* context, std::string& macros,
                                 std::string& rules, std::string_view source,
                                 std::string_view depName) {
    return SourceRules(*this, 0, context, macros, rules, source, nullptr, depName);
}

bool CToolDLL::WriteSourceRules1(QvToolContext* context, std::string& macros,
                                 std::string& rules, std::string_view source,
                                 ObjectList& objects, std::string_view depName) {
    return SourceRules(*this, 1, context, macros, rules, source, &objects, depName);
}

bool CToolDLL::WriteSourceRules2(QvToolContext* context, std::string& macros,
                                 std::string& rules, std::string_view source,
                                 std::string_view depName) {
    return SourceRules(*this, 2, context, macros, rules, source, nullptr, depName);
}

bool CToolDLL::WriteGoalRules0(QvToolContext* context, std::string& macros, std::string& rules,
                               const char* input) {
    return GoalRules(*this, 0, context, macros, rules, input);
}

bool CToolDLL::WriteGoalRules1(QvToolContext* context, std::string& macros, std::string& rules,
                               const char* input) {
    return GoalRules(*this, 1, context, macros, rules, input);
}

bool CToolDLL::WriteGoalRules2(QvToolContext* context, std::string& macros,
                               std::string& rules) {
    return GoalRules(*this, 2, context, macros, rules, nullptr);
}

void CToolDLL::WriteObjsMacro(std::string& macros, const ObjectList& objects) {
    macros += "\r\nOBJS = ";
    for (int i = 0; i < objects.GetCount(); ++i) {
        if (i)
            macros += kJoin;
        const std::string item = objects.GetItem(i);
        auto name = platform::make_escape(item, platform::MakeText::name);
        macros += name ? *name : platform::make_dollars(item);
    }
    macros += "\r\n\r\n";
}

} // namespace q3v::ide
