#pragma once

#include "platform/suite_set.h"
#include "plugin/import_error.h"
#include "pq/records.h"

namespace plugin {

/// One import: reads a plot file and places its paths in a new group at the back of the host's
/// current layer.
class PLTImportContext {
public:
    explicit PLTImportContext(const platform::HostSuites& host) : m_host(host) {}

    /// Reports a failure by its alert alone.
    void ImportPlotFile(const char* path, double stepSize, bool noCentre);
    /// In the host's language of the moment. Shows nothing for a code that has no text.
    void ShowError(PLTImportError error) const;

private:
    void CheckDocument() const;
    void CreateGroup();
    void PlaceDrawing();
    /// A failure takes back all that the command has done to the host's document.
    static PqResult ConvertPathCallback(void* context, PqHandle path);
    void CenterInView() const;

    const platform::HostSuites& m_host;
    platform::ArtHandle m_group{};  ///< the host's document owns it
};

}  // namespace plugin
