#pragma once
// A fixed, built-in data set of three libraries and fifteen messages, shown instead of the stored
// data when the application starts in demonstration mode.

#include "core/EmailMessage.h"
#include "core/MBOXLibrary.h"

#include <string>
#include <string_view>
#include <vector>

namespace tavrin {

struct DemoData {
    // Built once on first use and never changed afterwards (attachment ids included).
    static const std::vector<MBOXLibrary> &libraries();
    static const std::vector<EmailMessage> &messages();

    // The twelve-line HTML document around a body fragment; title and preheader go in unescaped.
    static std::string htmlDocument(std::string_view title, std::string_view preheader, std::string_view body);
};

} // namespace tavrin
