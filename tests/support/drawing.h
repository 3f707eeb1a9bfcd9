// Building and reading drawings through the exports.
#pragma once

#include <string>
#include <vector>

#include "pq/art.h"
#include "pq/document.h"
#include "pq/error_frames.h"
#include "pq/path.h"
#include "pq/ref_map.h"
#include "tests/support/values.h"

using Handles = std::vector<PqHandle>;
using Points = std::vector<PQPOINT>;
using BezierPoints = std::vector<PQBEZIERPOINT>;

/// What a getter writes through its last parameter.
template <class T>
T Read(PqResult (*getter)(PqHandle, T*), PqHandle art) {
    // Zero or null if the getter fails without writing; the failure is recorded, but the test goes
    // on with this value.
    T value{};
    EXPECT_OK(getter(art, &value));
    return value;
}

inline std::string ReadText(PqResult (*getter)(PqHandle, char*), PqHandle art) {
    // The getter is not told the size, so the text must fit in 255 characters and its terminator.
    char text[256]{};
    EXPECT_OK(getter(art, text));
    return text;
}

// Follows the sibling links until a null handle, which is also what a failed read gives, so an
// error ends the walk.
inline Handles Children(PqHandle container) {
    Handles children;
    for (PqHandle art = Read(PqGiGetArtFirstChild, container); art;
         art = Read(PqGiGetArtSibling, art)) {
        children.push_back(art);
    }
    return children;
}

inline PqHandle Layer(std::int16_t index) {
    PqHandle layer = nullptr;
    EXPECT_OK(PqGiGetLayer(&layer, index));
    return layer;
}

inline PqHandle Make(PqArtType type, PqHandle target, PqPlacement placement = kPqPlaceInsideBack) {
    PqHandle art = nullptr;
    EXPECT_OK(PqGiCreateArt(type, placement, target, &art));
    return art;
}

// Both handles lie on the anchor, so two neighbouring corners are joined by a straight line.
inline PQBEZIERPOINT Corner(PQPOINT p) { return {p, p, p}; }

inline BezierPoints Corners(const Points& anchors) {
    BezierPoints points;
    for (const PQPOINT anchor : anchors) points.push_back(Corner(anchor));
    return points;
}

// The call takes no index: the points go in one after another, in the order of the vector.
inline PqHandle MakeSegment(PqHandle path, const BezierPoints& points) {
    PqHandle segment = Make(kPqBezierArt, path);
    for (const PQBEZIERPOINT& point : points) EXPECT_OK(PqGiSetBezierPoint(segment, &point));
    return segment;
}

// Returns the path, not its segment; PointsOf needs the segment, which is the path's child.
inline PqHandle MakePath(PqHandle container, const BezierPoints& points) {
    PqHandle path = Make(kPqPathArt, container);
    MakeSegment(path, points);
    return path;
}

inline BezierPoints PointsOf(PqHandle segment) {
    BezierPoints points(Read(PqGiGetPathSegmentCount, segment));
    std::int32_t index = 0;
    for (PQBEZIERPOINT& point : points) EXPECT_OK(PqGiGetBezierPoint(segment, index++, &point));
    return points;
}

/// A trace callback whose context is a Handles.
inline PqResult Collect(void* context, PqHandle art) {
    static_cast<Handles*>(context)->push_back(art);
    return kPqSuccess;
}

/// Leaves the process as it found it.
class CleanModule : public testing::Test {
protected:
    // Documents, tables and both table indices belong to the process, so whatever stayed would
    // reach the next test. A frame still linked here would point into a stack frame that is gone.
    void TearDown() override {
        EXPECT_EQ(g_ExceptionContext.innermost, nullptr);
        PqGiDeleteAllDocuments();
        PqGiDeleteRefMapTable();
        PqGiSetRefMapIndex(-1);
        PqGiSetRefMapTileIndex(-1);
    }
};

/// Starts with a document of one layer.
class Drawing : public CleanModule {
protected:
    void SetUp() override {
        std::int16_t document = 0;
        EXPECT_OK(PqGiCreateDocument(0, &document));
        EXPECT_OK(PqGiCreateLayer(kPqLayerFront, nullptr, &layer));
    }

    PqHandle layer = nullptr;
};

/// Runs `body` in an error frame, as a sibling plug-in would; gives the code raised into it, or 0.
template <class Body>
PqResult RaisedBy(const Body& body) {
    ExceptionInfo frame;
    // A raise inside `body` comes back here as a second, non-zero return. It skips the destructors
    // in between, so `body` should hold no object that needs one at that moment.
    if (setjmp(g_ExceptionContext.scratch.jumpState) != 0) return g_ExceptionContext.lastError;
    // The jump state must be copied before `body` runs, because frames set up in there go through
    // the same scratch space.
    frame = g_ExceptionContext.scratch;
    PushExceptionInfo(&frame);
    body();
    PopExceptionInfo(&frame);
    return kPqSuccess;
}
