// Fixture of the declaration tests: the record files, the parser's declaration state at file
// level, and helpers that run the grammar's declaration actions the way the parser does.
#pragma once

#include "compiler/front/declarations.h"
#include "compiler/front/front_test_env.h"
#include "compiler/front/parser.h"
#include "compiler/front/types.h"

#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>

namespace q3v::front::testing {

class DeclTest : public FrontTest {
  protected:
    void SetUp() override {
        FrontTest::SetUp();
        open_files();
        yyfilename = file_;
        yylineno = 4;
        s_char_int = core::kTyInt;
        decls_reset();
        reset_links();
        reset_to_file_level();
        dclstk[0] = offstk[0] = 0;
        type_info = 0;
    }
    std::string captured(const std::function<void()>& f) {
        ::testing::internal::CaptureStdout();
        f();
        return message_numbers(::testing::internal::GetCapturedStdout());
    }

    // One word of a specifier list: a storage class, a type specifier or a qualifier.
    struct Word {
        int storage = -1, specifier = -1, qualifier = -1;
    };
    static Word st(int c) { return {c, -1, -1}; }
    static Word ty(int c) { return {-1, c, -1}; }
    static Word qu(int c) { return {-1, -1, c}; }
    // The words in source order, merged from the right as the grammar reduces them.
    std::uint32_t specifiers(std::initializer_list<Word> words) {
        std::uint32_t rec = 0;
        for (auto it = std::rbegin(words); it != std::rend(words); ++it)
            rec = rec == 0 ? MakeClassType(it->storage, it->specifier, it->qualifier)
                           : CheckClassType(it->storage, it->specifier, it->qualifier, rec);
        return rec;
    }

    // A declarator for a name at the lexer's line.
    std::uint32_t declarator(const char* name, std::uint32_t level = 0) {
        ParseValue pos{yylineno, file_};
        return act22(name, level, &pos);
    }
    // A declaration of one plain declarator with these specifiers at a level.
    std::uint32_t declare(const char* name, std::uint32_t spec, std::uint32_t level = 0) {
        std::uint32_t dw = declarator(name, level);
        std::uint32_t sym = act44(dw_symbol(dw), spec, level);
        free_dw(dw);
        return sym;
    }
    // An integer constant node.
    std::uint32_t icon(std::int32_t value) {
        return make_node(core::kOpInt, make_type(core::kTyInt), static_cast<std::uint32_t>(value));
    }
    core::SymRec sym(std::uint32_t pos) { return core::sym_load(pos); }
    core::TypRec typ(std::uint32_t pos) { return core::typ_load(pos); }
};

} // namespace q3v::front::testing
