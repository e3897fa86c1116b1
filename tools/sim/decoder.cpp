#include "tools/sim/decoder.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace q3v::sim {

using formats::InstructionForm;
using formats::InstructionTable;

namespace {

// Operand class codes whose field the decoder expands.
enum : uint16_t {
    kR = 1,
    kRx = 2,
    kRbc = 3,
    kRp = 4,
    kRpx = 5,
    kRpDh = 6,
    kIndDeHl = 256,
    kIndHlN = 272,
    kIndHlBc = 288,
    kOpHl = 512,
    kOpHlN = 528,
    kOpHlBc = 544,
};

bool hex_byte(std::string_view s, uint8_t& out) {
    if (s.size() != 2) return false;
    unsigned v = 0;
    for (char c : s) {
        v <<= 4;
        if (c >= '0' && c <= '9')
            v |= unsigned(c - '0');
        else if (c >= 'A' && c <= 'F')
            v |= unsigned(c - 'A' + 10);
        else if (c >= 'a' && c <= 'f')
            v |= unsigned(c - 'a' + 10);
        else
            return false;
    }
    out = uint8_t(v);
    return true;
}

std::string form_text(const std::string& mnemonic, const InstructionForm& f) {
    std::string t = mnemonic;
    auto name = [](uint16_t c) {
        const auto* info = formats::operand_class(c);
        return std::string(info ? info->name : "?");
    };
    if (f.class1) t += " " + name(f.class1);
    if (f.class2) t += "," + name(f.class2);
    return t;
}

// Reads "71 0A|b ff" into a SimForm.
bool parse_template(SimForm& sf, std::string& err) {
    std::istringstream in(sf.form->template_text);
    std::string tok;
    int pos = 0;
    bool appended = false;
    while (in >> tok) {
        if (pos >= 8) {
            err = "template too long";
            return false;
        }
        int8_t* slot = nullptr;
        if (tok == "ss")
            slot = &sf.slots.ss;
        else if (tok == "ff")
            slot = &sf.slots.ff;
        else if (tok == "nn")
            slot = &sf.slots.nn;
        else if (tok == "ll")
            slot = &sf.slots.ll;
        else if (tok == "dd")
            slot = &sf.slots.dd;
        else if (tok == "aa")
            slot = &sf.slots.aa;
        if (slot) {
            if (*slot >= 0) {
                err = "appended byte '" + tok + "' twice";
                return false;
            }
            *slot = int8_t(pos);
            appended = true;
        } else if (tok == "hh") {
            if (sf.slots.ll != pos - 1) {
                err = "'hh' not after 'll'";
                return false;
            }
            appended = true;
        } else {
            if (appended) {
                err = "opcode byte after an appended byte";
                return false;
            }
            std::string_view t = tok;
            char field = 0;
            if (t.size() == 4 && t[2] == '|') {
                field = t[3];
                t = t.substr(0, 2);
            }
            uint8_t b = 0;
            if (!hex_byte(t, b) || pos >= int(formats::kIsMaxTemplate)) {
                err = "bad template byte '" + tok + "'";
                return false;
            }
            if (field) {
                if (sf.field || std::string_view("rpbiktf").find(field) == std::string_view::npos) {
                    err = "bad field in '" + tok + "'";
                    return false;
                }
                sf.field = field;
                sf.field_byte = int8_t(pos);
            }
            sf.tmpl[size_t(pos)] = b;
            sf.length = uint8_t(pos + 1);
        }
        ++pos;
    }
    sf.size = uint8_t(pos);
    if (sf.length == 0) {
        err = "template without opcode byte";
        return false;
    }
    return true;
}

bool has_class(const SimForm& f, uint16_t c) {
    return f.form->class1 == c || f.form->class2 == c;
}

} // namespace

std::vector<uint8_t> field_values(const SimForm& f) {
    std::vector<uint8_t> v;
    switch (f.field) {
    case 'r':
        if (has_class(f, kRbc))
            v = {2, 3};
        else if (has_class(f, kRx))
            v = {0, 2, 3, 4, 5, 6, 7};
        else
            v = {0, 1, 2, 3, 4, 5, 6, 7};
        break;
    case 'p':
        if (has_class(f, kRpDh))
            v = {4, 6};
        else if (has_class(f, kRpx))
            v = {2, 4, 6};
        else
            v = {0, 2, 4, 6};
        break;
    case 'b':
    case 'f':
        for (uint8_t i = 0; i < 8; ++i)
            v.push_back(uint8_t(i * 16));
        break;
    case 'i':
        if (has_class(f, kIndDeHl))
            v = {5, 7};
        else if (has_class(f, kIndHlN))
            v = {0x0E};
        else if (has_class(f, kIndHlBc) || has_class(f, kOpHlBc))
            v = {0x0A, 0x0B};
        else if (has_class(f, kOpHl))
            v = {0x0F};
        else if (has_class(f, kOpHlN))
            v = {0x09};
        break;
    case 'k':
        v = {0x00, 0x08, 0x20, 0x28};
        break;
    case 't':
        for (uint8_t i = 0; i < 0x40; i += 2)
            v.push_back(i);
        break;
    default:
        v = {0};
    }
    return v;
}

