/*
 * Keeps a global chain of error frames that the callers own, innermost first. Pushing links a
 * frame in, and raising a code takes the innermost off and jumps to it.
 */
#include "pq/error_frames.h"

#include <utility>

ExceptionContext g_ExceptionContext{};

void PushExceptionInfo(ExceptionInfo* frame) {
    frame->enclosing = std::exchange(g_ExceptionContext.innermost, frame);
}

// Ignores its argument and takes off whichever frame is innermost, or gives null when there is
// none.
ExceptionInfo* PopExceptionInfo(ExceptionInfo* /*frame*/) {
    ExceptionInfo* const innermost = g_ExceptionContext.innermost;
    if (innermost) g_ExceptionContext.innermost = innermost->enclosing;
    return innermost;
}

// Returns normally, with lastError untouched, for success or when no frame is pushed.
void Exception(PqResult code) {
    if (code == kPqSuccess || !g_ExceptionContext.innermost) return;
    g_ExceptionContext.lastError = code;
    // The frame comes off before the jump, so a raise from the landing place reaches the enclosing
    // frame.
    ExceptionInfo* const frame = PopExceptionInfo(nullptr);
#ifdef _WIN64
    // Given a frame to go to, the Windows runtime would unwind the stack on its way there.
    reinterpret_cast<_JUMP_BUFFER*>(frame->jumpState)->Frame = 0;
#endif
    std::longjmp(frame->jumpState, 1);
}

PqResult gMakeErrCode(std::uint8_t category, std::uint16_t number) {
    return PqCode(category, number);
}

// Splits a code from the top: 0x12345678 gives category 0x12, number 0x3456 and low byte 0x78.
void gGetErrContens(PqResult code, std::uint8_t* category, std::uint16_t* number,
                    std::uint8_t* lowByte) {
    *category = static_cast<std::uint8_t>(code >> 24);
    *number = static_cast<std::uint16_t>(code >> 8);
    *lowByte = static_cast<std::uint8_t>(code);
}
