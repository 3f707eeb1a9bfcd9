/*
 * Turns untyped art handles into typed calls on paths, groups and segments. Calls that need one
 * kind of art check for it and then forward to the art object; CopyPath alone uses the workspace,
 * to find a place for its copy. The object only borrows that workspace from the registry, so it is
 * meant for one call and not for keeping.
 */
#pragma once

#include "model/bezier.h"
#include "model/path.h"
#include "model/workspace.h"

namespace pq {

/// The registry's operations on paths and their segments.
class CPqPathCmd {
public:
    explicit CPqPathCmd(Workspace workspace) : m_workspace(workspace) {}

    CPqArt* CopyPath(CPqArt* source, PqPlacement placement, CPqArt* target);
    std::int32_t GetPathSegmentCount(CPqArt* art);
    // Works on art of any type through the virtual CalcBounds; null is refused.
    void CalcPathBounds(CPqArt* art, PQRECT& bounds) {
        Required(art, kPqErrPathArgument).CalcBounds(bounds);
    }

    // Art that has no such flag ignores the setters.
    void SetPathClosed(CPqArt* art, std::int32_t closed);
    void SetPathClockWise(CPqArt* art, std::int32_t clockwise);
    void SetSelect(CPqArt* art, std::int32_t selected);
    // The setters can pass over other art, but a getter has to return something, so art that is
    // not a path is refused.
    std::int32_t GetPathClosed(CPqArt* path) { return RequiredArt<CPqPath>(path).GetClosed(); }
    std::int32_t GetPathClockWise(CPqArt* path) {
        return RequiredArt<CPqPath>(path).GetClockWise();
    }
    /// Leaves `selected` alone for art that is no group.
    void GetSelect(CPqArt* art, std::int32_t& selected);

    // An index outside 0 to count - 1 raises kPqErrPathIndex.
    PQPOINT GetSplinePoint(CPqArt* segment, std::int32_t index) {
        return RequiredArt<CPqSpline>(segment).GetPoint(index);
    }
    PQARCPOINT GetArcPoint(CPqArt* segment, std::int32_t index) {
        return RequiredArt<CPqArc>(segment).GetPoint(index);
    }
    // Appends, so the index of the new arc is the old point count.
    void AddArcPoint(CPqArt* segment, const PQARCPOINT& point) {
        RequiredArt<CPqArc>(segment).AddPoint(point);
    }

    PQBEZIERPOINT GetBezierPoint(CPqArt* segment, std::int32_t index) {
        return Bezier(segment).GetPoint(index);
    }
    void AddBezierPoint(CPqArt* segment, const PQBEZIERPOINT& point) {
        Bezier(segment).AddPoint(point);
    }
    void InsertBezierPoint(CPqArt* segment, std::int32_t index, const PQBEZIERPOINT& point) {
        Bezier(segment).InsertPoint(index, point);
    }
    void ReplaceBezierPoint(CPqArt* segment, std::int32_t index, const PQBEZIERPOINT& point) {
        Bezier(segment).ReplacePoint(index, point);
    }
    std::int32_t GetPrevPointIndex(CPqArt* segment, std::int32_t index) {
        return Bezier(segment).GetPrevPointIndex(index);
    }
    std::int32_t GetNextPointIndex(CPqArt* segment, std::int32_t index) {
        return Bezier(segment).GetNextPointIndex(index);
    }
    void SetBezierStartInPoint(CPqArt* segment, PQPOINT point) {
        Bezier(segment).SetStartInPoint(point);
    }
    void ReverseBezierPoint(CPqArt* segment) { Bezier(segment).Reverse(); }
    void SortBezierPoint(CPqArt* segment, std::int32_t index, bool closed) {
        Bezier(segment).SortPoints(index, closed);
    }
    void RotateBezierPoints(CPqArt* segment, std::int32_t index) {
        Bezier(segment).RotatePoints(index);
    }

private:
    // The Bezier calls go through here, so null or art of another kind is refused before a point
    // is touched.
    static CPqBezier& Bezier(CPqArt* segment) { return RequiredArt<CPqBezier>(segment); }

    // Holds a bare document pointer and a reference to the unlisted art, and owns neither.
    Workspace m_workspace;
};

}  // namespace pq
