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
// as "user at example.com", the whole text is the address. Comments inside the brackets
// (`<user(home)@example.com>`), white space around the "@" (`<user @ example.com>`) and an obsolete
// source route (`<@relay.example:user@example.com>`) are dropped. A list of mailboxes
// (`ann@example.com, bob@example.com`, also with ";") gives its first, a group
// (`team: ann@example.com, bob@example.com;`) its first member and none when it has no members; a
// comma after a mere name (`Doe, John <john@example.com>`) stays in the name. None for a missing or
// blank value.
std::optional<EmailAddress> parseAddress(std::optional<std::string_view> value);

// A list of mailboxes, cut at the commas that stand outside double quotes (which may hold
// backslash escapes), angle brackets and comments in parentheses; entries that are empty or only
// comments are dropped. The members of a group (`team: ann@example.com, bob@example.com;`) are
// entries of the list; the group's name and the ";" that closes it belong to none. A ":" in an
// unquoted display name (`Re: Order <shop@example.com>`) opens no group unless a ";" closes one or
// a bare address follows it. Outside a group, a ";" after an address separates entries as a comma
// does; after a mere name it stays in the name.
std::vector<EmailAddress> parseAddressList(std::optional<std::string_view> value);

// Reads one entry that is already trimmed and decoded.
EmailAddress readMailbox(std::string_view decoded);

} // namespace tavrin::mail
