#include "plot/reader.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "plot/interpreter/angles.h"
#include "plot/interpreter/interpreter.h"

namespace pq {
namespace {

constexpr std::size_t kBlockSize = 65536;
constexpr double kDegreesPerAnchor = 60;  ///< of an arc, once it is placed

using Bytes = std::span<const std::uint8_t>;

/// Empty at the end of the file.
Bytes ReadBlock(std::FILE* file, std::span<std::uint8_t> buffer) {
    const std::size_t size = std::fread(buffer.data(), 1, buffer.size(), file);
    Require(!std::ferror(file), kPqErrFileRead);
    return buffer.first(size);
}

PltLanguage ReadProbeBytes(Bytes firstBlock) {
    return PltDetectLanguage(firstBlock.first(std::min(firstBlock.size(), kPltProbeSize)));
}

bool IsExhaustion(PqResult code) {
    return code == kPqErrFileTooComplex || code == kPqErrOutOfMemory;
}

}  // namespace

void CPqPLTAccessFirmSource::Run(std::FILE* file, double stepFactor) {
    m_stepFactor = stepFactor;
    PqResult code = Attempt([&] { Interpret(file); });
    // After a failure the document keeps what was drawn, unless that is the memory which the host
    // needs to save its user's work.
    if (!IsExhaustion(code) && Attempt([&] { m_receiver.Flush(); }) != kPqSuccess) {
        code = kPqErrOutOfMemory;
    }
    if (IsExhaustion(code)) m_receiver.DestroyPaths();
    Require(code == kPqSuccess, code);
}

void CPqPLTAccessFirmSource::Interpret(std::FILE* file) {
    std::vector<std::uint8_t> buffer(kBlockSize);
    Bytes block = ReadBlock(file, buffer);

    PltState state(*this);
    state.language = ReadProbeBytes(block);
    for (; !block.empty(); block = ReadBlock(file, buffer)) PltFeed(state, block);
    PltFeedEndOfFile(state);
    m_receiver.ClosePath();
}

void CPqPLTAccessFirmSource::EmitLine(const PltSegment& line) {
    m_receiver.OnLine(Scale(line.start), Scale(line.end), line.pen);
}

void CPqPLTAccessFirmSource::EmitArc(const PltSegment& arc) {
    const double beyondFirstTurn = std::abs(arc.sweep) - kFullTurn;
    if (beyondFirstTurn > 0) m_computed.Spend(std::ceil(beyondFirstTurn / kDegreesPerAnchor));
    m_receiver.OnArc(
        {Scale(arc.start), Scale(arc.end), Scale(arc.centre), arc.sweep, arc.direction});
}

}  // namespace pq
