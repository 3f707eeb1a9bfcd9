#pragma once

#include <cstdio>

#include "model/budget.h"
#include "plot/receiver.h"

namespace pq {

/// Drives one import: feeds a file to the interpreter, as a plotter's firmware would receive it,
/// and carries what that draws to the receiver, in millimetres.
class CPqPLTAccessFirmSource final : private PltSink {
public:
    void Run(std::FILE* file, double stepFactor);

private:
    void Interpret(std::FILE* file);
    void EmitLine(const PltSegment& line) override;
    void EmitArc(const PltSegment& arc) override;
    void AnnounceComputedPoints(double count) override { m_computed.Spend(count); }

    PQPOINT Scale(PQPOINT units) const { return units * m_stepFactor; }

    CPqPLTImportData m_receiver;
    Budget m_computed{kPqErrFileTooComplex};
    double m_stepFactor = 0;
};

}  // namespace pq
