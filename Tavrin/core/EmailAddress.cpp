#include "core/EmailAddress.h"

#include "core/Hashing_p.h"

namespace tavrin {

std::string EmailAddress::displayString() const
{
    // The name is used as given: a name of only white space still counts.
    if (!name || name->empty())
        return address;
    std::string s;
    s.reserve(name->size() + address.size() + 3);
    s += *name;
    s += " <";
    s += address;
    s += '>';
    return s;
}

std::size_t hashValue(const EmailAddress &a)
{
    hashing::Hasher h;
    h.add(a.name);
    h.add(a.address);
    return h.result();
}

} // namespace tavrin
