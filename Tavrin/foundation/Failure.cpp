/*
 * Maps errno values to the reasons the interface can word, and builds Failure values: keyed
 * sentences with their values, an optional system error, plain outside texts, and chains of causes
 * added with because().
 */
#include "foundation/Failure.h"

#include <cerrno>
#include <utility>

namespace tavrin {

SystemReason systemReason(int error)
{
    switch (error) {
    case 0:
        return SystemReason::None;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return SystemReason::NoSpace;
    case EACCES:
    case EPERM:
        return SystemReason::PermissionDenied;
    case ENOENT:
    case ENOTDIR:
        return SystemReason::NotFound;
    case EROFS:
        return SystemReason::ReadOnly;
    case EBUSY:
    case ETXTBSY:
    case EAGAIN:
        return SystemReason::Busy;
    default:
        return SystemReason::Other;
    }
}

Failure Failure::of(std::string id, std::vector<std::string> values)
{
    return {std::move(id), std::move(values), {}, SystemReason::None, 0};
}

Failure Failure::of(std::string id, std::vector<std::string> values, int error)
{
    // An error number of 0 still marks a system failure here: its reason becomes Other rather than
    // None, while `code` stays 0.
    return {std::move(id), std::move(values), {}, error != 0 ? systemReason(error) : SystemReason::Other, error};
}

Failure Failure::text(std::string text)
{
    return {{}, {std::move(text)}, {}, SystemReason::None, 0};
}

Failure Failure::because(Failure cause) &&
{
    causes.push_back(std::move(cause));
    return std::move(*this);
}

} // namespace tavrin
