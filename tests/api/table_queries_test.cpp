/*
 * Tests two questions put to a whole table: the bounds of its art, by flag or by key, and whether
 * its entries are valid marks. The art is built under the fixture's layer and entered with Add.
 * The flag query looks at the boxes of the entries themselves, the key query at those of the paths
 * below a group.
 */
#include "tests/support/tables.h"

namespace {

using TableQueries = Tables;

// The first and third numbers of the box are its larger edges, the other two its smaller ones, so
// boxes at 10 and 50 unite to {51, 10, 51, 10}.
PqHandle Boxed(PqHandle art, std::uint8_t flags, double at) {
    const PQRECT bounds{at + 1, at, at + 1, at};
    EXPECT_OK(PqGiSetBoundingBox(art, &bounds));
    EXPECT_OK(PqGiSetPathAttrFlag(art, flags));
    return art;
}

TEST_F(TableQueries, BoundsUniteTheMeasuredArt) {
    PqHandle group = Add("G", kPqInfoMeasured, Boxed(Make(kPqGroupArt, layer), 0x02, 10));
    Boxed(Make(kPqPathArt, group), 0x02, 20);
    Boxed(Make(kPqPathArt, group), 0x12, 30);
    Boxed(Make(kPqPathArt, group), 0x01, 40);
    Boxed(Add("P", 1), 0x12, 50);
    Add("P");

    PQRECT bounds{};
    // Bit 0x10 marks an art, and without includeMarked the one at 50 drops out. Mask 1 selects
    // only "P", by its info; if that is left out too, the result is the zero rectangle.
    const std::tuple<std::uint8_t, int, PQRECT> byFlag[] = {
        {0, 1, {51, 10, 51, 10}}, {0, 0, {11, 10, 11, 10}}, {1, 1, {51, 50, 51, 50}}, {1, 0, {}}};
    for (const auto& [mask, includeMarked, expected] : byFlag) {
        EXPECT_OK(PqGiGetArtsBoundsByFlag(&bounds, mask, includeMarked));
        EXPECT_EQ(bounds, expected);
    }
    EXPECT_OK(PqGiGetArtsBoundsByKey(&bounds, "absent"));
    EXPECT_EQ(bounds, PQRECT{});
    EXPECT_OK(PqGiGetArtsBoundsByKey(&bounds, "G"));

    EXPECT_EQ(PqGiGetArtsBoundsByKey(&bounds, "P"), kPqErrKeyMasked);
    EXPECT_OK(PqGiSetRefMapIndex(-1));
    EXPECT_EQ(PqGiGetArtsBoundsByFlag(&bounds, 0, 0), kPqErrTableIndex);
    EXPECT_OK(PqGiDeleteAllDocuments());
    EXPECT_EQ(PqGiGetArtsBoundsByFlag(&bounds, 0, 0), kPqErrLayerIndex);
    EXPECT_EQ(PqGiGetArtsBoundsByKey(&bounds, "G"), kPqErrLayerIndex);
    // The value is from the query for "G": the paths at 20 and 30 have bit 0x02, the one at 40
    // does not. The failed calls since then have not touched it.
    EXPECT_EQ(bounds, (PQRECT{31, 20, 31, 20}));
}

TEST_F(TableQueries, MarksAreOpenUnfilledThreePointPathsInAGroup) {
    const auto mark = [&](PqArtType container) {
        return MakePath(Make(container, layer), Corners({{0, 9}, {0, 0}, {9, 0}}));
    };
    // A new table for each art, so that one bad mark can't decide the verdict on the next.
    const auto verdict = [&](PqHandle art, std::uint8_t info = kPqInfoMeasured) {
        EXPECT_OK(PqGiCreateRefMapTable(&table));
        Add("mark", info, art);
        return PqGiCheckTombo(table);
    };
    const PQCOLOR color{};
    PqHandle stroked = mark(kPqGroupArt), filled = mark(kPqGroupArt);
    PqHandle closed = mark(kPqGroupArt), longer = mark(kPqGroupArt);
    EXPECT_OK(PqGiSetPathColor(kPqStrokeSlot, stroked, &color, ""));
    EXPECT_OK(PqGiSetPathColor(kPqFillSlot, filled, &color, ""));
    EXPECT_OK(PqGiSetPathClosed(closed, 1));
    MakeSegment(longer, Corners({{9, 9}}));

    EXPECT_OK(verdict(Read(PqGiGetArtParent, stroked)));
    // The path is closed, but its info lacks kPqInfoMeasured, so it isn't examined.
    EXPECT_OK(verdict(closed, 1));
    // The parent of `longer` is passed to show that the check goes down into a group and finds the
    // path with four points.
    for (PqHandle bad : {filled, closed, Read(PqGiGetArtParent, longer), mark(kPqCompoundArt),
                         Make(kPqPathArt, nullptr, 9)}) {
        EXPECT_EQ(verdict(bad), kPqErrInvalidMark);
    }
    EXPECT_EQ(verdict(layer), kPqErrPathType);
}

}  // namespace
