#include "plot/reader.h"

#include "tests/support/drawing.h"
#include "tests/support/plot_file.h"

namespace pq {
namespace {

using Reader = Drawing;

TEST_F(Reader, KeepsWhatWasDrawnBeforeAReadError) {
    const PlotFile plot("PU5,5;PD9,5,9,7;" + std::string(200000, ' '));
    std::vector<char> buffer(100000);
    std::FILE* const file = std::fopen(plot.Path(), "rb");
    std::FILE* const writeOnly = std::fopen(plot.Path(), "ab");

    // The stream has buffered the first part of the file when the rest becomes unreadable.
    std::setvbuf(file, buffer.data(), _IOFBF, buffer.size());
    std::ungetc(std::getc(file), file);
    dup2(fileno(writeOnly), fileno(file));

    EXPECT_EQ(Attempt([&] { CPqPLTAccessFirmSource().Run(file, 1); }), kPqErrFileRead);
    std::fclose(writeOnly);
    std::fclose(file);
    EXPECT_EQ(PointsOf(Children(Children(layer).at(0)).at(0)), Corners({{5, 5}, {9, 5}, {9, 7}}));
}

}  // namespace
}  // namespace pq
