/*
 * Exercises flattening, splitting, length measuring and joint insertion for cubic pieces through
 * the C interface, against points and lengths worked out by hand. One helper flattens a chain and
 * reduces the records to their points; another measures the piece between two neighbouring points.
 * The division cases work on copies, because a split rewrites the control points on both sides of
 * the new point. The last cases use a Drawing, whose layer holds the segments they alter.
 */
#include <cstring>
#include <functional>
#include <numbers>

#include "tests/support/drawing.h"
#include "tests/support/records.h"

namespace {

// A point lists its anchor, then the incoming and the outgoing control point. The curve therefore
// runs through (5, 3.75) at its middle, since 3/4 of the control height 5 is 3.75.
const BezierPoints kArch{{{0, 0}, {0, 0}, {0, 5}}, {{10, 0}, {10, 5}, {10, 0}}};

Points Flattened(const BezierPoints& chain, double limit, double tolerance, bool useLimit = true) {
    Converted out;
    EXPECT_OK(PqMiCurvesToPoints(chain.data(), chain.size(), limit, tolerance, &out.records,
                                 &out.count, useLimit));
    // Holds for an empty chain too: success yields a non-null array even when the count is 0.
    EXPECT_NE(out.records, nullptr);
    for (const PqPointRecord& record : out.All()) {
        // memcmp looks at the whole record, so the three unused points have to be zero bytes, not
        // merely ignored.
        const PqPointRecord bare{PqRecordKind::Point, {}, {record.points[0], {}, {}, {}}, 0, {}};
        EXPECT_EQ(std::memcmp(&record, &bare, sizeof bare), 0);
    }
    return FirstPoints(out.All());
}

double LengthOf(const PQBEZIERPOINT& first, const PQBEZIERPOINT& second) {
    // Starts at -1, which no length can be, so a call that reports success without writing shows
    // up.
    double length = -1;
    EXPECT_OK(PqMiGetBezierLength(&first, &second, &length));
    return length;
}

TEST(Flattening, HalvesUntilFlat) {
    // The limit is far too large to matter, so flatness decides. The halves' control points lie 2
    // and 1.5 from their chords, above 0.81, while those of the quarters lie at most about 0.61
    // away, so halving ends at four pieces.
    EXPECT_EQ(Flattened(kArch, 31000, 0.81),
              (Points{{0, 0}, {1.5625, 2.8125}, {5, 3.75}, {8.4375, 2.8125}, {10, 0}}));
    // Here length decides: 5 and then 2.5 exceed the limit 2, the quarters do not. Halving is by
    // parameter, and with control points on the anchors t = 1/4 falls at 5 * 10/64 = 0.78125, not
    // at 1.25.
    EXPECT_EQ(Flattened(Corners({{0, 0}, {5, 0}}), 2, 2),
              (Points{{0, 0}, {0.78125, 0}, {2.5, 0}, {4.21875, 0}, {5, 0}}));
    // With the limit switched off its value 0 is accepted. Both ends of a piece are written, so
    // the shared anchor (5, 0) appears twice.
    EXPECT_EQ(Flattened(Corners({{0, 0}, {5, 0}, {5, 9}}), 0, 2, false),
              (Points{{0, 0}, {5, 0}, {5, 0}, {5, 9}}));
    EXPECT_EQ(Flattened(Corners({{1, 1}}), 2, 2), Points{});
    EXPECT_EQ(Flattened({}, 2, 2), Points{});
}

TEST(Flattening, LooksAtEachControlPoint) {
    // The chord slants, and only one of the two leaves it.
    const BezierPoints pieces[] = {{{{20, 30}, {}, {22, 39}}, {{32, 36}, {28, 34}, {}}},
                                   {{{20, 30}, {}, {24, 32}}, {{32, 36}, {30, 27}, {}}}};
    for (const BezierPoints& piece : pieces) {
        // One control point lies on the chord and the other about 7.155 from it, on opposite sides
        // in the two pieces. Tolerance 7 forces a halving, which adds the curve's midpoint; 7.2
        // leaves the two ends.
        EXPECT_THAT(Flattened(piece, 100, 7), testing::Contains(OnCurve(piece[0], piece[1], 0.5)));
        EXPECT_EQ(Flattened(piece, 100, 7.2).size(), 2U);  // it lies 16 / sqrt(5) away
    }
}

TEST(Flattening, KeepsItsTwoQuirks) {
    const BezierPoints loop{{{0, 0}, {}, {50, 50}}, {{0.009, 0}, {-50, 50}, {}}};
    // The ends are 0.009 apart while the control points reach about 70 away, and the piece still
    // comes out as its two ends.
    EXPECT_EQ(Flattened(loop, 2, 0.01).size(), 2U);
    // Against the horizontal through its end, this upright piece's control points do not stray.
    const BezierPoints upright{{{0, 0}, {}, {40, 10}}, {{0, 10}, {40, 10}, {}}};
    // Both control points share the end's height 10, so their distance to that horizontal is 0
    // although they lie 40 from the chord.
    EXPECT_EQ(Flattened(upright, 100, 0.5).size(), 2U);
}

TEST(Flattening, RefusesWhatWouldNeverEnd) {
    const std::tuple<double, double, double> cases[] = {
        {10, 0, 1},  {10, 1, 0},       {10, NAN, 1},  {10, 1, NAN},
        {NAN, 1, 1}, {INFINITY, 1, 1}, {1e300, 1, 1},  // too deep
        {1e8, 1, 1},                                   // too many
    };
    for (const auto& [x, limit, tolerance] : cases) {
        const BezierPoints line = Corners({{0, 0}, {x, 0}});
        Converted out;
        // The final 1 puts the limit in force, which is why a limit of 0 is refused here but
        // passes when the limit is off.
        EXPECT_EQ(PqMiCurvesToPoints(line.data(), 2, limit, tolerance, &out.records, &out.count, 1),
                  kPqErrPathArgument);
        EXPECT_EQ(out.records, nullptr);
    }
}

TEST(Division, KeepsTheCurve) {
    // 1.5 lies past the end, so the split also has to work on the curve's continuation.
    for (const double t : {0.3, 1.5}) {
        PQBEZIERPOINT first = kArch[0], second = kArch[1], middle{{}, {}, {}, 7};
        EXPECT_OK(PqMiDivideBezier(&first, &second, t, &middle));
        // Parameter 0.4 of the first part is 0.4 * t of the whole. The middle of the second part
        // is t + (1 - t) / 2 = (t + 1) / 2, which is 1.25 for t = 1.5.
        EXPECT_THAT(OnCurve(first, middle, 0.4), Near(OnCurve(kArch[0], kArch[1], 0.4 * t)));
        EXPECT_THAT(OnCurve(middle, second, 0.5), Near(OnCurve(kArch[0], kArch[1], (t + 1) / 2)));
        // Splitting by parameter leaves the caller's user value in place; splitting by length sets
        // it to 0.
        EXPECT_EQ(middle.user, 7U);
        EXPECT_EQ(PqMiDivideBezier(&first, &second, NAN, &middle), kPqErrPathArgument);
    }
}

TEST(Division, MeasuresLinesAndCircles) {
    EXPECT_EQ(LengthOf(Corner({1, 1}), Corner({4, 5})), 5);
    // A quarter circle of radius 100 in its usual cubic approximation, with handles of 0.55228
    // times the radius; its arc is 50 * pi, about 157.08.
    EXPECT_NEAR(LengthOf({{100, 0}, {}, {100, 55.228}}, {{0, 100}, {55.228, 100}, {}}),
                50 * std::numbers::pi, 0.03);
}

TEST(Division, ByLengthLandsOnThePiece) {
    const BezierPoints pieces[] = {Corners({{0, 0}, {3000, 0}}),
                                   {{{0, 0}, {}, {3000, 4000}}, {{10000, 0}, {7000, -3000}, {}}}};
    for (const BezierPoints& piece : pieces) {
        const double whole = LengthOf(piece[0], piece[1]);
        // Step -1 asks for a negative length, which is treated as 0 and puts the new point at the
        // start.
        for (int step = -1; step <= 25; ++step) {
            const double target = whole * step / 25;
            PQBEZIERPOINT first = piece[0], second = piece[1], middle{{}, {}, {}, 7};
            EXPECT_OK(PqMiDivideBezierByLength(&first, &second, target, &middle));
            EXPECT_NEAR(LengthOf(first, middle), std::max(target, 0.0), 1);
            // The landing may miss the target by up to 1, but the two parts together must still
            // make up the whole.
            EXPECT_NEAR(LengthOf(first, middle) + LengthOf(middle, second), whole, 0.1) << target;
            EXPECT_EQ(middle.user, 0U);
        }
    }
}

TEST(Division, ByLengthSearchesByFactorsFirst) {
    const auto landing = [](double target) {
        // Evenly spaced control points make x = 48 * t, so the landing place reveals the parameter
        // that was tried last.
        PQBEZIERPOINT first{{0, 0}, {}, {16, 0}}, second{{48, 0}, {32, 0}, {}}, middle{};
        EXPECT_OK(PqMiDivideBezierByLength(&first, &second, target, &middle));
        return middle.anchor.x;
    };
    EXPECT_EQ(landing(24.9), 24);  // t = 1/2
    // The steps multiply t by 1/2 when too long and by 3/2 when too short, and stop within 1 of
    // the target: 24 is too long, 12 too short, 18 is 0.5 off.
    EXPECT_EQ(landing(17.5), 18);  // 1/2, 1/4, 3/8
    EXPECT_EQ(landing(54.5), 54);  // 1/2, 3/4, 9/8: on the continuation
}

TEST(Division, ByLengthNeverLeavesAPieceOfLengthZero) {
    for (const PQPOINT at : {PQPOINT{0, 0}, {5, 5}, {-123.4, 56.7}}) {
        PQBEZIERPOINT first = Corner(at), second = Corner(at), middle{};
        // Every parameter gives length 0, so 5 cannot be reached and the search has to give up
        // with an error. A target of 1 is within the accepted distance of 0 and succeeds.
        EXPECT_EQ(PqMiDivideBezierByLength(&first, &second, 5, &middle), kPqErrPathArgument) << at;
        EXPECT_OK(PqMiDivideBezierByLength(&first, &second, 1, &middle));
        EXPECT_THAT(middle.anchor, Near(at));
    }
    // A loop ends where it starts, and has a length all the same.
    PQBEZIERPOINT first{{5, 5}, {}, {45, 25}}, second{{5, 5}, {-15, 45}, {}}, middle{};
    EXPECT_OK(PqMiDivideBezierByLength(&first, &second, 20, &middle));
    EXPECT_NEAR(LengthOf(first, middle), 20, 1);
}

using Joints = Drawing;

TEST_F(Joints, AreMeasuredThroughTheMatrix) {
    PqHandle segment = MakeSegment(layer, Corners({{-5, 0}, {0, 0}, {10, 0}}));
    // Maps (x, y) to (10x, 10y + 7). The two points and the length 30 are given in mapped
    // coordinates, so the joint belongs 3 units along the segment's own piece.
    const PQVGFMATRIX matrix{10, 0, 0, 10, 0, 7};
    PQBEZIERPOINT first = Corner({0, 7}), second = Corner({100, 7});
    EXPECT_OK(PqMiCreateJointSegment(segment, 1, &first, &second, &matrix, 30));
    const BezierPoints points = PointsOf(segment);
    ASSERT_EQ(points.size(), 4U);
    // The length is met to within 1 in mapped units, which is 0.1 in the segment's.
    EXPECT_THAT(points[2].anchor, Near({3, 0}, 0.1));
    EXPECT_THAT(second.anchor, Near({10, 0}));
    // The caller's two points come back in the segment's coordinates and equal to the stored
    // neighbours of the joint.
    EXPECT_EQ(points[1], first);
    EXPECT_EQ(points[3], second);
}

TEST_F(Joints, FailuresAreRaisedOrElseReturnedAndChangeNothing) {
    PqHandle segment = MakeSegment(layer, kArch);
    const PQVGFMATRIX singular{};
    PQBEZIERPOINT first = kArch[0], second = kArch[1], lost = Corner({NAN, 0});
    double length = 9;
    // Captures by reference, so a write to either point during a failing call is caught by the
    // comparisons at the end.
    const auto joint = [&](PqHandle art, int index, const PQVGFMATRIX& matrix = kPqIdentity) {
        return PqMiCreateJointSegment(art, index, &first, &second, &matrix, 3);
    };
    const std::pair<std::function<PqResult()>, PqResult> cases[] = {
        {[&] { return joint(segment, 0, singular); }, kPqErrSingularMatrix},
        {[&] { return joint(segment, 1); }, kPqErrPathIndex},
        {[&] { return joint(segment, -1); }, kPqErrPathIndex},
        {[&] { return joint(layer, 0); }, kPqErrPathType},
        {[&] { return joint(nullptr, 0); }, kPqErrPathArgument},
        {[&] { return PqMiGetBezierLength(&first, &lost, &length); }, kPqErrPathArgument},
        {[&] { return PqMiDivideBezierByLength(&first, &second, NAN, &lost); }, kPqErrPathArgument},
    };
    // Each call is made twice, once inside RaisedBy and once plainly, and must give the same code
    // both ways.
    for (const auto& [call, code] : cases) {
        EXPECT_EQ(RaisedBy(call), code);
        EXPECT_EQ(call(), code);
    }
    EXPECT_EQ(PointsOf(segment), kArch);
    EXPECT_EQ((BezierPoints{first, second}), kArch);
    EXPECT_EQ(length, 9);
}

}  // namespace
