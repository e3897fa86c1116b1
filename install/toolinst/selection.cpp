/*
 * Computes what the product list shows and whether an installation may start, without changing the
 * control data. PropagateChecks settles the check states, ToolsSizeKB sums the sizes for such
 * states, RequiredKB adds the device files, and InstallEnabled compares the total with the free
 * space. The link walks of product_links.h supply both the indentation and the rows a check
 * spreads to. A row outside the products gives depth 0 or an empty text.
 */
#include "install/toolinst/selection.h"

#include "install/toolinst/product_links.h"

namespace q3v::toolinst {

namespace {

// Reads the leading digits and stops at the first other character: "120px" gives 120, "abc" and ""
// give 0.
std::uint64_t decimal(std::string_view s) {
    std::uint64_t n = 0;
    for (char c : s) {
        if (c < '0' || c > '9')
            break;
        n = n * 10 + std::uint64_t(c - '0');
    }
    return n;
}

// Entries past product_count are not rows, even when the table holds them.
bool valid_row(const InstallerControl& control, int row) {
    return row >= 0 && row < control.product_count && size_t(row) < control.products.size();
}

} // namespace

int ProductDepth(const InstallerControl& control, int row) {
    return valid_row(control, row) ? int(FirstParentChain(control, row).size()) : 0;
}

std::string ProductRowText(const InstallerControl& control, int row) {
    if (!valid_row(control, row))
        return "";
    const int depth = ProductDepth(control, row);
    std::string text;
    // The marker is five characters wide, so each further level moves it right by its own width.
    if (depth > 0)
        text = std::string(size_t(depth - 1) * 5, ' ') + " +-- ";
    return text + control.products[size_t(row)].name;
}

std::string FormatThousands(std::string_view digits) {
    std::string out;
    for (size_t i = 0; i < digits.size() && out.size() < 31; ++i) {
        out += digits[i];
        // A comma follows a digit when the digits still to come are a multiple of three: in "1234"
        // three remain after the 1.
        const size_t after = digits.size() - i - 1;
        if (after > 0 && after % 3 == 0 && out.size() < 31)
            out += ',';
    }
    // The length limit can end the loop right after a comma. Of 29 digits, 23 with their commas
    // fill 30 characters, the next comma is the 31st, and it is dropped here.
    if (!out.empty() && out.back() == ',')
        out.pop_back();
    return out;
}

std::string FormatKB(std::uint64_t kb) { return FormatThousands(std::to_string(kb)) + "KB"; }

std::string SizeCellText(const ProductEntry& product) {
    const std::string text = FormatThousands(product.size_text) + "KB";
    return text == "0KB" ? "" : text;
}

int ProductColumnWidth(std::string_view column_size) {
    const bool negative = !column_size.empty() && column_size[0] == '-';
    // 1 when a sign has to be skipped, else 0. At most four characters are read after it, so the
    // value stays below 10000 and "2000" is seen as too wide.
    const size_t digits = !column_size.empty() && (column_size[0] == '-' || column_size[0] == '+');
    const std::uint64_t v = decimal(column_size.substr(digits, 4));
    return !negative && v >= 1 && v <= 500 ? int(v) : 300;
}

std::vector<int> PropagateChecks(const InstallerControl& control, const std::vector<int>& table,
                                 const std::vector<int>& rows) {
    std::vector<int> work = table;
    // One state per product, whatever the length of `table`; states it lacks count as unchecked.
    work.resize(size_t(control.product_count), 0);
    for (int j = 0; j < control.product_count && size_t(j) < rows.size(); ++j) {
        // Compared with the old table, not with `work`: a row that an earlier change has just set
        // is not a change of its own. When a parent is unchecked, its children's boxes still show
        // 1 but equal their old state, so they stay cleared.
        const int before = size_t(j) < table.size() ? table[size_t(j)] : 0;
        if (rows[size_t(j)] == before)
            continue;
        const int state = rows[size_t(j)] ? 1 : 0;
        work[size_t(j)] = state;
        // The row and its descendants are set before the walk up, which reads the children's
        // states from `work`.
        for (int d : Descendants(control, j))
            work[size_t(d)] = state;
        for (int p : FirstParentChain(control, j)) {
            if (state == 1) {
                work[size_t(p)] = 1;
                continue;
            }
            // Looks at all children, not just the one the walk came from. Child lists may name
            // positions outside the products, hence the check before indexing.
            bool keeps = false;
            for (int c : control.products[size_t(p)].children)
                keeps = keeps || (valid_row(control, c) && work[size_t(c)] == 1);
            if (keeps)
                break;
            work[size_t(p)] = 0;
        }
    }
    return work;
}

// Each checked row adds its own size only; a parent's size does not stand for its children.
std::uint64_t ToolsSizeKB(const InstallerControl& control, const std::vector<int>& checks) {
    std::uint64_t sum = 0;
    for (int r = 0; r < control.product_count && size_t(r) < checks.size(); ++r)
        if (checks[size_t(r)])
            sum += decimal(control.products[size_t(r)].size_text);
    return sum;
}

std::uint64_t RequiredKB(bool device_group, bool device_check, std::uint64_t device_file_kb,
                         bool tools_check, std::uint64_t tools_kb) {
    return (device_group && device_check ? device_file_kb : 0) + (tools_check ? tools_kb : 0);
}

// An exact fit is enough, but with nothing required the answer is false however much space is
// free.
bool InstallEnabled(std::uint64_t required_kb, std::uint64_t free_kb) {
    return required_kb > 0 && required_kb <= free_kb;
}

std::string ProductExplanationText(const InstallerControl& control, int row) {
    if (!valid_row(control, row))
        return "";
    const ProductEntry& p = control.products[size_t(row)];
    return p.explanation.empty() ? "" : "< " + p.name + " >\r\n" + p.explanation;
}

std::string DevicePackageText(const InstallerControl& control, int k) {
    // `k` is a position among the packages, unrelated to product rows.
    if (k < 0 || size_t(k) >= control.packages.size())
        return "";
    const DeviceFilePackage& p = control.packages[size_t(k)];
    return "< " + p.display_name + " >\r\n" + Text(kStrSupportedDevices) + p.device_list_text;
}

// The answer is the entry's package number, not its place in the device list.
int FindDevicePackage(const InstallerControl& control, std::string_view name) {
    for (const DeviceEntry& d : control.devices)
        if (d.name == name)
            return d.package;
    return -1;
}

} // namespace q3v::toolinst
