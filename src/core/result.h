#pragma once
// Errors as values: an operation returns its value or what went wrong, as a kind the
// caller decides by, a detail (the file's name) and the text for callers that only show it.

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace vox {

enum class ErrorKind {
    Other,        // a text of its own; nothing to decide by
    NoName,       // no file name given
    NotFound,     // no file of that name (or none that can be opened)
    NotAFile,     // the name stands for a directory or the like
    Unreadable,   // reading failed
    TooLarge,     // the file is above the reader's limit
    OutOfMemory,  // no room for the file's bytes
    CannotCreate, // the new file cannot be created
    WriteFailed,  // writing or replacing failed
    TooLong,      // a name longer than the field it is kept in
};

// The text of a kind and its detail ("Datei zu groß: L1.VWD"); the detail alone for
// Other and TooLong.
std::string errorText(ErrorKind kind, std::string_view detail);

struct Error {
    Error() = default;
    explicit Error(std::string text) : message(std::move(text)) {}
    Error(ErrorKind k, std::string d) : kind(k), detail(std::move(d)) {
        message = errorText(kind, detail);
    }
    // A kind with a text worded for it by the caller.
    Error(ErrorKind k, std::string d, std::string text)
        : kind(k), detail(std::move(d)), message(std::move(text)) {}

    ErrorKind kind = ErrorKind::Other;
    std::string detail;
    std::string message;
};

template <class T> class Result {
public:
    Result(T value) : value_(std::move(value)) {}
    Result(Error error) : error_(std::move(error)) {}
    bool ok() const { return value_.has_value(); }
    explicit operator bool() const { return ok(); }
    T& value() { return *value_; }
    const T& value() const { return *value_; }
    T& operator*() { return *value_; }
    const T& operator*() const { return *value_; }
    T* operator->() { return &*value_; }
    const T* operator->() const { return &*value_; }
    // The text, the kind, and the whole error to pass on.
    const std::string& error() const { return error_.message; }
    ErrorKind errorKind() const { return error_.kind; }
    const Error& failure() const { return error_; }

private:
    std::optional<T> value_;
    Error error_;
};

// A result without a value.
class Status {
public:
    Status() = default;
    Status(Error error) : error_(std::move(error)), ok_(false) {}
    bool ok() const { return ok_; }
    explicit operator bool() const { return ok_; }
    const std::string& error() const { return error_.message; }
    ErrorKind errorKind() const { return error_.kind; }
    const Error& failure() const { return error_; }

private:
    Error error_;
    bool ok_ = true;
};

} // namespace vox
