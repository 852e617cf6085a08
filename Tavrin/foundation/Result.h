#pragma once
// A value or an error, for file, parse and store failures (C++20 has no std::expected).

#include "foundation/Failure.h"

#include <cassert>
#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace tavrin {

// The error of most operations: a description for the log (and for the user when it has no
// failure), the system's error number when there is one, and what failed for the interface to say.
struct Error {
    Error() = default;
    Error(std::string message, int code = 0, std::optional<Failure> failure = std::nullopt)
        : message(std::move(message))
        , code(code)
        , failure(std::move(failure))
    {
    }

    std::string message;
    int code = 0;
    std::optional<Failure> failure;
};

// What `error` tells the user: its failure, else its message said as it is.
inline Failure failureOf(const Error &error)
{
    return error.failure ? *error.failure : Failure::text(error.message);
}

template<typename E>
struct Unexpected {
    E error;
};

template<typename E>
Unexpected<std::decay_t<E>> unexpected(E &&e)
{
    return {std::forward<E>(e)};
}

inline Unexpected<Error> failure(std::string message, int code = 0)
{
    return {Error{std::move(message), code}};
}

template<typename T, typename E = Error>
class [[nodiscard]] Result {
public:
    Result(T value) : m_v(std::in_place_index<0>, std::move(value)) {}
    template<typename U>
    Result(Unexpected<U> e) : m_v(std::in_place_index<1>, std::move(e.error)) {}

    bool ok() const { return m_v.index() == 0; }
    explicit operator bool() const { return ok(); }

    T &value() & { assert(ok()); return std::get<0>(m_v); }
    const T &value() const & { assert(ok()); return std::get<0>(m_v); }
    T &&value() && { assert(ok()); return std::get<0>(std::move(m_v)); }
    T &operator*() & { return value(); }
    const T &operator*() const & { return value(); }
    T *operator->() { return &value(); }
    const T *operator->() const { return &value(); }

    const E &error() const { assert(!ok()); return std::get<1>(m_v); }

private:
    std::variant<T, E> m_v;
};

template<typename E>
class [[nodiscard]] Result<void, E> {
public:
    Result() = default;
    template<typename U>
    Result(Unexpected<U> e) : m_error(std::move(e.error)), m_ok(false) {}

    bool ok() const { return m_ok; }
    explicit operator bool() const { return m_ok; }
    const E &error() const { assert(!m_ok); return m_error; }

private:
    E m_error{};
    bool m_ok = true;
};

} // namespace tavrin
