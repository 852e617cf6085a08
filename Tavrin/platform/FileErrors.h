#pragma once
// The system's reason behind a failed QFile operation, for a Failure.

#include <QFileDevice>

namespace tavrin {

// The error number behind a failed file operation: `errnoAfter` (errno read right after it failed)
// when there is one, else the number `error` stands for (ResourceError: ENOSPC, PermissionsError:
// EACCES, any other failure: EIO); 0 when nothing failed.
int fileErrorNumber(QFileDevice::FileError error, int errnoAfter);

} // namespace tavrin
