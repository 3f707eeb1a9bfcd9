#include "model/bezier.h"
#include "model/path.h"
#include "tests/support/values.h"

namespace pq {
namespace {

TEST(Bounds, HoldEveryArcWhole) {
    const std::pair<PQARCPOINT, PQRECT> cases[] = {
        {{{10, 0}, {0, 10}, {}, 90, 1}, {10, 0, 10, 0}},
        {{{10, 0}, {0, 10}, {}, 270, -1}, {10, -10, 10, -10}},
        {{{8, 6}, {8, -6}, {}, -74, -1}, {6, 8, 10, -6}},
        // Past two extremes of the circle about (30, 20), each way round
        {{{36, 28}, {22, 14}, {30, 20}, 196.26, -1}, {28, 22, 40, 10}},
        {{{36, 28}, {22, 14}, {30, 20}, 163.74, 1}, {30, 20, 36, 14}},
        // Full turns, and more
        {{{6, 8}, {6, 8}, {}, 360, 1}, {10, -10, 10, -10}},
        {{{6, 8}, {6, 8}, {}, 360, -1}, {10, -10, 10, -10}},
        {{{10, 0}, {0, 10}, {}, 450, 1}, {10, -10, 10, -10}},
        // Small and large
        {{{0.25, 0}, {-0.25, 0}, {}, 180, -1}, {0, -0.25, 0.25, -0.25}},
        {{{20000, 0}, {-20000, 0}, {}, 180, 1}, {20000, -20000, 20000, 0}},
        {{{1e200, 0}, {1e200, 0}, {}, 360, 1}, {0, 1e200, 1e200, 0}},  // the radius overflows
        // Nearly closed, with a chord that rounding has turned upright
        {{{60, 80}, {60, 79}, {}, 359.5, 1}, {100, -100, 100, -100}},
        // Tiny, with a chord that closing the path has reversed
        {{{600, 800}, {601, 799}, {}, 0.01, 1}, {800, 600, 601, 799}},
        // Short and flat, with an extreme just behind its start
        {{{0, 0}, {0, 1.75}, {1000, -3.25}, 0.1, -1}, {1.75, 0, 0, 0}},
        // No way at all
        {{{10, 0}, {10, 0}, {}, 0, 0}, {0, 10, 10, 0}},
        {{{6, 8}, {6, 8}, {}, 0.01, 1}, {8, 6, 6, 8}},
    };
    for (const auto& [arc, bounds] : cases) EXPECT_EQ(PqArcBounds(arc), bounds) << arc.sweep;
}

TEST(Bounds, OfAPathTakeAnchorsAndArcsAlone) {
    CPqPath path;
    PQRECT bounds{};
    EXPECT_EQ(Attempt([&] { path.CalcBounds(bounds); }), kPqErrPathEmpty);
    EXPECT_EQ(bounds, (PQRECT{-32768, 32767, -32768, 32767}));

    auto bezier = std::make_unique<CPqBezier>();
    bezier->AddPoint({{-3, 1}, {-99, -99}, {99, 99}});
    auto arcs = std::make_unique<CPqArc>();
    arcs->AddPoint({{0, 0}, {10, 0}, {5, 0}, 180, -1});
    arcs->AddPoint({{10, 0}, {30, 0}, {20, 0}, 180, 1});
    path.InsertChild(ListEnd::Back, std::move(bezier));
    path.InsertChild(ListEnd::Back, std::make_unique<CPqSpline>());
    path.InsertChild(ListEnd::Back, std::move(arcs));
    path.SetMatrix({2, 0, 0, 2, 0, 0});
    path.CalcBounds(bounds);
    EXPECT_EQ(bounds, (PQRECT{5, -3, 30, -10}));
}

}  // namespace
}  // namespace pq
