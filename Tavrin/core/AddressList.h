#pragma once
// Mailbox addresses of From, To and Cc headers.

#include "core/EmailAddress.h"

#include <optional>
#include <string_view>
#include <vector>

namespace tavrin::mail {

// One mailbox: `Name <address>`, `"Name" <address>`, `<address>`, `address (Name)` or a bare
// address. Encoded words are decoded first. A "<" inside a quoted name opens no address. Without a
// "<" followed later by a ">", and unless the text is a comment and one word or an address hidden
// as "user at example.com", the whole text is the address. An obsolete source route inside the
// brackets (`<@relay.example:user@example.com>`) is dropped. None for a missing or blank value.
std::optional<EmailAddress> parseAddress(std::optional<std::string_view> value);

// A list of mailboxes, cut at the commas that stand outside double quotes (which may hold
// backslash escapes), angle brackets and comments in parentheses; empty entries are dropped.
std::vector<EmailAddress> parseAddressList(std::optional<std::string_view> value);

// Reads one entry that is already trimmed and decoded.
EmailAddress readMailbox(std::string_view decoded);

} // namespace tavrin::mail
