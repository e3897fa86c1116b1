// Writing the user's current target choices back into the board description.
#include "board_info.h"

#include "leading_number.h"
#include "panel/xml/xml_document.h"
#include "board_folder.h"

#include <filesystem>
#include <unistd.h>

namespace q3v::panel::app {
namespace {

namespace fs = std::filesystem;
using xml::Node;

// The kind is tested as well as the name, so comments and text between the elements are passed
// over.
bool IsElement(const Node& n, const char* name) {
    return n.kind() == xml::NodeKind::Element && n.is(name);
}

// Sets `value` on every child of `parent` named `name`.
bool SetOnChildren(const Node& parent, const char* name, const std::string& value) {
    // A parent without such a child gives true: a setting the board does not list is no failure.
    bool ok = true;
    for (size_t i = 0; i < parent.child_count(); ++i) {
        Node c = parent.child(i);
        // The call stands before `&& ok` so that it still runs after an earlier child failed; the
        // other way round, the first failure would skip the rest.
        if (IsElement(c, name)) ok = c.set_attribute("value", value) && ok;
    }
    return ok;
}

bool WriteUart(const Node& uart, const CUartInfo& u) {
    bool ok = true;
    // kUartSettingNames and m_values are paired by index, so both must keep the same order.
    for (int k = 0; k < CUartInfo::kSettings; ++k)
        ok = SetOnChildren(uart, kUartSettingNames[k], u.m_values[size_t(k)]) && ok;
    return ok;
}

// A place without any write permission bit counts as read-only even for a user whom the
// system would let write (root), as an installed board folder is meant to be.
bool Writable(const fs::path& path) {
    std::error_code ec;
    const auto perms = fs::status(path, ec).permissions();
    // A place whose status cannot be read counts as not writable.
    if (ec) return false;
    const auto any_write = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    // The bits do not tell whom they apply to, nor whether the file system is mounted read-only;
    // access() answers both for the current user.
    return (perms & any_write) != fs::perms::none && ::access(path.c_str(), W_OK) == 0;
}

// A missing file passes on the folder alone, so SaveBoardXml then fails at its load instead of
// copying the board.
bool Writable(const fs::path& folder, const fs::path& file) {
    return Writable(folder) && (!fs::exists(file) || Writable(file));
}

} // namespace

// Switches the record to the user's copy of the board, making the copy if there is none. On false,
// m_strBoardFolder is unchanged.
bool CBoardInfo::MoveToUserCopy() {
    const fs::path folder = fs::path(m_strBoardFolder).lexically_normal();
    // A path ending in a slash has no filename: for "TARGET/FIX/" the parent path "TARGET/FIX"
    // supplies the name FIX.
    const std::string name = (folder.has_filename() ? folder : folder.parent_path()).filename();
    const std::string copy = UserBoardFolder(name);
    if (copy.empty() || fs::path(copy).lexically_normal() == folder) return false;
    std::error_code ec;
    // An existing copy is used as it stands, which keeps the choices saved in it earlier.
    if (!fs::exists(copy, ec)) {
        // Copy into a sibling first, so a failed copy never stands as the user's board.
        const std::string part = copy + ".part";
        // Leftovers of an interrupted attempt would make the copy below fail on files that already
        // exist.
        fs::remove_all(part, ec);
        fs::create_directories(part, ec);
        fs::copy(folder, part, fs::copy_options::recursive, ec);
        if (ec) {
            fs::remove_all(part, ec);
            return false;
        }
        fs::permissions(part, fs::perms::owner_all, fs::perm_options::add, ec);
        // Copied files can bring read-only bits along. Left that way, the next save would find the
        // copy unwritable and have no further place to move to.
        for (const auto& e : fs::recursive_directory_iterator(part, ec))
            fs::permissions(e.path(), fs::perms::owner_read | fs::perms::owner_write,
                            fs::perm_options::add, ec);
        fs::rename(part, copy, ec);
        if (ec) {
            fs::remove_all(part, ec);
            return false;
        }
    }
    m_strBoardFolder = copy;
    return true;
}

// Reads the description afresh and sets just the choice attributes in it, so comments and unknown
// elements survive. Returns 1 when the file was saved, otherwise 0.
int CBoardInfo::SaveBoardXml() {
    if (!Writable(m_strBoardFolder, DescriptionPath()) && !MoveToUserCopy()) return 0;
    xml::Document doc;
    // DescriptionPath is asked again here because the move may have changed the folder.
    if (!doc.load(DescriptionPath())) return 0;
    // BOARD has to be the root's very first child; with a comment ahead of it the save ends with 0
    // and the file stays as it was.
    const Node board = doc.root() ? doc.root().child(0) : Node();
    if (!IsElement(board, "BOARD")) return 0;
    if (auto name = board.attribute("name")) m_strBoardName = *name;
    bool ok = true;
    for (size_t i = 0; i < board.child_count(); ++i) {
        Node c = board.child(i);
        if (IsElement(c, "DEVICELIST")) {
            ok = c.set_attribute("value", m_strDevice) && ok;
        } else if (IsElement(c, "CPUFUNCTION")) {
            for (size_t k = 0; k < c.child_count(); ++k) {
                const Node f = c.child(k);
                if (IsElement(f, "UART0")) ok = WriteUart(f, m_uart0) && ok;
                else if (IsElement(f, "UART6")) ok = WriteUart(f, m_uart6) && ok;
            }
        } else if (IsElement(c, "SYSTEMCLOCK")) {
            // The list takes the current id, and the frequency goes only into the SELECT with that
            // id; the other clocks keep theirs.
            ok = c.set_attribute("value", std::to_string(m_nSystemClock)) && ok;
            for (size_t k = 0; k < c.child_count(); ++k) {
                Node s = c.child(k);
                if (IsElement(s, "SELECT") && LeadingNumber(s.attribute("id").value_or("")) == m_nSystemClock)
                    ok = s.set_attribute("value", m_strClockFrequency) && ok;
            }
        } else if (IsElement(c, "CPUCLOCKLIST")) {
            ok = c.set_attribute("value", m_strCpuClock) && ok;
            for (size_t k = 0; k < c.child_count(); ++k) {
                const Node s = c.child(k);
                // A SELECT without a value attribute never compares equal, so its PERIPHERAL is
                // left alone.
                if (IsElement(s, "SELECT") && s.attribute("value") == m_strCpuClock)
                    ok = SetOnChildren(s, "PERIPHERAL", m_strPeripheralClock) && ok;
            }
        }
    }
    // If setting an attribute failed, the save is skipped and the file keeps its old text.
    return ok && doc.save(DescriptionPath()) ? 1 : 0;
}

} // namespace q3v::panel::app
