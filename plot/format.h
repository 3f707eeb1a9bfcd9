// The file formats that a drawing can come from. Plot files are the only one.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

namespace pq {

class CPqFormatStrategy {
public:
    virtual ~CPqFormatStrategy() = default;

    virtual void Open(const std::string& path, const std::string& mode);
    virtual void Close();
    /// Both work on the open file and the active document.
    virtual void ImportToVGF() = 0;
    virtual void ExportFromVGF() = 0;

protected:
    std::FILE* Stream() const { return m_stream.get(); }

private:
    /// Closes a file that a failure has left open.
    struct Closer {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };

    std::unique_ptr<std::FILE, Closer> m_stream;
};

class CPqPLTFormat final : public CPqFormatStrategy {
public:
    /// Millimetres per plotter unit; 0 stands for the usual size.
    explicit CPqPLTFormat(double stepSize);

    void ImportToVGF() override;
    void ExportFromVGF() override;

private:
    static void CreateImportLayer();
    void RunInterpreter();

    double m_stepFactor;
};

}  // namespace pq
