#include "sheets/ImportStatus.h"

namespace tavrin {

bool ImportStatus::isFinished() const
{
    return std::holds_alternative<Success>(value) || std::holds_alternative<RestoreSuccess>(value)
        || std::holds_alternative<Indexed>(value) || std::holds_alternative<DeleteSuccess>(value)
        || std::holds_alternative<Error>(value);
}

} // namespace tavrin
