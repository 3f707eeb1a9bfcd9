#pragma once

#include <array>
#include <type_traits>

#include "platform/suites.h"

namespace platform {

/// The suites that a plug-in holds: all of them, or none.
template <class... Suites>
class SuiteSet {
public:
    static constexpr std::array kIds{Suites::kId...};

    template <class Suite>
    static constexpr std::size_t IndexOf() {
        constexpr std::array matches{std::is_same_v<Suite, Suites>...};
        std::size_t index = 0;
        while (!matches.at(index)) ++index;
        return index;
    }

    Status Acquire(const BasicSuite& basic) {
        for (; m_held < kIds.size(); ++m_held) {
            const auto [name, version] = kIds[m_held];
            if (const Status status = basic.AcquireSuite(name, version, &m_tables[m_held])) {
                Release(basic);
                return status;
            }
        }
        return kNoError;
    }

    void Release(const BasicSuite& basic) {
        while (m_held > 0) {
            const auto [name, version] = kIds[--m_held];
            basic.ReleaseSuite(name, version);
        }
    }

    bool IsHeld() const { return m_held == kIds.size(); }

    template <class Suite>
    const Suite& Get() const {
        constexpr std::size_t index = IndexOf<Suite>();
        return *static_cast<const Suite*>(m_tables[index]);
    }

private:
    std::array<const void*, sizeof...(Suites)> m_tables{};
    std::size_t m_held = 0;
};

using HostSuites =
    SuiteSet<AccessSuite, NotifierSuite, ArtSuite, DocumentSuite, MenuSuite, LayerSuite,
             MatchingArtSuite, MdMemorySuite, PreferenceSuite, DictionarySuite,
             DictionaryIteratorSuite, BlocksSuite, UnicodeStringSuite, StringFormatUtilsSuite,
             FilePathSuite, PathSuite, PathStyleSuite, DocumentViewSuite, RealMathSuite,
             TransformArtSuite, UserSuite, InterfaceSuite, UndoSuite, PluginsSuite, ContextSuite>;

}  // namespace platform
