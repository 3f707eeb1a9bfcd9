/*
 * Exercises two conversions: a Bezier chain into spline records, and a list of points into samples
 * of a spline through them. The first builds on flattening, with the results grouped into records
 * and divided by a scale. The second is checked for its sample counts and for its shape, against a
 * known formula and a circle.
 */
#include "tests/support/drawing.h"
#include "tests/support/records.h"

namespace {

using testing::ElementsAre;

Points Sampled(Points points) {
    const auto count = static_cast<std::int32_t>(points.size());
    // The function counts its points from index 1, so slot 0 is filled with NaN, which would spoil
    // the samples if it were read.
    points.insert(points.begin(), {NAN, NAN});
    Points samples(21 * points.size());
    std::int32_t written = -1;
    EXPECT_OK(PqMiSplineToPoints(points.data(), count, samples.data(), &written));
    samples.resize(written);
    return samples;
}

TEST(CurvesToSpline, GroupsTheFlattenedPoints) {
    BezierPoints arch{{{0, 0}, {}, {0, 5}}, {{10, 0}, {10, 5}, {}}};
    Converted out;
    // Dividing by the scale 0.5 doubles the coordinates: the flattened (1.5625, 2.8125) is written
    // as (3.125, 5.625).
    EXPECT_OK(PqMiCurvesToSpline(arch.data(), 2, 31000, 0.81, &out.records, &out.count, 0.5));
    ASSERT_EQ(out.count, 2);
    EXPECT_EQ(out.records[0].kind, PqRecordKind::SplinePiece);
    EXPECT_THAT(out.records[0].points,
                ElementsAre(Near({0, 0}), Near({3.125, 5.625}), Near({10, 7.5}), Near({})));
    // The second record opens with the middle point of the first and goes on with the next two
    // flattened points, so five points fill two records.
    EXPECT_THAT(out.records[1].points,
                ElementsAre(Near({3.125, 5.625}), Near({16.875, 5.625}), Near({20, 0}), Near({})));

    // Only the second half is too long, which leaves a fourth point over.
    BezierPoints uneven{{{0, 0}, {}, {0, 1}}, {{16, 0}, {0, 1}, {}}};
    Converted odd;
    EXPECT_OK(PqMiCurvesToSpline(uneven.data(), 2, 10, 2, &odd.records, &odd.count, 2));
    ASSERT_EQ(odd.count, 2);
    EXPECT_EQ(odd.records[1].kind, PqRecordKind::Point);
    // The point left over keeps its own coordinates; the scale 2 is not applied to it.
    EXPECT_EQ(odd.records[1].points[0], (PQPOINT{16, 0}));
}

TEST(CurvesToSpline, StraightensAPieceButNotItsNeighbour) {
    // Straight, bent at its end, straight, bent at its start, straight
    const BezierPoints given{{{0, 0}, {-1, -1}, {3, 0.001}}, {{9, 0}, {6, 0}, {12, 0}},
                             {{20, 0}, {17, 5}, {22, 1}},    {{30, 5}, {28, 4}, {33, 9}},
                             {{40, 5}, {37, 5}, {40, 7}},    {{40, 15}, {40, 12}, {41, 16}}};
    BezierPoints chain = given;
    Converted out;
    EXPECT_EQ(PqMiCurvesToSpline(chain.data(), 6, 100, 1, &out.records, &out.count, 0),
              kPqErrPathArgument);
    // The chain is rewritten in place on success, so the refusal of scale 0 has to come before any
    // change.
    EXPECT_EQ(chain, given);

    EXPECT_OK(PqMiCurvesToSpline(chain.data(), 6, 100, 1, &out.records, &out.count, 1));
    // A straight piece has its two control points moved onto its anchors, while those of the bent
    // neighbours stay. At the chain's two ends the outward control points collapse as well.
    EXPECT_EQ(chain, (BezierPoints{Corner({0, 0}),
                                   {{9, 0}, {9, 0}, {12, 0}},
                                   {{20, 0}, {17, 5}, {20, 0}},
                                   {{30, 5}, {30, 5}, {33, 9}},
                                   {{40, 5}, {37, 5}, {40, 5}},
                                   Corner({40, 15})}));
    ASSERT_GT(out.count, 2);
    // The straight piece contributes its two ends, and the bent one after it starts at (9, 0)
    // again.
    EXPECT_THAT(FirstPoints({out.records, out.records + 3}),
                ElementsAre(PQPOINT{0, 0}, PQPOINT{9, 0}, PQPOINT{9, 0}));
}

TEST(SplineToPoints, SamplesByChordLength) {
    PqGiDeleteLayer(nullptr);  // an earlier failure is none of its business
    const std::pair<Points, std::size_t> cases[] = {
        {{}, 0},
        {{{1, 1}}, 0},
        {{{0, 0}, {7.9, 0}}, 21},
        {{{0, 0}, {0.2, 0}}, 1},
        {{{0, 0}, {1, 0}, {3, 0}}, 4 + 9},
        {{{0, 0}, {1, 0}, {2, 0}, {3, 0}}, 9},
    };
    for (const auto& [points, count] : cases) {
        const Points samples = Sampled(points);
        ASSERT_EQ(samples.size(), count);
        if (count > 0) {
            EXPECT_THAT(samples.back(), Near(points.back()));
        }
    }
    const Points repeating{{0, 0}, {5, 5}, {5, 5}, {9, 0}};
    // Two equal neighbours make a chord of length 0; the given points then come back as they are.
    EXPECT_EQ(Sampled(repeating), repeating);
}

TEST(SplineToPoints, IsTheNaturalSpline) {
    // Over a symmetric peak of height h, that spline is h (3s - s^3) / 2 on the way up.
    EXPECT_THAT(Sampled({{0, 0}, {2, 1.5}, {4, 0}})[2], Near({2.0 / 3, 1.5 * (1 - 1.0 / 27) / 2}));

    Points circle;
    for (int i = 0; i < 500; ++i) {
        // The angles advance by 0.06, 0.06 and 0.03 in turn, so chords of unequal length are
        // covered.
        const double angle = 0.05 * i + 0.01 * (i % 3);
        circle.push_back(100 * PQPOINT{std::cos(angle), std::sin(angle)});
    }
    const Points samples = Sampled(circle);
    // A natural spline has no curvature at its ends and so leaves the circle there; the first and
    // last 100 samples are skipped.
    for (std::size_t i = 100; i < samples.size() - 100; ++i) {
        ASSERT_NEAR(Length(samples[i]), 100, 1e-4);
    }
}

}  // namespace
