// Curves to polylines, by halving until every part is flat.
#include "geometry/engine.h"

namespace pq {

// Integer weights, summed in this order and then scaled exactly.
Division CPqConvertPt::HalveBezier(const Cubic& piece) {
    const auto& [p0, p1, p2, p3] = piece;
    // One step of de Casteljau at t = 0.5, with the weights over 8. For ordinates 0, 0, 8, 8 the
    // middle is (0 + 0 + 24 + 8) / 8 = 4 and the first half is 0, 0, 2, 4. Both halves hold this
    // one value, so they meet without a gap.
    const PQPOINT middle = (p0 + 3 * p1 + 3 * p2 + p3) * 0.125;
    return {{p0, (4 * p0 + 4 * p1) * 0.125, (2 * p0 + 4 * p1 + 2 * p2) * 0.125, middle},
            {middle, (2 * p1 + 4 * p2 + 2 * p3) * 0.125, (4 * p2 + 4 * p3) * 0.125, p3}};
}

bool CPqConvertPt::IsFlat(const Cubic& piece) const {
    const auto& [p0, p1, p2, p3] = piece;
    const PQPOINT cell0 = GridCell(p0);
    const PQPOINT cell3 = GridCell(p3);
    // Such a piece is flat whatever its control points do, which also stops the halving once the
    // grid cannot tell the ends apart.
    if (cell0 == cell3) return true;
    if (m_bUseLengthLimit && !(Length(p3 - p0) < m_dLengthLimit)) return false;

    // An upright chord has no slope, and is measured against the horizontal.
    const bool sameColumn = cell0.x == cell3.x;
    const bool sameRow = cell0.y == cell3.y;
    const double slope = sameColumn || sameRow ? 0 : (p3.y - p0.y) / (p3.x - p0.x);
    const double intercept = p3.y - slope * p3.x;
    const auto strays = [&](PQPOINT p) {
        const double height = slope * p.x - p.y + intercept;
        return std::sqrt(height * height / (slope * slope + 1)) > m_dTolerance;
    };
    if (!strays(p1) && !strays(p2)) return true;

    // Control points on their anchors' grid lines get a second chance, by direction.
    const PQPOINT cell1 = GridCell(p1);
    const PQPOINT cell2 = GridCell(p2);
    // An upright chord from (0, 0) to (0, 10) with control points on it, one of them at (0, 3),
    // measures a height of 7 and strays at the default tolerance. It is accepted here instead.
    const bool inColumns = cell1.x == cell0.x && cell2.x == cell3.x;
    const bool inRows = cell1.y == cell0.y && cell2.y == cell3.y;
    return ((inColumns && !sameRow) || (inRows && !sameColumn)) && IsStraight(piece, m_dTolerance);
}

void CPqConvertPt::FlattenBezier(const Cubic& piece, std::vector<PQPOINT>& polyline) {
    RequireUsable(IsFinite(piece));
    m_flattened.Spend(1);
    // Subdivide adds only the far end of each flat part, so the start goes in here and inner
    // joints appear once.
    polyline.push_back(piece.p0);
    Subdivide(piece, 0, polyline);
}

void CPqConvertPt::Subdivide(const Cubic& piece, int depth, std::vector<PQPOINT>& polyline) {
    if (IsFlat(piece)) {
        m_flattened.Spend(1);
        polyline.push_back(piece.p3);
        return;
    }
    // Tested after flatness: a part at the deepest level may still be flat, but is not halved
    // again.
    RequireUsable(depth < kDeepestHalving);
    const auto [head, tail] = HalveBezier(piece);
    Subdivide(head, depth + 1, polyline);
    Subdivide(tail, depth + 1, polyline);
}

void CPqConvertPt::CurvesToPoints(std::span<const PQBEZIERPOINT> points) {
    std::vector<PQPOINT> polyline;
    for (std::size_t i = 1; i < points.size(); ++i) {
        FlattenBezier(PieceOf(points[i - 1], points[i]), polyline);
    }
    m_vPoints.reserve(polyline.size());
    AppendPoints(polyline);
}

}  // namespace pq
