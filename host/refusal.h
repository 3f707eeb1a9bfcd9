#pragma once

namespace host {

/// The plug-in broke the host's rules. An honest failure is a platform::Status instead.
struct Misuse {
    const char* what;
};

inline void Demand(bool condition, const char* what) {
    if (!condition) throw Misuse{what};
}

}  // namespace host
