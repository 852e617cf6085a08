#include "core/TransferDecoding.h"

#include "core/ByteScan_p.h"
#include "foundation/Base64.h"

#include <cstring>

namespace tavrin::mail {

namespace {

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

} // namespace

void appendQuotedPrintable(std::string &out, std::string_view text)
{
    const std::size_t base = out.size();
    out.resize(base + text.size()); // the output is never longer than the input
    char *o = out.data() + base;
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n) {
        const void *eq = std::memchr(text.data() + i, '=', n - i);
        const std::size_t j = eq ? std::size_t(static_cast<const char *>(eq) - text.data()) : n;
        std::memcpy(o, text.data() + i, j - i);
        o += j - i;
        if (j == n)
            break;
        if (j + 2 < n && hexValue(text[j + 1]) >= 0 && hexValue(text[j + 2]) >= 0) {
            *o++ = char(hexValue(text[j + 1]) * 16 + hexValue(text[j + 2]));
            i = j + 3;
        } else if (j + 1 < n && text[j + 1] == '\n') {
            i = j + 2;
        } else if (j + 2 < n && text[j + 1] == '\r' && text[j + 2] == '\n') {
            i = j + 3;
        } else {
            *o++ = '=';
            i = j + 1;
        }
    }
    out.resize(std::size_t(o - out.data()));
}

std::string decodeQuotedPrintable(std::string_view text)
{
    std::string out;
    appendQuotedPrintable(out, text);
    return out;
}

std::string_view decodeTransferEncoding(std::string_view body, std::string_view encoding, std::string &storage)
{
    if (bytes::containsIgnoreAsciiCase(encoding, "base64")) {
        auto decoded = base64::decode(body);
        storage = decoded ? std::move(*decoded) : std::string();
        return storage;
    }
    if (bytes::containsIgnoreAsciiCase(encoding, "quoted-printable")) {
        storage.clear();
        appendQuotedPrintable(storage, body);
        return storage;
    }
    return body;
}

std::string decodeTransferEncoding(std::string_view body, std::string_view encoding)
{
    std::string storage;
    const std::string_view v = decodeTransferEncoding(body, encoding, storage);
    if (v.data() == body.data() && !body.empty())
        return std::string(body);
    return storage;
}

} // namespace tavrin::mail
