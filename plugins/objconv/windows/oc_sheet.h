// The object converter's option sheet: pages Output1 (the HEX file), Output2 (symbol table
// and error list) and Others over the plug-in's working copy of the current build mode's set.
#pragma once

#include "plugins/framework/windows/option_sheet.h"
#include "plugins/objconv/objconv_plugin.h"

#include <cstdint>
#include <string>

namespace q3v::ocq3v0p {

// The sheet's own id: scripts address it as "ocq3v0p/1", its pages by index.
inline constexpr int kSheetId = 1;

class CProp_sheet;

class CObjectPage : public plugin::OptionPage {
    Q_OBJECT

  public:
    CObjectPage(CProp_sheet& sheet, int index, const ui::DialogTemplate& tmpl);
    CProp_sheet& oc_sheet() const { return sheet_; }

  private:
    CProp_sheet& sheet_;
};

class CPage1 : public CObjectPage {
    Q_OBJECT

  public:
    explicit CPage1(CProp_sheet& sheet);

  protected:
    void InitControls() override;
    bool ApplyPage() override;

  private:
    void EnableControls();
    // A complement field: text that is not hexadecimal empties it; the rest reaches the set.
    void FillFieldChanged(int id, int item);
    // The complement values within the device's limit; false after the message.
    bool CheckFill();

    int format_ = 1; // the HEX format chosen on the page
};

class CPage2 : public CObjectPage {
    Q_OBJECT

  public:
    explicit CPage2(CProp_sheet& sheet);

  protected:
    void InitControls() override;
    bool ApplyPage() override;

  private:
    void EnableControls();
};

class CPage3 : public CObjectPage {
    Q_OBJECT

  public:
    explicit CPage3(CProp_sheet& sheet);
    void OnReset();

  protected:
    void InitControls() override;
    bool ApplyPage() override;
};

class CProp_sheet : public plugin::OptionSheet {
    Q_OBJECT

  public:
    CProp_sheet(ObjectConverterPlugin& plugin, const QvToolContext& ctx, QWidget* parent = nullptr);
    ~CProp_sheet() override;

    ObjectConverterPlugin& plugin() const { return plugin_; }
    bool english() const { return plugin_.text().offset() != 0; }
    int series_index() const { return plugin_.module().series_index; }
    // The device has banks: the HEX format applies outside series 20, and the Intel standard
    // format is not offered (the converter writes extended records for it anyway).
    bool banked() const;
    bool formats_apply() const;
    // The highest address a complement range may reach.
    uint32_t fill_limit() const;

    CPage1& page1() { return page1_; }
    CPage2& page2() { return page2_; }
    CPage3& page3() { return page3_; }

    bool FinalStep(plugin::OptionPage& page) override;

  private:
    ObjectConverterPlugin& plugin_;
    const QvToolContext& ctx_;
    CPage1 page1_;
    CPage2 page2_;
    CPage3 page3_;
};

// Code 4's sheet: 1 OK, 0 Cancel, -1 without a window system.
int32_t RunObjectConverterSheet(plugin::ConverterPlugin& plugin, QvToolContext* ctx);

} // namespace q3v::ocq3v0p
