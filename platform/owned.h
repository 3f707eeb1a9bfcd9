// What the host hands out and wants back.
#pragma once

#include "platform/suite_set.h"

namespace platform {

template <class Handle, class Suite>
class Owned {
public:
    explicit Owned(const HostSuites& host) : m_suite(host.Get<Suite>()) {}
    Owned(const Owned&) = delete;
    ~Owned() {
        if (m_handle != Handle{}) m_suite.Dispose(m_handle);
    }

    Handle Get() const { return m_handle; }
    /// Where a host call puts it.
    Handle* Out() { return &m_handle; }

private:
    const Suite& m_suite;
    Handle m_handle{};
};

using HostFilePath = Owned<FilePathHandle, FilePathSuite>;

class HostString : public Owned<StringHandle, UnicodeStringSuite> {
public:
    using Owned::Owned;
    /// Raises the host's status when it cannot make the string.
    HostString(const HostSuites& host, const wchar_t* text) : Owned(host) {
        Check(host.Get<UnicodeStringSuite>().FromWide(text, Out()));
    }
};

/// A narrow text of any length; empty until the host has filled it.
class HostText : public Owned<char*, BlocksSuite> {
public:
    using Owned::Owned;
    const char* Text() const { return Get() ? Get() : ""; }
};

}  // namespace platform
