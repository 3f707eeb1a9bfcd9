#pragma once

#include <span>
#include <vector>

#include "geometry/cubic.h"
#include "model/art.h"
#include "model/budget.h"
#include "pq/curves.h"
#include "pq/outlines.h"

namespace pq {

/// A piece in the single precision of the arc fitting.
struct PointF {
    float x, y;
};
struct CubicF {
    PointF p0, p1, p2, p3;
};

/// Halving that goes deeper than this is getting nowhere.
constexpr int kDeepestHalving = 64;

/// Geometry that cannot be worked with has one code.
inline void RequireUsable(bool condition) { Require(condition, kPqErrPathArgument); }

constexpr PqPointRecord MakeRecord(PqRecordKind kind, PQPOINT first, PQPOINT second = {},
                                   PQPOINT third = {}, PQPOINT fourth = {},
                                   std::int16_t direction = 0) {
    return {kind, {}, {first, second, third, fourth}, direction, {}};
}

/// The geometry engine. One is made for one call; a conversion gathers its records in it, and
/// HandOut ends the conversion. Each group of members is defined in the file named above it.
class CPqConvertPt {
public:
    // engine.cpp
    CPqConvertPt() = default;
    CPqConvertPt(double lengthLimit, double tolerance, bool useLengthLimit = true);
    virtual ~CPqConvertPt() = default;
    void SetTolerance(double tolerance) { m_dTolerance = tolerance; }
    void SetLengthLimit(double lengthLimit) { m_dLengthLimit = lengthLimit; }
    void SetUseLengthLimit(bool use) { m_bUseLengthLimit = use; }
    void HandOut(PqPointRecord*& records, std::int32_t& count) const;
    static void FreePoints(PqPointRecord* records);

    // flattening.cpp
    static Division HalveBezier(const Cubic& piece);
    bool IsFlat(const Cubic& piece) const;
    /// Appends the piece as a polyline, both ends included.
    void FlattenBezier(const Cubic& piece, std::vector<PQPOINT>& polyline);
    void CurvesToPoints(std::span<const PQBEZIERPOINT> points);

    // division.cpp
    static Division DivideBezier(const Cubic& piece, double t);
    static double GetBezierLength(const Cubic& piece);
    static Division DivideBezierByLength(const Cubic& piece, double length);
    static void CreateJointSegment(CPqArt* segment, std::int32_t index, PQBEZIERPOINT& first,
                                   PQBEZIERPOINT& second, const PQVGFMATRIX& matrix, double length);

    // arc_to_curves.cpp
    static double RoundTo1000th(double value);
    void ArcToCurves(const PQARCPOINT& arc);

    // arc_fitting.cpp
    static PointF BezierMidpoint(const CubicF& piece);
    void CurvesToArc(std::span<const PQBEZIERPOINT> points, double divisor);

    // splines.cpp
    void CurvesToSpline(std::span<PQBEZIERPOINT> points, double divisor);

    // angles.cpp
    static double CalcAngleOfThreePoints(PQPOINT from, PQPOINT vertex, PQPOINT to);
    static double CalcAngleOfBezier(const PQBEZIERPOINT& joint, const PQBEZIERPOINT& before,
                                    const PQBEZIERPOINT& after);
    static bool IsBothSidesCutLine(double angle, double limit, std::int32_t bInside,
                                   std::int32_t bClockwise);
    /// Whether both control points lie within `angle` of the chord, seen from their anchors.
    static bool IsStraight(const Cubic& piece, double angle);

    // nesting.cpp
    static bool JudgeInsidePoint(CPqArt* path, PQPOINT point);
    static bool JudgeInsidePath(CPqArt* inner, CPqArt* outer);
    static void JudgeInsideOutsidePath(std::vector<PqInsideOutsideEntry>& entries, bool invert);

private:
    void Append(const PqPointRecord& record);
    void AppendPoints(std::span<const PQPOINT> points);
    void Subdivide(const Cubic& piece, int depth, std::vector<PQPOINT>& polyline);
    void FitArcs(const CubicF& source, double divisor);
    void FlattenForArcFitting(const Cubic& stretch);

    double m_dTolerance = 0.81;  ///< a distance from the chord, and an angle in radians
    double m_dLengthLimit = 31000.0;
    bool m_bUseLengthLimit = false;
    std::vector<PqPointRecord> m_vPoints;
    Budget m_flattened{kPqErrPathArgument};
};

}  // namespace pq
