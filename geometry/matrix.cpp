/*
 * Builds, extends, inverts and applies affine matrices held as three rows: the images of the two
 * axes, then the translation. A point maps to x * (a, b) + y * (c, d) + (tx, ty). The Concat
 * functions apply their step after what the matrix already does, so the order of calls matters. Of
 * the functions that return a result code, only inversion can report a failure.
 */
#include "geometry/matrix.h"

#include <cmath>

#include "geometry/engine.h"
#include "model/failure.h"
#include "pq/matrix.h"

namespace pq {

PQVGFMATRIX Inverse(const PQVGFMATRIX& m) {
    const double det = m.a * m.d - m.b * m.c;
    Require(det != 0, kPqErrSingularMatrix);
    // The translation is the old one, negated and taken through the inverted linear part. A scale
    // of 2 with tx = 6 has det 4 and gives a scale of 0.5 with tx = (0 - 6 * 2) / 4 = -3.
    return {m.d / det,
            -m.b / det,
            -m.c / det,
            m.a / det,
            (m.ty * m.c - m.tx * m.d) / det,
            (m.tx * m.b - m.a * m.ty) / det};
}

}  // namespace pq

using namespace pq;

namespace {

/// Applies a linear step after the matrix, to each of its three rows.
template <class Step>
PqResult Concat(PQVGFMATRIX* m, const Step& step) {
    // All three rows are computed before the matrix is written, because it is both source and
    // target.
    const PQPOINT x = step({m->a, m->b});
    const PQPOINT y = step({m->c, m->d});
    const PQPOINT t = step({m->tx, m->ty});
    return PqMiSetMatrix(m, x.x, x.y, y.x, y.y, t.x, t.y);
}

}  // namespace

PqResult PqMiSetMatrix(PQVGFMATRIX* matrix, double a, double b, double c, double d, double tx,
                       double ty) {
    *matrix = {a, b, c, d, tx, ty};
    return kPqSuccess;
}

PqResult PqMiSetMatrixIdentity(PQVGFMATRIX* matrix) { return PqMiSetMatrixScale(matrix, 1, 1); }

PqResult PqMiSetMatrixTranslate(PQVGFMATRIX* matrix, double tx, double ty) {
    return PqMiSetMatrix(matrix, 1, 0, 0, 1, tx, ty);
}

PqResult PqMiSetMatrixScale(PQVGFMATRIX* matrix, double sx, double sy) {
    return PqMiSetMatrix(matrix, sx, 0, 0, sy, 0, 0);
}

PqResult PqMiSetMatrixRotate(PQVGFMATRIX* matrix, double angle) {
    const double cos = std::cos(angle);
    const double sin = std::sin(angle);
    return PqMiSetMatrix(matrix, cos, sin, -sin, cos, 0, 0);
}

PqResult PqMiIsMatrixIdentity(const PQVGFMATRIX* matrix, std::int32_t* isIdentity) {
    *isIdentity = *matrix == kPqIdentity;
    return kPqSuccess;
}

PqResult PqMiConcatMatrixTranslate(PQVGFMATRIX* matrix, double dx, double dy) {
    // A shift after the matrix touches the last row alone: with a scale of 2, dx = 3 takes x = 5
    // to 13, not 16.
    matrix->tx += dx;
    matrix->ty += dy;
    return kPqSuccess;
}

PqResult PqMiConcatMatrixScale(PQVGFMATRIX* matrix, double sx, double sy) {
    return Concat(matrix, [=](PQPOINT row) { return row * PQPOINT{sx, sy}; });
}

PqResult PqMiConcatMatrixRotate(PQVGFMATRIX* matrix, double angle) {
    const double cos = std::cos(angle);
    const double sin = std::sin(angle);
    return Concat(matrix, [=](PQPOINT row) {
        return PQPOINT{row.x * cos - row.y * sin, row.x * sin + row.y * cos};
    });
}

PqResult PqMiSetInvertMatrix(const PQVGFMATRIX* source, PQVGFMATRIX* inverse) {
    // The inverse is complete before it is assigned, so both pointers may name the same matrix.
    return Guarded([&] { Required(inverse) = Inverse(Required(source)); });
}

PqResult PqMiMatrixCalcPoint(const PQVGFMATRIX* matrix, const PQPOINT* point, PQPOINT* mapped) {
    *mapped = *matrix * *point;
    return kPqSuccess;
}

PqResult PqMiMatrixCalcRect(const PQVGFMATRIX* matrix, const PQRECT* rect, PQPOINT corners[4]) {
    const auto [top, left, right, bottom] = *rect;
    // The corners go left side first, then right; to walk round the rectangle, take them as 0, 1,
    // 3, 2.
    corners[0] = *matrix * PQPOINT{left, top};
    corners[1] = *matrix * PQPOINT{left, bottom};
    corners[2] = *matrix * PQPOINT{right, top};
    corners[3] = *matrix * PQPOINT{right, bottom};
    return kPqSuccess;
}

double PqMiPointLength(const PQPOINT* p, const PQPOINT* q) { return Length(*q - *p); }

std::int32_t PqMiPointEqual(const PQPOINT* p, const PQPOINT* q, double tolerance) {
    // Measured per axis and inclusive: with tolerance 1, (0, 0) and (1, 1) are equal though about
    // 1.41 apart.
    return std::abs(q->x - p->x) <= tolerance && std::abs(q->y - p->y) <= tolerance;
}

double PqMiCalcAngleOfThreePoints(const PQPOINT* from, const PQPOINT* vertex, const PQPOINT* to) {
    return CPqConvertPt::CalcAngleOfThreePoints(*from, *vertex, *to);
}
