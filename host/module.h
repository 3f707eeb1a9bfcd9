#pragma once

#include <filesystem>

#include "platform/messages.h"

namespace host {

/// A plug-in's file, loaded for the life of this object.
class Module {
public:
    /// Throws std::runtime_error when it cannot be loaded or has no entry point.
    explicit Module(const std::filesystem::path& file);
    Module(const Module&) = delete;
    ~Module();

    /// The import module in the folder of the running program.
    static std::filesystem::path BesideProgram();

    /// Exact on Windows, which finds a module's resources by it; elsewhere the bytes, widened.
    std::wstring WideFileName() const { return {m_file.native().begin(), m_file.native().end()}; }
    platform::EntryPoint* Entry() const { return m_entry; }

private:
    std::filesystem::path m_file;
    void* m_library;
    platform::EntryPoint* m_entry = nullptr;
};

}  // namespace host
