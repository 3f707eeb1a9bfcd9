/*
 * Exercises joint angles, orientation, the choice of a starting point, containment and nesting of
 * closed paths. The fixture builds polygons and squares on its layer, and its helpers make one
 * call each, check that it succeeded and hand back the value it wrote. The helpers begin with
 * values that are no valid answer, so a call that writes nothing can be told apart.
 */
#include "pq/outlines.h"

#include <numbers>

#include "tests/support/drawing.h"

namespace {

using std::numbers::pi;

class Outlines : public Drawing {
protected:
    PqHandle Polygon(const Points& anchors) {
        PqHandle path = MakePath(layer, Corners(anchors));
        EXPECT_OK(PqGiSetPathClosed(path, 1));
        return path;
    }
    PqHandle Square(double half, double x = 0) {
        // Goes up the left side and then along the top, which is clockwise with y pointing up.
        return Polygon({{x - half, -half}, {x - half, half}, {x + half, half}, {x + half, -half}});
    }
    static PqHandle SegmentOf(PqHandle path) { return Read(PqGiGetArtFirstChild, path); }

    static int Inside(PqHandle path, PQPOINT point) {
        std::int32_t inside = -1;
        EXPECT_OK(PqMiJudgeInsidePoint(path, &point, &inside));
        return inside;
    }
    static int Within(PqHandle inner, PqHandle outer) {
        std::int32_t inside = -1;
        EXPECT_OK(PqMiJudgeInsidePath(inner, outer, &inside));
        return inside;
    }
    static int Restart(PqHandle path, std::uint16_t mode, PQVGFMATRIX matrix = kPqIdentity) {
        // A result of 99 means that the call succeeded without setting a start.
        std::uint16_t start = 99;
        EXPECT_OK(PqMiOptimizeStartSegment(path, &matrix, mode, &start));
        return start;
    }
};

TEST(Angles, AtAJoint) {
    const PQBEZIERPOINT before = Corner({0, -9}), after = Corner({-9, 0});
    EXPECT_EQ(PqMiCalcAngleOfBezier({{0, 0}, {-1, 0}, {1, 0}}, before, after), pi);
    // The angle runs counter-clockwise from the incoming control point to the outgoing one: from
    // the direction pi to pi / 2 is three quarters of a turn.
    EXPECT_EQ(PqMiCalcAngleOfBezier({{0, 0}, {-1, 0}, {0, 1}}, before, after), 1.5 * pi);
    // Control points in the anchor's grid cell give way to the curves themselves.
    EXPECT_NEAR(PqMiCalcAngleOfBezier({{0, 0}, {0.004, 0}, {0, 0}}, before, after), 1.5 * pi, 0.01);
    // These two are just 0.002 apart, closer than the 0.004 above, but lie on either side of 0.01
    // and so in different cells. The control point counts here.
    EXPECT_EQ(PqMiCalcAngleOfBezier({{0.009, 0}, {0.011, 0}, {0.009, 1}}, before, after), pi / 2);

    EXPECT_EQ(PqMiIsBothSidesCutLine(0.5, 0.4, 1, 0), 1);
    EXPECT_EQ(PqMiIsBothSidesCutLine(0.5, 0.4, 1, 1), 0);
    EXPECT_EQ(PqMiIsBothSidesCutLine(0.5, 0.4, 1, 2), 1);
    EXPECT_EQ(PqMiIsBothSidesCutLine(-0.5, 0.4, 0, 0), 1);
}

TEST(Angles, AlongAnArc) {
    const std::tuple<std::int16_t, PQPOINT, int, double> cases[] = {
        {1, {5, 6}, 0, pi / 2}, {-1, {5, 6}, 0, 1.5 * pi}, {1, {5, 6}, 1, 1.5 * pi},
        {1, {4, 5}, 0, pi},     {1, {6, 5}, 0, 2 * pi},    {0, {5, 6}, 0, 0}};
    for (const auto& [direction, point, reverse, angle] : cases) {
        const PQARCPOINT arc{{6, 5}, {}, {5, 5}, 0, direction};
        EXPECT_NEAR(PqMiGetCenterAngle(&arc, &point, reverse), angle, 1e-12);
    }
}

TEST_F(Outlines, HaveAnOrientation) {
    PqHandle segment = SegmentOf(Square(5));
    // The segment has four points, so 99 is no valid start; the orientation has to come out
    // regardless.
    EXPECT_OK(PqGiSetPathStartSegment(segment, 99));
    EXPECT_EQ(PqMiJudgePathClockwise(segment), kPqClockwise);
    EXPECT_OK(PqGiReverseBezierPoint(segment));
    EXPECT_OK(PqGiSetPathStartSegment(segment, 3));
    EXPECT_EQ(PqMiJudgePathClockwise(segment), kPqCounterClockwise);
    // No points, the wrong kind of art and null share one answer, because the function returns an
    // orientation and has no error code to give.
    for (PqHandle bad : {SegmentOf(Polygon({})), layer, PqHandle{}}) {
        EXPECT_EQ(PqMiJudgePathClockwise(bad), kPqNoOrientation);
    }
}

TEST_F(Outlines, StartBeforeTheLongestStraightEdge) {
    const Points box{{0, 0}, {0, 10}, {40, 10}, {40, 0}, {0, 0}};
    PqHandle path = Polygon(box);
    // Set to something other than 0, so that the reset checked below is visible.
    EXPECT_OK(PqGiSetPathStartSegment(SegmentOf(path), 3));
    EXPECT_EQ(Restart(path, 0), 0);
    // The closing copy of the first point is not carried along as an extra point: (0, 0) now
    // occurs once, the new first point (0, 10) is repeated at the end, and the count stays 5.
    EXPECT_EQ(PointsOf(SegmentOf(path)), Corners({{0, 10}, {40, 10}, {40, 0}, {0, 0}, {0, 10}}));
    EXPECT_EQ(Read(PqGiGetPathStartSegment, SegmentOf(path)), 0);

    path = Polygon(box);
    EXPECT_EQ(Restart(path, kPqStartAtEdgeEnd), 2);
    EXPECT_EQ(PointsOf(SegmentOf(path))[0].anchor, (PQPOINT{40, 10}));
    // Edges are measured through the matrix. Scaling y by 9 makes the sides of 10 count as 90,
    // longer than the 40 of the others.
    EXPECT_EQ(Restart(Polygon({{0, 0}, {40, 0}, {40, 10}, {0, 10}}), 5, {1, 0, 0, 9, 0, 0}), 2);

    // The longest piece starts in the middle of an edge, which is no corner.
    path = Polygon({{0, 0}, {0, 10}, {5, 10}, {40, 10}, {40, 0}, {20, 0}, {0, 0}});
    EXPECT_EQ(Restart(path, 0), 0);
    // The 35 from (5, 10) is passed over. Next come two pieces of 20 along the bottom, and of
    // these the one from (40, 0) starts at a corner.
    EXPECT_EQ(PointsOf(SegmentOf(path))[0].anchor, (PQPOINT{40, 0}));

    // A short straight edge beats long curved ones.
    path = MakePath(layer, {{{0, 0}, {5, -30}, {5, 30}},
                            {{90, 2}, {60, 30}, {90, 2}},
                            {{90, -2}, {90, -2}, {60, -30}}});
    EXPECT_OK(PqGiSetPathClosed(path, 1));
    EXPECT_EQ(Restart(path, kPqStartAtEdgeEnd), 2);
}

TEST_F(Outlines, RestartingDestroysNone) {
    const Points unrepeated{{0, 0}, {0, 10}, {40, 10}, {40, 0}};
    PqHandle path = Polygon(unrepeated);
    EXPECT_EQ(Restart(path, 0), 0);
    // An outline without a closing copy is rotated as it is and gains none: four points before,
    // four after.
    EXPECT_EQ(PointsOf(SegmentOf(path)), Corners({{0, 10}, {40, 10}, {40, 0}, {0, 0}}));

    path = Polygon(unrepeated);
    // With a second segment in the path, the points of the first keep their order, as the
    // comparison below shows.
    MakeSegment(path, Corners({{40, 0}, {0, 0}}));
    EXPECT_EQ(Restart(path, kPqStartAtEdgeEnd), 0);
    EXPECT_OK(PqGiSetPathClosed(path, 0));
    // An open path is accepted and left alone, and the start keeps its initial value.
    EXPECT_EQ(Restart(path, 0), 99);
    EXPECT_EQ(PointsOf(SegmentOf(path)), Corners(unrepeated));

    std::uint16_t start = 0;
    path = Make(kPqPathArt, layer);
    EXPECT_OK(PqGiSetPathClosed(path, 1));
    EXPECT_EQ(PqMiOptimizeStartSegment(nullptr, &kPqIdentity, 0, &start), kPqErrPathArgument);
    EXPECT_EQ(PqMiOptimizeStartSegment(layer, &kPqIdentity, 0, &start), kPqErrPathType);
    EXPECT_EQ(PqMiOptimizeStartSegment(path, &kPqIdentity, 0, &start), kPqErrArtArgument);
    Make(kPqArcArt, path);
    // A path needs a Bezier segment to work on: with nothing but an arc it is refused, and with a
    // segment behind the arc it succeeds.
    EXPECT_EQ(PqMiOptimizeStartSegment(path, &kPqIdentity, 0, &start), kPqErrPathType);
    MakeSegment(path, Corners(unrepeated));
    EXPECT_EQ(Restart(path, 0), 0);
    EXPECT_EQ(PqMiOptimizeStartSegment(Polygon({{NAN, 0}}), &kPqIdentity, 0, &start),
              kPqErrPathArgument);
}

TEST_F(Outlines, MoveWholeWithTheirMatrix) {
    PqHandle path = Square(5);
    const PQVGFMATRIX moved{1, 0, 0, 1, 1000, 1000};
    EXPECT_OK(PqGiSetArtMatrix(path, &moved));
    for (const PQPOINT corner : {PQPOINT{1, 1}, {1, -1}, {-1, 1}, {-1, -1}}) {
        // The probes are moved by the same matrix. 4.9 lies just within the half side 5 in all
        // four corners, and 5.1 just beyond the left and right sides.
        EXPECT_EQ(Inside(path, moved * (4.9 * corner)), 1);
        EXPECT_EQ(Inside(path, moved * (PQPOINT{5.1, 1} * corner)), 0);
    }
}

TEST_F(Outlines, ContainOnlyWhatIsWhollyInside) {
    // The top edge dips to (0, 1). The square of half side 0.9 stays below the dip; for half side
    // 3 the corners at x = 3 are below the boundary height 3.4, but the top edge at y = 3 passes
    // through the dip.
    PqHandle outer = Polygon({{-5, -5}, {-5, 5}, {0, 1}, {5, 5}, {5, -5}});
    EXPECT_EQ(Within(Square(0.9), outer), 1);
    EXPECT_EQ(Within(Square(3), outer),
              0);  // its corners are inside, but an edge crosses the notch
    EXPECT_EQ(Within(outer, Square(0.9)), 0);
    EXPECT_EQ(Inside(Polygon({{0, 0}, {1, 1}, {2, 0.5}, {1, -1}}), {-INFINITY, 0}), 0);
    // Unusable paths, a NaN anchor and null are no errors here: the calls succeed and answer 0,
    // whichever side they are on.
    for (PqHandle bad :
         {Polygon({}), Make(kPqPathArt, layer), Polygon({{NAN, 0}}), layer, PqHandle{}}) {
        EXPECT_EQ(Inside(bad, {0, 0}), 0);
        EXPECT_EQ(Within(bad, outer), 0);
        EXPECT_EQ(Within(outer, bad), 0);
    }
}

TEST_F(Outlines, NestByParityLargestFirst) {
    PqHandle small = Square(5), large = Square(15), medium = Square(10), twin = Square(10, 100);
    using Entries = std::vector<PqInsideOutsideEntry>;
    // Takes the entries by value, since the call sorts them and overwrites their inside fields in
    // place.
    const auto nested = [](Entries entries, bool invert) {
        EXPECT_OK(PqMiJudgeInsideOutsidePath(&entries, invert));
        std::pair<Handles, std::string> result;
        for (const PqInsideOutsideEntry& entry : entries) {
            result.first.push_back(entry.path);
            result.second += std::to_string(entry.inside);
        }
        return result;
    };
    const Entries all{{small, 0}, {twin, 0}, {large, 0}, {medium, 0}};
    // The areas are 900, 400, 400 and 100. The two equal ones keep the order in which they were
    // given.
    EXPECT_EQ(nested(all, false).first, (Handles{large, twin, medium, small}));
    // Large and twin have nothing around them, medium lies in one path and small in two, which
    // gives 0, 0, 1, 0.
    EXPECT_EQ(nested(all, false).second, "0010");
    EXPECT_EQ(nested(all, true).second, "1101");
    // A nonzero inside value on entry shifts the parity: large, with nothing around it, comes out
    // as 1, and small, in one path, as 0.
    EXPECT_EQ(nested({{small, 7}, {large, -1}}, false).second, "10");
    // A lone entry has nothing to be compared with, so even a null path passes; among several it
    // is an error.
    EXPECT_EQ(nested({{nullptr, 7}}, false).second, "1");
    EXPECT_EQ(nested({}, true).second, "");

    // A counter-clockwise L, with a hole in its stem and a neighbour in its notch
    PqHandle ell = Polygon({{40, -30}, {90, -30}, {90, -10}, {60, -10}, {60, 30}, {40, 30}});
    // The hole spans x from 47 to 53 within the stem's 40 to 60. The neighbour lies within the L's
    // bounds but above its foot, so it is not inside. Size ignores direction: 1800, 100, 36.
    PqHandle hole = Square(3, 50), neighbour = Square(5, 75);
    EXPECT_EQ(nested({{hole, 0}, {ell, 0}, {neighbour, 0}}, false),
              std::pair(Handles{ell, neighbour, hole}, std::string("001")));

    for (const auto& [bad, code] : {std::pair{PqHandle{}, kPqErrPathArgument},
                                    {layer, kPqErrPathType},
                                    {Make(kPqPathArt, layer), kPqErrPathType}}) {
        Entries entries{{small, 0}, {large, 0}, {bad, 0}};
        EXPECT_EQ(PqMiJudgeInsideOutsidePath(&entries, 1), code);
        // The array is neither sorted nor marked after a failure; otherwise large would come
        // first.
        EXPECT_TRUE(entries[0].path == small && entries[0].inside == 0);
    }
}

}  // namespace
