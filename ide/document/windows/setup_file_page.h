// The file page: backups, auto-save, extensions of text and layered documents.
#pragma once

#include "ui/qt/property_sheet.h"

namespace q3v::ide {

inline constexpr int kSetupFilePageId = 106;
extern const ui::DialogTemplate kSetupFilePageTemplate;

class CQuilloSetupFile : public ui::PropertyPage {
    Q_OBJECT

  public:
    CQuilloSetupFile();
};

} // namespace q3v::ide
