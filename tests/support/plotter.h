// Running the interpreter alone.
#pragma once

#include <sstream>
#include <string_view>
#include <vector>

#include "plot/interpreter/interpreter.h"
#include "tests/support/values.h"

namespace pq {

class Plotter final : private PltSink {
public:
    /// Feeds the stream in blocks of `blockSize`.
    explicit Plotter(std::string_view stream, PltLanguage language = PltLanguage::TwoLetter,
                     std::size_t blockSize = 4096) {
        const std::vector<std::uint8_t> bytes(stream.begin(), stream.end());
        state.language = language;
        for (std::size_t at = 0; at < bytes.size(); at += blockSize) {
            PltFeed(state, std::span(bytes).subspan(at, std::min(blockSize, bytes.size() - at)));
        }
        PltFeedEndOfFile(state);
    }

    /// "Mx,y" for a move, "Lx,y" for a line, and "Ax,y@x,y:sweep" for an arc to an end about a
    /// centre, followed by "+" or "-" for its direction. A cut that does not start where the pen
    /// was left has its start in brackets before it.
    std::string Strokes() const { return m_strokes.str().substr(m_strokes.str().empty() ? 0 : 1); }

    PltState state{*this};
    std::vector<PQPOINT> drawn;  ///< the ends of the lines

private:
    void Write(char kind, const PltSegment& segment) {
        m_strokes << ' ';
        if (kind != 'M' && segment.start != m_pen) Write(m_strokes << '[', segment.start) << ']';
        Write(m_strokes << kind, m_pen = segment.end);
    }
    static std::ostream& Write(std::ostream& out, PQPOINT p) {
        return out << std::int64_t(p.x) << ',' << std::int64_t(p.y);
    }
    void EmitLine(const PltSegment& line) override {
        Write(line.pen == PltPen::Down ? 'L' : 'M', line);
        if (line.pen == PltPen::Down) drawn.push_back(line.end);
    }
    void EmitArc(const PltSegment& arc) override {
        Write('A', arc);
        Write(m_strokes << '@', arc.centre) << ':' << arc.sweep << "-0+"[arc.direction + 1];
    }
    void AnnounceComputedPoints(double /*count*/) override {}

    std::ostringstream m_strokes;
    PQPOINT m_pen{};
};

struct PlotCase {
    std::string_view stream;
    std::string_view strokes;
};

/// Each stream must draw its strokes wherever the blocks happen to end.
inline void ExpectStrokes(std::initializer_list<PlotCase> cases,
                          PltLanguage language = PltLanguage::TwoLetter) {
    for (const auto& [stream, strokes] : cases) {
        for (const std::size_t blockSize : {1, 3, 4096}) {
            EXPECT_EQ(Plotter(stream, language, blockSize).Strokes(), strokes) << stream;
        }
    }
}

}  // namespace pq
