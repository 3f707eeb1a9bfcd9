#include "pq/import.h"

#include "tests/support/drawing.h"
#include "tests/support/plot_file.h"

namespace {

using Import = CleanModule;

PqResult ImportPath(const char* path, double step = 1) {
    std::int16_t document = -1;
    return PqImPLTToVGF(path, 0, &document, &step);
}

Handles Imported(const std::string& stream, double step = 1) {
    EXPECT_OK(ImportPath(PlotFile(stream).Path(), step));
    return Children(Layer(0));
}

PQARCPOINT ArcOf(PqHandle segment, std::int32_t index) {
    PQARCPOINT arc{};
    EXPECT_OK(PqGiGetPathSegment(segment, index, &arc));
    return arc;
}

TEST_F(Import, MakesOneFinishedPathForEachRun) {
    const Handles paths =
        Imported("IN;PD400,0;AA400,200,90;AA400,200,90;PU;PD0,400;PU0,0;PU800,0;PD800,40;", 0);
    ASSERT_EQ(paths.size(), 2U);
    const Handles segments = Children(paths[0]);
    ASSERT_EQ(segments.size(), 3U);
    EXPECT_EQ(PointsOf(segments[0]), Corners({{0, 0}, {10, 0}}));
    EXPECT_THAT(ArcOf(segments[1], 1),
                testing::FieldsAre(PQPOINT{15, 5}, PQPOINT{10, 10}, PQPOINT{10, 5}, 90, 1));
    EXPECT_EQ(PointsOf(segments[2]), Corners({{10, 10}, {0, 10}}));
    EXPECT_EQ(Read(PqGiGetArtBounds, paths[0]), (PQRECT{10, 0, 15, 0}));
    EXPECT_EQ(Read(PqGiGetArtBounds, paths[1]), (PQRECT{1, 20, 20, 0}));

    EXPECT_EQ(ReadText(PqGiGetLayerName, Layer(0)), "SXPlotFileLayer");
    for (PqHandle path : paths) {
        PQCOLOR color{};
        std::int32_t present = 0;
        char name[8]{};
        EXPECT_OK(PqGiGetPathColor(kPqStrokeSlot, path, &color, &present));
        EXPECT_OK(PqGiGetPathColorName(kPqStrokeSlot, path, name));
        EXPECT_TRUE(present && color.kind == kPqColorRgb && color.value == 0);
        EXPECT_STREQ(name, "Black");
        EXPECT_EQ(Read(PqGiGetPathAttrFlag, path), 7);
        EXPECT_EQ(Read(PqGiGetPathClosed, path), 0);
    }

    PqHandle copy = nullptr;
    EXPECT_OK(PqGiCopyPath(segments[1], kPqPlaceInsideBack, paths[1], &copy));
    EXPECT_EQ(ArcOf(copy, 1).end, (PQPOINT{10, 10}));
}

TEST_F(Import, ClosesAGapOfUpToATenth) {
    const Handles paths =
        Imported("PD100,0,100,100,0,2;PU0,0;PD100,0,100,100,0,3;PU0,0;PD200,0;AA100,1,180;", 0.05);
    ASSERT_EQ(paths.size(), 3U);
    EXPECT_EQ(Read(PqGiGetPathClosed, paths[0]), 1);
    EXPECT_EQ(PointsOf(Children(paths[0])[0]).back(), (PQBEZIERPOINT{{0, 0}, {0, 0.1}, {0, 0.1}}));
    EXPECT_EQ(Read(PqGiGetPathClosed, paths[1]), 0);
    EXPECT_EQ(Read(PqGiGetPathClosed, paths[2]), 1);
    EXPECT_EQ(ArcOf(Children(paths[2])[1], 0).end, (PQPOINT{0, 0}));
}

TEST_F(Import, KeepsACircleApartFromWhatFollows) {
    const Handles paths = Imported("IN;PA500,500;CI100;PD900,500;");
    ASSERT_EQ(paths.size(), 2U);
    EXPECT_EQ(Read(PqGiGetPathClosed, paths[0]), 1);
    EXPECT_EQ(Read(PqGiGetArtBounds, paths[0]), (PQRECT{600, 400, 600, 400}));
    EXPECT_EQ(PointsOf(Children(paths[1])[0]), Corners({{500, 500}, {900, 500}}));
}

TEST_F(Import, OutlinesCanBeRestarted) {
    PqHandle segment = Children(Imported("M5,5D9,5,9,9,5,5\x03")[0])[0];
    EXPECT_OK(PqGiSortBezierPoint(segment, 1, 1));
    EXPECT_EQ(PointsOf(segment), Corners({{9, 5}, {9, 9}, {5, 5}, {9, 5}}));
}

TEST_F(Import, StartsFreshAndReadsAcrossBlocks) {
    Imported("IP0,0,9,9;SC0,1,0,1;RO90;PR;PD1,1;LBunfinished");
    std::string stream = "PU0,0;";
    Points expected{{0, 0}};
    for (int i = 1; i < 20000; ++i) {
        stream += "PD" + std::to_string(i) + ",26\r\n";
        expected.push_back({double(i), 26});
    }
    EXPECT_EQ(PointsOf(Children(Imported(stream)[0])[0]), Corners(expected));

    // Only the first 15 bytes are asked about the language.
    EXPECT_OK(ImportPath(PlotFile(std::string(13, '\n') + "PD;PA1,1;").Path()));
    EXPECT_EQ(ImportPath(PlotFile(std::string(14, '\n') + "PD;PA1,1;").Path()), kPqErrNothingDrawn);
}

TEST_F(Import, RunsTheLastCommandOnlyAfterALineBreak) {
    const std::pair<std::string, PQPOINT> cases[] = {
        {"PD1,1,100,25\r\n\x1A", {100, 25}},
        {"PD1,1,100,25\n" + std::string(140000, '\0'), {100, 25}},  // whole blocks of padding
        {"PD1,1,100,25\x1A", {1, 1}},
        {"PD1,1,100,25", {1, 1}},
        {"PE\xC1\xC1\xC3", {1, 1}},  // cut off after an x
        {"PE\xC1\xC1\xC3\n", {1, 1}},
    };
    for (const auto& [stream, end] : cases) {
        EXPECT_EQ(PointsOf(Children(Imported(stream).at(0))[0]).back().anchor, end);
    }
}

TEST_F(Import, GoesInFrontOfAnExistingDocument) {
    const PlotFile file("PD1,1;",
                        "gr\xF6\xDF"
                        "e");
    const double step = 1;
    std::int16_t document = -1;
    EXPECT_OK(PqImPLTToVGF(file.Path(), 0, &document, &step));
    PqHandle first = Layer(0);
    EXPECT_OK(PqImPLTToVGF(file.Path(), 0, &document, &step));
    EXPECT_EQ(document, 1);
    EXPECT_OK(PqGiDeleteActiveDocument());
    EXPECT_EQ(PqImPLTToVGF(file.Path(), 1, &document, &step), kPqErrNoDocument);

    document = 0;
    EXPECT_OK(PqImPLTToVGF(file.Path(), 1, &document, &step));
    EXPECT_EQ(g_ExceptionContext.lastError, kPqSuccess);
    EXPECT_EQ(Layer(1), first);
    EXPECT_EQ(Children(Layer(0)).size(), 1U);
}

TEST_F(Import, ReportsEveryFailure) {
    std::int16_t number = -1;
    const double step = 1;
    EXPECT_EQ(ImportPath(nullptr), kPqErrMissing);
    EXPECT_EQ(PqImPLTToVGF("x", 0, nullptr, &step), kPqErrMissing);
    EXPECT_EQ(PqImPLTToVGF("x", 0, &number, nullptr), kPqErrMissing);
    EXPECT_EQ(PqImPLTToVGF("absent.plt", 0, &number, &step), kPqErrFileOpen);
    EXPECT_EQ(number, 0);
    EXPECT_EQ(ImportPath("."), kPqErrFileRead);
    EXPECT_EQ(ImportPath(PlotFile("").Path()), kPqErrNothingDrawn);
    EXPECT_EQ(ImportPath(PlotFile("IN;PU1,1;PD;").Path()), kPqErrNothingDrawn);
    EXPECT_EQ(g_ExceptionContext.lastError, 1U);
}

TEST_F(Import, ComputesABoundedNumberOfPoints) {
    // With the pen up, 2^24 chords take no memory.
    const std::string allThereIs = "PU1,0;AA0,0,16777216,1;";
    EXPECT_OK(ImportPath(PlotFile(allThereIs + "PD5,5;").Path()));
    EXPECT_EQ(ImportPath(PlotFile(allThereIs + "ZS0,0,50,0,99,9;").Path()), kPqErrFileTooComplex);

    EXPECT_EQ(ImportPath(PlotFile("PD1,0;AA0,0,99999999,0.01;").Path()), kPqErrFileTooComplex);

    // Two points are left for true arcs, whose first turns are free.
    const std::string arcs = "PU1,0;AA0,0,16777214,1;CI9;PD;AA0,0,90;AA0,0,420;";
    EXPECT_OK(ImportPath(PlotFile(arcs + "AA0,0,-420;").Path()));
    EXPECT_EQ(ImportPath(PlotFile(arcs + "AA0,0,-480;").Path()), kPqErrFileTooComplex);
}

TEST_F(Import, DestroysThePathsOfARefusedFileAndNoOthers) {
    const Handles earlier = Imported("PD1,1;");
    const PlotFile file("PD5,5;CI9;PD1,0;AA0,0,99999999,0.01;");
    const double step = 1;
    std::int16_t document = 0;
    EXPECT_EQ(PqImPLTToVGF(file.Path(), 1, &document, &step), kPqErrFileTooComplex);
    EXPECT_EQ(Children(Layer(0)), Handles{});
    EXPECT_EQ(Children(Layer(1)), earlier);
}

}  // namespace
