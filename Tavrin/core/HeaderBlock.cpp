#include "core/HeaderBlock.h"

#include "core/ByteScan_p.h"
#include "core/TextDecoding.h"
#include "foundation/Text.h"

#include <cstring>

namespace tavrin::mail {

namespace {

std::string lowerName(std::string_view name)
{
    if (bytes::isAscii(name))
        return bytes::asciiLowered(name);
    // Unicode lower-casing can turn a few non-ASCII letters into ASCII ones.
    return text::toLower(decodeTextFallback(name));
}

bool nameMatches(std::string_view name, std::string_view wanted)
{
    if (bytes::isAscii(name))
        return bytes::equalsIgnoreAsciiCase(name, wanted);
    return lowerName(name) == wanted;
}

// A trimmed value or continuation as UTF-8: the piece itself when it is valid UTF-8; else its
// ISO Latin-1 reading, put into `storage` and trimmed again (bytes such as 0xA0 are white space
// there). True when it was read as Latin-1.
bool readAsUtf8(std::string_view &piece, std::string &storage)
{
    if (text::isValidUtf8(piece))
        return false;
    storage = text::latin1ToUtf8(piece);
    storage = std::string(bytes::trim(storage));
    piece = storage;
    return true;
}

} // namespace

HeaderBlock HeaderBlock::parse(std::string_view block)
{
    HeaderBlock h;
    h.m_text = std::make_unique<std::string>();
    if (bytes::unifyLineEnds(block, *h.m_text).data() == block.data())
        h.m_text->assign(block);
    block = *h.m_text;
    Field *current = nullptr;
    std::size_t pos = 0;
    while (pos < block.size()) {
        const void *nl = std::memchr(block.data() + pos, '\n', block.size() - pos);
        const std::size_t end = nl ? std::size_t(static_cast<const char *>(nl) - block.data()) : block.size();
        const std::string_view line = block.substr(pos, end - pos);
        pos = end + 1;
        if (line.empty())
            continue;
        if (line[0] == ' ' || line[0] == '\t') {
            if (!current)
                continue;
            std::string_view piece = bytes::trim(line);
            std::string latin1;
            if (readAsUtf8(piece, latin1))
                current->latin1 = true;
            if (current->owned < 0) {
                current->owned = int(h.m_owned.size());
                h.m_owned.emplace_back(current->value);
            }
            std::string &joined = h.m_owned[std::size_t(current->owned)];
            joined.push_back(' ');
            joined.append(piece);
            continue;
        }
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos)
            continue;
        Field f;
        f.name = bytes::trim(line.substr(0, colon));
        f.value = bytes::trim(line.substr(colon + 1));
        std::string latin1;
        if (readAsUtf8(f.value, latin1)) {
            f.latin1 = true;
            f.owned = int(h.m_owned.size());
            h.m_owned.push_back(std::move(latin1));
            f.value = h.m_owned.back();
        }
        h.m_fields.push_back(f);
        current = &h.m_fields.back();
    }
    return h;
}

const HeaderBlock::Field *HeaderBlock::find(std::string_view lowerName) const
{
    for (auto it = m_fields.rbegin(); it != m_fields.rend(); ++it) {
        if (nameMatches(it->name, lowerName))
            return &*it;
    }
    return nullptr;
}

std::string_view HeaderBlock::valueOf(const Field &f) const
{
    return f.owned >= 0 ? std::string_view(m_owned[std::size_t(f.owned)]) : f.value;
}

std::optional<std::string_view> HeaderBlock::value(std::string_view lowerName) const
{
    if (const Field *f = find(lowerName))
        return valueOf(*f);
    return std::nullopt;
}

bool HeaderBlock::isLatin1(std::string_view lowerName) const
{
    const Field *f = find(lowerName);
    return f && f->latin1;
}

std::vector<std::pair<std::string, std::string>> HeaderBlock::entries() const
{
    std::vector<std::pair<std::string, std::string>> out;
    for (const Field &f : m_fields) {
        std::string name = lowerName(f.name);
        std::erase_if(out, [&](const auto &e) { return e.first == name; });
        out.emplace_back(std::move(name), std::string(valueOf(f)));
    }
    return out;
}

std::optional<std::string_view> headerParameter(std::string_view name, std::string_view value)
{
    std::size_t pos = 0;
    while (pos <= value.size()) {
        std::size_t semi = value.find(';', pos);
        if (semi == std::string_view::npos)
            semi = value.size();
        const std::string_view piece = bytes::trim(value.substr(pos, semi - pos));
        if (piece.size() > name.size() && piece[name.size()] == '=' && bytes::startsWithIgnoreAsciiCase(piece, name))
            return bytes::trimChars(piece.substr(name.size() + 1), "\"' ");
        pos = semi + 1;
    }
    return std::nullopt;
}

} // namespace tavrin::mail
