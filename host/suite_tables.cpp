// The suites as the plug-in sees them: every call is checked and counted on its way to a service,
// and comes back as a status.
#include <new>
#include <tuple>

#include "host/services.h"

namespace host {
namespace {

using namespace platform;

// Runs one entry of a suite and turns its outcome into a status. The checks come before the
// operation, so a refused call has no effect in its service. A thrown Status is returned as it is,
// a Misuse is noted in the books under the call's name, and any other exception but std::bad_alloc
// passes through.
template <class Suite, class Operation>
Status Serve(const char* call, bool canFail, const Operation& operation) {
    Host& host = Host::Current();
    try {
        // BasicSuite is exempt because the other suites are acquired through it. The branch is
        // discarded at compile time for it, so it needs no index in HostSuites.
        if constexpr (!std::is_same_v<Suite, BasicSuite>) {
            constexpr std::size_t suite = HostSuites::IndexOf<Suite>();
            Demand(host.books.acquired[suite] > 0, "the suite is not acquired");
        }
        // A count of 3 lets two fallible calls pass and fails the third. The count then rests at
        // 0, which means that no failure is planned.
        if (canFail && host.callsUntilFailure > 0 && --host.callsUntilFailure == 0) {
            host.failedCall = call;
            return kFailed;
        }
        operation(host);
        return kNoError;
    } catch (Status status) {
        return status;
    } catch (const Misuse& misuse) {
        host.books.misuses.push_back(std::string(call) + ": " + misuse.what);
        return kBadParameter;
    } catch (const std::bad_alloc&) {
        // Recorded as a planned failure is, so either way failedCall names the call that failed.
        host.failedCall = call;
        return kOutOfMemory;
    }
}

// An entry of a suite. It is a macro for the sake of the name, which complaints and sweeps report.
#define ENTRY(Suite, service, canFail)                                                            \
    [](auto... arguments) {                                                                       \
        return Serve<Suite>(#service, canFail, [&](Host& host) { service(host, arguments...); }); \
    }
#define CALL(Suite, service) ENTRY(Suite, service, true)
// Leaves the countdown alone, so releasing and disposing never use up a planned failure. The check
// for an acquired suite still applies.
#define INFALLIBLE(Suite, service) ENTRY(Suite, service, false)

using namespace services;

/// In the order of HostSuites.
constexpr std::tuple kSuites{
    AccessSuite{},
    NotifierSuite{CALL(NotifierSuite, AddNotifier)},
    ArtSuite{CALL(ArtSuite, GetFirstArtOfLayer), CALL(ArtSuite, NewArt),
             CALL(ArtSuite, GetArtBounds), CALL(ArtSuite, GetArtFirstChild),
             CALL(ArtSuite, GetArtSibling)},
    DocumentSuite{CALL(DocumentSuite, GetDocumentFile), CALL(DocumentSuite, GetMaxDrawingArea)},
    MenuSuite{CALL(MenuSuite, CountItems), CALL(MenuSuite, GetNthItem),
              CALL(MenuSuite, GetItemName), CALL(MenuSuite, AddItem), CALL(MenuSuite, AddGroup),
              CALL(MenuSuite, AddGroupAsSubmenu)},
    LayerSuite{CALL(LayerSuite, GetCurrentLayer), CALL(LayerSuite, GetEditable),
               CALL(LayerSuite, GetVisible)},
    MatchingArtSuite{},
    MdMemorySuite{},
    PreferenceSuite{CALL(PreferenceSuite, GetBoolean), CALL(PreferenceSuite, GetReal),
                    CALL(PreferenceSuite, GetString), CALL(PreferenceSuite, PutReal)},
    DictionarySuite{},
    DictionaryIteratorSuite{},
    BlocksSuite{INFALLIBLE(BlocksSuite, DisposeBlock)},
    UnicodeStringSuite{CALL(UnicodeStringSuite, FromWide), CALL(UnicodeStringSuite, ToNarrow),
                       INFALLIBLE(UnicodeStringSuite, DisposeString)},
    StringFormatUtilsSuite{CALL(StringFormatUtilsSuite, GetLocaleName)},
    FilePathSuite{CALL(FilePathSuite, GetFullPath), INFALLIBLE(FilePathSuite, DisposePath)},
    PathSuite{CALL(PathSuite, SetSegments), CALL(PathSuite, SetClosed)},
    PathStyleSuite{CALL(PathStyleSuite, SetStyle)},
    DocumentViewSuite{CALL(DocumentViewSuite, GetNthView), CALL(DocumentViewSuite, GetViewCentre)},
    RealMathSuite{[](RealMatrix* matrix, double h, double v) {
        // The outer lambda spells out its parameter types, and the entry made here deduces its own
        // from them.
        INFALLIBLE(RealMathSuite, SetTranslation)(matrix, h, v);
    }},
    TransformArtSuite{CALL(TransformArtSuite, TransformArt)},
    UserSuite{CALL(UserSuite, OpenFileDialog), CALL(UserSuite, Alert)},
    InterfaceSuite{},
    UndoSuite{CALL(UndoSuite, UndoChanges)},
    PluginsSuite{CALL(PluginsSuite, SetName), CALL(PluginsSuite, GetPluginFile)},
    ContextSuite{CALL(ContextSuite, GetMainWindow)},
};

// Holds the addresses of the elements of kSuites itself, which std::apply passes by reference, so
// they stay valid as long as the program runs.
constexpr auto kTables = std::apply(
    []<class... Suites>(const Suites&... suites) {
        // The order counts too: two suites swapped in kSuites would otherwise be handed out under
        // each other's index.
        static_assert(std::is_same_v<SuiteSet<Suites...>, HostSuites>);
        return std::array<const void*, sizeof...(Suites)>{&suites...};
    },
    kSuites);

// The count raised here is the one that Serve checks on each call to that suite. A planned failure
// returns before this runs, so it neither counts an acquisition nor writes the pointer.
void AcquireSuite(Host& host, const char* name, std::int32_t version, const void** suite) {
    const std::size_t index = IndexOfSuite(name, version);
    ++host.books.acquired[index];
    *suite = kTables[index];
}

}  // namespace

// Stands outside kTables, so it cannot be had through AcquireSuite.
const BasicSuite kBasicSuite{CALL(BasicSuite, AcquireSuite), INFALLIBLE(BasicSuite, ReleaseSuite)};

}  // namespace host