bool Decoder::build(const InstructionTable& table, uint8_t selector, Decoder& out,
                    std::string& err) {
    Decoder d;
    const uint16_t bit = uint16_t(1u << (selector % 10));
    for (const auto& e : table.entries) {
        if (!(e.selectors & bit)) continue;
        for (const auto& f : e.forms) {
            if (!(f.selectors & bit)) continue;
            SimForm sf;
            sf.mnemonic = e.mnemonic.name;
            sf.form = &f;
            sf.selectors = f.selectors;
            sf.text = form_text(sf.mnemonic, f);
            std::string why;
            if (!parse_template(sf, why)) {
                err = "line " + std::to_string(f.line) + ": " + sf.text + ": " + why;
                return false;
            }
            if (sf.field == 'i' && field_values(sf).empty()) {
                err = "line " + std::to_string(f.line) + ": " + sf.text +
                      ": indirect field without an indirect operand";
                return false;
            }
            d.forms_.push_back(std::move(sf));
        }
    }

    // Keys: the template bytes before the first appended byte, fields merged.
    std::vector<Candidate> all;
    for (size_t i = 0; i < d.forms_.size(); ++i) {
        const SimForm& sf = d.forms_[i];
        int key_len = sf.length;
        for (int8_t s : {sf.slots.aa})
            if (s >= 0 && s < key_len) key_len = s;
        for (uint8_t v : field_values(sf)) {
            Candidate c;
            c.form = uint16_t(i);
            c.field = v;
            c.key_len = uint8_t(key_len);
            c.key = sf.tmpl;
            if (sf.field_byte >= 0) c.key[size_t(sf.field_byte)] |= v;
            all.push_back(c);
        }
    }
    // A first byte is a prefix when every key that begins with it goes on.
    std::array<int, 256> shortest{};
    shortest.fill(99);
    for (const auto& c : all)
        shortest[c.key[0]] = std::min<int>(shortest[c.key[0]], c.key_len);
    for (int b = 0; b < 256; ++b)
        if (shortest[size_t(b)] >= 2 && shortest[size_t(b)] != 99) {
            d.top_[size_t(b)].sub = int(d.subs_.size());
            d.subs_.emplace_back();
        }
    for (const auto& c : all) {
        Entry& top = d.top_[c.key[0]];
        Entry& e = top.sub >= 0 ? d.subs_[size_t(top.sub)][c.key[1]] : top;
        bool shadowed = false;
        for (auto& o : e.candidates) {
            if (o.key_len != c.key_len ||
                !std::equal(o.key.begin(), o.key.begin() + c.key_len, c.key.begin()))
                continue;
            const SimForm& a = d.forms_[o.form];
            const SimForm& b = d.forms_[c.form];
            shadowed = true;
            // Two spellings of one instruction (sfr.bit and sfrbit) decode as the first.
            if (a.mnemonic == b.mnemonic) break;
            // A form without a field names a special case of one with a field (EI is
            // SET1 PSW.7): the special case decodes.
            if (!a.field && b.field) break;
            if (a.field && !b.field) {
                o = c;
                break;
            }
            err = "line " + std::to_string(b.form->line) + ": " + b.text + " has the bytes of " +
                  a.text;
            return false;
        }
        if (!shadowed) e.candidates.push_back(c);
    }
    auto order = [](std::vector<Candidate>& v) {
        std::stable_sort(v.begin(), v.end(), [](const Candidate& a, const Candidate& b) {
            return a.key_len > b.key_len;
        });
    };
    for (auto& e : d.top_)
        order(e.candidates);
    for (auto& s : d.subs_)
        for (auto& e : s)
            order(e.candidates);
    out = std::move(d);
    // forms_ moved with its elements; candidates refer to them by index only.
    return true;
}

bool Decoder::decode(const std::function<uint8_t(unsigned)>& fetch, Decoded& out) const {
    uint8_t b0 = fetch(0);
    const Entry* e = &top_[b0];
    unsigned start = 1;
    if (e->sub >= 0) {
        e = &subs_[size_t(e->sub)][fetch(1)];
        start = 2;
    }
    for (const auto& c : e->candidates) {
        bool match = true;
        for (unsigned j = start; j < c.key_len && match; ++j)
            match = fetch(j) == c.key[j];
        if (!match) continue;
        const SimForm& f = forms_[c.form];
        out.form = &f;
        out.field = c.field;
        out.size = f.size;
        for (unsigned j = 0; j < f.size; ++j)
            out.bytes[j] = fetch(j);
        return true;
    }
    return false;
}

std::vector<uint8_t> Decoder::encode(const SimForm& f, uint8_t field,
                                     const std::vector<uint8_t>& appended) {
    std::vector<uint8_t> out(f.size, 0);
    for (unsigned j = 0; j < f.length; ++j)
        out[j] = f.tmpl[j];
    if (f.field_byte >= 0) out[size_t(f.field_byte)] |= field;
    // Appended bytes fill the positions after the opcode bytes, and 'aa' inside them.
    size_t k = 0;
    for (unsigned j = 0; j < f.size && k < appended.size(); ++j) {
        bool variable = j >= f.length || int(j) == f.slots.aa;
        if (variable) out[j] = appended[k++];
    }
    return out;
}

bool load_instruction_table(const std::string& path, InstructionTable& out, std::string& err) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        err = "cannot open " + path;
        return false;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    std::vector<formats::TableError> errors;
    if (!parse_instruction_table(ss.str(), out, errors) || !errors.empty()) {
        err = path + "(" + std::to_string(errors.empty() ? 0 : errors[0].line) +
              "): " + (errors.empty() ? "bad table" : errors[0].message);
        return false;
    }
    return true;
}

} // namespace q3v::sim
