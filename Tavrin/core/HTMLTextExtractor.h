#pragma once

#include <string>
#include <string_view>

namespace tavrin {

// Turns an HTML body into one line of readable text: drops scripts, styles and tags, decodes the
// common entities, collapses white space. Linear in the input; never fails.
struct HTMLTextExtractor {
    static std::string plainText(std::string_view html);
};

} // namespace tavrin
