// Test fixture of the generator's walk: real $11 and $12 record files filled by the test,
// $30 and $31 as the pass creates them, the records of $30 read back as text.
#pragma once

#include "compiler/codegen/gen.h"
#include "compiler/codegen/normal_model.h"
#include "compiler/codegen/record/names.h"
#include "compiler/codegen/record/symbol_file.h"
#include "compiler/codegen/record/text_form.h"
#include "compiler/codegen/tracker.h"
#include "compiler/core/core_test_env.h"
#include "compiler/core/record_access.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace q3v::cg::testing {

// Names of $11 for the text form.
class FileNames : public TextNames {
  public:
    std::string symbol_name(std::uint32_t pos) const override { return sym_name(pos); }
    std::optional<std::string> text_at(std::uint32_t pos) const override { return text_of(pos); }
};

class GenTest : public core::testing::CoreTest {
  public:
    void SetUp() override {
        CoreTest::SetUp();
        write_numbered_messages(dir_ + "/home/ccq3v0.msg");
        core::msginit();
        block_.reg_flags = 15;
        block_.flag_26875 = 1;
        vmsym_ = core::vcreate("$11", 16);
        vmnode_ = core::vcreate("$12", 16);
        core::setvmsym(vmsym_);
        core::setvmnode(vmnode_);
        oprfile = core::vcreate("$30", 16);
        infofile = core::vcreate("$31", 16);
        bind_model(&model_);
        bind_symbols(&symbols_);
        for (auto& r : regtbl)
            r = RegRec{};
        regreset();
        aryoptflag = t_questflag = 1;
        atvaraccessf = 0;
        cg_fileidx = 0;
        cg_lineno = 7;
        peepholeopt = 1;
        oprinit();
        inum = 0;
        fs = FuncState{};
        file_ = core::vmstrdup("t.c");
        cg_fileidx = file_;
        int_ = typ(core::kTyInt);
    }
    // Every message prints its number and its arguments: "E0401 [a|b]"; the generator's
    // warnings as W.
    static void write_numbered_messages(const std::string& path) {
        std::string image(1000 * 128, '\0');
        for (int n = 0; n < 1000; ++n) {
            const bool warning = n == 320 || n == 401 || n == 714 || n == 777 || n == 779;
            char t[64];
            std::snprintf(t, sizeof t, "%c%04d [%%s|%%s]\n", warning ? 'W' : 'E', n);
            image.replace(static_cast<std::size_t>(n) * 128, std::strlen(t), t);
        }
        std::ofstream(path, std::ios::binary).write(image.data(), static_cast<long>(image.size()));
    }
    void TearDown() override {
        bind_symbols(nullptr);
        oprfile = infofile = -1;
        core::setvmnode(-1);
        CoreTest::TearDown();
    }

