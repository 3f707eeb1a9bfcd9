#pragma once

#include <cmath>
#include <cstddef>

/// A point or a vector. The y axis points up; a drawing is measured in millimetres.
struct PQPOINT {
    double x;
    double y;

    friend constexpr bool operator==(PQPOINT, PQPOINT) = default;
    friend constexpr PQPOINT operator-(PQPOINT p) { return {-p.x, -p.y}; }
    friend constexpr PQPOINT operator+(PQPOINT p, PQPOINT q) { return {p.x + q.x, p.y + q.y}; }
    friend constexpr PQPOINT operator-(PQPOINT p, PQPOINT q) { return {p.x - q.x, p.y - q.y}; }
    friend constexpr PQPOINT operator*(PQPOINT p, double k) { return {p.x * k, p.y * k}; }
    friend constexpr PQPOINT operator*(double k, PQPOINT p) { return p * k; }
    friend constexpr PQPOINT operator/(PQPOINT p, double k) { return {p.x / k, p.y / k}; }

    /// Axis by axis, as when each has its own scale factor.
    friend constexpr PQPOINT operator*(PQPOINT p, PQPOINT k) { return {p.x * k.x, p.y * k.y}; }
    friend constexpr PQPOINT operator/(PQPOINT p, PQPOINT k) { return {p.x / k.x, p.y / k.y}; }

    friend constexpr double Dot(PQPOINT u, PQPOINT v) { return u.x * v.x + u.y * v.y; }
    /// Positive when `v` lies counter-clockwise of `u`.
    friend constexpr double Cross(PQPOINT u, PQPOINT v) { return u.x * v.y - u.y * v.x; }
    friend double Length(PQPOINT v) { return std::sqrt(Dot(v, v)); }
};

static_assert(sizeof(PQPOINT) == 16 && offsetof(PQPOINT, y) == 8);
