/*
 * Checks moves, lines, scaling, rotation and encoded polylines in both plotter languages by
 * comparing each stream's strokes with expected text. A row is one stream, and its commands build
 * on the state left by those before them, so their order matters. Many rows therefore set a mode,
 * reset it with DF or IN and then draw, to show what the reset clears. A point in square brackets
 * says where a path begins when no move led there.
 */
#include "tests/support/plotter.h"

namespace pq {
namespace {

// Relative steps add up unrounded: three steps of 0.4 reach 0.4, 0.8 and 1.2, drawn as 0, 1 and 1.
// DF returns to absolute coordinates but leaves the pen down, while IN also lifts it.
TEST(TwoLetter, MovesAndDraws) {
    ExpectStrokes({
        {"PU5,5;PR;PD1,0,0,0;PA;PD2,2;", "M5,5 L6,5 L6,5 L2,2"},
        {"PR;PD0.4,0,0.4,0,0.4,0;", "L0,0 L1,0 L1,0"},
        {"PR;PD;DF;PA1,1;PR;IN;PD;PU2,2;", "L1,1 M2,2"},
        {"PR;PD1,1;IN;PA5,5;PR;IN;PD2,2;", "L1,1 M5,5 L2,2"},
        {"PU1,2;PR;EA5,7;", "M1,2 L5,2 L5,7 L1,7 L1,2"},
        {"PU1,1;ER-3,2;PA5,5;", "M1,1 L-2,1 L-2,3 L1,3 L1,1 M5,5"},
    });
}

// IP with two values moves the frame and keeps its size: (0,0)-(10,10) becomes (5,7)-(15,17).
// Rounding apart shows in M2,2: factor 0.5 and offset 0.5 give 0.5 + 0.5, each rounded to 1, where
// a rounded sum would give 1. Results outside 32 bits stop at the limits.
TEST(TwoLetter, ScalesOncePointsAreGiven) {
    ExpectStrokes({
        {"IP0,0,1000,2000;SC0,100,0,100;PD50,50;", "L500,1000"},
        {"IP100,100,200,200;SC-1,1,1,-1;PD0,0,1,1;", "L150,150 L200,100"},
        {"IP0,0,10,10;IP5,7;SC0,1,0,1;PD1,1;", "L15,17"},
        {"IP100,100,100,500;SC0,1,0,1;PD1,1;", "L101,500"},
        {"IP0,0,10,10;SC0,1,0,1;PD2,2;SC;PR1,1;", "L20,20 L21,21"},
        {"IP0,0,10,10;SC0,1,0,1;SC0,2;SC0,0,0,1;PD1,1;", "L10,10"},
        // The point and the offset are rounded apart
        {"IP0,0,1,1;SC-1,1,-1,1;PU1,1;", "M2,2"},
        // Without them a user unit is a plotter unit
        {"IN;SC0,10000,0,7500;PD5000,300;", "L5000,300"},
        {"SC-10,10,100,0;PD5,30;DF;PR1,1;", "L15,70 L16,71"},
        {"SC0,10,0,10;PD1,1;IP0,0,100,100;PD1,1;IP;PD2,2;", "L1,1 L10,10 L2,2"},
        {"IP0,0,100,100;IN;IP7,7;SC0,10,0,10;PD1,1;", "L8,8"},
        // Beyond 32 bits
        {"IP0,0,99999999,99999999;SC0,1,0,1;PD99,-99;", "L2147483647,-2147483648"},
    });
}

// RO sets the angle rather than adding to it, so RO90 twice is still a quarter turn. 65626 is
// 65536 + 90 and turns like 90.
TEST(TwoLetter, RotatesAboutAPenThatStays) {
    ExpectStrokes({
        {"RO90;RO90;PD10,0,0,10;", "M0,0 L0,10 L-10,0"},
        {"PD10,0;RO90;PR1,0;RO;PR1,0;", "L10,0 M10,0 L10,1 M10,1 L11,1"},
        {"IP30,50,130,250;SC0,10,0,10;PD1,1;RO90;PR1,0;RO0;", "L40,70 M40,70 L40,80 M40,80"},
        {"RO90;IP30,50,40,60;SC0,10,0,10;PU1,2;", "M0,0 M-52,31"},
        {"RO65626;PD1,0;IN;PD2,0;", "M0,0 L0,1 M0,1 L2,0"},
    });
}

// Each number is a run of base-64 digits, lowest first, whose last byte has its own range; the
// lowest bit is the sign. G is 8 and \xC2 is 3, so they give 8 + 3 * 64 = 200, that is +100. After
// 7 the base is 32: G and e give 8 + 6 * 32 = 200 as well.
TEST(TwoLetter, DecodesPolylines) {
    ExpectStrokes({
        {"PE<=\xC1\xC2\xBF\xBF;", "M1,-1 L1,-1"},
        {"PEG\xC2 G\r\n\xC2=\xC1\xC1<\xC1\xC1;", "L100,100 L1,1 M2,2"},
        {"PE7GeHe;PEG\xC2\xBF;", "L100,-100 L200,-100"},
        {"PE>\xC3\xD3\xD8;", "L3,-3"},
        {"PE:\xC3\xC1\xC1;", "L1,1"},
        {"PE?????\xC0\xBF;", "L536870912,0"},
        // The mode comes back
        {"PE\xC1\xC1;PD5,5;PR;PE=\xC1\xC1;PD5,5;", "L1,1 L5,5 L1,1 L6,6"},
        // An error drops the rest
        {"PE\xC1\xC1\xC1<\xC1\xC1;PD5,5;", "L1,1 L5,5"},
        {"PE\xC1\xC1,\xC1\xC1;", "L1,1"},
        {"PE?????????\xC1\xC1\xC1;", ""},
    });
}

// After =;: the byte \x03 no longer ends a command and is passed over inside a number, so 1 and 0
// join to 10.
TEST(SingleLetter, MovesAndDraws) {
    ExpectStrokes(
        {
            {"M1,1D2,1\x03"
             "D2,1,3,3\r\n",
             "M1,1 L2,1 L3,3"},
            {"E0,0,1,1O2,2\x03", "L0,0 L1,1 M3,3"},
            {"D1.49,0E0.19,0\x03", "L1,0 L2,0"},
            {"J1F2U?V:;_3X4,4D1,1H5D2,2\x03", "L1,1 M0,0 L2,2"},
            {"D1,1\n2d,2\x03", "L1,1"},
            {"=;:D1\x03"
             "0,2;3,3:D4,4:",
             "L10,2 L4,4"},
            {"=\x03"
             "D1,1\x03",
             "L1,1"},
        },
        PltLanguage::SingleLetter);
}

// In the last row a quarter turn about (10,0) takes (20,0) to (10,10), the factors 2 and 1 make it
// (20,10), and the shift gives (25,15). Any other order would end elsewhere. Factors of 0 are
// ignored, and signs of factors are dropped.
TEST(SingleLetter, RotatesThenScalesThenShifts) {
    ExpectStrokes(
        {
            {"&2,-3,1,D10,10&0,1,1,D1,1&1,1,1,D5,5\x03", "L20,30 L2,3 L5,5"},
            {"M4,4&3,1,1,D5,5\x03", "M4,4 [12,4]L15,5"},
            {"D4,0]2,2,0,900&2,1,1,D1,1\x03", "L4,0 A2,2@2,0:90+ [4,2]L2,1"},
            {"&16,1,2,D10,10\x03", "L10,5"},
            {"/0,0,900,D10,0/0,0,-900,D20,0/0,0,0,D1,0\x03", "L0,10 L0,-20 L1,0"},
            {"^2.7,-2.7,D1,1\x03", "M2,-2 L3,-1"},
            {"/10,0,900,&2,1,1,^5,5,D20,0HD10,0\x03", "M25,-5 L25,15 M0,0 [25,-5]L25,5"},
        },
        PltLanguage::SingleLetter);
}

// M400,0 names the same user point as before, but after the turn that point lies at (0,400), so a
// move must be written although the coordinates did not change.
TEST(SingleLetter, MovesWhenTheSettingsHaveShiftedTheCurrentPoint) {
    ExpectStrokes(
        {
            {"D400,0/0,0,900M400,0D800,0\x03", "L400,0 M0,400 L0,800"},
            {"W0,0,400,400,0,3600&2,2,1W0,0,400,400,0,3600\x03",
             "M400,0 A400,0@0,0:360+ M800,0 A800,0@0,0:360+"},
            {"D30,10&2,2,1*1,30,10,20,0,20,10\x03", "L30,10 M60,20 A40,0@40,20:90-"},
            // The pivot stays where it is, so the path goes on
            {"D30,10/30,10,900M30,10W20,10,10,10,0,900\x03", "L30,10 A20,0@30,0:90+"},
            // D and ] never lift the pen
            {"D400,0/0,0,900D400,0,800,0\x03", "L400,0 L0,800"},
            {"D400,0/0,0,900]100,0,0,900\x03", "L400,0 [0,400]A-100,300@0,300:90+"},
        },
        PltLanguage::SingleLetter);
}

}  // namespace
}  // namespace pq
