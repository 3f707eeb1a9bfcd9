// Calling another module's callback, which may answer with a result, a raise or an exception.
#pragma once

#include <csetjmp>

#include "model/failure.h"

namespace pq {

/// The module's only jump frame. It owns nothing, so a raise that lands here skips nothing of ours.
template <class Callback, class... Arguments>
PqResult CallInFrame(Callback* callback, Arguments... arguments) {
    ExceptionInfo frame;
    if (setjmp(frame.jumpState) != 0) return g_ExceptionContext.lastError;
    PushExceptionInfo(&frame);
    PqResult code = kPqSuccess;
    try {
        code = callback(arguments...);
    } catch (...) {
        code = CodeOfCurrentException();
    }
    // Not a pop: a callback that throws may leave frames of its own behind.
    g_ExceptionContext.innermost = frame.enclosing;
    return code;
}

/// Fails with whatever code the callback answers.
template <class Callback, class... Arguments>
void CallForeign(Callback* callback, Arguments... arguments) {
    const PqResult code = CallInFrame(callback, arguments...);
    Require(code == kPqSuccess, code);
}

}  // namespace pq
