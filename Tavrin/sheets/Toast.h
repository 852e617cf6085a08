#pragma once
// A transient notice shown at the top of the main window for its duration.

#include <QString>

namespace tavrin {

enum class ToastType { Success, Error, Info, Warning };

struct Toast {
    QString message;
    ToastType type = ToastType::Info;
    double duration = 3; // seconds
    friend bool operator==(const Toast &, const Toast &) = default;
};

} // namespace tavrin
