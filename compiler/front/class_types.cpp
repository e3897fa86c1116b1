// Declaration specifiers: the specifier record of an open specifier list, the combination
// table of type-specifier words and their kinds, the storage-class combinations, and the
// merging of function qualifiers.
#include "compiler/core/messages.h"
#include "compiler/core/pass_records.h"
#include "compiler/front/declarations.h"
#include "compiler/front/front_state.h"
#include "compiler/front/records.h"

#include <array>
#include <vector>

namespace q3v::front {
namespace {

using namespace core;

// A handle is the index plus one, which leaves 0 for no record. The vector may move when a record
// is added, so a reference from class_type_rec must not be kept across MakeClassType.
std::vector<ClassType> g_recs;
std::vector<std::uint32_t> g_free;
// Messages given once for a whole pass; specifiers_reset clears these marks.
bool g_330 = false, g_331 = false;
std::uint32_t g_333 = 0; // one bit per qualifier already reported

// Row and column of a code in the combination table; -1 for codes it does not know.
int spec_index(int code) {
    // The place of a code in this list is both its row and its column, so the order has to match
    // the table's.
    static constexpr std::array<int, 14> kCodes = {293, 267, 284, 280, 281, 276, 272,
                                                   285, 292, 288, 291, 274, 263, 348};
    for (int i = 0; i < static_cast<int>(kCodes.size()); ++i)
        if (kCodes[i] == code) return i;
    // Codes 443 to 450 take rows 14 to 21 and have no column. The combined codes from 451 up have
    // no row either, so nothing can be added to them: unsigned char followed by int is illegal.
    if (code >= 443 && code <= 450) return 14 + (code - 443);
    return -1;
}

// (code in the record) x (code added): the combined code; 0 stands for illegal.
constexpr int kRows = 22, kCols = 14;
// columns: void char short int long float double signed unsigned struct union enum tname bit
constexpr int kTable[kRows][kCols] = {
    {},                                                 // void
    {0, 0, 0, 0, 0, 0, 0, 451, 452, 0, 0, 0, 0, 0},     // char
    {0, 0, 0, 449, 0, 0, 0, 443, 446, 0, 0, 0, 0, 0},   // short
    {0, 0, 449, 0, 450, 0, 0, 444, 447, 0, 0, 0, 0, 0}, // int
    {0, 0, 0, 450, 0, 0, 453, 445, 448, 0, 0, 0, 0, 0}, // long
    {},                                                 // float
    {0, 0, 0, 0, 453, 0, 0, 0, 0, 0, 0, 0, 0, 0},       // double
    {0, 451, 443, 444, 445, 0, 0, 0, 0, 0, 0, 0, 0, 0}, // signed
    {0, 452, 446, 447, 448, 0, 0, 0, 0, 0, 0, 0, 0, 0}, // unsigned
    {},                                                 // struct or union
    {},                                                 // union word
    {},                                                 // enum
    {},                                                 // typedef name
    {},                                                 // bit
    {0, 0, 0, 454, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},       // 443 signed short
    {0, 0, 449, 0, 450, 0, 0, 0, 0, 0, 0, 0, 0, 0},     // 444 signed int
    {0, 0, 0, 455, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},       // 445 signed long
    {0, 0, 0, 456, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},       // 446 unsigned short
    {0, 0, 456, 0, 457, 0, 0, 0, 0, 0, 0, 0, 0, 0},     // 447 unsigned int
    {0, 0, 0, 457, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},       // 448 unsigned long
    {0, 0, 0, 0, 0, 0, 0, 454, 456, 0, 0, 0, 0, 0},     // 449 short int
    {0, 0, 0, 0, 0, 0, 0, 455, 457, 0, 0, 0, 0, 0},     // 450 long int
};

std::uint32_t plain_char() {
    return (commdata.code_bits & kCodeCharUnsigned) ? kTyUchar : kTyChar;
}

bool is_basic(int code) {
    return code != kSpecStruct && code != kSpecEnum && code != kSpecTypedefName;
}

// Step 3 of making a record: the type of a struct, enum or typedef-name specifier.
void take_tag_type(ClassType& r, int code) {
    // A tag or typedef name without a type leaves an empty type record, so that later steps still
    // have a record to load.
    if (type_info == 0) {
        TypRec empty;
        typ_store(r.type, empty);
        return;
    }
    TypRec src = typ_load(type_info);
    if (code != kSpecTypedefName && src.list() == 0) {
        r.type = type_info; // an incomplete tag: completion is seen through the record
        return;
    }
    // A complete type is copied into the record's own type, so qualifiers added later do not reach
    // the tag or the typedef.
    typ_store(r.type, src);
    std::uint32_t k = src.kind_code();
    if (src.list() == 0 && src.tag() != 0 && (k == kTyStruct || k == kTyUnion || k == kTyEnum))
        tag_share(src.tag(), r.type); // a typedef of an incomplete tag
}

// The record's type is an incomplete tag's own: a change goes into a copy, which the tag's
// completion reaches as well.
void unshare(ClassType& r) {
    TypRec t = typ_load(r.type);
    if (t.tag() == 0 || t.list() != 0) return;
    std::uint32_t k = t.kind_code();
    if (k != kTyStruct && k != kTyUnion && k != kTyEnum) return;
    SymRec tag = sym_load(t.tag());
    // A record that is already a copy needs no second one. Only when it is the very record the tag
    // points to would a change be seen by every use of the tag.
    if (tag.type() != r.type) return;
    r.type = copy_type_record(r.type);
}

std::uint32_t kind_field(const ClassType& r) {
    // The whole kind word, with the qualifier bits above the type code; set_kind_field writes it
    // back whole, so callers must carry the qualifiers over.
    return typ_load(r.type).kind();
}
void set_kind_field(const ClassType& r, std::uint32_t kind) {
    TypRec t = typ_load(r.type);
    t.set_kind(kind);
    typ_store(r.type, t);
}

struct StorageAddition {
    std::uint32_t in_record, added;
};
// Pairs are matched exactly against what the record holds, so each allowed order has its own row.
// static, then sreg, then the direct map goes through two rows and ends with all three bits; a
// repeated class matches no row and raises 712.
constexpr StorageAddition kStorageAdditions[] = {
    {kStExtern, kStSreg},
    {kStStatic, kStSreg},
    {kStSreg, kStExtern},
    {kStSreg, kStStatic},
    {kStTempArea, kStSreg},
    {kStSreg, kStTempArea},
    {kStDirectMap, kStStatic},
    {kStDirectMap, kStSreg},
    {kStStatic, kStDirectMap},
    {kStSreg, kStDirectMap},
    {kStSreg | kStStatic, kStDirectMap},
    {kStDirectMap | kStSreg, kStStatic},
    {kStDirectMap | kStStatic, kStSreg},
};

void add_storage(ClassType& r, int code) {
    std::uint32_t c = static_cast<std::uint32_t>(code);
    // -1 means no storage class yet. A typedef is kept apart in its marker, with the storage set
    // to 0, so that it still counts as a class already given.
    if (r.storage == -1) {
        if (c == kStTypedefMarker) {
            r.storage = 0;
            r.typedef_marker = kStTypedefMarker;
        } else {
            r.storage = code;
        }
        return;
    }
    for (const auto& a : kStorageAdditions)
        if (a.in_record == static_cast<std::uint32_t>(r.storage) && a.added == c) {
            r.storage |= code;
            return;
        }
    decl_error(712);
}

void add_qualifier(ClassType& r, int quals) {
    // Must come before the kind is changed, or a const written on one declaration would appear on
    // the incomplete tag itself.
    unshare(r);
    std::uint32_t q = static_cast<std::uint32_t>(quals);
    std::uint32_t kind = kind_field(r);
    // kNoKind stands for no kind at all and is no set of bits, so the first qualifier replaces it
    // where later ones are added.
    if (kind == kNoKind)
        kind = q;
    else if (kind & q) {
        decl_error(719);
        return;
    } else
        kind |= q;
    set_kind_field(r, kind);
}

// `signed`, `signed int` and `signed char` mark their type record: a bit-field declared with
// it (or with a typedef of it) reads back signed, where a plain char or int field reads
// unsigned.
void mark_signed(const ClassType& r) {
    // Worked out anew after every specifier, so the mark follows the combined code: signed sets
    // it, int after it keeps it as 444, and short after it makes 443 and clears it.
    const bool written = r.specifier == 285 || r.specifier == 444 || r.specifier == 451;
    TypRec t = typ_load(r.type);
    t.set_repr(written ? t.repr() | kReprSigned : t.repr() & ~kReprSigned);
    typ_store(r.type, t);
}

void add_specifier(ClassType& r, int code) {
    std::uint32_t kind = kind_field(r);
    // Without a specifier the kind may still be the default from newType. It is cut down to its
    // qualifiers, or to kNoKind, so that the default is not taken for a written type.
    if (r.specifier == -1) {
        std::uint32_t quals = kind == kNoKind ? 0 : kind & (kTqConst | kTqVolatile);
        kind = quals != 0 ? quals : kNoKind;
        set_kind_field(r, kind);
    }
    if (is_basic(code)) {
        if (kind == kNoKind) {
            set_kind_field(r, static_cast<std::uint32_t>(spec_kind(code)));
            r.specifier = code;
            mark_signed(r);
            return;
        }
        // Also the way of const int: the kind holds const alone and the specifier is -1, so
        // spec_combine returns 280 itself and const is put back beside the int kind.
        int combined = spec_combine(r.specifier, code);
        int k = combined == -1 ? -1 : spec_kind(combined);
        std::uint32_t quals = kind & 0xFF00;
        // An illegal combination goes on as the default kind with the qualifiers kept, so the
        // declaration still has a usable type.
        if (k == -1) {
            decl_error(719);
            // the qualifiers already merged stay
            set_kind_field(r, s_char_int | quals);
        } else {
            set_kind_field(r, static_cast<std::uint32_t>(k) | quals);
        }
        r.specifier = combined;
        mark_signed(r);
        return;
    }
    if (kind == kNoKind) {
        // Qualifiers alone came before the tag. Their kind was read above, because take_tag_type
        // replaces the record's type; they are added again below, into a copy where the type is
        // still the tag's own.
        take_tag_type(r, code);
    } else if ((kind & ~(kTqConst | kTqVolatile)) == 0 && kind != 0) {
        take_tag_type(r, code);
        if (r.type == type_info) r.type = copy_type_record(type_info);
        TypRec t = typ_load(r.type);
        t.set_kind(t.kind() | kind);
        typ_store(r.type, t);
    } else {
        // A struct, enum or typedef name after another type is refused, and the type already in
        // the record stays.
        decl_error(719);
    }
}

} // namespace

ClassType& class_type_rec(std::uint32_t rec) {
    // No record (a recovery that lost its specifiers) reads as no storage and no type.
    static ClassType none;
    if (rec == 0 || rec > g_recs.size()) {
        // Cleared each time, so what a caller wrote into the spare record is not seen by the next
        // one.
        none = ClassType{};
        return none;
    }
    return g_recs[rec - 1];
}

int spec_combine(int in_record, int added) {
    // With nothing in the record the added code stands for itself. Otherwise codes build up in
    // steps: unsigned and long give 448, and int after that gives 457, while long after long finds
    // 0 and is refused with -1.
    if (in_record == -1) return added;
    int row = spec_index(in_record), col = spec_index(added);
    if (row < 0 || col < 0 || col >= kCols) return -1;
    int v = kTable[row][col];
    return v == 0 ? -1 : v;
}

int long_kind_taken(int kind, bool noted) {
    // Other kinds, and all kinds without the option, pass through unchanged. The message is given
    // once for a pass, and not at all when noted is false.
    if (!(commdata.promo_ext & 0x2) || (kind != kTyLong && kind != kTyUlong)) return kind;
    if (noted && !g_331) {
        g_331 = true;
        decl_error(331);
    }
    return kind == kTyLong ? kTyInt : kTyUint;
}

int spec_kind(int code) {
    const bool int_to_char = (commdata.promo_ext & kPromoIntToChar) != 0;
    const bool long_to_int = (commdata.promo_ext & 0x2) != 0;
    auto once = [](bool& flag, int number) {
        if (!flag) {
            flag = true;
            decl_error(number);
        }
    };
    // Under this option the int and short codes become chars: those without a sign word follow the
    // plain char setting, the others keep their written sign. The long codes are not listed here
    // and go on to the next option.
    if (int_to_char) {
        switch (code) {
        case 280:
        case 284:
        case 449:
            once(g_330, 330);
            return static_cast<int>(plain_char());
        case 285:
        case 443:
        case 444:
        case 454:
            once(g_330, 330);
            return kTyChar;
        case 292:
        case 446:
        case 447:
        case 456:
            once(g_330, 330);
            return kTyUchar;
        default:
            break;
        }
    }
    if (long_to_int) {
        switch (code) {
        case 281:
        case 445:
        case 450:
        case 455:
            return long_kind_taken(kTyLong);
        case 448:
        case 457:
            return long_kind_taken(kTyUlong);
        default:
            break;
        }
    }
    switch (code) {
    case 293:
        return kTyVoid;
    case 267:
        return static_cast<int>(plain_char());
    case 284:
    case 443:
    case 449:
    case 454:
        return kTyShort;
    case 446:
    case 456:
        return kTyUshort;
    case 280:
    case 285:
    case 444:
        return kTyInt;
    case 292:
    case 447:
        return kTyUint;
    case 281:
    case 445:
    case 450:
    case 455:
        return kTyLong;
    case 448:
    case 457:
        return kTyUlong;
    case 276:
    case 272:
        // A message and no refusal: the floating kind is still returned, and unlike 330 and 331 it
        // is given each time.
        if (commdata.mem_model == kModelStatic) decl_error(334);
        return code == 276 ? kTyFloat : kTyDouble;
    case 453:
        return kTyLdouble;
    case 451:
        return kTyChar;
    case 452:
        return kTyUchar;
    case kSpecBit:
        return kTyBit;
    case kSpecStruct:
        return kTyStruct;
    case kSpecEnum:
        return kTyEnum;
    default:
        // -1 tells add_specifier that the code has no kind of its own; it takes that as an illegal
        // combination.
        return -1;
    }
}

std::uint32_t MakeClassType(int storage, int specifier, int qualifiers) {
    std::uint32_t handle;
    // A freed handle is used again before the vector grows, and its record is cleared so that
    // nothing of the earlier specifier list remains.
    if (!g_free.empty()) {
        handle = g_free.back();
        g_free.pop_back();
        g_recs[handle - 1] = ClassType{};
    } else {
        g_recs.emplace_back();
        handle = static_cast<std::uint32_t>(g_recs.size());
    }
    // Taken after the vector has grown, since emplace_back may move the records.
    ClassType& r = g_recs[handle - 1];
    r.type = newType(s_char_int);
    if (storage != -1) add_storage(r, storage);
    if (specifier != -1) {
        r.specifier = specifier;
        if (is_basic(specifier)) {
            set_kind_field(r, static_cast<std::uint32_t>(spec_kind(specifier)));
            mark_signed(r);
        } else
            take_tag_type(r, specifier);
    }
    if (qualifiers != -1) set_kind_field(r, kind_field(r) | static_cast<std::uint32_t>(qualifiers));
    return handle;
}

std::uint32_t CheckClassType(int storage, int specifier, int qualifiers, std::uint32_t rec) {
    if (rec == 0) return rec;
    ClassType& r = class_type_rec(rec);
    // One addition for each call: a specifier goes before qualifiers and these before a storage
    // class, so a caller with several of them has to call once for each.
    if (specifier != -1)
        add_specifier(r, specifier);
    else if (qualifiers != -1)
        add_qualifier(r, qualifiers);
    else if (storage != -1)
        add_storage(r, storage);
    return rec;
}

std::uint32_t class_type_storage(std::uint32_t rec) {
    // The same bits as the -1 of a record without a storage class, so no record and no storage
    // read alike.
    return rec == 0 ? 0xFFFFFFFF : static_cast<std::uint32_t>(class_type_rec(rec).storage);
}

std::uint32_t class_type_specifier(std::uint32_t rec) {
    return rec == 0 ? 0xFFFFFFFF : static_cast<std::uint32_t>(class_type_rec(rec).specifier);
}

std::uint32_t class_type_type(std::uint32_t rec) {
    return rec == 0 ? 0 : class_type_rec(rec).type;
}

void free_class_type(std::uint32_t rec) {
    if (rec == 0 || rec > g_recs.size()) return;
    // The record's contents stay until MakeClassType gives the handle out again, after which the
    // old handle would read another list's specifiers.
    g_free.push_back(rec);
}

const char* qualifier_name(std::uint32_t bit) {
    switch (bit) {
    case kFnNoauto:
        return "noauto";
    case kFnNorec:
        return "norec";
    case kFnRtosInterrupt:
        return "__rtos_interrupt";
    case kFnPascal:
        return "__pascal";
    case kFnNonBanked:
        return "__non_banked";
    default:
        // Takes one bit at a time; any bit not named above reads as __banked, which is right for
        // the words static_model_qualifiers watches.
        return "__banked";
    }
}

void static_model_qualifiers(std::uint32_t word) {
    if (commdata.mem_model != kModelStatic) return;
    // The last place is empty unless the old bank specification is on; the loop skips a zero. A
    // qualifier found in either word is reported once in a pass, through its bit in g_333.
    std::uint32_t watched[] = {kFnNoauto, kFnNorec, kFnRtosInterrupt, kFnPascal, 0};
    if (commdata.old_bank_spec) watched[4] = kFnBanked;
    for (std::uint32_t bit : watched)
        if (bit != 0 && (word & bit) && !(g_333 & bit)) {
            g_333 |= bit;
            decl_error(333, qualifier_name(bit));
        }
}

// Merges a new qualifier word into the one collected so far and returns the result. Ordinary
// qualifiers that do not fit are dropped with 701; mixes with interrupt kinds are reported but
// still merged.
std::uint32_t CheckFuncQual(std::uint32_t word, std::uint32_t qual) {
    if (commdata.old_bank_spec) {
        // The bank number is taken out first, so that its bits are not mistaken for a qualifier
        // given twice in the test of word & qual below.
        if (word & kFnBanked) word &= ~kFnBankNumber;
        if (qual & kFnBanked) qual &= ~kFnBankNumber;
    }
    static_model_qualifiers(word | qual);
    const std::uint32_t old_int = word & kFnInterruptMask, new_int = qual & kFnInterruptMask;
    if (old_int == 0 && new_int == 0) {
        auto refuse = [](std::uint32_t result) {
            decl_error(701);
            return result;
        };
        // Under the old bank specification a banked function takes no other qualifier, whichever
        // of the two was written first.
        if (commdata.old_bank_spec && ((word | qual) & kFnBanked)) return refuse(word);
        if ((word | qual) & (kFnFlash | kFnFlashf)) return refuse(word);
        if (word & qual) return refuse(word);
        if (qual & kFnMxcall) {
            // mxcall and norec displace pascal without a message. The reverse order, pascal added
            // to one of them, is dropped silently further down, so both orders end with the same
            // word.
            word &= ~kFnPascal;
            if (word & (kFnNoauto | kFnNorec)) return refuse(word);
            return word | qual;
        }
        if (qual & kFnNorec) {
            word &= ~kFnPascal;
            if (word & (kFnNoauto | kFnMxcall)) return refuse(word);
            return word | qual;
        }
        if ((qual & kFnPascal) && (word & (kFnNorec | kFnMxcall))) return word;
        if (((qual & kFnCallt) && (word & kFnCallf)) || ((qual & kFnCallf) && (word & kFnCallt)))
            return refuse(word);
        if ((qual & kFnNoauto) && (word & (kFnNorec | kFnMxcall))) return refuse(word);
        return word | qual;
    }
    // An interrupt kind joined to ordinary qualifiers or to none raises 772. Two interrupt kinds
    // raise 701 when equal and 774 when different, unless the old word already has all interrupt
    // bits, which is passed over.
    if (new_int != 0 && old_int == 0) {
        decl_error(772);
    } else if (new_int != 0) {
        if (old_int != kFnInterruptMask) decl_error(new_int == old_int ? 701 : 774);
    } else if ((word & ~kFnInterruptMask) == 0) {
        decl_error(772);
    }
    return word | qual;
}

void specifiers_reset() {
    // Every handle given out before is void after this, and the once-only messages may be raised
    // again in the next pass.
    g_recs.clear();
    g_free.clear();
    g_330 = g_331 = false;
    g_333 = 0;
}

} // namespace q3v::front
