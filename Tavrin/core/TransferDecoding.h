#pragma once
// Content-Transfer-Encoding: base64, quoted-printable and the identity encodings.

#include <string>
#include <string_view>

namespace tavrin::mail {

// Decodes a part body by its lower-cased transfer-encoding name: a name containing "base64" is
// decoded leniently (white space and stray characters skipped, missing padding accepted, padded
// chunks may follow one another; undecodable data gives no bytes), one containing
// "quoted-printable" by decodeQuotedPrintable, anything else is returned as it is.
std::string decodeTransferEncoding(std::string_view body, std::string_view encoding);

// Same, without copying identity-encoded bodies: the result views either `body` or `storage`.
std::string_view decodeTransferEncoding(std::string_view body, std::string_view encoding, std::string &storage);

// "=XX" (hexadecimal, either case) is one byte, "=" before LF or CR LF is a soft line break, every
// other byte (a lone "=" included) is kept.
std::string decodeQuotedPrintable(std::string_view text);
void appendQuotedPrintable(std::string &out, std::string_view text);

} // namespace tavrin::mail
