// The horizontal extent of a list box from its item texts: the widest text × 0.8, truncated,
// each text measured by its first 5119 characters in the application's default font (or
// the given metrics).
#pragma once

#include "ui/core/font_metrics.h"

#include <QString>

#include <functional>

int ListTextExtent(int count, const std::function<QString(int)>& text,
                   const q3v::ui::FontMetrics* metrics);
