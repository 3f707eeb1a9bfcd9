// Comparing and printing the interface's records.
#pragma once

#include <gmock/gmock.h>

#include <ostream>

#include "pq/records.h"

inline std::ostream& operator<<(std::ostream& out, PQPOINT p) {
    return out << '(' << p.x << ", " << p.y << ')';
}

inline std::ostream& operator<<(std::ostream& out, const PQBEZIERPOINT& p) {
    return out << p.anchor << " in " << p.in << " out " << p.out;
}

inline std::ostream& operator<<(std::ostream& out, const PQRECT& r) {
    return out << "top " << r.top << " left " << r.left << " right " << r.right << " bottom "
               << r.bottom;
}

// Holds each coordinate to the tolerance by itself, so a point may be off by up to 1.41 times that
// in distance.
inline auto Near(PQPOINT expected, double tolerance = 1e-9) {
    return testing::FieldsAre(testing::DoubleNear(expected.x, tolerance),
                              testing::DoubleNear(expected.y, tolerance));
}

// Records a failure without ending the test, so code after it must cope with outputs that were not
// written.
#define EXPECT_OK(call) EXPECT_EQ(call, kPqSuccess)
