// Fixture of the expression-maker tests: typed symbols entered in the table, operands built
// with the makers themselves, messages captured by number.
#pragma once

#include "compiler/front/frame.h"
#include "compiler/front/front_test_env.h"
#include "compiler/front/lexer.h"
#include "compiler/front/parser.h"
#include "compiler/front/types.h"

#include <cstdio>
#include <functional>
#include <map>
#include <string>

namespace q3v::front::testing {

class MakersTest : public FrontTest {
  protected:
    void SetUp() override {
        FrontTest::SetUp();
        open_files();
        hashinit();
        frame_reset();
        yyfilename = file_;
        yylineno = 3;
        at_ = {3, file_};
    }

    // A type of that word whose pointed-to or element type is `ref` (`size`: element count).
    std::uint32_t type(std::uint32_t word, std::uint32_t ref = 0, std::uint32_t size = 0) {
        std::uint32_t t = make_type(word);
        core::TypRec r = core::typ_load(t);
        if ((word & 0xFF) == core::kTyArray) {
            r.set_size(size);
            r.set_list(ref);
        } else if (ref != 0) {
            r.set_ref(ref);
        }
        core::typ_store(t, r);
        return t;
    }
    std::uint32_t field(std::uint32_t kind, std::uint32_t pos, std::uint32_t width) {
        std::uint32_t t = make_type(kind);
        core::TypRec r = core::typ_load(t);
        r.set_bitpos(pos);
        r.set_width(width);
        core::typ_store(t, r);
        return t;
    }
    // A variable entered in the table, already assigned (no read-before-assignment notes).
    std::uint32_t declare(const std::string& name, std::uint32_t type_pos,
                          std::uint32_t storage = core::kStAuto, std::uint32_t refs = 0x10) {
        std::uint32_t s = make_sym(name, core::kClsObject, storage, 1, type_pos);
        core::SymRec r = core::sym_load(s);
        r.set_refs(refs);
        core::sym_store(s, r);
        return addsym(s);
    }

    // Operands: a name, or a constant by its spelling (digits, a floating constant with 'f',
    // a string in double quotes, a character in single quotes; a leading '-' negates).
    std::uint32_t operand(const std::string& text) {
        if (text[0] == '-') return u_make(core::kOpNeg, operand(text.substr(1)), &at_);
        if (text[0] == '"') {
            std::string body = text.substr(1, text.size() - 2);
            std::snprintf(yytext_copy_, sizeof yytext_copy_, "%s", body.c_str());
            real_string_length = static_cast<std::uint32_t>(body.size());
            return c_make(core::kOpString, yytext_copy_, &at_);
        }
        if (text[0] == '\'')
            return c_make(core::kOpChar, text.substr(1, text.size() - 2).c_str(), &at_);
        if (text[0] >= '0' && text[0] <= '9') {
            bool floating = text.find_first_of(".eE") != std::string::npos &&
                            text.find_first_of("xX") == std::string::npos;
            return c_make(floating ? core::kOpFloat : core::kOpInt, text.c_str(), &at_);
        }
        return v_make(core::kOpIdent, text.c_str(), &at_);
    }

    // Runs a maker and keeps its message numbers.
    std::uint32_t run(const std::function<std::uint32_t()>& make) {
        commdata.error_count = commdata.warning_count = 0; // below the message limit
        ::testing::internal::CaptureStdout();
        std::uint32_t got = make();
        out_ = ::testing::internal::GetCapturedStdout();
        messages_ = message_numbers(out_);
        return got;
    }
    std::uint32_t bin(std::uint32_t op, std::uint32_t l, std::uint32_t r) {
        return b_make(op, l, r, &at_);
    }
    std::uint32_t un(std::uint32_t op, std::uint32_t o) { return u_make(op, o, &at_); }

    core::EnodeRec node(std::uint32_t pos) { return core::enode_load(pos); }
    std::uint32_t kind(std::uint32_t pos) { return kindOf(node(pos).type()); }
    std::uint32_t word(std::uint32_t pos) { return typeIs(node(pos).type()); }

    void charArith(bool on) {
        if (on)
            commdata.code_bits |= kCodeCharArith;
        else
            commdata.code_bits &= ~kCodeCharArith;
    }

    ParseValue at_{};
    std::string messages_, out_;
    char yytext_copy_[256] = {};
};

// Kind names of the tables.
inline const std::map<std::string, std::uint32_t>& kindNames() {
    static const std::map<std::string, std::uint32_t> names = {
        {"void", core::kTyVoid},     {"char", core::kTyChar},   {"uchar", core::kTyUchar},
        {"int", core::kTyInt},       {"uint", core::kTyUint},   {"long", core::kTyLong},
        {"ulong", core::kTyUlong},   {"float", core::kTyFloat}, {"bfield", core::kTyField},
        {"wfield", core::kTyUfield}, {"bit", core::kTyBit},     {"struct", core::kTyStruct},
        {"enum", core::kTyEnum},     {"ptr", core::kTyPointer}, {"double", core::kTyDouble},
    };
    return names;
}
inline std::string kindName(std::uint32_t kind) {
    for (const auto& [name, k] : kindNames())
        if (k == kind) return name;
    return std::to_string(kind);
}

} // namespace q3v::front::testing
