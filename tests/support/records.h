/*
 * Helpers for checking curve conversions: Converted owns the records one conversion hands out and
 * frees them at scope end, even if none came.
 */
#pragma once

#include <vector>

#include "pq/curves.h"
#include "tests/support/values.h"

/// Receives the result of one conversion, and gives it back.
struct Converted {
    Converted() = default;
    Converted(const Converted&) = delete;
    ~Converted() { EXPECT_OK(PqMiFreePoints(records)); }

    std::vector<PqPointRecord> All() const { return {records, records + count}; }

    PqPointRecord* records = nullptr;
    std::int32_t count = 0;
};

inline std::vector<PQPOINT> FirstPoints(const std::vector<PqPointRecord>& records) {
    std::vector<PQPOINT> points;
    for (const PqPointRecord& record : records) points.push_back(record.points[0]);
    return points;
}

// Repeated interpolation between the four control points. At t = 0.5 it gives (a.anchor + 3 *
// a.out + 3 * b.in + b.anchor) / 8.
inline PQPOINT OnCurve(const PQBEZIERPOINT& a, const PQBEZIERPOINT& b, double t) {
    const auto mix = [t](PQPOINT p, PQPOINT q) { return p + t * (q - p); };
    const PQPOINT middle = mix(a.out, b.in);
    return mix(mix(mix(a.anchor, a.out), middle), mix(middle, mix(b.in, b.anchor)));
}
