// The list converter's option sheet: pages Output and Others over the plug-in's working copy
// of the current build mode's set.
#pragma once

#include "plugins/framework/converter_plugin.h"
#include "plugins/framework/windows/option_sheet.h"

#include <string>

namespace q3v::lcnvq3v0p {

// The sheet's own id: scripts address it as "lcnvq3v0p/1", its pages by index.
inline constexpr int kSheetId = 1;

class CProp_sheet;

class CListPage : public plugin::OptionPage {
    Q_OBJECT

public:
    CListPage(CProp_sheet& sheet, int index, const ui::DialogTemplate& tmpl);
    CProp_sheet& lc_sheet() const { return sheet_; }

private:
    CProp_sheet& sheet_;
};

class CPage1 : public CListPage {
    Q_OBJECT

public:
    explicit CPage1(CProp_sheet& sheet);

protected:
    void InitControls() override;
    bool ApplyPage() override;

private:
    // The path controls follow the run check and the error-list check.
    void EnableControls();
    // A typed folder exists or is made after asking; false refuses.
    bool EnsureOutput(int combo);
};

class COthers : public CListPage {
    Q_OBJECT

public:
    explicit COthers(CProp_sheet& sheet);
    void OnReset();

protected:
    void InitControls() override;
    void ShowPage() override;
    bool ApplyPage() override;
};

class CProp_sheet : public plugin::OptionSheet {
    Q_OBJECT

public:
    CProp_sheet(plugin::ConverterPlugin& plugin, const QvToolContext& ctx,
                QWidget* parent = nullptr);
    ~CProp_sheet() override;

    plugin::ConverterPlugin& plugin() const { return plugin_; }
    bool english() const { return plugin_.text().offset() != 0; }
    // The section of an option data file: "Options.LCNV" and the series word.
    std::string OptionDataSection() const;

    CPage1& page1() { return page1_; }
    COthers& others() { return others_; }

    bool FinalStep(plugin::OptionPage& page) override;

private:
    plugin::ConverterPlugin& plugin_;
    const QvToolContext& ctx_;
    CPage1 page1_;
    COthers others_;
};

// Code 4's sheet: 1 OK, 0 Cancel, -1 without a window system.
int32_t RunListConverterSheet(plugin::ConverterPlugin& plugin, QvToolContext* ctx);

} // namespace q3v::lcnvq3v0p