    std::uint32_t typ(std::uint32_t kind, std::uint32_t size = 0, std::uint32_t list = 0,
                      std::uint32_t tag_or_attr = 0) {
        core::TypRec t;
        t.set_kind(kind);
        t.set_size(size);
        t.set_list(list);
        t.set_tag(tag_or_attr);
        const std::uint32_t pos = core::typget();
        core::typ_store(pos, t);
        return pos;
    }
    // A bit field of the width (kind 12 in a byte, 13 in a word).
    std::uint32_t field(std::uint32_t kind, std::uint32_t width) { return typ(kind, width << 8); }
    std::uint32_t sym(const char* name, std::uint32_t type, std::uint32_t storage = 0,
                      std::uint32_t init = 0, std::uint32_t cls = core::kClsObject) {
        core::SymRec s;
        s.set_name(name != nullptr ? core::vmstrdup(name) : 0);
        s.set_cls(cls);
        s.set_storage(storage);
        s.set_type(type);
        s.set_init(init);
        const std::uint32_t pos = core::symget();
        core::sym_store(pos, s);
        return pos;
    }
    // A structure or union of the member types, in order; returns its type.
    std::uint32_t aggregate(std::uint32_t kind, const std::vector<std::uint32_t>& types,
                            std::uint32_t tag_level = 0) {
        std::uint32_t first = 0, prev = 0;
        for (std::size_t i = 0; i < types.size(); ++i) {
            const std::string n = "m" + std::to_string(i);
            const std::uint32_t m = core::memget();
            core::MemRec r;
            r.set_sym(sym(n.c_str(), types[i], 0, 0, core::kClsObject | core::kClsMember));
            core::mem_store(m, r);
            if (prev != 0) {
                core::MemRec p = core::mem_load(prev);
                p.set_next(m);
                core::mem_store(prev, p);
            } else {
                first = m;
            }
            prev = m;
        }
        const std::uint32_t tag = sym("tag", 0, 0, 0, core::kClsStructTag);
        core::SymRec t = core::sym_load(tag);
        t.set_level(tag_level);
        core::sym_store(tag, t);
        return typ(kind, 0, first, tag);
    }
    std::uint32_t member_sym(std::uint32_t type, std::size_t index) {
        std::uint32_t m = core::typ_load(type).list();
        for (std::size_t i = 0; i < index; ++i)
            m = core::mem_load(m).next();
        return core::mem_load(m).sym();
    }
    std::uint32_t enode(std::uint32_t op, std::uint32_t left = 0, std::uint32_t right = 0,
                        std::uint32_t value = 0, std::uint32_t type = 0) {
        core::EnodeRec e;
        e.set_op(op);
        e.set_left(left);
        e.set_right(right);
        e.set_value(value);
        e.set_type(type);
        const std::uint32_t pos = core::enodeget();
        core::enode_store(pos, e);
        return pos;
    }
    std::uint32_t int_const(std::int32_t v) {
        return enode(core::kOpInt, 0, 0, static_cast<std::uint32_t>(v), int_);
    }
    std::uint32_t string_const(const char* text) {
        const std::uint32_t t = core::vmstrdup(text);
        const std::uint32_t n =
            enode(core::kOpString, 0, 0, static_cast<std::uint32_t>(std::strlen(text) + 1));
        core::EnodeRec e = core::enode_load(n);
        e.set_extra(t);
        core::enode_store(n, e);
        return n;
    }
    // An initialiser list of the values: the chain of their elements (416), as an element
    // holding an inner braced list takes it; `braced` wraps the chain in the element that a
    // variable's initialiser is.
    std::uint32_t list(const std::vector<std::uint32_t>& values, bool braced = true) {
        std::uint32_t next = 0;
        for (auto it = values.rbegin(); it != values.rend(); ++it)
            next = enode(core::kOpValue, *it, next);
        return braced ? enode(core::kOpValue, next) : next;
    }
    // The records of $30 without the assembler comments.
    std::vector<std::string> records() const {
        std::vector<std::string> out;
        FileNames names;
        for (std::uint32_t p = 1; p < core::vgetpos(oprfile); p += kRecWords) {
            std::string s = format_op(p, get_op(oprfile, p), names).substr(6);
            s = s.substr(0, s.find(" ;"));
            if (const std::size_t f = s.find(") 0x"); f != std::string::npos) s.resize(f + 1);
            out.push_back(s);
        }
        return out;
    }
    // What the body printed; `aborted` tells whether it ended through the abort point.
    std::string printed(const std::function<void()>& body, bool* aborted = nullptr) {
        ::testing::internal::CaptureStdout();
        bool threw = false;
        try {
            body();
        } catch (const core::PassAbort&) {
            threw = true;
        }
        std::string out = ::testing::internal::GetCapturedStdout();
        if (aborted != nullptr)
            *aborted = threw;
        else
            EXPECT_FALSE(threw) << out;
        return out;
    }

    NormalModel model_;
    SymbolFile symbols_;
    int vmsym_ = -1, vmnode_ = -1;
    std::uint32_t file_ = 0;
    std::uint32_t int_ = 0;
};

} // namespace q3v::cg::testing
