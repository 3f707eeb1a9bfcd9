#include "tests/support/drawing.h"

namespace {

using Paths = Drawing;

/// Anchor i lies at (i, 0), with its incoming control point below it and the outgoing one above.
PQBEZIERPOINT Numbered(double i) { return {{i, 0}, {i, -1}, {i, 1}}; }

std::string ColorName(std::int16_t slot, PqHandle art) {
    char name[32]{};
    EXPECT_OK(PqGiGetPathColorName(slot, art, name));
    return name;
}

TEST_F(Paths, ColourSlotsTakeTheirKinds) {
    const std::tuple<std::int16_t, std::int16_t, PqResult> cases[] = {
        {1, 0, kPqSuccess},       {1, 3, kPqSuccess},      {2, 1, kPqSuccess},
        {2, 2, kPqErrColorKind},  {1, 4, kPqErrColorKind}, {2, -1, kPqErrColorKind},
        {0, 1, kPqErrColorWrite}, {3, 1, kPqErrColorWrite}};
    for (const auto& [slot, kind, code] : cases) {
        PqHandle path = Make(kPqPathArt, layer);
        const PQCOLOR color{"", kind, 0x123456, {}};
        EXPECT_EQ(PqGiSetPathColor(slot, path, &color, "Teal"), code);
        for (const std::int16_t read : {kPqFillSlot, kPqStrokeSlot}) {
            const bool set = read == slot && code == kPqSuccess;
            PQCOLOR out{"", 9, 9, {}};
            std::int32_t present = -1;
            EXPECT_OK(PqGiGetPathColor(read, path, &out, &present));
            EXPECT_EQ(present, set);
            EXPECT_TRUE(set ? out.kind == kind && out.value == 0x123456 : out.value == 9);
            EXPECT_EQ(ColorName(read, path), set ? "Teal" : "None");
        }
    }
}

TEST_F(Paths, CopiesKeepFlagsAndColoursButNoSegments) {
    PqHandle path = MakePath(layer, {Numbered(0)});
    PQCOLOR color{"", kPqColorRgb, 1, {}};
    EXPECT_OK(PqGiSetPathColor(kPqStrokeSlot, path, &color, "Old"));
    color.kind = 77;
    EXPECT_OK(PqGiSetPathColor(kPqStrokeSlot, path, &color, "Odd"));
    EXPECT_OK(PqGiSetPathColorName(kPqStrokeSlot, path, "Renamed"));
    EXPECT_OK(PqGiSetPathColorName(kPqFillSlot, path, "Nowhere"));
    EXPECT_OK(PqGiSetPathClosed(path, 2));
    EXPECT_OK(PqGiSetPathClockWise(path, 3));

    PqHandle copy = nullptr;
    std::int32_t present = 0;
    EXPECT_OK(PqGiCopyPath(path, kPqPlaceAfter, path, &copy));
    EXPECT_OK(PqGiGetPathColor(kPqStrokeSlot, copy, &(color = {}), &present));
    EXPECT_TRUE(color.kind == 77);
    EXPECT_EQ(ColorName(kPqStrokeSlot, copy) + ColorName(kPqFillSlot, copy), "RenamedNone");
    EXPECT_EQ(Read(PqGiGetPathClosed, copy), 2);
    EXPECT_EQ(Read(PqGiGetPathClockWise, copy), 3);
    EXPECT_EQ(Read(PqGiGetPathSegmentCount, copy), 0);

    PqHandle segment = nullptr;
    EXPECT_OK(PqGiCopyPath(Children(path)[0], kPqPlaceInsideBack, path, &segment));
    EXPECT_EQ(PointsOf(segment), BezierPoints{Numbered(0)});
    EXPECT_EQ(Read(PqGiGetPathSegmentCount, path), 2);
}

TEST_F(Paths, EachRefusalHasItsCode) {
    PqHandle group = Make(kPqGroupArt, layer);
    PqHandle path = Make(kPqPathArt, layer);
    PqHandle out = nullptr;
    PQBEZIERPOINT point{};
    PQARCPOINT arc{};
    PQCOLOR color{};
    std::int32_t number = 9;
    char text[8]{};
    EXPECT_EQ(PqGiGetPathSegmentCount(nullptr, &number), kPqErrArtArgument);
    EXPECT_EQ(PqGiGetPathSegmentCount(group, &number), kPqErrArtType);
    EXPECT_EQ(PqGiGetPathClosed(nullptr, &number), kPqErrPathArgument);
    EXPECT_EQ(PqGiGetPathClockWise(group, &number), kPqErrPathType);
    EXPECT_EQ(PqGiSetPathClosed(nullptr, 1), kPqErrPathArgument);
    EXPECT_EQ(PqGiSetPathClosed(group, 1), kPqSuccess);
    EXPECT_EQ(PqGiSetSelect(nullptr, 1), kPqErrArtArgument);
    EXPECT_EQ(PqGiGetSelect(path, &number), kPqSuccess);
    EXPECT_EQ(PqGiGetBezierPoint(nullptr, 0, &point), kPqErrPathArgument);
    EXPECT_EQ(PqGiSetBezierPoint(path, &point), kPqErrPathType);
    EXPECT_EQ(PqGiGetArcPoint(Make(kPqBezierArt, path), 0, &arc), kPqErrPathType);
    EXPECT_EQ(PqGiGetPathSegment(path, 0, &arc), kPqErrPathType);
    EXPECT_EQ(PqGiGetPathSegment(nullptr, 0, &arc), kPqErrMissing);
    EXPECT_EQ(PqGiGetPathSegment(Make(kPqSplineArt, path), 0, &arc), kPqErrPathIndex);
    EXPECT_EQ(PqGiCopyPath(nullptr, 9, nullptr, &out), kPqErrPathArgument);
    EXPECT_EQ(PqGiCopyPath(group, 9, nullptr, &out), kPqErrArtArgument);
    EXPECT_EQ(PqGiSetPathColor(1, group, &color, ""), kPqErrColorWrite);
    EXPECT_EQ(PqGiSetPathColorName(3, path, ""), kPqErrColorWrite);
    EXPECT_EQ(PqGiGetPathColor(1, group, &color, &number), kPqErrColorRead);
    EXPECT_EQ(PqGiGetPathColorName(3, path, text), kPqErrPathSlot);
    EXPECT_EQ(PqGiGetPathColorName(1, nullptr, text), kPqErrMissing);
    EXPECT_EQ(number, 9);
}

TEST_F(Paths, PointsAreInsertedAndReplacedWithinRange) {
    PqHandle segment = MakeSegment(layer, {Numbered(1), Numbered(9)});
    BezierPoints expected{Numbered(0), Numbered(1), Numbered(2), Numbered(3), Numbered(4)};
    expected[3].user = 0xFEEDFACECAFE;
    EXPECT_OK(PqGiSetBezierPoint(segment, -5, &expected[0]));
    EXPECT_OK(PqGiSetBezierPoint(segment, 3, &expected[4]));
    EXPECT_OK(PqGiSetBezierPoint(segment, 2, &expected[2]));
    EXPECT_OK(PqGiReplaceBezierPoint(segment, 3, &expected[3]));

    PQBEZIERPOINT point{};
    EXPECT_EQ(PqGiSetBezierPoint(segment, 6, &point), kPqErrPathIndex);
    for (const int index : {-1, 5}) {
        EXPECT_EQ(PqGiGetBezierPoint(segment, index, &point), kPqErrPathIndex);
        EXPECT_EQ(PqGiReplaceBezierPoint(segment, index, &point), kPqErrPathIndex);
        EXPECT_EQ(PqGiSortBezierPoint(segment, index, 1), kPqErrPathIndex);
    }
    EXPECT_EQ(PqGiSortBezierPoint(segment, 6, 0), kPqErrPathIndex);
    EXPECT_OK(PqGiSortBezierPoint(segment, 5, 0));
    EXPECT_OK(PqGiSortBezierPoint(segment, 0, 1));
    EXPECT_OK(PqGiSortBezierPoint(MakeSegment(layer, {}), 0, 1));
    EXPECT_EQ(PointsOf(segment), expected);

    EXPECT_OK(PqGiSortBezierPoint(segment, 3, 0));
    EXPECT_OK(PqGiGetPathSegment(segment, 0, &point));
    EXPECT_EQ(point, expected[3]);
}

/// A closed outline through the numbered anchors. Run backwards, their control points trade places.
BezierPoints Ring(std::initializer_list<double> order, bool backwards) {
    BezierPoints ring;
    for (const double i : order) ring.push_back(Numbered(i));
    for (PQBEZIERPOINT& point : ring) {
        if (backwards) std::swap(point.in, point.out);
    }
    ring.front().in = ring.front().anchor;
    ring.back().out = ring.back().anchor;
    return ring;
}

TEST_F(Paths, ClosedOutlineKeepsItsShapeThroughSortsAndReversals) {
    PqHandle segment = MakeSegment(layer, Ring({0, 1, 2, 3, 0}, false));
    EXPECT_OK(PqGiSetBezierStartInPoint(segment, Numbered(0).in));
    EXPECT_OK(PqGiSortBezierPoint(segment, 1, 1));
    EXPECT_EQ(PointsOf(segment), Ring({1, 2, 3, 0, 1}, false));
    EXPECT_OK(PqGiSortBezierPoint(segment, 3, 1));
    EXPECT_EQ(PointsOf(segment), Ring({0, 1, 2, 3, 0}, false));
    EXPECT_OK(PqGiReverseBezierPoint(segment));
    EXPECT_EQ(PointsOf(segment), Ring({0, 3, 2, 1, 0}, true));
    EXPECT_OK(PqGiSortBezierPoint(segment, 2, 1));
    EXPECT_EQ(PointsOf(segment), Ring({2, 1, 0, 3, 2}, true));
    EXPECT_OK(PqGiReverseBezierPoint(segment));

    PqHandle copy = nullptr;
    EXPECT_OK(PqGiCopyArt(kPqBezierArt, kPqPlaceAfter, segment, segment, &copy));
    for (PqHandle each : {segment, copy}) {
        EXPECT_OK(PqGiSortBezierPoint(each, 1, 1));
        EXPECT_EQ(PointsOf(each), Ring({3, 0, 1, 2, 3}, false));
    }

    PqHandle single = MakeSegment(layer, {Numbered(7)});
    EXPECT_OK(PqGiReverseBezierPoint(single));
    EXPECT_EQ(PointsOf(single), BezierPoints{Numbered(7)});
}

}  // namespace
