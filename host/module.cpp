/*
 * Loads a plug-in's library and looks up its entry point, through one set of small functions for
 * Windows and one for other systems, so that Module itself is the same for both. The library stays
 * loaded until the Module is destroyed, and the entry point must not be called after that.
 */
#include "host/module.h"

#include <bit>
#include <stdexcept>

#ifdef _WIN32
#include "platform/dialog.h"
#else
#include <dlfcn.h>
#endif

namespace host {
namespace {

#ifdef _WIN32

void* Load(const std::filesystem::path& file) { return LoadLibraryW(file.c_str()); }
auto Find(void* library, const char* name) { return GetProcAddress(HMODULE(library), name); }
void Unload(void* library) { FreeLibrary(HMODULE(library)); }

std::filesystem::path Program() {
    std::wstring path(32768, L'\0');
    // The call returns the length without the terminator, which cuts the buffer down to the path.
    path.resize(GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size())));
    return path;
}

#else

void* Load(const std::filesystem::path& file) { return dlopen(file.c_str(), RTLD_NOW); }
auto Find(void* library, const char* name) { return dlsym(library, name); }
void Unload(void* library) { dlclose(library); }
std::filesystem::path Program() { return std::filesystem::read_symlink("/proc/self/exe"); }

#endif

}  // namespace

Module::Module(const std::filesystem::path& file) : m_file(file), m_library(Load(file)) {
    if (!m_library) throw std::runtime_error("cannot load " + file.string());
    m_entry = std::bit_cast<platform::EntryPoint*>(Find(m_library, "PluginMain"));
    if (!m_entry) {
        // The destructor does not run for a constructor that throws, so the library is released
        // here.
        Unload(m_library);
        throw std::runtime_error(file.string() + " is no plug-in");
    }
}

Module::~Module() { Unload(m_library); }

std::filesystem::path Module::BesideProgram() {
    return Program().replace_filename(MODULE_FILE_NAME);
}

}  // namespace host
