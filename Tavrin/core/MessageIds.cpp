/*
 * Cleans Message-ID, In-Reply-To and References values and builds the subject key used for
 * grouping. normalizeMessageID uses optionalMessageID and falls back to a fresh UUID.
 * parseReferences prefers bracketed ids and splits at spaces only when it finds none.
 */
#include "core/MessageIds.h"

#include "core/ByteScan_p.h"
#include "foundation/Text.h"
#include "foundation/Uuid.h"

namespace tavrin::mail {

namespace {

constexpr std::string_view kIdTrim = "<> \"\t\n\r";

} // namespace

std::string normalizeMessageID(std::optional<std::string_view> value)
{
    if (auto id = optionalMessageID(value))
        return std::move(*id);
    return uuid::create();
}

std::optional<std::string> optionalMessageID(std::optional<std::string_view> value)
{
    if (!value)
        return std::nullopt;
    const std::string_view id = bytes::trimChars(*value, kIdTrim);
    if (id.empty())
        return std::nullopt;
    return std::string(id);
}

std::vector<std::string> parseReferences(std::optional<std::string_view> value)
{
    std::vector<std::string> out;
    if (!value)
        return out;
    const std::string_view v = *value;
    std::size_t pos = 0;
    while (true) {
        const std::size_t lt = v.find('<', pos);
        if (lt == std::string_view::npos)
            break;
        const std::size_t gt = v.find('>', lt + 1);
        if (gt == std::string_view::npos)
            break; // no later "<" can close either
        // An empty "<>" yields nothing, and the scan resumes right after its "<". So "<><a>" gives
        // just "a".
        if (gt > lt + 1) {
            out.emplace_back(v.substr(lt + 1, gt - lt - 1));
            pos = gt + 1;
        } else {
            pos = lt + 1;
        }
    }
    if (!out.empty())
        return out;
    pos = 0;
    // A trailing space moves pos to v.size(). The last pass then sees an empty piece and ends, and
    // runs of spaces likewise yield empty pieces that are skipped.
    while (pos <= v.size()) {
        std::size_t sp = v.find(' ', pos);
        if (sp == std::string_view::npos)
            sp = v.size();
        const std::string_view piece = v.substr(pos, sp - pos);
        if (!piece.empty()) {
            const std::string_view cleaned = bytes::trimChars(piece, kIdTrim);
            // A piece made only of trim characters, such as "<>", is kept raw instead of dropped.
            out.emplace_back(cleaned.empty() ? piece : cleaned);
        }
        pos = sp + 1;
    }
    return out;
}

std::string normalizedSubject(std::string_view subject)
{
    std::string s = text::foldAndLower(text::trimmed(subject));
    std::string_view v = s;
    static constexpr std::string_view kPrefixes[] = {"re:", "fw:", "fwd:"};
    bool again = true;
    // Repeats until no prefix matches. Trimming after each one lets spaces between prefixes pass,
    // so "re: fwd: re: hi" becomes "hi".
    while (again) {
        again = false;
        for (std::string_view prefix : kPrefixes) {
            if (v.starts_with(prefix)) {
                v = text::trimmed(v.substr(prefix.size()));
                again = true;
            }
        }
    }
    return std::string(v);
}

} // namespace tavrin::mail
