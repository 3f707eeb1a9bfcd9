// Inside the module a failure is an exception with a code. The edge turns it into a result.
#pragma once

#include <string_view>

#include "pq/error_frames.h"
#include "pq/errors.h"

namespace pq {

[[noreturn]] void Fail(PqResult code);

inline void Require(bool condition, PqResult code) {
    if (!condition) [[unlikely]] {
        Fail(code);
    }
}

template <class T>
T& Required(T* pointer, PqResult code = kPqErrMissing) {
    Require(pointer != nullptr, code);
    return *pointer;
}

inline std::string_view RequiredText(const char* text) { return &Required(text); }

/// For use inside a handler.
PqResult CodeOfCurrentException() noexcept;

/// Runs an operation and returns the code that stopped it, without recording it.
template <class Operation>
PqResult Attempt(const Operation& operation) noexcept {
    try {
        operation();
        return kPqSuccess;
    } catch (...) {
        return CodeOfCurrentException();
    }
}

/// The guard at the module's edge: a failure becomes the result and `lastError`.
template <class Operation>
PqResult Guarded(const Operation& operation) noexcept {
    const PqResult code = Attempt(operation);
    if (code != kPqSuccess) g_ExceptionContext.lastError = code;
    return code;
}

/// For the exports that raise a failure into their caller's frame. The operation has unwound by
/// then, so the jump passes over no destructor of ours.
template <class Operation>
PqResult Raising(const Operation& operation) {
    const PqResult code = Attempt(operation);
    Exception(code);
    return code;
}

}  // namespace pq
