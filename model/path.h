#pragma once

#include <array>
#include <optional>

#include "model/color.h"
#include "model/segment.h"

namespace pq {

/// A list of segments in drawing order, with two colour slots.
class CPqPath final : public CPqArt {
public:
    static constexpr PqArtType kType = kPqPathArt;

    CPqPath() : CPqArt(kType) {}
    bool Accepts(PqArtType childType) const override { return IsSegment(childType); }

    std::int32_t GetPointCount() const;
    /// Holds every anchor and every arc. The matrix is not applied.
    void CalcBounds(PQRECT& bounds) const override;
    /// Of the flattened first segment, positive when it runs clockwise. Defined in geometry/.
    double GetSignedArea() const;

    void SetClosed(std::int32_t closed) { m_closed = closed; }
    std::int32_t GetClosed() const { return m_closed; }
    void SetClockWise(std::int32_t clockwise) { m_clockwise = clockwise; }
    std::int32_t GetClockWise() const { return m_clockwise; }

    void SetColor(std::int16_t slot, Color color);
    /// Null for an empty slot.
    const Color* GetColor(std::int16_t slot) const;
    void SetColorName(std::int16_t slot, std::string_view name);
    std::string_view GetColorName(std::int16_t slot) const;

private:
    Color& EnsureColorRecord(std::int16_t slot, std::int16_t kind);

    std::array<std::optional<Color>, 2> m_colors;
    std::int32_t m_clockwise = 0;
    std::int32_t m_closed = 0;
};

}  // namespace pq
