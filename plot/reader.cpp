#include "plot/reader.h"

#include <algorithm>
#include <vector>

#include "plot/interpreter/interpreter.h"

namespace pq {
namespace {

constexpr std::size_t kBlockSize = 65536;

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

}  // namespace

void CPqPLTAccessFirmSource::Run(std::FILE* file, double stepFactor) {
    m_stepFactor = stepFactor;
    const PqResult code = Attempt([&] { Interpret(file); });
    m_receiver.Flush();  // after a failure too, the document keeps what was drawn
    Require(code == kPqSuccess, code);
    m_receiver.ClosePath();
}

void CPqPLTAccessFirmSource::Interpret(std::FILE* file) {
    std::vector<std::uint8_t> buffer(kBlockSize);
    Bytes block = ReadBlock(file, buffer);

    PltState state(*this);
    state.language = ReadProbeBytes(block);
    std::uint8_t lastByte = 0;
    for (; !block.empty(); block = ReadBlock(file, buffer)) {
        PltFeed(state, block);
        lastByte = block.back();
    }
    PltFeedEndOfFile(state, lastByte);
}

void CPqPLTAccessFirmSource::EmitLine(const PltSegment& line) {
    m_receiver.OnLine(Scale(line.start), Scale(line.end), line.pen);
}

void CPqPLTAccessFirmSource::EmitArc(const PltSegment& arc) {
    m_receiver.OnArc(
        {Scale(arc.start), Scale(arc.end), Scale(arc.centre), arc.sweep, arc.direction});
}

}  // namespace pq
