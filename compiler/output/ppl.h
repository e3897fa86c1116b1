// The preprocess list: the source read a second time by a preprocessor of the output pass's
// own that copies what it reads to the list, with comments, definitions, conditionals,
// include text and line directives dropped or shown processed as the list's six flags say.
#pragma once

#include "compiler/core/common_block.h"
#include "compiler/output/list_header.h"
#include "compiler/ppcommon/pp_common.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <unordered_map>
#include <vector>

namespace q3v::lo {

// Writes the whole list; the list's kind and name are the block's -P fields. comw is the
// driver's block, brought up to date while the list is under its temporary name; file_flag
// is 1 while the list file is opened, closed or moved. (lomain calls it as the step
// ppl_main(block), with the pass's comw and flag.)
void write_ppl(core::CommData& block, core::CommData* comw, volatile std::uint32_t& file_flag);

namespace ppl {

// The list's flags, bits of the block's list byte (the driver's -K letters c d f i l n).
inline constexpr std::uint8_t kFcCom = 0x01;
inline constexpr std::uint8_t kFcDef = 0x02;
inline constexpr std::uint8_t kFcIf = 0x04;
inline constexpr std::uint8_t kFcInc = 0x08;
inline constexpr std::uint8_t kFcLn = 0x10;
inline constexpr std::uint8_t kFcPage = 0x20;

// Token numbers (those of the front end's preprocessor).
enum : int {
    kIdent = 257,
    kFloat = 258,
    kInt = 259,
    kChar = 261,
    kString = 262,
    kLParen = 300,
    kRParen = 301,
    kComma = 340,
    kAsm = 349,
    kEndasm = 350,
    kHash = 421,
    kHashHash = 422,
    kIf = 423,
    kIfdef = 424,
    kIfndef = 425,
    kElif = 426,
    kElse = 427,
    kEndif = 428,
    kInclude = 429,
    kDefine = 430,
    kUndef = 431,
    kLine = 432,
    kError = 433,
    kPragma = 434,
    kDefined = 435,
    kWhite = 436,
    kNewline = 438,
    kEof = 440,
    kComment = 441,
    kOther = 442,
};

inline constexpr int kMark = 0x80; // a character that came out of an expansion

// Identifiers and reserved words: what may name a macro.
inline bool is_word(int code) {
    return code == 257 || (code >= 264 && code <= 295) || (code >= 343 && code <= 348) ||
           code == 352 || code == 353 || (code >= 356 && code <= 379);
}

struct Token {
    int code = 0;
    std::string text;
};

// A token's text as written: literals get their quotes back.
inline std::string written(const Token& t) {
    if (t.code == 262) return '"' + t.text + '"';
    if (t.code == 261) return '\'' + t.text + '\'';
    return t.text;
}

struct Macro {
    std::string name;
    std::uint32_t hash = 0;
    bool function_like = false;
    std::vector<std::string> params; // empty with function_like: the "()" form
    std::string body;
    std::string file;
    std::uint32_t line = 0;
    bool expanding = false;
    bool alive = true;
};

// The n-th (from 1) argument of a chain; below 1 an internal fault that aborts the pass.
const std::string& getarg(const std::vector<std::string>& chain, int n);

// The list preprocessor over one source file, writing to one list stream. The unit tests
// drive it directly on a string source and a memory stream.
class Ppl {
  public:
    Ppl(const core::CommData& block, std::FILE* list, volatile std::uint32_t* file_flag);
    ~Ppl();
    Ppl(const Ppl&) = delete;
    Ppl& operator=(const Ppl&) = delete;

    // The whole list of the opened source, up to and including the closing block.
    void run(std::FILE* source, const std::string& name);
    // The state of a fresh list over the source, without reading it.
    void start(std::FILE* source, const std::string& name);
    std::uint32_t lineno() const { return line_.lineno; }

    // ---- list output ----
    void put_ppl(const std::string& text);
    void put_pplsub(const Token& t);

