// EUC and JIS by arithmetic on the JIS row and cell.
#include "ide/document/encoding.h"

namespace q3v::ide {

namespace {

// A JIS pair (row and cell bytes, 0x21-0x7E) as a CP932 pair.
void jisPairToSjis(uint8_t j1, uint8_t j2, std::string& out) {
    // Two JIS rows share one lead byte. An odd row takes the lower trails from 0x40, an even row
    // the upper ones from 0x9F. For 0x30 0x21 the row is even: 0x21 + 0x7D is 0x9E, raised to
    // 0x9F, and the lead is 0x88.
    uint8_t trail = uint8_t(j2 + ((j1 & 1) ? 0x1F : 0x7D));
    // 0x7F is not a trail byte in CP932, so every value from there on moves up by one.
    if (trail >= 0x7F) ++trail;
    uint8_t lead = uint8_t(((j1 - 0x21) >> 1) + 0x81);
    // Leads jump from 0x9F to 0xE0, because the bytes between hold the single-byte kana.
    if (lead > 0x9F) lead = uint8_t(lead + 0x40);
    out += char(lead);
    out += char(trail);
}

struct Escape {
    const char* bytes;
    JisState state;
};
// No entry is the beginning of another, so the order does not matter for matching. The six-byte
// entry is taken as a unit, or its first three bytes would end up in the text.
constexpr Escape kEscapes[] = {
    {"\x1b$@", kJisKanji},         {"\x1b$B", kJisKanji}, {"\x1b$(D", kJisKanji},
    {"\x1b&@\x1b$B", kJisKanji},   {"\x1b(J", kJisRoman}, {"\x1b(H", kJisRoman},
    {"\x1b(I", kJisKana},          {"\x1b(B", kJisAscii},
};

} // namespace

// Returns the length of the escape at p, or 0, in which case *state is left as it was.
size_t JisEscapeAt(const uint8_t* p, size_t left, JisState* state) {
    for (const auto& e : kEscapes) {
        const std::string_view s(e.bytes);
        if (left >= s.size() && std::string_view(reinterpret_cast<const char*>(p), s.size()) == s) {
            *state = e.state;
            return s.size();
        }
    }
    return 0;
}

void EucToSjis(std::string_view line, std::string& out) {
    const auto* p = reinterpret_cast<const uint8_t*>(line.data());
    const size_t n = line.size();
    for (size_t i = 0; i < n; ++i) {
        const uint8_t b = p[i];
        // This test must come before the pair branch: 0x8E announces one kana byte, which CP932
        // stores unchanged. A high byte that ends the line has no partner and is copied.
        if (b == 0x8E && i + 1 < n) {
            out += char(p[++i]);
        } else if (b < 0x80 || i + 1 >= n) {
            out += char(b);
        } else {
            jisPairToSjis(b & 0x7F, p[++i] & 0x7F, out);
        }
    }
}

// The caller keeps the state between calls, so a character set chosen on one line still holds on
// the next. Recognised escapes leave no trace in the output.
void JisToSjis(std::string_view line, std::string& out, JisState& state) {
    const auto* p = reinterpret_cast<const uint8_t*>(line.data());
    const size_t n = line.size();
    for (size_t i = 0; i < n;) {
        const uint8_t b = p[i];
        if (b == 0x1B) {
            JisState s;
            if (const size_t len = JisEscapeAt(p + i, n - i, &s)) {
                state = s;
                i += len;
                continue;
            }
            // After an unknown escape the text is read as ASCII, so that its bytes are not paired
            // up as kanji.
            if (i + 1 < n && (p[i + 1] == '$' || p[i + 1] == '(')) state = kJisAscii;
            out += char(b);
            ++i;
            continue;
        }
        if (state == kJisKanji && i + 1 < n) {
            jisPairToSjis(b, p[i + 1], out);
            i += 2;
        } else if (state == kJisKana) {
            // Seven-bit kana move up, 0x31 to 0xB1. Bytes outside the range pass unchanged, among
            // them the eight-bit kana that SjisToJis writes.
            out += char(b >= 0x21 && b <= 0x5F ? b + 0x80 : b);
            ++i;
        } else {
            out += char(b);
            ++i;
        }
    }
}

// Undoes jisPairToSjis: 0x889F gives 0x2F and then 0x30 for the row and 0x21 for the cell. Leads
// above 0xF0 lead to rows past 0x7F, for example 0x81 for 0xF140.
uint16_t SjisToJisCode(uint16_t code) {
    int hi = code >> 8, lo = code & 0xFF;
    hi = hi <= 0x9F ? (hi - 0x71) * 2 + 1 : (hi - 0xB1) * 2 + 1;
    if (lo >= 0x9F) {
        lo -= 0x7E;
        ++hi;
    } else if (lo >= 0x80) {
        lo -= 0x20;
    } else {
        lo -= 0x1F;
    }
    return uint16_t(((hi & 0xFF) << 8) | (lo & 0xFF));
}

uint16_t SjisToEucCode(uint16_t code) { return uint16_t(SjisToJisCode(code) | 0x8080); }

void SjisToEuc(std::string_view line, std::string& out) {
    const auto* p = reinterpret_cast<const uint8_t*>(line.data());
    const size_t n = line.size();
    for (size_t i = 0; i < n; ++i) {
        const uint8_t b = p[i];
        if (IsSjisLead(b) && i + 1 < n) {
            const uint16_t e = SjisToEucCode(uint16_t(b << 8 | p[++i]));
            out += char(e >> 8);
            out += char(e & 0xFF);
        } else if (IsHalfWidthKana(b)) {
            out += char(0x8E);
            out += char(b);
        } else {
            out += char(b);
        }
    }
}

void SjisToJis(std::string_view line, std::string& out) {
    const auto* p = reinterpret_cast<const uint8_t*>(line.data());
    const size_t n = line.size();
    JisState state = kJisAscii;
    for (size_t i = 0; i < n; ++i) {
        const uint8_t b = p[i];
        if (IsSjisLead(b) && i + 1 < n) {
            // An escape is written only where the character set changes, so a run of kanji has one
            // in front of it.
            if (state != kJisKanji) out += "\x1b$B";
            state = kJisKanji;
            const uint16_t j = SjisToJisCode(uint16_t(b << 8 | p[++i]));
            out += char(j >> 8);
            out += char(j & 0xFF);
        } else if (IsHalfWidthKana(b)) {
            if (state != kJisKana) out += "\x1b(I";
            state = kJisKana;
            out += char(b);
        } else {
            if (state != kJisAscii) out += "\x1b(B";
            state = kJisAscii;
            out += char(b);
        }
    }
}

// Tests by a round trip. A row past 0x7F loses its top bit on the way back, so the line no longer
// matches.
bool EucCanCarry(std::string_view line) {
    std::string euc, back;
    SjisToEuc(line, euc);
    EucToSjis(euc, back);
    return back == line;
}

} // namespace q3v::ide
