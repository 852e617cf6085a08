#pragma once
// What failed and why, handed up to the interface, which says it in its language: the kind of
// failure (the catalog id of its sentence), the values that sentence names (a path, a name) and
// the system's reason. The layers below the interface never word a failure themselves.

#include <cstdint>
#include <string>
#include <vector>

namespace tavrin {

// The system's reason for a failed file operation, as the interface tells it.
enum class SystemReason : std::uint8_t { None, NoSpace, PermissionDenied, NotFound, ReadOnly, Busy, Other };

// The reason the error number `error` (an errno value) stands for; None for 0.
SystemReason systemReason(int error);

struct Failure {
    // The catalog id of the sentence; empty for a text that is said as it is (the one value).
    std::string id;
    // What the sentence names, in the order of its placeholders.
    std::vector<std::string> values;
    // Failures that say why (sentence fragments of their own), said after the values.
    std::vector<Failure> causes;
    // When not None, said after the values and causes, as the sentence's last placeholder.
    SystemReason reason = SystemReason::None;
    // The error number behind `reason` (named in the log, and for Other in the text).
    int code = 0;

    // A failure of the kind `id` naming `values`.
    static Failure of(std::string id, std::vector<std::string> values = {});
    // The same, for the system's error number `error` (its reason is the sentence's last value).
    static Failure of(std::string id, std::vector<std::string> values, int error);
    // A text from elsewhere (an outside service's answer, a damaged file's own account), said as it is.
    static Failure text(std::string text);
    // This failure with `cause` said after its values.
    Failure because(Failure cause) &&;

    friend bool operator==(const Failure &, const Failure &) = default;
};

} // namespace tavrin
