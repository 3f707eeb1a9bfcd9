// Fails the first host call, then the second, and so on until the operation gets through.
#include <clocale>
#include <set>

#include "tests/support/hosted.h"

namespace {

using namespace platform;

TEST(HostFailureSweep, Startup) {
    int ignored = 0;
    for (std::size_t n = 1;; ++n) {
        Hosted hosted;
        host::Host& host = hosted.host;
        host.callsUntilFailure = n;
        const Status status = host.Send(kStartup);
        if (!host.failedCall) break;
        SCOPED_TRACE(std::to_string(n) + ' ' + host.failedCall);

        // Only the family's nine groups and the locale may fail unnoticed.
        const bool hasItem = host.menus.items.back().key == kImportItem;
        EXPECT_EQ(status == kNoError, hasItem);
        EXPECT_TRUE(status == kNoError || status == kFailed ||
                    !host.menus.HasGroup("Sabrel FilePlot Group"));
        ignored += hasItem ? 1 : 0;
    }
    EXPECT_EQ(ignored, 9 * 3 - 1 + 1);  // three calls a group; the import item needs its own
}

/// What an import has left: its alert, if any, and the layer's art.
std::string Outcome(const Hosted& hosted) {
    std::string outcome;
    for (const std::string& alert : hosted.host.alerts) outcome += alert + ' ';
    if (hosted.TopArt() == ArtHandle{}) return outcome + "no art";
    return outcome + std::to_string(hosted.Paths().size()) + " paths";
}

/// Every outcome that each failing call led to.
std::map<std::string, std::set<std::string>> Sweep(const std::function<void(Hosted&)>& prepare) {
    const std::string locale = std::setlocale(LC_ALL, nullptr);
    std::map<std::string, std::set<std::string>> outcomes;
    for (std::size_t n = 1;; ++n) {
        Hosted hosted;
        host::Host& host = hosted.host;
        host.formatLocale = "de_DE";
        hosted.Start();
        prepare(hosted);
        host.callsUntilFailure = n;
        hosted.Pick();
        EXPECT_EQ(std::setlocale(LC_ALL, nullptr), locale);
        if (!host.failedCall) return outcomes;
        outcomes[host.failedCall].insert(Outcome(hosted));

        // The two queries before the new group are not checked; the host refuses what follows.
        std::erase(host.books.misuses, "GetFirstArtOfLayer: no such layer");
        std::erase(host.books.misuses, "NewArt: no such art");
    }
}

const std::string kPlaced = "2 paths";
const std::string kEmptyGroup = kUnreadable + std::string(" 0 paths");
const std::string kUndone = kGeneralError + std::string(" no art");
const std::string kUncentred = kGeneralError + std::string(" 2 paths");

const std::map<std::string, std::set<std::string>> kOnBothRoads{
    {"GetDocumentFile", {kNoDocument + std::string(" no art")}},
    {"GetEditable", {kNotEditable + std::string(" no art")}},
    {"GetVisible", {kNotEditable + std::string(" no art")}},
    {"GetCurrentLayer", {kUndone}},
    {"GetFirstArtOfLayer", {kUndone}},
    {"NewArt", {kUndone}},
    {"GetMaxDrawingArea", {kUndone}},
    {"SetSegments", {kUndone}},
    {"SetStyle", {kUndone}},
    {"SetClosed", {kUndone}},
};

constexpr const char* kTwoPaths = "PD90,0;AA0,0,90;PU5,5;PD9,9;";

TEST(HostFailureSweep, SilentRoad) {
    const PlotFile file(kTwoPaths);
    auto expected = kOnBothRoads;
    expected.insert(
        {{"GetBoolean", {"no art"}}, {"GetString", {kEmptyGroup}}, {"GetReal", {kPlaced}}});
    EXPECT_EQ(Sweep([&](Hosted& hosted) { hosted.Deliver(file.Path()); }), expected);
}

TEST(HostFailureSweep, InteractiveRoad) {
    const PlotFile file(kTwoPaths);
    auto expected = kOnBothRoads;
    for (const char* call :
         {"GetBoolean", "GetLocaleName", "GetPluginFile", "GetMainWindow", "PutReal"}) {
        expected[call] = {kPlaced};
    }
    for (const char* call : {"FromWide", "OpenFileDialog"}) expected[call] = {"no art"};
    for (const char* call : {"GetFullPath", "ToNarrow"}) expected[call] = {kEmptyGroup};
    for (const char* call : {"GetNthView", "GetViewCentre", "GetArtBounds", "GetArtFirstChild",
                             "GetArtSibling", "TransformArt"}) {
        expected[call] = {kUncentred};
    }
    EXPECT_EQ(Sweep([&](Hosted& hosted) { hosted.host.fileToOpen = file.Path(); }), expected);
}

}  // namespace
