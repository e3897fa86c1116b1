// What the completion list and the argument hint offer: function names with their prototype
// texts, from the workspace's function information, the project's keyword records and the
// function definitions found in a document's text; and the reserved words.
#pragma once

#include "ide/editor/line_node.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace q3v::ide {

// Names, prototypes and definition lines in parallel, with the indexes of the last lookup.
struct CandidateSet {
    std::vector<std::string> names;
    std::vector<std::string> prototypes;
    std::vector<LINENODE*> lines; // only for names found by the definition scan
    std::vector<int> matches;
    void Clear() {
        names.clear();
        prototypes.clear();
        lines.clear();
        matches.clear();
    }
    void Add(std::string name, std::string prototype, LINENODE* line = nullptr);
    // The candidates whose name equals the word (into `matches`); their number.
    int FindExact(std::string_view word);
    // The names that begin with the word, each once, in set order.
    std::vector<std::string> NamesBeginningWith(std::string_view word) const;
};

// The definition scan: fed line by line, it adds every function definition it meets.
class DefinitionScanner {
  public:
    explicit DefinitionScanner(CandidateSet& out) : m_out(out) {}
    void Line(std::string_view text, LINENODE* line);
    // A new member source begins: nothing read before belongs to its first definition.
    void Reset();

  private:
    enum class State { code, block, lineComment, string, character };
    void Push(char c, LINENODE* line);
    void Check();
    CandidateSet& m_out;
    State m_state = State::code;
    std::string m_history;            // code bytes; '\n' marks a line end
    std::vector<LINENODE*> m_lineOf;  // the line each history byte came from
};

// Scans the lines from `first` on in document order (at most kMaxWalk lines).
void ScanDefinitions(LINENODE* first, CandidateSet& out);
// The same over plain lines (a file's), without line references.
void ScanDefinitions(const std::vector<std::string>& lines, CandidateSet& out);

// A project keyword record's prototype: "type name(" or "name(", the non-empty parameters
// joined by ", ", then ")".
std::string KeywordRecordPrototype(const std::string& name, const std::string& returnType,
                                   const std::vector<std::string>& parameters);

// A function-information record of the workspace.
struct FunctionInfoRecord {
    std::string name;
    std::string file; // empty: none
    int line = 0;     // 1-based; 0: none
};
// The prototype of `name` defined at the 1-based line of the file's lines: the nearest type
// word before the name, the name and the text after it up to the balancing ')' (at most 50
// lines); "name()" when the name is not on that line.
std::string PrototypeFromLines(const std::vector<std::string>& lines, int lineNumber,
                               const std::string& name);
// Adds each record with the prototype read from its source (`readFile` gives a file's lines,
// or nullopt-like empty with `ok` false when it cannot be read), else "name()". Each file is
// read once for a run of records naming it.
void AddFunctionInfo(const std::vector<FunctionInfoRecord>& records,
                     const std::function<bool(const std::string&, std::vector<std::string>&)>& readFile,
                     CandidateSet& out);

// The reserved words that begin with the word.
std::vector<std::string> KeywordCandidates(const std::vector<std::string>& reserved,
                                           std::string_view word);

// The word before a column: blanks and separators right before it are passed over, then the
// word runs back to the nearest separator. The word goes to `out`; its first column comes back.
int ExtractWordBefore(int column, std::string_view text, std::string* out, bool dropBlanks);

// A line's text with its comments blanked for the completion (literals kept); false for a
// line the comment scan marked as wholly inside a block comment, or that ends inside one.
bool GetCodeLineText(const LINENODE* line, std::string& out);

} // namespace q3v::ide
