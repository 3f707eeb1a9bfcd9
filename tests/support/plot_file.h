#pragma once

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

/// A file in the working directory, for the life of this object.
class PlotFile {
public:
    explicit PlotFile(const std::string& contents, const std::string& stem = "plot") {
        static int made = 0;
        m_path = stem + '-' + std::to_string(getpid()) + '-' + std::to_string(++made) + ".plt";
        std::ofstream(m_path, std::ios::binary) << contents;
    }
    PlotFile(const PlotFile&) = delete;
    ~PlotFile() { std::remove(m_path.c_str()); }

    const char* Path() const { return m_path.c_str(); }

private:
    std::string m_path;
};
