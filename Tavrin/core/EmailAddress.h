#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace tavrin {

// One mailbox address with an optional display name.
struct EmailAddress {
    std::optional<std::string> name;
    std::string address;

    // name + " <" + address + ">" when the name is present and not empty, else the address.
    std::string displayString() const;

    friend bool operator==(const EmailAddress &, const EmailAddress &) = default;
};

std::size_t hashValue(const EmailAddress &a);

} // namespace tavrin
