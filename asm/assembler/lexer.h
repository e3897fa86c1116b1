// The main lexer: raw tokens from the source reader, and the parser's token function that
// classifies names into keyword, register, SFR, symbol and macro tokens.
#pragma once

#include "asm/assembler/keywords.h"
#include "asm/assembler/source_reader.h"
#include "asm/assembler/symbol_table.h"
#include "asm/assembler/tokens.h"

#include <cstdint>
#include <string>

namespace q3v::asm_ {

class Diagnostics;
class SourceReader;
class SymbolTable;
struct Symbol;

enum class KanjiCode : uint8_t { None = 0, Euc = 1, Sjis = 2 };
bool is_kanji_lead(KanjiCode code, uint8_t byte);

// Character class of a byte (bytes 0x80 and above are class 0).
uint16_t char_class(uint8_t c);
inline constexpr uint16_t kClassIllegal = 0, kClassIllegal1 = 1, kClassName = 2, kClassDigit = 4,
                          kClassHex = 6, kClassBlank = 8, kClassComment = 16, kClassNewline = 32,
                          kClassQuote = 64, kClassRelational = 128, kClassAmpersand = 130,
                          kClassParamMark = 133, kClassCr = 134, kClassEof = 0xFFFF;

struct Token {
    uint16_t code = tok::kEnd;
    uint16_t value = 0; // NUMBER value; keyword value
    // A statement name; string contents; a raw name. Keywords, registers, numbers and the
    // names of symbol and macro tokens need no copy here: their text may be left empty.
    std::string text;
    // A name token's text where it was read from the source without a copy (valid while
    // that input level lasts); empty when the name is in text.
    std::string_view in_source;
    Symbol* symbol = nullptr; // symbol tokens
    const Keyword* keyword = nullptr;
    const Sfr* sfr = nullptr;

    // The text of a name token.
    std::string_view name() const { return in_source.empty() ? std::string_view(text) : in_source; }

    // A fresh token of this code; the text keeps its storage.
    void reset(uint16_t c) {
        code = c;
        value = 0;
        text.clear();
        in_source = {};
        symbol = nullptr;
        keyword = nullptr;
        sfr = nullptr;
    }
};

// Converts the digit text of a number in a radix: E2306 / E2308 give 0.
uint16_t convert_number(std::string_view digits, unsigned radix, Diagnostics& diag);

class Lexer {
  public:
    Lexer(SourceReader& reader, Diagnostics& diag, const KeywordTable& keywords,
          const SfrTable& sfrs, SymbolTable& symbols);

    // The classified token (the parser's only entry).
    Token next();
    // As next, into a token whose text buffer is reused.
    void next(Token& t);
    // One raw token: names come back as kSymbol with their text, numbers converted.
    Token raw();
    void raw(Token& t);

    // Set by the grammar before an INCLUDE file name: "(" collects raw text up to ")".
    void set_raw_paren(bool on) { raw_paren_ = on; }
    // While switch names are read every name is a kStmtName without lookup.
    void set_switch_list(bool on) { switch_list_ = on; }
    // While a false conditional block is skipped "&" is returned (as a kStmtName "&").
    void set_skipping(bool on) { skipping_ = on; }
    void set_kanji(KanjiCode k) { kanji_ = k; }
    KanjiCode kanji() const { return kanji_; }
    // Called at NEWLINE and by the parser after recovery: resets the line flags.
    void reset_line() { // every line: inline
        keyword_seen_ = false;
        first_name_seen_ = false;
        instruction_found_ = false;
    }
    bool keyword_seen() const { return keyword_seen_; }
    void set_end_seen(bool v) { end_seen_ = v; }
    bool end_seen() const { return end_seen_; }
    // Reports W2706 at the end of the main source when no END was met (once per pass).
    void set_report_missing_end(bool v) { report_missing_end_ = v; }
    // Hook for the end of an include file or macro expansion, run before the reader level
    // is popped (the conditional and include bookkeeping of the statement layer).
    void (*on_level_end)(void* ctx) = nullptr;
    void* level_end_ctx = nullptr;
    // Hook for every symbol met after the first name of a line (the cross-reference list).
    void (*on_symbol)(void* ctx, Symbol& s) = nullptr;
    void* symbol_ctx = nullptr;

    SourceReader& reader() { return reader_; }
    // The token a defined or undefined symbol's name is after the first name of a line.
    uint16_t symbol_token(const Symbol& s) const {
        if (!symbols_.defined(s)) return tok::kSymbol;
        if (s.is_bit_kind()) return tok::kBitSymbol;
        if (s.kind() == kSfrAlias) return tok::kSfrAlias;
        if (s.kind() == kSfrpAlias) return tok::kSfrpAlias;
        return tok::kSymbol;
    }
    // How often reading came back to the main source from an include file or a macro
    // expansion: a stretch of nested input is over when this number changes.
    uint32_t main_returns() const { return reader_.main_returns(); }

  private:
    // raw(t), kept inline in next(), which reads every token.
    [[gnu::always_inline]] inline void read_raw(Token& t);
    [[gnu::always_inline]] inline bool raw_fast(Token& t);
    [[gnu::noinline]] void raw_slow(Token& t);
    // Inline in next(), its one caller: a keyword costs no call.
    [[gnu::always_inline]] inline void classify_name(Token& t);
    [[gnu::noinline]] void symbol_name(Token& t, const ShortKey* key, uint32_t h);
    // A symbol name met after the first name of a line: the token of symbol s.
    void met_symbol(Token& t, Symbol& s) {
        t.symbol = &s;
        if (on_symbol) on_symbol(symbol_ctx, s);
        t.code = symbol_token(s);
    }
    // The text of a name read straight from the window, into t.text.
    void take_name(Token& t) {
        if (!t.in_source.empty()) t.text.assign(t.in_source);
        t.in_source = {};
    }
    void number(Token& t, std::string_view text);
    void too_long_check();

    SourceReader& reader_;
    Diagnostics& diag_;
    const ReservedNames reserved_;
    SymbolTable& symbols_;
    KanjiCode kanji_ = KanjiCode::Sjis;
    bool raw_paren_ = false;
    bool switch_list_ = false;
    bool skipping_ = false;
    // Sixteen bytes of the source can be read from the start of the name in Token::in_source.
    bool name_room_ = false;
    bool pending_eof_ = false;
    bool keyword_seen_ = false; // an instruction or directive word seen on the line
    bool first_name_seen_ = false;
    bool instruction_found_ = false; // keyword lookup order of the line
    bool end_seen_ = false;
    bool report_missing_end_ = true;
};

} // namespace q3v::asm_
