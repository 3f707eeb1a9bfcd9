// The module, loaded into the stand-in host.
#pragma once

#include <gmock/gmock.h>

#include "host/host.h"
#include "host/module.h"
#include "tests/support/plot_file.h"

using Texts = std::vector<std::string>;

constexpr const char* kImportItem = "Sabrel Import Plot File";
constexpr const char* kUnreadable = "Unable to read the plot file correctly.";
constexpr const char* kNotEditable = "Unable to edit the selected layer.";
constexpr const char* kNoDocument = "Document does not exist. Create the document before run.";
constexpr const char* kGeneralError = "The error occurred.";

/// With this step size, one plotter unit is one point.
constexpr double kOnePoint = 0.35277829;

struct Hosted {
    Hosted() = default;
    Hosted(const Hosted&) = delete;
    // Every test that uses this ends with an unload and fails if the host has complaints. The
    // members are still alive here, so the message reaches a loaded module.
    ~Hosted() {
        host.Send(platform::kUnload);
        EXPECT_EQ(host.Complaints(), Texts{});
    }

    host::Preference& Preference(const std::string& key) {
        return host.preferences["VeltorImportPlotFile/" + key];
    }
    void Start() { EXPECT_EQ(host.Send(platform::kStartup), platform::kNoError); }
    void Pick() { EXPECT_EQ(host.PickMenuItem(kImportItem), platform::kNoError); }

    /// Sets the silent road up.
    void Deliver(const char* path, double step = kOnePoint) {
        Preference("HideDialog") = true;
        Preference("DeliveryFilePath") = std::string(path);
        Preference("DeliveryStepSize") = step;
    }

    std::vector<const host::Art*> Paths() const { return host.document->Paths(); }
    // The first child of the layer's group, or a null handle if the layer is empty.
    platform::ArtHandle TopArt() const {
        return host.document->Get(host::Document::kLayerGroup).firstChild;
    }

    // Declared before the host, which takes its entry point: members are destroyed in reverse, so
    // the module outlives the host.
    host::Module module{host::Module::BesideProgram()};
    host::Host host{module.Entry(), module.WideFileName()};
};

class Started : public testing::Test, protected Hosted {
protected:
    void SetUp() override { Start(); }

    void ImportSilently(const std::string& stream, double step = kOnePoint) {
        // The file is deleted on return, so the import has to be finished when Pick comes back.
        const PlotFile file(stream);
        Deliver(file.Path(), step);
        Pick();
    }
    // Nothing here clears HideDialog, so a test that has already imported silently must reset it
    // before relying on this road.
    void ImportInteractively(const std::string& stream) {
        const PlotFile file(stream);
        host.fileToOpen = file.Path();
        Pick();
    }
};