    // ---- input and tokens ----
    void pplinit();
    void setReserved();
    int tokenid(const std::string& text) const;
    int ngetc();
    void unngetc(int c);
    Token& gettok();
    void pushback(const std::string& text);

    // ---- directives ----
    void ppd(int code);
    void skipif();
    void skipToTail(int kind);
    std::int32_t evalexp();
    std::string getincfn();
    void defline();
    void pperr();
    void ppragma();
    int asmState();

    // ---- macros ----
    void initmac();
    void instal(const std::string& name, const char* params, const char* body);
    void dissolve(const std::string& name);
    void uprsrv(const std::string& name, const std::string& text);
    void exfn(const std::string& name);
    int lookup(std::string& name, std::string& expansion, int kind);
    void macdef();
    const Macro* find(const std::string& name) const;

    ListHeader header;
    std::uint8_t flags = 0;

  private:
    friend struct PplAccess;
    // input
    int rawgetc();
    bool listing() const { return (flags & kFcInc) != 0 || saved_.empty(); }
    bool conds_shown() const { return listing() && (flags & kFcIf) == 0; }
    bool defs_shown() const { return listing() && (flags & kFcDef) == 0; }
    void inclno();
    void declno();
    void read_comment(Token& t);
    void read_number(int c, Token& t);
    void read_quoted(int quote, Token& t);
    void read_operator(int c, Token& t);
    void close_expansions();
    void main_loop();
    bool end_of_include();
    void include_directive();
    // directives
    void skip_region(bool to_endif);
    std::string rest_of_line_text();
    void list_line_as_written();
    std::string getincname(unsigned& cls);
    void list_if(bool on, const Token& t);
    bool pragma_word(const Token& t);
    Token& line_operand(bool echo);
    Token& next_significant(bool list);
    // macros
    int find_index(const std::string& name) const;
    int getargs(std::string& text, int mode, bool list);
    std::vector<std::string> splitargs(const std::string& text) const;
    std::string macsubst(const Macro& m, const std::vector<std::string>& expanded,
                         const std::vector<std::string>& raw) const;
    void set_params(Macro& m, const char* params) const;
    static std::string markcomma(const std::string& text);
    bool lists_in_lookup(int kind) const;
    void expand_into_input(const std::string& text);
    // Pushes a token back as written (a line end uncounted again).
    void untok(const Token& t);
    std::string line_text_as_written();
    bool include_line_listed_ = false;
    int last_code_ = 0;

    const core::CommData& b_;
    std::FILE* out_;
    bool strict_ = false;

    // reserved words, by the hash of the word
    struct Reserved {
        std::string word;
        int code;
    };
    std::array<std::vector<Reserved>, pp::kHashSlots + 1> hashtbl_{};

    // input state
    struct Saved {
        std::FILE* fp;
        std::string name;
        std::uint32_t lineno;
    };
    std::vector<Saved> saved_;
    std::FILE* in_fp_ = nullptr;
    std::string cppfilename_;
    std::string filename_;
    pp::LineCount line_;
    std::vector<int> pbb_;
    struct Expansion {
        std::size_t depth;
        int mac;
    };
    std::vector<Expansion> macExp_;
    int fgetc_count_ = -1;
    bool kanji_pair_ = false;
    Token tok_;
    // a block comment left unfinished by the last token
    bool in_comment_ = false;
    bool line_comment_ = false;
    int comment_depth_ = 0;

    // conditionals
    std::vector<std::uint32_t> ifstk_;

    // macros
    std::vector<Macro> macros_;
    // The macros of each name (its first 249 characters), oldest first: any number of macros
    // is found in constant time.
    std::unordered_map<std::string, std::vector<int>> machash_;
    int macrsrv_ = -1;
    std::size_t gathering_ = 0; // arguments being expanded
};

} // namespace ppl
} // namespace q3v::lo
