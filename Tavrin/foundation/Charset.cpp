/*
 * Decodes charset-labelled bytes to UTF-8 through ICU. A name is first checked for length and
 * characters, then mapped to a superset for common mail labels. UTF-8 is validated or repaired
 * locally. Every other name goes through a converter kept per thread with a stopping callback, so
 * decode fails on bad bytes. decodeReplacing swaps in a counting callback for one call and then
 * puts the stopping one back.
 */
#include "foundation/Charset.h"

#include "foundation/Text.h"

#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>
#include <unicode/ucnv_err.h>
#include <unicode/unistr.h>

#include <map>
#include <memory>

namespace tavrin::charset {

namespace {

bool isSafeName(std::string_view name)
{
    // Names longer than 64 characters, or with characters outside this set, are refused before
    // reaching ICU.
    if (name.empty() || name.size() > 64)
        return false;
    for (char c : name) {
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.'
            || c == '_' || c == ':' || c == '+' || c == '(' || c == ')' || c == '-';
        if (!ok)
            return false;
    }
    return true;
}

std::string lower(std::string_view s)
{
    std::string out(s);
    for (char &c : out)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return out;
}

// Labels that mail commonly puts on text written in a superset of the named charset.
std::string effectiveName(std::string_view name)
{
    const std::string l = lower(name);
    if (l == "gb2312" || l == "euc-cn" || l == "gbk" || l == "cp936" || l == "x-gbk" || l == "csgb2312")
        return "GB18030";
    if (l == "ks_c_5601-1987" || l == "euc-kr" || l == "ks_c_5601" || l == "ksc5601" || l == "cseuckr")
        return "windows-949";
    if (l == "shift_jis" || l == "shift-jis" || l == "sjis" || l == "x-sjis" || l == "ms_kanji" || l == "csshiftjis")
        return "windows-31j";
    if (l == "big5" || l == "csbig5" || l == "x-x-big5")
        return "Big5-HKSCS";
    if (l == "tis-620" || l == "tis620")
        return "windows-874";
    return std::string(name);
}

struct ConverterDeleter {
    void operator()(UConverter *c) const { ucnv_close(c); }
};
using ConverterPtr = std::unique_ptr<UConverter, ConverterDeleter>;

// One converter per charset name and thread; a name ICU does not know is remembered as null.
UConverter *converterFor(const std::string &name)
{
    thread_local std::map<std::string, ConverterPtr> cache;
    auto it = cache.find(name);
    if (it == cache.end()) {
        UErrorCode status = U_ZERO_ERROR;
        ConverterPtr conv(ucnv_open(name.c_str(), &status));
        // A failed open leaves the entry null, so this thread does not look up an unknown name
        // again.
        if (U_FAILURE(status))
            conv.reset();
        if (conv) {
            status = U_ZERO_ERROR;
            // The stopping callback makes the converter report an error on the first invalid or
            // unmappable sequence instead of substituting.
            ucnv_setToUCallBack(conv.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
            if (U_FAILURE(status))
                conv.reset();
        }
        // Past 256 names the whole cache is dropped, closing every converter it held, which bounds
        // its size per thread.
        if (cache.size() > 256)
            cache.clear();
        it = cache.emplace(name, std::move(conv)).first;
    }
    return it->second.get();
}

// Replaces every bad sequence by U+FFFD and counts it.
void countingToUCallback(const void *context, UConverterToUnicodeArgs *args, const char *, int32_t,
    UConverterCallbackReason reason, UErrorCode *err)
{
    // Reasons above UCNV_IRREGULAR are reset, close and clone; the unassigned, illegal and
    // irregular reasons are counted.
    if (reason > UCNV_IRREGULAR)
        return; // reset, close, clone: nothing to do
    ++*static_cast<std::size_t *>(const_cast<void *>(context));
    *err = U_ZERO_ERROR;
    static const UChar replacement = 0xFFFD;
    ucnv_cbToUWriteUChars(args, &replacement, 1, 0, err);
}

// Runs the converter over all of `bytes`; none when it stops on an error.
std::optional<std::string> convert(UConverter *conv, std::string_view bytes)
{
    // Resets state that a previous call may have left in the shared converter.
    ucnv_reset(conv);
    icu::UnicodeString decoded;
    UChar chunk[4096];
    const char *src = bytes.data();
    const char *srcEnd = bytes.data() + bytes.size();
    for (;;) {
        UErrorCode status = U_ZERO_ERROR;
        UChar *dst = chunk;
        // With flush true, the whole input is the end of the stream. U_BUFFER_OVERFLOW_ERROR only
        // means the 4096-unit chunk is full, so its contents are kept and the call repeats from
        // where src stopped.
        ucnv_toUnicode(conv, &dst, chunk + 4096, &src, srcEnd, nullptr, true, &status);
        decoded.append(chunk, int32_t(dst - chunk));
        if (status == U_BUFFER_OVERFLOW_ERROR)
            continue;
        if (U_FAILURE(status))
            return std::nullopt;
        break;
    }
    std::string out;
    decoded.toUTF8String(out);
    return out;
}

bool isUtf8Name(const std::string &name)
{
    const std::string l = lower(name);
    return l == "utf-8" || l == "utf8";
}

} // namespace

std::optional<std::string> decode(std::string_view bytes, std::string_view charsetName)
{
    if (!isSafeName(charsetName))
        return std::nullopt;
    const std::string name = effectiveName(charsetName);
    if (isUtf8Name(name)) {
        // UTF-8 needs no conversion: valid bytes are copied as they are.
        if (!text::isValidUtf8(bytes))
            return std::nullopt;
        return std::string(bytes);
    }
    UConverter *conv = converterFor(name);
    if (!conv)
        return std::nullopt;
    return convert(conv, bytes);
}

std::optional<std::string> decodeReplacing(std::string_view bytes, std::string_view charsetName, std::size_t &replaced)
{
    replaced = 0;
    if (!isSafeName(charsetName))
        return std::nullopt;
    const std::string name = effectiveName(charsetName);
    if (isUtf8Name(name))
        return text::decodeUtf8Lossy(bytes, &replaced);
    UConverter *conv = converterFor(name);
    if (!conv)
        return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    // The converter is shared through the cache, so the counting callback is set only for this
    // conversion, with `replaced` as its context.
    ucnv_setToUCallBack(conv, countingToUCallback, &replaced, nullptr, nullptr, &status);
    std::optional<std::string> out = U_SUCCESS(status) ? convert(conv, bytes) : std::nullopt;
    status = U_ZERO_ERROR;
    // Restores the stopping callback even when conversion failed, so later decode() calls on this
    // thread keep failing on bad bytes.
    ucnv_setToUCallBack(conv, UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
    return out;
}

bool isKnown(std::string_view charsetName)
{
    return isSafeName(charsetName) && converterFor(effectiveName(charsetName)) != nullptr;
}

} // namespace tavrin::charset
