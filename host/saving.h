#pragma once

#include <functional>
#include <ostream>
#include <string>

namespace host {

using Contents = std::function<void(std::ostream&)>;

/// Replaces a regular file only once all is written; a failure throws and leaves nothing behind.
/// A device, a pipe or an open stream such as /dev/stdout is written in place.
void Save(const std::string& name, const Contents& contents);

}  // namespace host
