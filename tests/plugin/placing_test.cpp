#include <cmath>

#include "tests/support/hosted.h"

namespace {

using namespace platform;
using testing::FieldsAre;
using testing::StartsWith;

using Placing = Started;

TEST_F(Placing, StacksPathsInAGroupBehindExistingArt) {
    ImportSilently("PD9,9;");
    ImportSilently("PD10,0,10,10,0,0;PU20,0;PD30,0;AA30,10,90;");
    const auto paths = Paths();
    ASSERT_EQ(paths.size(), 3U);
    EXPECT_TRUE(paths[0]->closed);
    EXPECT_FALSE(paths[1]->closed);
    EXPECT_EQ(paths[1]->segments.size(), 2U + 3);  // the joint stands twice
    EXPECT_EQ(paths[2]->segments.back().anchor, (RealPoint{9, 9}));
    // The top group holds one path, that of the first import, so the second import's two went
    // behind it.
    EXPECT_EQ(host.document->Paths(TopArt()).size(), 1U);

    // Halfway along the quarter circle about 30,10: h is 30 + 10 * sin 45° = 37.071. The handles
    // are 10 * 4/3 * tan 11.25° = 2.652 long, which moves h by 1.875 either way.
    const PathSegment& middle = paths[1]->segments[3];
    EXPECT_NEAR(middle.anchor.h, 37.071, 0.002);
    EXPECT_NEAR(middle.in.h, 35.196, 0.003);
    EXPECT_NEAR(middle.out.h, 38.946, 0.003);
    EXPECT_THAT(paths[1]->style, FieldsAre(0, 1, 0, 1.0, 0, 0.25, 0, 0, 0, 1.0, 0, 0, 0, 800.0));
}

TEST_F(Placing, ConsecutiveArcsKeepTheirOwnCentresAndDirections) {
    // An S: over the top of one circle, then under a smaller one.
    ImportSilently("PU100,50;PD;AA140,50,-180;AA200,50,180;");
    const double sin60 = std::sqrt(3) / 2;
    // Each half circle becomes three pieces of 60 degrees, so four anchors; 180,50 ends one arc
    // and starts the next.
    const RealPoint anchors[] = {
        {100, 50}, {120, 50 + 40 * sin60}, {160, 50 + 40 * sin60}, {180, 50},
        {180, 50}, {190, 50 - 20 * sin60}, {210, 50 - 20 * sin60}, {220, 50}};
    const std::vector<PathSegment>& placed = Paths().at(0)->segments;
    ASSERT_EQ(placed.size(), std::size(anchors));
    for (std::size_t i = 0; i < placed.size(); ++i) {
        EXPECT_NEAR(placed[i].anchor.h, anchors[i].h, 0.003) << i;
        EXPECT_NEAR(placed[i].anchor.v, anchors[i].v, 0.003) << i;
    }
}

TEST_F(Placing, RoundsEveryCoordinateToSinglePrecision) {
    ImportSilently("PD1,1;", 25.4);
    // 25.4 / kOnePoint is about 71.9998955; the nearest single-precision value is 72 - 14 / 2^17.
    // The match is exact, so an unrounded double would fail.
    const RealPoint inch{71.99989318847656, 71.99989318847656};
    EXPECT_THAT(Paths().at(0)->segments.at(1), FieldsAre(inch, inch, inch, 1));
}

TEST_F(Placing, AnchorsMustLieStrictlyInsideTheArea) {
    // In half points. The arc's control points reach beyond the edge, and its anchors do not.
    ImportSilently("PU16382,-900;PD;AA14823,0,60;", kOnePoint / 2);
    // The arc runs from about 30 degrees below its centre's height to 30 above, so both anchors
    // lie near h 16382 while the curve bulges to about 16623.
    EXPECT_EQ(host.alerts, Texts{});
    const ArtHandle before = TopArt();
    for (const std::string edge : {"16383,0", "-16383,0", "0,16383", "0,-16383"}) {
        host.alerts.clear();
        ImportSilently("PD1,1;PU0,0;PD" + edge + ';', kOnePoint / 2);
        EXPECT_THAT(host.alerts, testing::ElementsAre(StartsWith("Unable to read data, because")));
        // A new group would be the sibling behind this one; none remains, so the good line to 1,1
        // was undone too.
        EXPECT_EQ(host.document->Get(before).sibling, ArtHandle{});
        EXPECT_EQ(Paths().size(), 1U);
    }
}

TEST_F(Placing, UnconvertibleArcIsUndoneButAnUnreadableFileIsNot) {
    ImportSilently("PD9,0;AA0,0,40000;");
    EXPECT_EQ(TopArt(), ArtHandle{});
    ImportSilently("PU9,0;");
    EXPECT_NE(TopArt(), ArtHandle{});
    EXPECT_EQ(host.alerts, (Texts{kGeneralError, kUnreadable}));
}

TEST_F(Placing, LongPathGoesOnInFurtherOpenPaths) {
    // Counts the origin as the first point: 4 gives "PD1,1,2,1,0,0;". The second coordinate is at
    // least 1 until the end, so the path closes only there.
    const auto closedPathOf = [](int points) {
        std::string stream = "PD";
        for (int i = 1; i < points - 1; ++i) {
            stream += std::to_string(i % 1000) + ',' + std::to_string(i / 1000 + 1) + ',';
        }
        return stream + "0,0;";
    };
    ImportSilently(closedPathOf(32768));
    ASSERT_EQ(Paths().size(), 1U);
    EXPECT_TRUE(Paths()[0]->closed);

    host.document.emplace();
    ImportSilently(closedPathOf(70000));
    const auto pieces = Paths();
    ASSERT_EQ(pieces.size(), 3U);
    RealPoint pen{0, 0};
    // Starts at 1 for the origin; each piece repeats its predecessor's last anchor, so it adds one
    // less than its size.
    std::size_t points = 1;
    for (const host::Art* piece : pieces) {
        EXPECT_EQ(piece->segments.front().anchor, pen);
        EXPECT_FALSE(piece->closed);
        EXPECT_EQ(piece->style.strokeWidth, 0.25);
        pen = piece->segments.back().anchor;
        points += piece->segments.size() - 1;
    }
    EXPECT_EQ(points, 70000U);
    EXPECT_EQ(pen, (RealPoint{0, 0}));
}

}  // namespace
