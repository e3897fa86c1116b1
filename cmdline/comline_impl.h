// Internals of the analyser: parsed value formats and the per-run state.
#pragma once

#include "cmdline/comline.h"

#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace q3v::cmdline {

// One element of a value format.
struct Part {
    enum Kind { Conv, Literal, Optional } kind = Conv;
    char letter = 0;  // b p s m f d l x
    bool neg = false; // "%n..."
    int32_t size = 0; // N of %p %s %m
    int32_t min = 0, max = 0;
    bool has_default = false;
    std::string def; // default text
    std::string ext; // default extension of %f
    char term = 0;   // terminator (0: none)
    char lit = 0;    // Literal: the character; Optional: the literal after '{' (0 none)
    std::vector<Part> inner;
};

struct Format {
    bool valid = false;
    bool list = false; // '*' first
    char sep = 0;      // '@' separator (0: a sequence of parts)
    std::vector<Part> parts;
    // Formats that take no value: %b and the negations other than %nm.
    bool takes_no_value() const;
    // Number of slots a tuple fills (top-level parts that convert).
    size_t slot_count() const;
};

Format parse_format(const char* text);

struct Analyser::Impl {
    Analyser& a;
    Config config;
    std::vector<Format> formats; // one per record up to the input record
    std::vector<int> given_by;   // record that gave the positive record its state

    // Per run.
    int argc = 0;
    std::vector<std::string> args; // copies: value texts stay readable after comline()
    int quiet = 0;
    PmfBuffer pmf;
    bool pmf_read = false;
    int inputs_named = 0;
    int inputs_accepted = 0;
    bool too_many_reported = false;
    const char* first_input = nullptr;
    std::deque<std::string> texts; // value copies handed to the tool

    Impl(Analyser& owner, Config cfg);
    const char* keep(std::string_view s);

    int positive(int r) const;
    bool is_list(int p) const;
    size_t slots(int p) const;

    // Analysis steps.
    void reset_records();
    void read_arguments();
    void read_token(const char* text, int argument, int base, bool in_pmf);
    void read_input(const char* text, int argument, int base);
    void read_pmf_option(const char* value, int argument, int offset);
    void apply_groups();
    void convert_all();
    void overlap_check();
    void fill_empty_texts();
    void help_hint();
    int match(const char* text, size_t* name_len) const;

    // Conversions.
    void convert_single(int r, int p, std::string_view value, bool given);
    void convert_list(int r, int p, std::string_view value);
    void negate(int r, int p);
    // Zeroes every slot of a list record's result.
    void clear_list(int p);
    // Zeroes a scalar result of conversion `letter` when it is a number or a text buffer;
    // false for the other letters (text pointers and none).
    static bool clear_number_or_buffer(Option& rec, char letter);
    int convert_file(int r, int p, const Part& c, std::string_view value, bool given,
                     std::string& out);
    int setin(const std::string& name, const char* ext, uint32_t flags, std::string& out);
    void list_store(int p, const std::string& entry, int r, std::string_view value);

    void report(int code, int option, const char* text) { a.cl_errbox(code, option, text); }
};

} // namespace q3v::cmdline
