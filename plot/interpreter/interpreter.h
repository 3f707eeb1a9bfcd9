// The plot-command interpreter: bytes in, lines and arcs out to the state's sink.
#pragma once

#include <span>

#include "plot/interpreter/state.h"

namespace pq {

/// Interprets the next bytes of a file, in the state's language. A command may span two calls.
void PltFeed(PltState& state, std::span<const std::uint8_t> bytes);

/// After a line break, the end of the file ends the last command. Anywhere else the file may have
/// been cut off inside a number, and that command does not run. The bytes 0x1A and 0, with which
/// some programs pad a file, are passed over.
void PltFeedEndOfFile(PltState& state);

}  // namespace pq
