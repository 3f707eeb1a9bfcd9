#include "plot/format.h"

#include <sys/stat.h>

#include "plot/reader.h"

namespace pq {
namespace {

constexpr double kUsualStepSize = 0.025;

bool IsDirectory(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

}  // namespace

void CPqFormatStrategy::Open(const std::string& path, const std::string& mode) {
    m_stream.reset(std::fopen(path.c_str(), mode.c_str()));
    // Windows refuses a directory here, other systems at the first read. The code is the same.
    if (!m_stream) Fail(IsDirectory(path) ? kPqErrFileRead : kPqErrFileOpen);
}

void CPqFormatStrategy::Close() {
    if (m_stream) Require(std::fclose(m_stream.release()) == 0, kPqErrFileClose);
}

CPqPLTFormat::CPqPLTFormat(double stepSize)
    : m_stepFactor(stepSize == 0 ? kUsualStepSize : stepSize) {
    g_ExceptionContext.lastError = kPqSuccess;
}

void CPqPLTFormat::ImportToVGF() {
    CreateImportLayer();
    RunInterpreter();
}

void CPqPLTFormat::ExportFromVGF() { Fail(kPqErrFileUnsupported); }

void CPqPLTFormat::CreateImportLayer() {
    Registry().SetLayerName(Registry().CreateLayer(kPqLayerFront, nullptr), "SXPlotFileLayer");
}

void CPqPLTFormat::RunInterpreter() { CPqPLTAccessFirmSource().Run(Stream(), m_stepFactor); }

}  // namespace pq
