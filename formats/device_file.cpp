#include "formats/device_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/binary_io.h"

namespace q3v::formats {

using platform::ByteReader;
using platform::ByteWriter;

namespace {

constexpr uint32_t kBasicChecks = kCheckLead | kCheckBanner | kCheckZero;
constexpr uint32_t kAllTags = kTagMI | kTagSN | kTagVN | kTagBS | kTagCG | kTagEV;

struct TagInfo {
    char name[3];
    uint32_t bit;
    size_t record_size;
};
constexpr TagInfo kTags[] = {
    {"MI", kTagMI, kMiRecordSize}, {"SN", kTagSN, kSnRecordSize}, {"VN", kTagVN, kVnRecordSize},
    {"BS", kTagBS, kBsRecordSize}, {"CG", kTagCG, kCgRecordSize}, {"EV", kTagEV, kEvRecordSize},
};

const TagInfo* find_tag(const Tag& t) {
    for (const auto& k : kTags)
        if (k.name[0] == t[0] && k.name[1] == t[1]) return &k;
    return nullptr;
}

// What each tool checks and reads.
struct ToolSpec {
    DeviceTool tool;
    DeviceReadSpec spec;
};
const ToolSpec kSpecs[] = {
    // Driver: only the zero byte, then the bank record.
    {DeviceTool::Driver, {kCheckZero, kTagBS, 0, TagLookup::All, false, false}},
    {DeviceTool::Assembler,
     {kBasicChecks, kTagMI | kTagSN | kTagVN | kTagBS, 0, TagLookup::All, false, true}},
    {DeviceTool::Linker,
     {kBasicChecks | kCheckFormatMajor2 | kCheckMagic, kTagMI | kTagVN | kTagBS | kTagCG | kTagEV,
      kTagMI | kTagVN, TagLookup::Last, false, false}},
    {DeviceTool::Preprocessor,
     {kBasicChecks | kCheckFormatAtLeast2 | kCheckMagic, kTagMI | kTagSN, 0, TagLookup::All, true,
      false}},
    {DeviceTool::Librarian, {kCheckZero, kTagMI, 0, TagLookup::All, false, false}},
    {DeviceTool::Converter, {kBasicChecks, kTagMI | kTagBS, 0, TagLookup::All, false, false}},
    {DeviceTool::Dump, {kCheckLead | kCheckBanner, kAllTags, 0, TagLookup::All, false, false}},
    // Front end: the lead byte only (it tests the zero byte itself, before the directory).
    {DeviceTool::FrontEnd,
     {kCheckLead, kTagSN | kTagVN, 0, TagLookup::LastBeforeAll, false, false}},
};

// Message codes by tool: not found, read error, no memory, bad file, zero byte, too many
// banks.
struct FaultCodes {
    DeviceTool tool;
    std::string_view not_found, read_error, no_memory, bad, zero_byte, banks;
};
const FaultCodes kFaultCodes[] = {
    {DeviceTool::Driver, "F0902", "F0923", "F0923", "F0923", "F0018", "F0923"},
    {DeviceTool::Assembler, "F2905", "F2906", "F2922", "F2906", "F2906", "C2921"},
    {DeviceTool::Linker, "F3901", "C3113", "F3501", "F3901", "F3901", "F3901"},
    {DeviceTool::Preprocessor, "F1109", "F1101", "F1101", "F1101", "F1101", "F1101"},
    {DeviceTool::Librarian, "E5103", "E5103", "E5103", "E5103", "E5103", "E5103"},
    {DeviceTool::Converter, "F4902", "F4902", "F4902", "F4902", "F4902", "F4902"},
    {DeviceTool::Dump, "", "", "", "", "", ""},
    {DeviceTool::FrontEnd, "F0902", "F0902", "F0902", "F0902", "F0902", "F0902"},
};

// A device file larger than this is not one.
constexpr off_t kMaxDeviceFile = 64 << 20;

bool equal_nocase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = char(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = char(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

void read_records(const TagInfo& t, std::span<const uint8_t> recs, uint16_t count,
                  DeviceFile& out) {
    ByteReader r(recs);
    for (uint16_t i = 0; i < count; ++i) {
        switch (t.bit) {
        case kTagMI: {
            MemoryInfo m;
            m.low = r.u32();
            m.high = r.u32();
            m.kind = r.u16();
            m.kind_high = r.u16();
            m.reserved = r.u32();
            out.memory.push_back(m);
            break;
        }
        case kTagSN: {
            SfrName s;
            s.name = r.fixed_text(kSfrNameField);
            s.bit_number = r.u8();
            s.flags = r.u8();
            s.reserved1 = r.u16();
            s.access_kind = r.u16();
            s.address = r.u16();
            s.reserved2 = r.u16();
            s.rights = r.u8();
            s.rights16 = r.u8();
            s.bit_rights_lo = r.u32();
            s.bit_rights_hi = r.u32();
            s.reserved3 = r.u32();
            out.sfrs.push_back(std::move(s));
            break;
        }
        case kTagVN: {
            NamedValue v;
            v.name = r.fixed_text(kSfrNameField);
            for (auto& w : v.words)
                w = r.u16();
            out.values.push_back(std::move(v));
            break;
        }
        case kTagBS: {
            BankRecord b;
            b.window_start = r.u32();
            b.window_end = r.u32();
            b.count_word = r.u32();
            b.last_end = r.u32();
            out.banks.push_back(b);
            break;
        }
        case kTagCG: {
            OptionBytesRecord c;
            c.head = r.u32();
            c.bytes01 = r.u32();
            c.bytes23 = r.u32();
            c.byte4 = r.u32();
            auto tail = r.bytes(c.tail.size());
            std::memcpy(c.tail.data(), tail.data(), tail.size());
            out.option_bytes.push_back(c);
            break;
        }
        case kTagEV: {
            DebugRecord d;
            auto b = r.bytes(d.bytes.size());
            std::memcpy(d.bytes.data(), b.data(), b.size());
            out.debug.push_back(d);
            break;
        }
        }
    }
}

bool named_switch(const DeviceFile& d, std::string_view name, uint16_t w0, uint8_t w1_low) {
    for (const auto& v : d.values)
        if (v.name == name && v.words[0] == w0 && (v.words[1] & 0xFF) == w1_low &&
            v.words[2] == 0 && v.words[3] == 0)
            return true;
    return false;
}

} // namespace

bool DeviceFile::has_security_id() const {
    return named_switch(*this, "SECURITY_ID", 0x85, 0x80);
}
bool DeviceFile::has_option_bytes() const {
    return named_switch(*this, "OPTION_BYTES", 0x80, 0x81);
}

const DeviceReadSpec& device_read_spec(DeviceTool tool) {
    for (const auto& s : kSpecs)
        if (s.tool == tool) return s.spec;
    return kSpecs[0].spec;
}

std::string describe(const DeviceReadResult& r) {
    switch (r.fault) {
    case DeviceFault::None:
        return "no fault";
    case DeviceFault::NotFound:
        return "cannot open the file";
    case DeviceFault::ReadError:
        return "cannot read the file";
    case DeviceFault::NoMemory:
        return "file too large";
    case DeviceFault::Container: {
        std::string s = container_fault_text(r.container);
        return r.detail.empty() ? s : s + " (" + r.detail + ")";
    }
    case DeviceFault::ChipName:
        return "chip name is '" + r.detail + "'";
    case DeviceFault::MissingTag:
        return "no \"" + r.detail + "\" entry";
    case DeviceFault::TooManyBanks:
        return "more than 16 banks";
    }
    return "unknown fault";
}

std::string_view device_fault_code(DeviceTool tool, const DeviceReadResult& r) {
    const FaultCodes* c = nullptr;
    for (const auto& f : kFaultCodes)
        if (f.tool == tool) c = &f;
    if (!c || r.ok()) return {};
    switch (r.fault) {
    case DeviceFault::NotFound:
        return c->not_found;
    case DeviceFault::ReadError:
        return c->read_error;
    case DeviceFault::NoMemory:
        return c->no_memory;
    case DeviceFault::TooManyBanks:
        return c->banks;
    case DeviceFault::Container:
        if (r.container == ContainerFault::ZeroByte) return c->zero_byte;
        return c->bad;
    default:
        return c->bad;
    }
}

DeviceReadResult parse_device_file(std::span<const uint8_t> file, const DeviceReadSpec& spec,
                                   DeviceFile& out, std::string_view chip) {
    out = DeviceFile{};
    DeviceReadResult res;
    Container c;
    if (auto f = open_container(file, ContainerKind::Device, spec.header_checks, c);
        f != ContainerFault::None) {
        res.fault = DeviceFault::Container;
        res.container = f;
        return res;
    }
    out.header = c.header;
    if (spec.check_chip_name && !equal_nocase(c.header.chip_name, chip)) {
        res.fault = DeviceFault::ChipName;
        res.detail = c.header.chip_name;
        return res;
    }
    for (const auto& k : kTags) {
        if ((spec.required_tags & k.bit) && !c.first(k.name)) {
            res.fault = DeviceFault::MissingTag;
            res.detail = k.name;
            return res;
        }
    }
    // With LastBeforeAll the entries after the one that completes the read tags are ignored.
    size_t limit = c.directory.size();
    if (spec.lookup == TagLookup::LastBeforeAll) {
        uint32_t seen = 0;
        for (size_t i = 0; i < c.directory.size(); ++i) {
            if (const TagInfo* t = find_tag(c.directory[i].tag)) seen |= t->bit & spec.read_tags;
            if (seen == spec.read_tags) {
                limit = i + 1;
                break;
            }
        }
    }
    const TagInfo* last_taken[std::size(kTags)] = {};
    size_t last_index[std::size(kTags)] = {};
    for (size_t i = 0; i < limit; ++i)
        if (const TagInfo* t = find_tag(c.directory[i].tag)) {
            last_taken[t - kTags] = t;
            last_index[t - kTags] = i;
        }
    auto last_before = [&](const TagInfo& t, size_t i) {
        return last_taken[&t - kTags] != nullptr && last_index[&t - kTags] == i;
    };
    for (size_t i = 0; i < c.directory.size(); ++i) {
        const DirEntry& e = c.directory[i];
        out.order.push_back(e.tag);
        const TagInfo* t = find_tag(e.tag);
        if (!t) {
            out.others.push_back({e.tag, e.count, e.offset});
            continue;
        }
        if (!(spec.read_tags & t->bit)) continue;
        if (spec.lookup == TagLookup::Last && c.last(t->name) != &e) continue;
        if (spec.lookup == TagLookup::LastBeforeAll && (i >= limit || !last_before(*t, i)))
            continue;
        std::span<const uint8_t> recs;
        if (auto f = c.records(e, t->record_size, recs); f != ContainerFault::None) {
            res.fault = DeviceFault::Container;
            res.container = f;
            res.detail = tag_text(e.tag);
            return res;
        }
        read_records(*t, recs, e.count, out);
        out.taken.push_back(e);
    }
    if (spec.limit_banks) {
        for (const auto& b : out.banks) {
            if (b.bank_count() > kMaxBanks) {
                res.fault = DeviceFault::TooManyBanks;
                return res;
            }
        }
    }
    return res;
}

DeviceFault read_file_bytes(const std::string& path, std::vector<uint8_t>& out) {
    out.clear();
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return DeviceFault::NotFound;
    DeviceFault res = DeviceFault::None;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        res = DeviceFault::ReadError;
    } else if (st.st_size > kMaxDeviceFile) {
        res = DeviceFault::NoMemory;
    } else {
        out.resize(size_t(st.st_size));
        size_t got = 0;
        while (got < out.size()) {
            ssize_t n = ::read(fd, out.data() + got, out.size() - got);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) res = DeviceFault::ReadError;
            if (n <= 0) break;
            got += size_t(n);
        }
        // A file that shrank while being read is taken as far as it goes.
        out.resize(got);
    }
    ::close(fd);
    return res;
}

DeviceReadResult load_device_file(const std::string& path, const DeviceReadSpec& spec,
                                  DeviceFile& out, std::string_view chip) {
    std::vector<uint8_t> bytes;
    if (DeviceFault f = read_file_bytes(path, bytes); f != DeviceFault::None) {
        out = DeviceFile{};
        DeviceReadResult r;
        r.fault = f;
        return r;
    }
    return parse_device_file(bytes, spec, out, chip);
}

std::vector<uint8_t> build_device_file(const DeviceFile& dev) {
    std::vector<Tag> order = dev.order;
    if (order.empty()) {
        if (!dev.memory.empty()) order.push_back(make_tag("MI"));
        if (!dev.sfrs.empty()) order.push_back(make_tag("SN"));
        if (!dev.values.empty()) order.push_back(make_tag("VN"));
        if (!dev.banks.empty()) order.push_back(make_tag("BS"));
        if (!dev.option_bytes.empty()) order.push_back(make_tag("CG"));
        if (!dev.debug.empty()) order.push_back(make_tag("EV"));
    }
    std::vector<ContainerSection> sections;
    for (const Tag& t : order) {
        const TagInfo* k = find_tag(t);
        if (!k) continue;
        ByteWriter w;
        size_t n = 0;
        switch (k->bit) {
        case kTagMI:
            for (const auto& m : dev.memory) {
                w.u32(m.low);
                w.u32(m.high);
                w.u16(m.kind);
                w.u16(m.kind_high);
                w.u32(m.reserved);
            }
            n = dev.memory.size();
            break;
        case kTagSN:
            for (const auto& s : dev.sfrs) {
                w.fixed_text(s.name.substr(0, kSfrNameField - 1), kSfrNameField);
                w.u8(s.bit_number);
                w.u8(s.flags);
                w.u16(s.reserved1);
                w.u16(s.access_kind);
                w.u16(s.address);
                w.u16(s.reserved2);
                w.u8(s.rights);
                w.u8(s.rights16);
                w.u32(s.bit_rights_lo);
                w.u32(s.bit_rights_hi);
                w.u32(s.reserved3);
            }
            n = dev.sfrs.size();
            break;
        case kTagVN:
            for (const auto& v : dev.values) {
                w.fixed_text(v.name.substr(0, kSfrNameField - 1), kSfrNameField);
                for (auto x : v.words)
                    w.u16(x);
            }
            n = dev.values.size();
            break;
        case kTagBS:
            for (const auto& b : dev.banks) {
                w.u32(b.window_start);
                w.u32(b.window_end);
                w.u32(b.count_word);
                w.u32(b.last_end);
            }
            n = dev.banks.size();
            break;
        case kTagCG:
            for (const auto& c : dev.option_bytes) {
                w.u32(c.head);
                w.u32(c.bytes01);
                w.u32(c.bytes23);
                w.u32(c.byte4);
                w.bytes(c.tail);
            }
            n = dev.option_bytes.size();
            break;
        case kTagEV:
            for (const auto& d : dev.debug)
                w.bytes(d.bytes);
            n = dev.debug.size();
            break;
        }
        sections.push_back({t, uint16_t(n), std::move(w.data())});
    }
    return build_container(dev.header, ContainerKind::Device, sections);
}

std::string device_file_name(std::string_view chip) {
    std::string s = "d";
    for (char ch : chip)
        s += (ch >= 'A' && ch <= 'Z') ? char(ch - 'A' + 'a') : ch;
    return s + ".q3v";
}

} // namespace q3v::formats
