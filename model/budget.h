#pragma once

#include "model/failure.h"

namespace pq {

/// Bounds the points that one call computes, so that a few hostile bytes cannot ask for all the
/// memory or time there is.
class Budget {
public:
#ifdef FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION
    static constexpr double kPoints = 1 << 13;
#else
    static constexpr double kPoints = 1 << 24;
#endif

    explicit Budget(PqResult overdrawn) : m_overdrawn(overdrawn) {}

    /// Takes a double, because a hostile count need not fit any integer.
    void Spend(double points) {
        Require(points <= m_left, m_overdrawn);
        m_left -= points;
    }

private:
    PqResult m_overdrawn;
    double m_left = kPoints;
};

}  // namespace pq
