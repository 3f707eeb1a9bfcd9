/*
 * Exercises the art tree through handles: creating, placing, copying, unlinking, converting and
 * tracing, along with the attributes that art carries. The fixture supplies a layer and helpers
 * that create art and read its properties. Much of this rests on one distinction: an art can name
 * a parent without being among that parent's children, either because it was refused or because it
 * was unlinked. Such art stays usable through its handle, even after the parent is gone.
 */
#include "tests/support/drawing.h"

namespace {

using Art = Drawing;

TEST_F(Art, GoesWhereItIsPlaced) {
    // The names give the expected final order, not the order of creation, so every placement kind
    // has to find its proper spot.
    PqHandle c = Make(kPqPathArt, nullptr, kPqPlaceLayerFront);
    PqHandle b = Make(kPqGroupArt, nullptr, kPqPlaceLayerFront);
    PqHandle f = Make(kPqCompoundArt, nullptr, kPqPlaceLayerBack);
    PqHandle e = Make(kPqArcArt, f, kPqPlaceBefore);
    PqHandle d = Make(kPqSplineArt, c, kPqPlaceAfter);
    PqHandle a = Make(kPqBezierArt, layer, kPqPlaceInsideFront);
    PqHandle g = Make(kPqPathArt, f, kPqPlaceAfter);
    // With 6 as the placement the art is created but linked nowhere, and it does not show up among
    // the layer's children.
    EXPECT_EQ(Read(PqGiGetArtParent, Make(kPqPathArt, layer, 6)), nullptr);
    EXPECT_EQ(Children(layer), (Handles{a, b, c, d, e, f, g}));

    Handles backwards;
    for (PqHandle art = g; art; art = Read(PqGiGetArtPreSibling, art)) backwards.push_back(art);
    EXPECT_EQ(backwards, (Handles{g, f, e, d, c, b, a}));
    EXPECT_EQ(Read(PqGiGetArtType, d), kPqSplineArt);
    EXPECT_EQ(Read(PqGiGetArtSibling, layer), nullptr);
}

TEST_F(Art, ContainersFilterSilently) {
    const std::pair<PqArtType, std::string> accepted[] = {
        {kPqGroupArt, "123456"}, {kPqCompoundArt, "4"}, {kPqPathArt, "256"}, {kPqBezierArt, ""}};
    for (const auto& [containerType, expected] : accepted) {
        PqHandle container = Make(containerType, layer);
        for (PqArtType type = kPqGroupArt; type <= kPqSplineArt; ++type) {
            // A refused child still names the container as its parent and creation reports
            // success. The refusal shows only in the container's list.
            EXPECT_EQ(Read(PqGiGetArtParent, Make(type, container)), container);
        }
        std::string listed;
        for (PqHandle child : Children(container)) {
            listed += std::to_string(Read(PqGiGetArtType, child));
        }
        EXPECT_EQ(listed, expected);
    }
}

TEST_F(Art, RefusedCreationLeavesNullAndNothingElse) {
    PqHandle unlinked = Make(kPqPathArt, layer);
    // Deleting unlinks the art; the handle remains usable as a target below.
    EXPECT_OK(PqGiDeleteArt(&unlinked));
    const std::tuple<PqArtType, PqPlacement, PqHandle, PqResult> cases[] = {
        {kPqLayerArt, kPqPlaceInsideBack, layer, kPqErrArtArgument},
        {kPqPlainArt, kPqPlaceInsideBack, layer, kPqErrArtArgument},
        {kPqPathArt, kPqPlaceLayerFront, layer, kPqErrPlacement},
        {kPqPathArt, kPqPlaceAfter, nullptr, kPqErrPlacement},
        {kPqPathArt, kPqPlaceInsideFront, nullptr, kPqErrPlacement},
        {kPqPathArt, kPqPlaceBefore, layer, kPqErrNoContainer},
        {kPqPathArt, kPqPlaceAfter, unlinked, kPqErrNoContainer},
    };
    for (const auto& [type, placement, target, code] : cases) {
        // Starts as a valid handle, so the null afterwards must have been written by the failing
        // call.
        PqHandle art = layer;
        EXPECT_EQ(PqGiCreateArt(type, placement, target, &art), code);
        EXPECT_EQ(art, nullptr);
    }
    EXPECT_EQ(Children(layer), Handles{});

    PqHandle art = nullptr;
    EXPECT_OK(PqGiDeleteLayer(layer));
    // With no layer left the index error comes first; the same type gave an argument error above.
    EXPECT_EQ(PqGiCreateArt(kPqLayerArt, 9, nullptr, &art), kPqErrLayerIndex);
    EXPECT_EQ(PqGiCopyPath(unlinked, 9, nullptr, &art), kPqErrPathIndex);
}

TEST_F(Art, CanBeUnlinkedWhileWalking) {
    const Handles paths{Make(kPqPathArt, layer), Make(kPqPathArt, layer), Make(kPqPathArt, layer)};
    Handles seen;
    // The walk reads the sibling of art that has just been unlinked, which works because unlinked
    // art keeps its way to the next one.
    for (PqHandle art = paths[0]; art; art = Read(PqGiGetArtSibling, art)) {
        seen.push_back(art);
        EXPECT_OK(PqGiDeleteArt(&art));
        EXPECT_EQ(Read(PqGiGetArtParent, art), layer);
        // For unlinked art the previous sibling reads as the last child still listed: paths[2] for
        // the first two, then null once the list is empty.
        EXPECT_EQ(Read(PqGiGetArtPreSibling, art), art == paths[2] ? nullptr : paths[2]);
    }
    EXPECT_EQ(seen, paths);
    EXPECT_EQ(Children(layer), Handles{});
    // Unlinking twice is no error. A layer is not removed this way and gives the same code as
    // null.
    EXPECT_OK(PqGiDeleteArt(seen.data()));
    EXPECT_EQ(PqGiDeleteArt(&layer), kPqErrMissing);
    EXPECT_EQ(PqGiDeleteArt(nullptr), kPqErrMissing);
}

TEST_F(Art, UnlistedArtOutlivesItsParent) {
    PqHandle compound = Make(kPqCompoundArt, layer);
    PqHandle unlinked = MakePath(compound, Corners({{1, 2}}));
    PqHandle refused = Make(kPqGroupArt, compound);
    PqHandle copy = nullptr;
    EXPECT_OK(PqGiCopyPath(unlinked, 9, nullptr, &copy));
    EXPECT_EQ(Read(PqGiGetArtParent, copy), compound);
    EXPECT_OK(PqGiDeleteArt(&unlinked));

    EXPECT_OK(PqGiDeleteAllDocuments());
    // One was unlinked, one refused and one copied without being listed. Once the compound is gone
    // their parent has to read as null rather than as a dangling handle.
    for (PqHandle art : {unlinked, refused, copy}) {
        EXPECT_EQ(Read(PqGiGetArtParent, art), nullptr);
        EXPECT_EQ(Read(PqGiGetArtSibling, art), nullptr);
    }
    EXPECT_EQ(Read(PqGiGetPathSegmentCount, unlinked), 1);
}

TEST_F(Art, NeitherDepthNorLengthOverflowsTheStack) {
    PqHandle art = layer;
    // Builds 200000 siblings and a chain 200000 deep, with a marked path at the bottom. Tracing
    // has to pass through all of it, which one stack frame per level or per sibling would not
    // survive.
    for (int i = 0; i < 200000; ++i) {
        Make(kPqGroupArt, layer);
        art = Make(kPqGroupArt, art);
    }
    PqHandle path = Make(kPqPathArt, art);
    EXPECT_OK(PqGiSetPathAttrFlag(path, 1));
    Handles traced;
    EXPECT_OK(PqGiTracePath(layer, 1, &traced, Collect));
    EXPECT_EQ(traced, Handles{path});
}

TEST_F(Art, CopiesTakeNoChildrenTagsOrAttributes) {
    PqHandle group = Make(kPqGroupArt, layer);
    Make(kPqPathArt, group);
    const PQRECT bounds{10, 0, 20, 0};
    const PQVGFMATRIX quarterTurn{0, 1, -1, 0, 0, 0};
    char key[] = "key";
    char first[] = "first";
    char second[] = "second";
    char value[16]{};
    EXPECT_OK(PqGiSetBoundingBox(group, &bounds));
    EXPECT_OK(PqGiSetArtMatrix(group, &quarterTurn));
    EXPECT_OK(PqGiSetSelect(group, 5));
    EXPECT_OK(PqGiSetPathAttrFlag(group, 3));
    EXPECT_OK(PqGiSetArtTag(group, key, first));
    EXPECT_OK(PqGiSetArtTag(group, key, second));

    PqHandle copy = nullptr;
    // The source is also the target, so the copy lands directly in front of the original.
    EXPECT_OK(PqGiCopyArt(kPqGroupArt, kPqPlaceBefore, group, group, &copy));
    EXPECT_EQ(Children(layer), (Handles{copy, group}));
    EXPECT_EQ(Children(copy), Handles{});
    // The quarter turn maps (x, y) to (-y, x). The corner (0, 10) goes to (-10, 0) and (20, 0)
    // goes to (0, 20), and these numbers make up the copy's bounds.
    EXPECT_EQ(Read(PqGiGetArtBounds, copy), (PQRECT{0, -10, 0, 20}));
    EXPECT_EQ(Read(PqGiGetArtMatrix, copy), quarterTurn);
    EXPECT_EQ(Read(PqGiGetSelect, copy), 5);
    EXPECT_EQ(Read(PqGiGetPathAttrFlag, copy), 0);
    EXPECT_EQ(PqGiGetArtTag(copy, key, value), kPqErrNoSuchTag);
    EXPECT_OK(PqGiGetArtTag(group, key, value));
    // Setting a key a second time replaces its text.
    EXPECT_STREQ(value, "second");

    EXPECT_EQ(PqGiCopyArt(kPqPathArt, 9, nullptr, group, &copy), kPqErrArtArgument);
    EXPECT_EQ(PqGiCopyArt(kPqPathArt, 9, nullptr, nullptr, &copy), kPqErrArtArgument);
    EXPECT_EQ(PqGiCopyArt(kPqArcArt, 9, nullptr, Make(kPqArcArt, layer), &copy), kPqErrArtArgument);
    // The earlier successful copy left a handle here, so a refusal has to clear it.
    EXPECT_EQ(copy, nullptr);
}

TEST_F(Art, CompoundHandsItsChildrenToTheGroup) {
    PqHandle compound = Make(kPqCompoundArt, layer);
    PqHandle group = Make(kPqGroupArt, layer);
    const Handles paths{Make(kPqPathArt, compound), Make(kPqPathArt, compound)};
    const PQRECT bounds{4, 1, 3, 2};
    EXPECT_OK(PqGiSetBoundingBox(compound, &bounds));
    EXPECT_OK(PqGiSetSelect(group, 1));

    EXPECT_EQ(PqGiConvertCompoundToGroup(group, layer), kPqErrMissing);
    EXPECT_EQ(PqGiConvertCompoundToGroup(compound, compound), kPqErrArtArgument);
    // This group names paths[0] as its parent, and so sits below the compound although it is not
    // listed there. Taking the children in would close a circle.
    EXPECT_EQ(PqGiConvertCompoundToGroup(Make(kPqGroupArt, paths[0]), compound), kPqErrArtArgument);
    EXPECT_EQ(Children(compound), paths);

    EXPECT_OK(PqGiConvertCompoundToGroup(group, compound));
    // The children arrive in reverse order.
    EXPECT_EQ(Children(group), (Handles{paths[1], paths[0]}));
    EXPECT_EQ(Read(PqGiGetArtParent, paths[0]), group);
    EXPECT_EQ(Children(compound), Handles{});
    // The emptied compound is unlinked from the layer, and its bounds and selection replace those
    // of the group, including the 1 set earlier.
    EXPECT_EQ(Children(layer), Handles{group});
    EXPECT_EQ(Read(PqGiGetArtBounds, group), bounds);
    EXPECT_EQ(Read(PqGiGetSelect, group), 0);

    // Art that refuses the children is still their parent, and they stay alive.
    PqHandle segment = Make(kPqBezierArt, layer);
    // The source need not be a compound; a plain group is accepted too.
    EXPECT_OK(PqGiConvertCompoundToGroup(segment, group));
    EXPECT_EQ(Children(segment), Handles{});
    EXPECT_EQ(Read(PqGiGetArtParent, paths[1]), segment);
}

TEST_F(Art, AttributeWordHoldsFlagsAndStart) {
    PqHandle art = Make(kPqPathArt, layer);
    const auto word = [&] {
        return std::pair<int, int>(Read(PqGiGetPathAttrFlag, art),
                                   Read(PqGiGetPathStartSegment, art));
    };
    EXPECT_EQ(word(), std::pair(0, 0));
    EXPECT_OK(PqGiSetPathStartSegment(art, 5));
    EXPECT_OK(PqGiSetPathAttrFlag(art, 7));
    // Setting the flags writes the whole word and so clears the start; a start to be kept has to
    // be set afterwards.
    EXPECT_EQ(word(), std::pair(7, 0));
    EXPECT_OK(PqGiSetPathStartSegment(art, -2));
    EXPECT_OK(PqGiSetPathProp(art, 16));
    // The property is merged into the word: 7 with 16 added is 23, and the start stays.
    EXPECT_EQ(word(), std::pair(23, -2));
    EXPECT_OK(PqGiSetPathProp(art, INT16_MIN));
    // Widened to the full word, INT16_MIN has all its upper bits set and a low byte of 0. Merging
    // it turns the start into -1 and leaves the flags at 23.
    EXPECT_EQ(word(), std::pair(23, -1));

    std::uint8_t flags = 0;
    EXPECT_EQ(PqGiGetPathAttrFlag(nullptr, &flags), kPqErrMissing);
}

TEST_F(Art, PlotInfoIsMadeOnDemand) {
    PqHandle art = Make(kPqPathArt, layer);
    std::int32_t pattern = 0;
    std::int32_t value = 9;
    char text[16] = "untouched";
    EXPECT_OK(PqGiGetPathPatternID(art, pattern));
    // Reading does not create the plot info: the pattern reads as -1 and the other getter reports
    // it missing.
    EXPECT_EQ(pattern, -1);
    EXPECT_EQ(PqGiGetPathPlotInfo(art, value, text), kPqErrMissing);

    EXPECT_OK(PqGiSetPathPatternID(art, 12));
    EXPECT_OK(PqGiGetPathPlotInfo(art, value, text));
    // Setting the pattern created the rest with value 0 and an empty text, which replaced
    // "untouched".
    EXPECT_EQ(std::to_string(value) + text, "0");
    EXPECT_OK(PqGiSetPathPlotInfo(art, 34, "kiss cut"));
    EXPECT_OK(PqGiGetPathPlotInfo(art, value, text));
    EXPECT_OK(PqGiGetPathPatternID(art, pattern));
    EXPECT_EQ(std::to_string(value) + text, "34kiss cut");
    EXPECT_EQ(pattern, 12);
}

TEST_F(Art, TraceVisitsMaskedPathsDepthFirst) {
    PqHandle group = Make(kPqGroupArt, layer);
    Make(kPqGroupArt, group);
    // The braces are evaluated from left to right, so the compound comes before the path beside it
    // and the list is in tracing order.
    const Handles paths{MakePath(Make(kPqCompoundArt, group), {}), Make(kPqPathArt, group),
                        Make(kPqPathArt, layer)};
    EXPECT_OK(PqGiSetPathAttrFlag(paths[0], 3));
    EXPECT_OK(PqGiSetPathAttrFlag(paths[1], 2));
    EXPECT_OK(PqGiSetPathAttrFlag(paths[2], 3));
    const auto traced = [](PqHandle root, std::uint8_t mask) {
        Handles arts;
        EXPECT_OK(PqGiTracePath(root, mask, &arts, Collect));
        return arts;
    };
    EXPECT_EQ(traced(layer, 2), paths);
    // paths[1] carries the flag value 2, which shares no bit with mask 1. Mask 0 matches nothing.
    EXPECT_EQ(traced(layer, 1), (Handles{paths[0], paths[2]}));
    EXPECT_EQ(traced(group, 2), (Handles{paths[0], paths[1]}));
    EXPECT_EQ(traced(layer, 0), Handles{});
    // The root itself is not visited, though its flags match.
    EXPECT_EQ(traced(paths[0], 3), Handles{});
    EXPECT_EQ(PqGiTracePath(layer, 0, nullptr, nullptr), kPqErrMissing);
    EXPECT_EQ(PqGiTracePath(nullptr, 1, nullptr, Collect), kPqErrMissing);

    // The callback unlinks the art it is handed, so the walk has to find its next step without
    // relying on that art still being listed.
    const PqTraceCallback unlink = [](void*, PqHandle art) { return PqGiDeleteArt(&art); };
    EXPECT_OK(PqGiTracePath(layer, 1, nullptr, unlink));
    EXPECT_EQ(traced(layer, 2), Handles{paths[1]});
}

}  // namespace
