// Fails the first allocation, then the second, and so on until the operation gets through.
#include <clocale>
#include <set>

#include "pq/curves.h"
#include "pq/import.h"
#include "pq/outlines.h"
#include "tests/support/drawing.h"
#include "tests/support/failing_allocator.h"
#include "tests/support/hosted.h"

namespace {

// Gives three paths: two quarter arcs closed by lines, a circle made of chords, and an open line.
// Together they take the import through lines, whole arcs and chords.
constexpr const char* kJob = "PD900,0;AA0,0,90;AA0,0,90;PD0,0;PU5,5;CI50,45;PD9,9,20,20;";

// An operation that allocates k times runs k + 1 times, with the failure moved on by one each
// time. The last run succeeds and its result stays, so a later sweep or check can build on it.
class AllocationSweep : public Drawing {
protected:
    /// `operation` must report every failure, and leave what `observe` gives as it was.
    static void Sweep(
        const std::function<PqResult()>& operation,
        const std::function<std::size_t()>& observe = [] { return 0; }) {
        const std::size_t before = observe();
        for (std::size_t n = 1;; ++n) {
            FailAllocation(n);
            const PqResult code = operation();
            // Read straight after the call, before the assertions and `observe` do any work of
            // their own.
            const bool failed = AllocationFailed();
            ASSERT_EQ(code, failed ? kPqErrOutOfMemory : kPqSuccess) << n;
            if (!failed) {
                // Success at n = 1 would mean that nothing was allocated and the sweep proved
                // nothing.
                EXPECT_GT(n, 1U);
                return;
            }
            ASSERT_EQ(observe(), before) << n;
        }
    }
};

TEST_F(AllocationSweep, Import) {
    const PlotFile file(kJob);
    const double step = 1;
    std::int16_t document = 0;
    // Serves as the leak check: with all documents deleted, the count of live allocations must
    // return to its starting value. A document left by a failed import may exist, but its layer
    // must be empty.
    const auto liveWithoutDocuments = [] {
        if (PqHandle left = nullptr; PqGiGetLayer(&left, 0) == kPqSuccess) {
            EXPECT_EQ(Children(left), Handles{});
        }
        PqGiDeleteAllDocuments();
        return LiveAllocations();
    };
    Sweep([&] { return PqImPLTToVGF(file.Path(), 0, &document, &step); }, liveWithoutDocuments);
    // The loop ends without observing again after success, so the imported document is still
    // there.
    EXPECT_EQ(Children(Layer(0)).size(), 3U);
}

TEST_F(AllocationSweep, Interface) {
    const auto children = [&] { return Children(layer).size(); };
    PqHandle path = MakePath(layer, Corners({{0, 0}, {0, 9}, {9, 9}, {9, 0}}));
    PqHandle segment = Children(path)[0];
    PqHandle art = nullptr;
    Sweep([&] { return PqGiCopyPath(segment, kPqPlaceAfter, path, &art); }, children);
    // Needs the art that the last, successful run of the copy above stored in `art`.
    Sweep([&] { return PqGiDeleteArt(&art); }, children);

    PQBEZIERPOINT first = Corner({0, 0}), second = Corner({0, 9});
    Sweep([&] { return PqMiCreateJointSegment(segment, 0, &first, &second, &kPqIdentity, 3); },
          [&] { return PointsOf(segment).size(); });
    // The first entry's `inside` must keep its value through each failed run.
    std::vector<PqInsideOutsideEntry> entries{{path, 0}, {path, 0}};
    Sweep([&] { return PqMiJudgeInsideOutsidePath(&entries, 1); },
          [&] { return entries[0].inside; });
    const PQPOINT point{4, 4};
    std::int32_t inside = 0;
    Sweep([&] { return PqMiJudgeInsidePoint(path, &point, &inside); });

    std::int16_t table = 0;
    Sweep([&] { return PqGiCreateRefMapTable(&table); });
    const auto keys = [&] { return PqGiGetRefMapArtCount(table); };
    Sweep([&] { return PqGiAddRefMapData(table, "T1", 1, path); }, keys);
    const auto ordered = [&] {
        Handles arts;
        EXPECT_OK(PqGiRefMapTableUniqTrace(table, &arts, Collect));
        return arts.size();
    };
    EXPECT_OK(PqGiSetRefMapTileIndex(table));
    Sweep([&] { return PqGiRegistTileCutOrder("T", 0); }, ordered);
}

// The stand-in allocates too. Where it runs out, that is a failing host call and has its own sweep.
TEST_F(AllocationSweep, MenuCommand) {
    const PlotFile file(kJob);
    // Copied into a string because a later setlocale call may overwrite the text it returned.
    const std::string locale = std::setlocale(LC_ALL, nullptr);
    Hosted hosted;
    host::Host& host = hosted.host;
    hosted.Start();
    host.fileToOpen = file.Path();

    for (const bool silent : {false, true}) {
        if (silent) hosted.Deliver(file.Path());
        std::set<std::pair<Texts, bool>> outcomes;
        for (std::size_t n = 1;; ++n) {
            // Each attempt gets a new document, so art left by the previous one cannot count in
            // this one.
            host.document.emplace();
            host.alerts.clear();
            host.failedCall = nullptr;
            FailAllocation(n);
            const platform::Status status = host.PickMenuItem(kImportItem);
            // Leaves the loop before the checks for failed runs; the finished import stays in the
            // document for the path count below.
            if (!AllocationFailed()) break;
            EXPECT_EQ(status, platform::kNoError);
            EXPECT_EQ(std::setlocale(LC_ALL, nullptr), locale);
            if (host.failedCall) continue;
            EXPECT_TRUE(hosted.Paths().empty());
            outcomes.emplace(host.alerts, hosted.TopArt() != platform::ArtHandle{});
        }
        // The set folds all attempts into their distinct results. Both must occur and no third
        // may: either the unreadable alert with art present, or the general error with none.
        EXPECT_EQ(outcomes, (decltype(outcomes){{{kUnreadable}, true}, {{kGeneralError}, false}}));
        EXPECT_EQ(hosted.Paths().size(), 3U);
    }
}

}  // namespace
