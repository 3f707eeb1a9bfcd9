#include "host/saving.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <system_error>

#ifdef _WIN32
#include "platform/dialog.h"
#endif

namespace host {
namespace {

namespace fs = std::filesystem;

#ifdef _WIN32

/// The name is in the system code page, and `fs::path` would take it for UTF-8.
fs::path PathOf(const std::string& name) {
    std::wstring wide(name.size(), L'\0');
    const int size = static_cast<int>(name.size());
    wide.resize(MultiByteToWideChar(CP_ACP, 0, name.data(), size, wide.data(), size));
    return wide;
}

bool NamesStream(const fs::path& path) {
    return fs::absolute(path).native().starts_with(LR"(\\.\)");
}

#else

fs::path PathOf(const std::string& name) { return name; }

/// Such a link may lead to a regular file, but whoever has that open would not see a new one.
bool NamesStream(const fs::path& path) {
    return fs::canonical(fs::absolute(path).parent_path()).native().starts_with("/proc/");
}

#endif

/// The regular file, old or new, that `path` leads to.
std::optional<fs::path> RegularFileAt(const fs::path& path) {
    if (NamesStream(path) || (fs::exists(path) && !fs::is_regular_file(path))) return std::nullopt;
    return fs::is_symlink(path) ? RegularFileAt(path.parent_path() / fs::read_symlink(path)) : path;
}

void Write(const fs::path& path, const Contents& contents, std::ios::openmode mode = {}) {
    std::ofstream out(path, std::ios::binary | mode);
    if (out) contents(out);
    out.close();
    if (!out) throw std::system_error(errno, std::generic_category());
}

void Replace(const fs::path& file, const Contents& contents) {
    const bool older = fs::exists(file);
    // A rename would not ask whether the file may be written.
    const auto nothing = [](std::ostream&) {};
    if (older) Write(file, nothing, std::ios::app);

    const fs::path beside =
        file.parent_path() / (".saving-" + std::to_string(std::random_device()()));
    try {
        Write(beside, [&](std::ostream& out) {
            if (older) fs::permissions(beside, fs::status(file).permissions());
            contents(out);
        });
        fs::rename(beside, file);
    } catch (...) {
        std::error_code ignored;
        fs::remove(beside, ignored);
        throw;
    }
}

}  // namespace

void Save(const std::string& name, const Contents& contents) {
    try {
        const fs::path path = PathOf(name);
        const std::optional<fs::path> file = RegularFileAt(path);
        file ? Replace(*file, contents) : Write(path, contents);
    } catch (const std::system_error& error) {
        throw std::runtime_error("cannot write " + name + ": " + error.code().message());
    }
}

}  // namespace host
