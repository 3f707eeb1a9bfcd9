/*
 * Tests the functions that walk a table and hand its art to a callback, for what they visit, in
 * which order, and what happens if the table changes meanwhile. Traced runs one of them with a
 * list as the context, and Collect gathers the handles there. Most go through the whole table in
 * one call and tolerate its being changed or deleted by the callback. The order trace takes one
 * key a call and keeps its place in a state variable of the caller, so it ends with an error once
 * the order has changed in between.
 */
#include <functional>

#include "tests/support/tables.h"

namespace {

using Traces = Tables;

/// What a trace hands over; `trace` takes the context.
Handles Traced(const std::function<PqResult(void*)>& trace, PqResult expected = kPqSuccess) {
    Handles arts;
    EXPECT_EQ(trace(&arts), expected);
    return arts;
}

TEST_F(Traces, EachTakesItsOwnShare) {
    // Two entries share the key "G", one a group with three paths below it and one an empty group.
    // The info belongs to the key, so the second entry passes mask 2 as well, although it was
    // added with 0.
    PqHandle group = Add("G", 2, Make(kPqGroupArt, layer));
    PqHandle compound = Make(kPqCompoundArt, group);
    PqHandle a = Make(kPqPathArt, compound), b = Make(kPqPathArt, compound);
    PqHandle c = Make(kPqPathArt, group);
    PqHandle empty = Add("G", 0, Make(kPqGroupArt, layer));
    PqHandle older = Add("P", 4), newer = Add("P");

    const auto plain = [&](std::uint8_t mask) {
        return Traced([&](void* x) { return PqGiRefMapTablePathTrace(table, mask, x, Collect); });
    };
    const auto walked = [&](std::uint8_t mask, int recurse) {
        return Traced(
            [&](void* x) { return PqGiRefMapTableTrace(table, mask, x, Collect, recurse); });
    };
    const auto matched = [&](const char* key, std::uint8_t mask, PqResult code = kPqSuccess) {
        return Traced(
            [&](void* x) { return PqGiRefMapTableMatchTrace(table, key, mask, x, Collect, 1); },
            code);
    };
    // Mask 0 lets everything through, newest entry first.
    EXPECT_EQ(plain(0), (Handles{newer, older, empty, group}));
    EXPECT_EQ(plain(3), (Handles{empty, group}));
    // With recursion the groups are replaced by the paths below them, and the empty one gives
    // nothing.
    EXPECT_EQ(walked(0, 1), (Handles{newer, older, a, b, c}));
    EXPECT_EQ(walked(2, 0), (Handles{empty, group}));
    // One art for each key, the newest.
    EXPECT_EQ(Traced([&](void* x) { return PqGiRefMapTableUniqTrace(table, x, Collect); }),
              (Handles{newer, empty}));

    for (const int recurse : {0, 1}) {
        std::int16_t state = kPqOrderStart;
        const auto step = [&](void* x) {
            return PqGiRefMapTableOrderTrace(table, 0, state, x, Collect, recurse);
        };
        const auto match = [&](void* x) {
            return PqGiRefMapTableMatchTrace(table, "G", 2, x, Collect, recurse);
        };
        // One step takes all entries of a key, so two steps cover the four entries.
        const Handles grouped = recurse ? Handles{a, b, c} : Handles{empty, group};
        EXPECT_EQ(Traced(step), (Handles{newer, older}));
        EXPECT_EQ(Traced(step), grouped);
        EXPECT_EQ(Traced(match), grouped);
    }

    // A tile count of 0 empties the cut order. The walk then finds nothing, while the match goes
    // by the key and still does.
    EXPECT_OK(PqGiRegistTileCutOrder("T", 0));
    EXPECT_EQ(walked(0, 1), Handles{});
    EXPECT_EQ(matched("G", 2), (Handles{a, b, c}));
    EXPECT_EQ(matched("absent", 0), Handles{});
    // For a match, mask 0 does not mean everything: a key that exists is reported as masked, and
    // only an absent one passes as a success without art.
    EXPECT_EQ(matched("G", 0, kPqErrKeyMasked), Handles{});
    EXPECT_EQ(matched("G", 4, kPqErrKeyMasked), Handles{});

    // A null art can be entered, and the plain trace hands it on; the match reports it as missing.
    EXPECT_OK(PqGiAddRefMapData(table, "null", 1, nullptr));
    EXPECT_EQ(plain(0), Handles{nullptr});
    EXPECT_EQ(matched("null", 1, kPqErrMissing), Handles{});
}

TEST_F(Traces, PathsBelowAnArtComeWithItsEntrysText) {
    char grouped[] = "grouped", compounded[] = "compounded";
    PqHandle a = Make(kPqPathArt, Add("G", 2, Make(kPqGroupArt, layer)));
    Add("masked", 4);
    // Info 3 contains both bits, so "C" passes mask 2 as well as mask 1, while "G" with 2 passes
    // only the first.
    PqHandle compound = Add("C", 3, Make(kPqCompoundArt, layer));
    PqHandle b = Make(kPqPathArt, compound), c = Make(kPqPathArt, compound);
    EXPECT_OK(PqGiSetRefMapUserInfo(table, "G", kPqUserInfoText, grouped));
    EXPECT_OK(PqGiSetRefMapUserInfo(table, "C", kPqUserInfoText, compounded));

    using Seen = std::vector<std::pair<PqHandle, std::string>>;
    const auto traced = [&](std::uint8_t mask, int recurse) {
        const PqTraceInfoCallback note = [](void* seen, PqHandle art, void* info) {
            static_cast<Seen*>(seen)->emplace_back(art, info ? static_cast<char*>(info) : "null");
            return kPqSuccess;
        };
        Seen seen;
        EXPECT_OK(PqGiRefMapTableTraceWithInfo(table, mask, &seen, note, recurse));
        return seen;
    };
    // The paths come with the text of the entry above them; they have none of their own.
    EXPECT_EQ(traced(2, 1), (Seen{{b, compounded}, {c, compounded}, {a, grouped}}));
    EXPECT_EQ(traced(1, 0), (Seen{{compound, compounded}}));
}

TEST_F(Traces, PlainOnesOutliveTheirTable) {
    // Reading a deleted table may go unnoticed, so the first call reverses its order.
    const PqTraceCallback vandal = [](void* context, PqHandle art) {
        const std::size_t calls = static_cast<Handles*>(context)->size();
        if (calls == 0) PqGiReverseRefMapCurOrder(0);
        if (calls == 1) PqGiDeleteRefMapTable();
        return Collect(context, art);
    };
    const std::function<PqResult(void*)> traces[] = {
        [&](void* x) { return PqGiRefMapTablePathTrace(table, 0, x, vandal); },
        [&](void* x) { return PqGiRefMapTableUniqTrace(table, x, vandal); },
    };
    for (const auto& trace : traces) {
        // The deleted table was number 0, and the one created at the end of the loop takes that
        // number again, which the callback relies on.
        PqHandle k = Add("K"), l = Add("L"), m = Add("M"), n = Add("N");
        EXPECT_EQ(Traced(trace), (Handles{n, m, l, k}));
        EXPECT_OK(PqGiCreateRefMapTable(&table));
    }
}

TEST_F(Traces, RunOverTheTableAsItWas) {
    // A short text could live inside the string object itself; this one needs memory of its own,
    // so reading it after its release has a chance to show.
    char text[] = "a text too long to be kept inside its string";
    Add("K");
    Add("L");
    Add("L");
    Add("M");
    EXPECT_OK(PqGiSetRefMapUserInfo(table, "L", kPqUserInfoText, text));

    std::vector<std::string> seen;
    const PqTraceInfoCallback vandal = [](void* context, PqHandle art, void* info) {
        auto& texts = *static_cast<std::vector<std::string>*>(context);
        // True in the call for the first of the two "L" entries. The pointer just received is
        // passed back as the new text, so the setter may be reading from the very string that it
        // replaces.
        if (texts.size() == 1) {
            EXPECT_OK(PqGiSetRefMapUserInfo(0, "L", kPqUserInfoText, info));
            EXPECT_OK(PqGiSetAllRefMapUserInfo(0, kPqUserInfoText, info));
            EXPECT_OK(PqGiAddRefMapData(0, "K", 1, art));
            EXPECT_OK(PqGiDeleteRefMapTable());
        }
        texts.emplace_back(info ? static_cast<const char*>(info) : "null");
        return kPqSuccess;
    };
    EXPECT_OK(PqGiRefMapTableTraceWithInfo(table, 0, &seen, vandal, 1));
    // The second "L" still has its text after the table is gone, and "K" has none although every
    // key was given one during the trace.
    EXPECT_THAT(seen, testing::ElementsAre("null", text, text, "null"));
}

TEST_F(Traces, OrderTraceTakesOneEntryACall) {
    PqHandle last = Add("K", 2);
    Add("L", 4);
    PqHandle first = Add("M", 2);
    std::int16_t state = kPqOrderStart;
    const auto step = [&](void* x) {
        return PqGiRefMapTableOrderTrace(table, 2, state, x, Collect, 0);
    };

    EXPECT_EQ(Traced(step), Handles{first});
    PqGiInitializeCutOrder();  // these two leave the order as it is
    // The order is M L K, so "L" is at position 1 already, and the trace can go on.
    PqGiChangeCutOrder(table, "L", 1);
    // "L" has info 4 and is masked: the step reports that nothing was found, but moves on to "K".
    EXPECT_EQ(Traced(step, kPqErrMissing), Handles{});
    const PqTraceCallback refuse = [](void*, PqHandle) -> PqResult { return 7; };
    // The callback's own code comes back unchanged, and the state stays on "K", so that the next
    // step offers it again.
    EXPECT_EQ(PqGiRefMapTableOrderTrace(table, 2, state, nullptr, refuse, 0), 7U);
    EXPECT_EQ(state, kPqOrderMore);
    EXPECT_EQ(Traced(step), Handles{last});
    EXPECT_EQ(state, kPqOrderDone);
    EXPECT_EQ(Traced(step, kPqErrTableIndex), Handles{});
}

TEST_F(Traces, OrderTraceOutOfSequenceEndsTheLoop) {
    std::int16_t state = kPqOrderStart;
    const auto step = [&](void* x) {
        return PqGiRefMapTableOrderTrace(table, 0, state, x, Collect, 0);
    };
    // An empty table is a success, and the loop is over after one step.
    EXPECT_EQ(Traced(step), Handles{});
    EXPECT_EQ(state, kPqOrderDone);

    const auto anotherTable = [&] {
        EXPECT_OK(PqGiCreateRefMapTable(&table));
        for (const char* key : {"K", "L", "M"}) Add(key);
    };
    // Each of these comes between two steps. In the last one the new table takes the number of the
    // deleted one and has the same keys, so a comparison of numbers alone would miss the change.
    const std::function<void()> disturbances[] = {
        [&] { Add("N"); },
        [&] { PqGiReverseRefMapCurOrder(table); },
        [&] { PqGiChangeCutOrder(table, "K", 0); },
        [&] { PqGiDeleteRefMapTable(); },
        [&] { anotherTable(); },
        [&] { PqGiDeleteSpecificRefMapTable(table), anotherTable(); },
    };
    for (const auto& disturb : disturbances) {
        anotherTable();
        state = kPqOrderStart;
        EXPECT_EQ(Traced(step).size(), 1U);
        disturb();
        EXPECT_EQ(Traced(step, kPqErrTableIndex), Handles{});
        EXPECT_EQ(state, kPqOrderDone);
    }
}

}  // namespace
