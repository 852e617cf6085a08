#pragma once
// Content-Transfer-Encoding: base64, quoted-printable, uuencode and the identity encodings.

#include <string>
#include <string_view>

namespace tavrin::mail {

// Decodes a part body by its lower-cased transfer-encoding name:
// - a name containing "base64": the base64 data at the start of the body, read leniently (white
//   space and stray characters skipped, missing padding accepted, padded chunks may follow one
//   another, a single left-over character dropped). The data ends at the first line of text, so
//   that a footer a mailing list appended after the encoded lines is left out; a body that is text
//   from its start is returned as it is.
// - a name containing "quoted-printable": decodeQuotedPrintable, a "=" at the very end of the body
//   counting as a soft line break.
// - "x-uuencode", "uuencode", "x-uue" or "uue": the lines between "begin" and "end"; a body without
//   a begin line is returned as it is.
// - anything else: the body as it is.
std::string decodeTransferEncoding(std::string_view body, std::string_view encoding);

// Same, without copying identity-encoded bodies: the result views either `body` or `storage`.
std::string_view decodeTransferEncoding(std::string_view body, std::string_view encoding, std::string &storage);

// "=XX" (hexadecimal, either case) is one byte, "=" before LF or CR LF is a soft line break, every
// other byte (a lone "=" included) is kept.
std::string decodeQuotedPrintable(std::string_view text);
void appendQuotedPrintable(std::string &out, std::string_view text);

} // namespace tavrin::mail
