/*
 * Exercises the matrix and point functions on small cases worked out by hand. Setting replaces a
 * matrix, while the Concat functions add a step that acts after those already in it. Points are
 * mapped by a helper that uses one variable for input and output, so mapping in place is covered
 * throughout.
 */
#include "pq/matrix.h"

#include <numbers>

#include "tests/support/values.h"

using std::numbers::pi;

static PQPOINT Mapped(const PQVGFMATRIX& matrix, PQPOINT point) {
    EXPECT_OK(PqMiMatrixCalcPoint(&matrix, &point, &point));
    return point;
}

TEST(Matrices, StepsActInTheOrderAdded) {
    PQVGFMATRIX m{};
    PqMiSetMatrixScale(&m, 2, 3);
    PqMiConcatMatrixTranslate(&m, 5, 1);
    // (1, 1) is scaled to (2, 3) and then moved to (7, 4); the other order would give (12, 6).
    EXPECT_EQ(Mapped(m, {1, 1}), (PQPOINT{7, 4}));
    PqMiConcatMatrixRotate(&m, pi / 2);
    EXPECT_THAT(Mapped(m, {1, 1}), Near({-4, 7}));
    PqMiConcatMatrixScale(&m, 10, 100);
    EXPECT_THAT(Mapped(m, {1, 1}), Near({-40, 700}));

    PqMiSetMatrixRotate(&m, pi / 2);
    EXPECT_THAT(Mapped(m, {1, 2}), Near({-2, 1}));
    PqMiSetMatrixTranslate(&m, 10, 20);
    const PQRECT rect{2, 0, 4, 1};
    PQPOINT corners[4];
    PqMiMatrixCalcRect(&m, &rect, corners);
    // The rectangle's second and third numbers give x, its first and last give y. The left corners
    // come before the right ones.
    EXPECT_THAT(corners, testing::ElementsAre(PQPOINT{10, 22}, PQPOINT{10, 21}, PQPOINT{14, 22},
                                              PQPOINT{14, 21}));
}

TEST(Matrices, IdentityIsExact) {
    PQVGFMATRIX m{};
    std::int32_t identity = 0;
    PqMiSetMatrixIdentity(&m);
    PqMiIsMatrixIdentity(&m, &identity);
    EXPECT_EQ(identity, 1);
    // Even an offset of 1e-12 counts, because the comparison has no tolerance.
    PqMiSetMatrix(&m, 1, 0, 0, 1, 0, 1e-12);
    PqMiIsMatrixIdentity(&m, &identity);
    EXPECT_EQ(identity, 0);
}

TEST(Matrices, InvertInPlaceUnlessSingular) {
    const PQVGFMATRIX m{1, 2, 3, 4, 5, 6};
    PQVGFMATRIX inverse = m;
    EXPECT_OK(PqMiSetInvertMatrix(&inverse, &inverse));
    EXPECT_THAT(Mapped(inverse, Mapped(m, {7, -8})), Near({7, -8}));

    const PQVGFMATRIX singular{2, 4, 1, 2, 0, 0};
    inverse = m;
    // The determinant is 2 * 2 - 4 * 1 = 0. The target was loaded with m beforehand to show that a
    // refusal leaves it unwritten.
    EXPECT_EQ(PqMiSetInvertMatrix(&singular, &inverse), kPqErrSingularMatrix);
    EXPECT_EQ(inverse, m);
}

TEST(Points, AreMeasuredAndCompared) {
    const PQPOINT origin{0, 0}, east{3, 0}, north{0, 4}, west{-1, 0}, lost{NAN, 0};
    EXPECT_EQ(PqMiPointLength(&east, &north), 5);
    // The points are 5 apart yet equal within 4: the differences 3 and 4 are compared per axis.
    EXPECT_EQ(PqMiPointEqual(&east, &north, 4), 1);
    EXPECT_EQ(PqMiPointEqual(&east, &north, 3.99), 0);
    EXPECT_EQ(PqMiPointEqual(&east, &lost, 100), 0);
    EXPECT_EQ(PqMiCalcAngleOfThreePoints(&east, &origin, &north), pi / 2);
    // The angle is signed, counter-clockwise from the first point to the third around the second.
    EXPECT_EQ(PqMiCalcAngleOfThreePoints(&north, &origin, &east), -pi / 2);
    EXPECT_EQ(PqMiCalcAngleOfThreePoints(&east, &origin, &west), pi);
    EXPECT_EQ(PqMiCalcAngleOfThreePoints(&origin, &origin, &west), 0);
}
