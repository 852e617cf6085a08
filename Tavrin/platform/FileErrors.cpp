/*
 * Picks the errno reported for a failed QFile operation: a ResourceError with errnoAfter 0 gives
 * ENOSPC, while a nonzero errnoAfter such as EROFS wins over any error kind.
 */
#include "platform/FileErrors.h"

#include <cerrno>

namespace tavrin {

int fileErrorNumber(QFileDevice::FileError error, int errnoAfter)
{
    if (error == QFileDevice::NoError)
        return 0;
    if (errnoAfter != 0)
        return errnoAfter;
    switch (error) {
    case QFileDevice::ResourceError:
        return ENOSPC;
    case QFileDevice::PermissionsError:
        return EACCES;
    default:
        return EIO;
    }
}

} // namespace tavrin
