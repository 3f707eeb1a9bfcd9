/*
 * Checks the signed area of a path and the point-in-outline decision directly on the C++ classes.
 * The second is compared with a separate calculation, the sum of the angles under which the probe
 * sees the flattened outline's edges.
 */
#include "geometry/outline.h"

#include <numbers>
#include <random>

#include "geometry/engine.h"
#include "tests/support/values.h"

namespace pq {
namespace {

TEST(Outline, AreaOfASquareHasASign) {
    auto owned = std::make_unique<CPqBezier>();
    CPqBezier& segment = *owned;
    for (const PQPOINT p : {PQPOINT{0, 0}, {10, 0}, {10, 10}, {0, 10}}) segment.AddPoint(Corner(p));
    CPqPath path;
    // The path takes ownership; the reference made earlier stays good because the object itself
    // does not move.
    path.InsertChild(ListEnd::Back, std::move(owned));
    EXPECT_EQ(path.GetSignedArea(), -100);
    segment.Reverse();
    path.SetMatrix({2, 0, 0, 3, 500, 500});
    // Reversing makes the area positive, the matrix scales it by 2 * 3, and the shift by 500 adds
    // nothing.
    EXPECT_NEAR(path.GetSignedArea(), 600, 1e-9);
}

// On a small grid, many points lie on an edge or a vertex, and many outlines cross themselves.
TEST(Outline, ContainsWhatTheAngleSumSays) {
    // The fixed seed makes a failing round repeatable.
    std::mt19937 random(1);
    const auto onGrid = [&] { return PQPOINT{double(random() % 9), double(random() % 9)}; };
    for (int round = 0; round < 300; ++round) {
        CPqBezier segment;
        for (int i = 0; i < 3 + round % 6; ++i) segment.AddPoint(Corner(onGrid()));
        const Outline outline(segment, kPqIdentity, 0);
        std::vector<PQPOINT> polyline;
        for (std::int32_t i = 0; i < segment.GetPointCount(); ++i) {
            const PQBEZIERPOINT& next = segment.GetPoint(segment.GetNextPointIndex(i));
            CPqConvertPt(2, 2).FlattenBezier(PieceOf(segment.GetPoint(i), next), polyline);
        }

        for (int probe = 0; probe < 60; ++probe) {
            const PQPOINT point = (onGrid() + onGrid()) / 2;
            double angle = 0;
            for (std::size_t i = 1; i < polyline.size(); ++i) {
                angle += CPqConvertPt::CalcAngleOfThreePoints(polyline[i - 1], point, polyline[i]);
            }
            // Around a simple outline the sum is about 2 pi inside and 0 outside. On an edge it is
            // pi, which counts as outside, since pi as a float is slightly above pi as a double.
            ASSERT_EQ(outline.Contains(point), std::abs(angle) > std::numbers::pi_v<float>)
                << "round " << round << " at " << point;
        }
    }
}

}  // namespace
}  // namespace pq
