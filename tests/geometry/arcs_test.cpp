/*
 * Tests the conversion between circular arcs and Bezier curves in both directions. Curves and
 * Fitted call the library, and return its records as plain values to compare; Converted holds the
 * records and their count. From arc to curves the results are checked against the true circle, and
 * from curves to arcs against known circles or, for a free curve, by following the pieces from end
 * to end.
 */
#include <numbers>

#include "tests/support/drawing.h"
#include "tests/support/records.h"

namespace {

// The handle for a quarter circle of radius 10: 10 * 4/3 * (sqrt(2) - 1).
constexpr double kHandle = 5.5228475;
// Each point is anchor, incoming and outgoing handle. The outer handles of the two ends belong to
// no piece and stay zero.
const BezierPoints kHalfCircle{{{10, 0}, {}, {10, kHandle}},
                               {{0, 10}, {kHandle, 10}, {-kHandle, 10}},
                               {{-10, 0}, {-10, kHandle}, {}}};

BezierPoints Curves(const PQARCPOINT& arc) {
    Converted out;
    EXPECT_OK(PqMiArcToCurves(&arc, &out.records, &out.count));
    BezierPoints points;
    for (const PqPointRecord& record : out.All()) {
        EXPECT_EQ(record.kind, PqRecordKind::BezierPoint);
        points.push_back({record.points[0], record.points[1], record.points[2]});
    }
    return points;
}

std::vector<PqPointRecord> Fitted(const BezierPoints& chain, double divisor = 1) {
    Converted out;
    EXPECT_OK(
        PqMiCurvesToArc(chain.data(), chain.size(), 31000, 0.1, &out.records, &out.count, divisor));
    return out.All();
}

TEST(ArcToCurves, QuarterCircleBothWays) {
    // 90 degrees become two pieces of 45, with handles of 10 * 4/3 * tan(11.25 degrees) = 2.652.
    // At the two ends the unused handle lies on the anchor.
    BezierPoints expected{{{10, 0}, {10, 0}, {10, 2.652}},
                          {{7.071, 7.071}, {8.946, 5.196}, {5.196, 8.946}},
                          {{0, 10}, {2.652, 10}, {0, 10}}};
    EXPECT_EQ(Curves({{10, 0}, {0, 10}, {}, 90, 1}), expected);
    const PQPOINT mirror{1, -1};
    for (PQBEZIERPOINT& p : expected) p = {p.anchor * mirror, p.in * mirror, p.out * mirror};
    EXPECT_EQ(Curves({{10, 0}, {0, -10}, {}, -90, -1}), expected);
}

TEST(ArcToCurves, AnySweepStaysOnTheCircle) {
    struct Arc {
        PQPOINT centre;
        double start, sweep;
        std::size_t pieces;
    };
    // The circles lie wholly above or below the x axis, and some anchors straight over a centre.
    const Arc arcs[] = {{{30, 200}, 270, 60, 1},
                        {{30, -200}, 90, -61, 2},
                        {{-70, 200}, 150, -360, 6},
                        {{30, -200}, 210, 720, 12},
                        {{3, -4}, 270, 32767, 547}};
    for (const Arc& arc : arcs) {
        const auto after = [&](double share) {
            const double angle = (arc.start + share * arc.sweep) * std::numbers::pi / 180;
            return arc.centre + 50 * PQPOINT{std::cos(angle), std::sin(angle)};
        };
        const std::int16_t direction = arc.sweep > 0 ? 1 : -1;
        const BezierPoints points = Curves({after(0), after(1), arc.centre, arc.sweep, direction});
        // ASSERT, because the loop below reads the point after each piece.
        ASSERT_EQ(points.size(), arc.pieces + 1);
        for (std::size_t i = 0; i < arc.pieces; ++i) {
            // Halfway along a piece the angle is known by symmetry; at 0.3 only the distance from
            // the centre is checked.
            EXPECT_NEAR(Length(OnCurve(points[i], points[i + 1], 0.3) - arc.centre), 50, 0.003);
            EXPECT_THAT(OnCurve(points[i], points[i + 1], 0.5),
                        Near(after((i + 0.5) / arc.pieces), 0.003));
        }
    }
}

TEST(ArcToCurves, DegenerateArcsGiveCorners) {
    // Without a sweep the two ends remain as corners, rounded to thousandths: 2.0004 becomes 2.
    EXPECT_EQ(Curves({{2.0005, 1.0005}, {-0.0005, 2.0004}, {}, 0, 0}),
              Corners({{2.001, 1}, {-0.001, 2}}));
    EXPECT_EQ(Curves({{5, 5}, {5, 5}, {5, 5}, 360, 1}), Corners({{5, 5}, {5, 5}}));
    // The last anchor is the end that the arc names, (0, 0), and not the point 30 degrees on from
    // the start, (0.866, 0.5).
    EXPECT_EQ(Curves({{1, 0}, {0, 0}, {}, 30, 1}).back(), Corner({0, 0}));

    // 32767 passes in the test above, and half a degree more is refused. The last arc shows that a
    // bad centre counts even if there is no sweep.
    const PQARCPOINT refused[] = {{{1, 0}, {1, 0}, {}, 32767.5, 1},
                                  {{1, 0}, {1, 0}, {}, NAN, 1},
                                  {{1, 0}, {INFINITY, 0}, {}, 90, 1},
                                  {{1, 0}, {1, 0}, {NAN, 0}, 0, 1}};
    for (const PQARCPOINT& arc : refused) {
        Converted out;
        EXPECT_EQ(PqMiArcToCurves(&arc, &out.records, &out.count), kPqErrPathArgument);
        EXPECT_EQ(out.records, nullptr);
    }
}

TEST(CurvesToArc, FindsTheCircleOfEveryPiece) {
    // The divisor 2 halves the results, so the radius 10 comes out as 5. An arc's points are
    // start, end, middle and centre.
    const auto arcs = Fitted(kHalfCircle, 2);
    ASSERT_EQ(arcs.size(), 2U);
    EXPECT_THAT(arcs[0].points,
                testing::ElementsAre(Near({5, 0}), Near({0, 5}), Near({3.5355625, 3.5355625}, 1e-6),
                                     Near({0, 0}, 0.001)));
    EXPECT_EQ(arcs[1].points[1].x, -9.999F / 2);  // negative thousandths round upwards
    for (const PqPointRecord& arc : arcs) {
        EXPECT_EQ(arc.kind, PqRecordKind::ArcPiece);
        // Counter-clockwise is -1 here, while an arc given to PqMiArcToCurves has 1 for a positive
        // sweep.
        EXPECT_EQ(arc.direction, -1);
    }

    // Clockwise about (30, 20)
    const auto clockwise =
        Fitted({{{40, 20}, {}, {40, 20 - kHandle}}, {{30, 10}, {30 + kHandle, 10}, {}}}, 2);
    ASSERT_EQ(clockwise.size(), 1U);
    EXPECT_EQ(clockwise[0].direction, 1);
    EXPECT_THAT(clockwise[0].points,
                testing::ElementsAre(Near({20, 10}), Near({15, 5}), Near({18.5355, 6.4645}, 0.001),
                                     Near({15, 10}, 0.001)));
}

TEST(CurvesToArc, StraightAndTinyPiecesBecomeUndividedPoints) {
    // The divisor 2 has no effect on points, and the last one comes twice.
    EXPECT_EQ(FirstPoints(Fitted(Corners({{0, 0}, {8, 6}}), 2)), (Points{{0, 0}, {8, 6}, {8, 6}}));
    // A quarter circle of radius 0.5 is too small to become an arc.
    EXPECT_EQ(Fitted({{{0, 0}, {}, {0, 0.5}}, {{0.5, 0}, {0.5, 0.5}, {}}})[0].kind,
              PqRecordKind::Point);
    EXPECT_TRUE(Fitted(Corners({{1, 1}})).empty());
}

TEST(CurvesToArc, CoversAnSCurveWithoutAGap) {
    PQPOINT pen{0, 0};
    int left = 0;
    int right = 0;
    for (const auto& record : Fitted({{{0, 0}, {}, {100, 150}}, {{300, 0}, {200, -150}, {}}})) {
        if (record.kind == PqRecordKind::Point) {
            // A point moves the pen, and the next arc has to start where it stands.
            pen = record.points[0];
            continue;
        }
        const auto& [start, end, middle, centre] = record.points;
        const double radius = Length(start - centre);
        EXPECT_THAT(start, Near(pen, 0.001));
        EXPECT_NEAR(Length(end - centre), radius, radius * 0.002);
        // On a counter-clockwise arc the middle lies to the right of the chord from start to end,
        // which makes this product positive.
        EXPECT_EQ(Cross(middle - start, end - start) > 0, record.direction == -1);
        ++(record.direction == -1 ? left : right);
        pen = end;
    }
    EXPECT_THAT(pen, Near({300, 0}, 0.001));
    // The curve bends both ways, so arcs of both directions must occur.
    EXPECT_TRUE(left > 0 && right > 0);
}

TEST(CurvesToArc, RefusesWhatSinglePrecisionCannotHold) {
    // In thousandths the first value is 2147484000, just above the largest signed 32-bit number,
    // 2147483647.
    for (const auto& [x, divisor] : {std::pair{2147484.0, 1.0}, {NAN, 1}, {10, 0}}) {
        const BezierPoints line = Corners({{0, 0}, {x, 0}});
        Converted out;
        EXPECT_EQ(PqMiCurvesToArc(line.data(), 2, 100, 1, &out.records, &out.count, divisor),
                  kPqErrPathArgument);
    }
}

}  // namespace
