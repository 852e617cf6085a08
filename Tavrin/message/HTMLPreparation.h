#pragma once
// Prepares a message's HTML for its view, off the main thread: tells whether it was written for a
// dark or a light background, and turns its "cid:" references to inline attachments into data
// addresses. Pure functions; safe on any thread.

#include "core/EmailAttachment.h"
#include "core/EmailMessage.h"
#include "message/HTMLView.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavrin {

struct PreparedHTML {
    std::optional<std::string> html; // none when the message has no HTML body
    std::optional<HTMLAppearance> hint;

    friend bool operator==(const PreparedHTML &, const PreparedHTML &) = default;
};

struct HTMLPreparation {
    HTMLPreparation() = delete;

    // Asked now and then during long work; false stops it (the message is no longer shown).
    using KeepGoing = std::function<bool()>;

    // The declared colour scheme, else the body background's luminance (below 0.4: dark).
    static std::optional<HTMLAppearance> appearanceHint(std::string_view html);
    // "data:" + the media type without its parameters + ";base64," + the bytes in base64.
    static std::string dataURL(const EmailAttachment &attachment);
    // Replaces each whole reference "cid:ID" or "cid:<ID>" to an inline attachment with a content
    // ID by the attachment's data address (the first attachment with that ID wins). "cid:img1"
    // does not touch "cid:img10". None when stopped.
    static std::optional<std::string> replaceContentIDs(
        std::string_view html, const std::vector<EmailAttachment> &attachments, const KeepGoing &keepGoing = {});
    // Both, on the HTML body as stored (the hint is taken before any replacement). None when
    // stopped.
    static std::optional<PreparedHTML> resolveInlineImages(
        const EmailMessage &message, const KeepGoing &keepGoing = {});
};

} // namespace tavrin
