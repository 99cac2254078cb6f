#pragma once

#include <QString>

#include <optional>
#include <utility>

namespace tw {

// An error as a value: a message the GUI can show as it stands.
struct Error
{
    QString message;
};

// The outcome of an operation that can fail: a value or an error, never both.
// A caller that drops it has not looked whether the operation failed, so the
// compiler says so; where a failure truly does not matter, write
// `(void)call(); // why` beside it.
template <class T> class [[nodiscard]] Result
{
public:
    Result(T value) : m_value(std::move(value)) {}
    Result(Error error) : m_error(std::move(error)) {}

    bool ok() const { return m_value.has_value(); }
    explicit operator bool() const { return ok(); }
    const T& value() const& { return *m_value; }
    T& value() & { return *m_value; }
    T&& value() && { return std::move(*m_value); }
    const T& operator*() const& { return *m_value; }
    const T* operator->() const { return &*m_value; }
    const Error& error() const { return m_error; }

private:
    std::optional<T> m_value;
    Error m_error;
};

// The outcome of an operation that returns nothing but can fail; dropping it
// is flagged for the same reason as Result.
class [[nodiscard]] Status
{
public:
    Status() = default;
    Status(Error error) : m_failed(true), m_error(std::move(error)) {}
    static Status success() { return {}; }

    bool ok() const { return !m_failed; }
    explicit operator bool() const { return ok(); }
    const Error& error() const { return m_error; }

private:
    bool m_failed = false;
    Error m_error;
};

} // namespace tw
