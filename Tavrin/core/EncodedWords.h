#pragma once
// Encoded words in header texts: "=?charset?B?...?=" and "=?charset?Q?...?=".

#include <string>
#include <string_view>

namespace tavrin::mail {

// Decodes every encoded word of a header text. White space between two encoded words (and before
// the first one) vanishes, other text stays as it is; the words' bytes are decoded by their
// charset, and consecutive words of one charset are decoded together, so a character split across
// two words survives. A B word that is no base64 stays as written. When at least one word was found
// the result has its white space collapsed and trimmed; otherwise the text comes back unchanged.
std::string decodeEncodedWords(std::string_view text);

} // namespace tavrin::mail
