/*
 * Runs plotter streams with arcs, circles, wedges, ellipses and splines and compares the resulting
 * strokes with expected text. In that text M is a move, L a line and A an arc, written as
 * end@centre:degrees with + for counterclockwise and - for clockwise. Curves come out either as
 * whole arcs or as chains of points. Where a chain is too long to spell out, the tests look at its
 * number of chords or at single entries of `drawn`.
 */
#include "tests/support/plotter.h"

namespace pq {
namespace {

/// Without the line of length 0 that ends every chain.
int Chords(std::string_view stream) { return static_cast<int>(Plotter(stream).drawn.size()) - 1; }

// Mirroring one axis flips the direction of an arc, mirroring both keeps it. With the factors -2
// and 3, start (15,7) becomes (-30,21), centre (5,7) becomes (-10,21) and the end (5,17) becomes
// (-10,51), so a sweep of +90 is expected as 90-.
TEST(Arcs, AboutACentre) {
    ExpectStrokes({
        {"PU5,5;CI100;PR1,1;", "M5,5 M105,5 A105,5@5,5:360+ M5,5 M6,6"},
        {"PD;CI-100,0;PR1,1;", "M-100,0 A-100,0@0,0:360+ M0,0 L1,1"},
        {"CI0;CI;", "M0,0 A0,0@0,0:360+ M0,0"},
        {"PU130,20;PD;AA30,20,90;AR0,-100,-450;", "M130,20 A30,120@30,20:90+ A130,20@30,20:450-"},
        {"PU100,0;PD;AA0,0,0;AA100,0,90;AA0,0;", "M100,0 A100,0@0,0:00"},
        {"PU100,0;AA0,0,90;AA0,0,360;", "M100,0 M0,100 M0,100"},
        {"IP0,0,2,3;SC0,-1,0,1;PU15,7;PD;AA5,7,90;", "M-30,21 A-10,51@-10,21:90-"},
        {"IP0,0,2,3;SC0,1,0,-1;PU15,7;PD;AA5,7,-90;", "M30,-21 A10,9@10,-21:90+"},
        {"IP0,0,1,1;SC0,-1,0,-1;PU10,0;PD;AA0,0,90;", "M-10,0 A0,-10@0,0:90+"},
    });
}

// When the end equals the start, the middle point lies opposite: AT10,20,0,0 from the origin gives
// centre (5,10) and a full turn. A middle point on the straight way to the end, or equal to the
// end, leaves one line. The nearly straight triple, whose radius exceeds a billion, keeps its
// middle point and gives two lines.
TEST(Arcs, ThroughThreePoints) {
    ExpectStrokes({
        {"PU100,0;PD;AT0,100,-100,0;", "M100,0 A-100,0@0,0:180+"},
        {"PU100,0;PD;RT-100,-100,-200,0;", "M100,0 A-100,0@0,0:180-"},
        {"PU0,100;ZC60,80,100,0;PR1,1;", "M0,100 A100,0@0,0:-90- M101,1"},
        {"PD;AT10,0,10,10;AT10,0,0,0;", "A10,10@5,5:180+ A0,0@5,5:180-"},
        {"PD;AT10,20,0,0;", "A0,0@5,10:360+"},
        {"AT5,5,10,0;AT1,2,3;", "M10,0"},
        {"PU130,20;PD;AT30,-80,-70,20,100;", "M130,20 L30,-80 L-70,20 L-70,20"},
        {"PU30,20;PD;RT0,100,0,0,90;", "M30,20 L80,70 L30,120 L-20,70 L30,20 L30,20"},
        {"ZC50,90,1,0;", "A1,0@1,59:359.022-"},  // the centre's x is exactly a half
        // No circle
        {"PD;AT10,10,10,10;", "L0,0 L10,10"},
        {"PD;AT5,5,20,20;", "L0,0 L20,20"},
        {"PD;AT50000,1,100000,0;", "L0,0 L50000,1 L100000,0"},
    });
}

// The number of chords is rounded up, so 90 degrees at 40 become 3 chords of 30.
// EW-100,-450,-400,120 starts opposite its angle because the radius is negative: -450 + 180 = -270
// degrees is (0,100). Its sweep is cut to one turn, 3 chords of 120.
TEST(Arcs, ByChords) {
    ExpectStrokes({
        {"PU100,0;PD;AA0,0,90,40;", "M100,0 L87,50 L50,87 L0,100 L0,100"},
        {"PU130,20;PD;AA30,20,-180,-100;", "M130,20 L30,-80 L-70,20 L-70,20"},
        {"CI100,200;", "M100,0 L-50,87 L-50,-87 L100,0 L100,0 M0,0"},
        {"IP0,0,2,3;SC0,-1,0,1;PU10,0;PD;AA0,0,180,90;PR1,1;", "M-20,0 L0,30 L20,0 L20,0 L18,3"},
        {"IP0,0,2,3;SC0,1,0,1;PU10,20;CI5,90;",
         "M20,60 M30,60 L20,75 L10,60 L20,45 L30,60 L30,60 M20,60"},
        {"PU30,20;EW100,0,90,45;PR1,1;", "M30,20 L130,20 L101,91 L30,120 L30,120 L30,20 M31,21"},
        {"EW-100,-450,-400,120;", "M0,100 L87,-50 L-87,-50 L0,100 L0,100 M0,0"},
        {"EW100,90,0;", "L0,100 L0,0"},
    });
    // Counts are 360 over the chord angle, rounded up: 5 degrees give 72, and 0.01 is held at
    // 0.05, which gives 7200. After CT1 the parameter is the distance between chord and arc:
    // radius 100 and distance 1 give 2 * acos(0.99), about 16.2 degrees, so 23 chords. Distance 80
    // is held at 45 degrees, so 8 chords, and a distance equal to the radius falls back to 5
    // degrees.
    const std::pair<const char*, int> counts[] = {
        {"CI100,5;", 72},
        {"CI100,0.01;", 7200},
        {"CT1;CI100,1;", 23},
        {"CT1;CI100,80;", 8},
        {"CT1;CI100,100;", 72},
        {"CT1;DF;CI100,1;", 360},
        {"EW1000,0,360;", 7200},
        {"ZW10,0.1;EW1000,0,360;", 315},
        {"IP0,0,15,5;SC0,1,0,-1;ZW10,0.1;EW100,0,360;", 315},
        {"IP0,0,5,10;SC0,1,0,1;ZW0,0,0.05;EW100,0,360;", 23},
        {"ZW0.5,0.1,0;EW1000,0,360;", 720},
        {"ZW0,0,-0.05;EW1000,0,360;", 23},
        {"ZW0,0,5;EW1000,0,360;", 72},
        {"ZW10,0.1;ZW10;EW1000,0,360;", 7200},
        {"ZW10,0.1;IN;EW1000,0,360;", 7200},
    };
    for (const auto& [stream, chords] : counts) EXPECT_EQ(Chords(stream), chords) << stream;
}

// Angles of ] and W are tenths of a degree, so 900 is a quarter turn. The first parameter of * is
// the direction, 1 for clockwise and -1 for counterclockwise.
TEST(Arcs, InTheSingleLetterLanguage) {
    ExpectStrokes(
        {
            {"*-1,130,20,30,120,30,20\x03", "M130,20 A30,120@30,20:90+"},
            {"M100.9,0*1,100,0,0,100,0,0\x03", "M101,0 A0,100@0,0:270-"},
            {"*1,100,0,50,0,0,0,*0.5,1,0,0,1,0,0\x03", "M100,0 A50,0@0,0:360-"},
            {"M100,0]100,0,0,900]100,0,900,900]100,0,900,-2700\x03",
             "M100,0 A0,100@0,0:90+ A0,100@0,0:360-"},
            {"M30,20]100,0,900,0\x03", "M30,20 A130,-80@30,-80:90-"},
            {"&2,2,1,W30,20,100,100,0,4500\x03", "M260,40 A60,240@60,40:450+"},
            {"W0,0,0,100,0,900E1,0\x03", "[0,100]L1,100"},
            // One byte ends the arc and sends the pen home; the arc comes first, and whole
            {"M100,0]100,0,0,900H", "M100,0 A0,100@0,0:90+ M0,0"},
        },
        PltLanguage::SingleLetter);

    // The radius grows from 1000 to 2000 during the turn. Entry 1799 ends chord 1800, at 1800 *
    // 0.05 = 90 degrees, where the radius is 1250 and y is 20 + 1250.
    const Plotter spiral("W30,20,1000,2000,0,3600\x03", PltLanguage::SingleLetter);
    ASSERT_EQ(spiral.drawn.size(), 7201U);
    EXPECT_EQ(spiral.drawn[1799], (PQPOINT{30, 1270}));
    EXPECT_EQ(spiral.drawn.back(), (PQPOINT{2030, 20}));
    // Only x is doubled. After 900 chords the angle is -45 degrees, so x is 2 * (30 + 707.1) and y
    // is 20 - 707.1.
    const Plotter stretched("&2,1,1,W30,20,1000,1000,0,-900\x03", PltLanguage::SingleLetter);
    EXPECT_EQ(stretched.drawn.at(899), (PQPOINT{1474, -687}));
}

TEST(Ellipses, AreZonedWhenThin) {
    EXPECT_EQ(Chords("ZE1000,600;"), 360);
    EXPECT_EQ(Chords("ZE1000,200;"), 1664);
    EXPECT_EQ(Plotter("ZE200,-1000;").Strokes(), Plotter("ZE1000,200;").Strokes());
    // The coarse ZW setting leaves four chords, so the ends of both axes can be read off directly.
    // A tilt of 90 puts the radius of 100 upright: from (5,5) the chain starts at (5,105).
    ExpectStrokes({
        {"ZE100;ZE100,0;", ""},
        {"ZW90,99;PD5,5;ZE100,60,90;PR1,1;",
         "L5,5 M5,105 L-55,5 L5,-95 L65,5 L5,105 L5,105 M5,5 L6,6"},
        {"ZW90,99;IP0,0,2,1;SC0,-1,0,1;ZE100,60;",
         "M0,200 L-60,0 L0,-200 L60,0 L0,200 L0,200 M0,0"},
        {"ZW90,99;IP0,0,2,1;SC0,1,0,-1;PU10,20;ZE100,60;",
         "M20,-20 M20,-220 L80,-20 L20,180 L-40,-20 L20,-220 L20,-220 M20,-20"},
        {"ZW90,99;IP0,0,2,1;SC0,-1,0,-1;ZE100,60;",
         "M-200,0 L0,-60 L200,0 L0,60 L-200,0 L-200,0 M0,0"},
    });
}

TEST(Ellipses, GoRoundOnceHoweverThin) {
    for (const auto& [a, b] : {std::pair{4000, 400}, {40000, 400}, {4000, 1900}, {4000, 3000}}) {
        for (const std::string resolution : {"", "ZW0,0,0.01;"}) {
            const Plotter plotter(resolution + "ZE" + std::to_string(a) + ',' + std::to_string(b) +
                                  ';');
            PQPOINT pen{double(a), 0};
            double area = 0;
            for (const PQPOINT p : plotter.drawn) {
                // Dividing by the radii maps the ellipse to the unit circle; the tolerance leaves
                // room for rounding to whole units along the shorter radius.
                ASSERT_NEAR(Length(p / PQPOINT{double(a), double(b)}), 1, 1.0 / b);
                ASSERT_LT(Length(p - pen), a / 4.0) << resolution << a << ',' << b;
                // Sums the signed triangles between the origin and each chord. One
                // counterclockwise turn gives pi * a * b; a second turn would double it and a
                // reversed one would make it negative.
                area += Cross(std::exchange(pen, p), p) / 2;
            }
            EXPECT_NEAR(area / a / b, 3.1416, 0.01);
        }
    }
}

TEST(Splines, FallBackToLines) {
    ExpectStrokes({
        {"ZS1,1,2;", ""},
        {"IP0,0,2,3;SC0,1,0,1;ZS1,1,20,10,5;PR1,1;", "L40,30 M42,33"},
        {"ZS1,1,0,0,20,20,20,20;", "L0,0 L20,20 L20,20"},
        {"ZS0,0,3,0,6,1;", "L6,1"},
    });
}

TEST(Splines, AreSampledByTheirStep) {
    ExpectStrokes({
        {"ZS0,0,40,0,75,0;", "L0,0 L20,0 L40,0 L60,0 L75,0"},
        {"ZD0,0.5;ZD2,1;ZD1;ZS0,0,200,0,305,0;", "L0,0 L100,0 L200,0 L305,0"},
        {"ZD1,50;ZS0,0,200,0,220,0,320,0;", "L0,0 L100,0 L200,0 L300,0 L320,0"},
        {"ZD1,1;ZS0,0,10,0,20,0,30,0,40,0,50,0,60,0;", "L10,0 L26,0 L42,0 L60,0"},
        {"ZD0,0.5;IP0,0,2,1;SC0,1,0,1;ZS0,0,50,0,110,0;PR1,1;", "L0,0 L100,0 L200,0 L220,0 M222,1"},
    });
    // DF must undo ZD0,0.5, so the step depends on the first span alone. Entry 0 is the start,
    // which makes the x of entry 1 the step itself.
    for (const auto& [span, step] : {std::pair{800, 100}, {2000, 125}, {4000, 200}}) {
        const Plotter plotter("ZD0,0.5;DF;ZS0,0," + std::to_string(span) + ",0,9000,0;");
        EXPECT_EQ(plotter.drawn.at(1).x, step);
    }
}

TEST(Splines, AreNatural) {
    // Spans of 500, 1000 and 250. At the inner points the second derivatives are (-72, 204) / 65000
    // and (60, -300) / 65000.
    for (const char* stream : {"ZD0,0.5;PU100,200;ZS-400,200,700,1000,900,850;",
                               "ZD0,0.5;IP0,0,2,5;SC0,1,0,1;PU50,40;ZS-200,40,350,200,450,170;"}) {
        const Plotter plotter(stream);
        ASSERT_EQ(plotter.drawn.size(), 14U);
        // 200 units into the span of 1000, the straight line is at x = 220. The second derivatives
        // add 1000000 / 6 * (0.288 * 72 - 0.192 * 60) / 65000 = 23.6, which gives 244.
        EXPECT_EQ(plotter.drawn[2], (PQPOINT{244, 357})) << stream;
        EXPECT_EQ(plotter.drawn[5], (PQPOINT{412, 692})) << stream;
        EXPECT_EQ(plotter.drawn[10], (PQPOINT{700, 1000})) << stream;
    }

    std::string longest = "ZS";
    for (int i = 0; i < 128; ++i) {
        longest += std::to_string(i * 100) + ',' + std::to_string(i % 2) + ',';
    }
    // 128 pairs are the limit: the 129th, 5,5, is dropped, so the curve ends at pair 127,
    // (12700,1).
    EXPECT_EQ(Plotter(longest + "5,5;").drawn.back(), (PQPOINT{12700, 1}));
}

}  // namespace
}  // namespace pq
