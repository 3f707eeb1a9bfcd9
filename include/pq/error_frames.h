/// \file
/// Error frames: how the plug-ins of the family raise a code across module boundaries.
///
/// The frames form one process-wide chain, used from the host's thread only. To catch raises:
///
///     ExceptionInfo frame;
///     if (setjmp(g_ExceptionContext.scratch.jumpState) != 0) return g_ExceptionContext.lastError;
///     frame = g_ExceptionContext.scratch;
///     PushExceptionInfo(&frame);
///     Exception(PqGiGetLayer(&layer, 0));  // and the rest of the body
///     PopExceptionInfo(&frame);
///
/// A raise does not unwind: no destructor between it and the frame runs.
#pragma once

#include <csetjmp>
#include <cstddef>
#include <cstdint>

#include "pq/errors.h"
#include "pq/export.h"

/// One frame. It lives on the stack of the function that linked it.
struct alignas(16) ExceptionInfo {
    std::jmp_buf jumpState;
    ExceptionInfo* enclosing;  ///< null for the outermost frame
};

struct alignas(16) ExceptionContext {
    ExceptionInfo* innermost;  ///< null while no frame is linked
    ExceptionInfo scratch;     ///< where a jump state is saved before it is copied into a frame
    PqResult lastError;        ///< the latest code that reached a frame or failed an export
};

static_assert(offsetof(ExceptionInfo, enclosing) == sizeof(std::jmp_buf));
static_assert(offsetof(ExceptionContext, scratch) == 16);
static_assert(offsetof(ExceptionContext, lastError) == 16 + sizeof(ExceptionInfo));
#ifdef _WIN64
static_assert(sizeof(ExceptionInfo) == 272 && offsetof(ExceptionInfo, enclosing) == 256);
static_assert(sizeof(ExceptionContext) == 304 && offsetof(ExceptionContext, lastError) == 288);
#endif

extern "C" {

extern PQ_API ExceptionContext g_ExceptionContext;

/// Links `frame` as the innermost one.
PQ_API void PushExceptionInfo(ExceptionInfo* frame);

/// Unlinks the innermost frame, whatever is passed, and returns it.
PQ_API ExceptionInfo* PopExceptionInfo(ExceptionInfo* frame);

/// Records `code`, unlinks the innermost frame and jumps to it. Returns, having done nothing, when
/// the code is 0 or no frame is linked.
PQ_API void Exception(PqResult code);

/// PqCode, at run time.
PQ_API PqResult gMakeErrCode(std::uint8_t category, std::uint16_t number);

/// Splits a code into its three fields.
PQ_API void gGetErrContens(PqResult code, std::uint8_t* category, std::uint16_t* number,
                           std::uint8_t* lowByte);
}
