#include "pq/import.h"

#include "model/registry.h"
#include "plot/format.h"

namespace pq {
namespace {

/// Takes a `printf` format and its values. A place for a breakpoint; it writes nothing.
void PqTrace(const char* /*format*/, const auto&... /*values*/) {}

/// Drives one import through a format.
class CPqFile final {
public:
    explicit CPqFile(std::unique_ptr<CPqFormatStrategy> format) : m_poFormat(std::move(format)) {}

    void Import(const std::string& path, bool useExisting, std::int16_t& documentIndex) {
        PqTrace("PqFile::Import\n");
        PqTrace("%s をインポートします。\n", path.c_str());
        if (useExisting) {
            Registry().SetActiveDocument(documentIndex);
        } else {
            documentIndex = Registry().CreateDocument(CPqDataAccess::kMemoryDocument);
        }
        m_poFormat->Open(path, "rb");
        PqTrace("m_poFormat->ImportToVGF\n");
        m_poFormat->ImportToVGF();
        m_poFormat->Close();
        PqTrace("Close\n");
    }

private:
    std::unique_ptr<CPqFormatStrategy> m_poFormat;
};

}  // namespace
}  // namespace pq

PqResult PqImPLTToVGF(const char* path, std::uint16_t useExisting, std::int16_t* documentIndex,
                      const double* stepSize) {
    using namespace pq;
    return Guarded([&] {
        CPqFile file(std::make_unique<CPqPLTFormat>(Required(stepSize)));
        file.Import(std::string(RequiredText(path)), useExisting != 0, Required(documentIndex));
    });
}
