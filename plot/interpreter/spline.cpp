// ZS: a natural cubic spline, parametrised by the length of the polygon through its points.
#include <algorithm>

#include "plot/interpreter/coordinates.h"
#include "plot/interpreter/figure.h"
#include "plot/interpreter/handlers.h"

namespace pq {
namespace {

// One point for each pair of parameters, and one more for the pen's position, which is inserted as
// point 1.
constexpr int kMostPoints = kPltMostParameters / 2 + 1;
constexpr double kDefaultStep = 20;
constexpr double kShortestStep = 16;  ///< of a proportional step; a span held to it is "forced"
constexpr int kManyForcedSpans = 8;
constexpr double kMargin = 10;  ///< no sample lies this close to the last point

/// Point 0 is not drawn: it sets the direction in which the curve leaves point 1, the pen's.
struct Spline {
    int count = 0;
    std::array<PQPOINT, kMostPoints> splinePoint;
    // The length of the polygon from point 0 up to each point; point 0 itself stays at 0.
    std::array<double, kMostPoints> splineParam;
    std::array<PQPOINT, kMostPoints> splineCurve;  ///< the second derivatives, divided by 6

    // Spans are numbered by the point at their end, beginning with 1. This needs the parameters
    // that Fit fills in, while ChordLength needs only the points.
    double SpanLength(int span) const { return splineParam[span] - splineParam[span - 1]; }
    double ChordLength(int span) const {
        return PltHypot(splinePoint[span] - splinePoint[span - 1]);
    }
};

/// The tridiagonal system of the inner points, with its lower diagonal eliminated.
struct System {
    std::array<double, kMostPoints> splineDiag;
    std::array<double, kMostPoints> upper;
    std::array<PQPOINT, kMostPoints> splineRhs;
};

// The forward half of the solution. Each row is scaled so that its diagonal is 2 and its two
// neighbours add up to 1. No span may have length 0, which PointsOf and Fit see to.
System PltSplineEliminate(const Spline& spline) {
    System system{};
    const auto& w = spline.splinePoint;
    for (int i = 1; i < spline.count - 1; ++i) {
        const double before = spline.SpanLength(i);
        const double after = spline.SpanLength(i + 1);
        const double both = before + after;
        // Six times the change of slope at point i, divided by the length of both spans, brought
        // over one denominator.
        const PQPOINT bend =
            6 * ((w[i + 1] - w[i]) * before - (w[i] - w[i - 1]) * after) / (both * before * after);
        // The first row has nothing before it to eliminate, and the diagonal at index 0 is 0, so
        // it must not be a divisor.
        const double g = i == 1 ? 0 : before / both / system.splineDiag[i - 1];
        system.upper[i] = after / both;
        // Stays above 1, because the product subtracted is always less than 1; the divisions by it
        // need no test.
        system.splineDiag[i] = 2 - g * system.upper[i - 1];
        system.splineRhs[i] = bend - g * system.splineRhs[i - 1];
    }
    return system;
}

void PltSplineBackSubstitute(const System& system, Spline& spline) {
    PQPOINT z{};
    // Zero at both ends is what makes the spline a natural one.
    spline.splineCurve[0] = spline.splineCurve[spline.count - 1] = z;
    for (int i = spline.count - 2; i >= 1; --i) {
        z = (system.splineRhs[i] - system.upper[i] * z) / system.splineDiag[i];
        // `z` itself stays undivided, since the next row up still needs the full second
        // derivative. Only the stored value is divided by 6, which spares PltSplinePoint that
        // work.
        spline.splineCurve[i] = z * 0.16666666666666666;
    }
}

/// In the span that ends at point `k`.
PQPOINT PltSplinePoint(const Spline& spline, int k, double t) {
    const double h = spline.SpanLength(k);
    const double a = spline.splineParam[k] - t;
    const double b = t - spline.splineParam[k - 1];
    // At the end of the span `a` is 0 and `b` equals `h`, so the cubic terms vanish and the result
    // is point `k` itself; likewise at the start. Adjoining spans therefore meet.
    return ((spline.splineCurve[k] * (b * b - h * h) + spline.splinePoint[k]) * b +
            (spline.splineCurve[k - 1] * (a * a - h * h) + spline.splinePoint[k - 1]) * a) /
           h;
}

// Gives the distance between samples in a span. By default it is a sixteenth of the chord, held
// between one and two steps: with a step of 20, a chord of 100 gives 20, one of 480 gives 30 and
// one of 1000 gives 40.
double SampleStep(const PltCurveSettings& settings, double length) {
    const double step = settings.splineStep == 0 ? kDefaultStep : settings.splineStep;
    switch (settings.splineStepMode) {
    case PltSplineStepMode::Fixed: return step;
    case PltSplineStepMode::Proportional: return std::max(step * length, kShortestStep);
    default: return std::clamp(length * 0.0625, step, 2 * step);
    }
}

bool HasManyForcedSpans(const PltCurveSettings& settings, const Spline& spline) {
    if (settings.splineStepMode != PltSplineStepMode::Proportional) return false;
    int forced = 1;  // the end counts as a span of length 0
    for (int span = 1; span < spline.count; ++span) {
        // At a step of 5 percent, chords shorter than 320 are forced.
        if (settings.splineStep * spline.ChordLength(span) < kShortestStep) ++forced;
    }
    return forced >= kManyForcedSpans;
}

// Collects the points, leaving out any that equals the one before it, since a span of length 0
// would mean a division by zero. The pen's position is taken without the factor.
Spline PointsOf(const PltState& state, PQPOINT factor) {
    const PltParameters& p = state.parameters;
    Spline spline{};
    spline.splinePoint[spline.count++] = p.PointAt(0) * factor;
    spline.splinePoint[spline.count++] = state.current;
    // The first pair is already used as point 0. An odd value at the end is ignored.
    for (int i = 2; i + 1 < p.count; i += 2) {
        const PQPOINT point = p.PointAt(i) * factor;
        if (point != spline.splinePoint[spline.count - 1]) {
            spline.splinePoint[spline.count++] = point;
        }
    }
    return spline;
}

void Fit(Spline& spline) {
    auto& points = spline.splinePoint;
    // With no direction given, point 0 becomes the mirror image of point 2 about the pen: for (10,
    // 0) and (30, 0) it is (-10, 0). This must precede the lengths, or the first span would be
    // empty.
    if (points[0] == points[1]) points[0] = 2 * points[1] - points[2];
    for (int span = 1; span < spline.count; ++span) {
        spline.splineParam[span] = spline.splineParam[span - 1] + spline.ChordLength(span);
    }
    PltSplineBackSubstitute(PltSplineEliminate(spline), spline);
}

void Sample(PltState& state, const Spline& spline) {
    const double end = spline.splineParam[spline.count - 1] - kMargin;
    double t = spline.splineParam[1];
    // Normally the first sample is the pen's own position; here it is passed over. If the curve is
    // shorter than the margin, this also carries `t` beyond `end`, and only the closing line is
    // drawn.
    if (end < t || HasManyForcedSpans(state.curves, spline)) t += kMargin;

    int span = 1;
    double step = SampleStep(state.curves, spline.ChordLength(span));
    while (t <= end) {
        const double stepBefore = step;
        // One step can pass several short spans. The index stays in range, because `t` is at most
        // `end`, which lies before the last point.
        while (t > spline.splineParam[span]) {
            step = SampleStep(state.curves, spline.ChordLength(++span));
        }
        // Announced one at a time, so that the sink can stop the curve before each sample.
        state.sink.AnnounceComputedPoints(1);
        PltEmitLine(state, PltSplinePoint(spline, span, t));
        t += (stepBefore + step) / 2;  // eases from one span's step into the next's
    }
    // Drawn to the point as given, so that the curve ends exactly there.
    PltEmitLine(state, spline.splinePoint[spline.count - 1]);
}

}  // namespace

void PltSpline(PltState& state) {
    const PltParameters& p = state.parameters;
    if (p.count < 4) return;
    {
        const PltPenScope pen(state, PltPen::Down);
        const PltScaledScope scope(state);
        Spline spline = PointsOf(state, scope.Factor());
        // A curve needs point 0, the pen and two more points. With fewer, the points are joined by
        // straight lines, again without drawing to point 0.
        if (spline.count >= 4) {
            Fit(spline);
            Sample(state, spline);
        } else {
            for (int i = 2; i + 1 < p.count; i += 2) {
                PltEmitLine(state, p.PointAt(i) * scope.Factor());
            }
        }
    }
    // The start of the last complete pair: 7 parameters give index 4. It is set after both scopes
    // have ended, and without the factor.
    state.current = p.PointAt(p.count / 2 * 2 - 2);
}

void PltSplineStep(PltState& state) {
    const PltParameters& p = state.parameters;
    PltCurveSettings& curves = state.curves;
    // Other input is ignored without recording an error, and the old step stays.
    if (p.count != 2 || (p[0] != 0 && p[0] != 1)) return;
    if (p[1] == 0) {
        curves.splineStepMode = PltSplineStepMode::Default;
        curves.splineStep = 0;
    } else if (p[0] == 0) {
        curves.splineStepMode = PltSplineStepMode::Fixed;
        curves.splineStep = PltTenths(p[1]) * kPltUnitsPerTenth;
    } else {
        curves.splineStepMode = PltSplineStepMode::Proportional;
        // Stored as a fraction, which SampleStep multiplies by the chord: 5 percent is 50 tenths
        // and becomes 0.05.
        curves.splineStep = PltTenths(p[1]) / 1000;  // a percentage
    }
}

}  // namespace pq
