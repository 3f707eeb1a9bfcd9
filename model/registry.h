/*
 * Routes operations to the document that is active at that moment. A call builds a workspace from
 * m_active, wraps it in a temporary layer, art or path command and lets that do the work, so state
 * carries over between calls only in the registry and in the art. Operations that need a document
 * raise an error until CreateDocument or SetActiveDocument has chosen one. Attribute records are
 * handled by the registry itself, on top of the art command.
 */
#pragma once

#include <memory>
#include <vector>

#include "model/art_commands.h"
#include "model/layer_commands.h"
#include "model/path_commands.h"

namespace pq {

struct LibVersion {
    std::int16_t major, minor, revision;
};

struct ProgressCallbacks {
    void (*first)(void*, std::int16_t, std::int32_t*);
    void (*second)(void*, std::int16_t, std::int16_t);
    void (*third)(void*);
    void (*fourth)(void*);
    void (*fifth)(void*, const char*);
};

/// The process-wide owner of all documents, and the facade through which the rest of the module
/// works on them. Most operations only hand their arguments to a command object.
class CPqDataAccess {
public:
    static constexpr std::int16_t kMemoryDocument = 0;
    // One below the first index, so that DeleteActiveDocument, counting down, ends here when no
    // living document is left below.
    static constexpr std::int16_t kNoDocument = -1;

    static CPqDataAccess& Instance();

    static constexpr LibVersion GetLibVersion() { return {1, 3, 0}; }
    void SetUseLibVersion(std::int16_t major, std::int16_t minor) {
        m_requested = {major, minor, 0};
    }
    void SetProgressFunction(const ProgressCallbacks& callbacks) { m_progress = callbacks; }

    // Documents
    std::int16_t GetDocumentKind() const { return m_kind; }
    std::int16_t GetActiveDocumentIndex() const { return m_active; }
    std::int16_t CreateDocument(std::int16_t kind);
    // Raises kPqErrNoDocument for an index that is out of range or whose document was deleted, and
    // then leaves the active one unchanged.
    void SetActiveDocument(std::int16_t index);
    void DeleteActiveDocument();
    // Indices start again from 0 afterwards.
    void DeleteAllDocuments();
    void SetDocBoundingBox(const PQRECT& bounds);
    PQRECT GetDocBoundBox();
    // Gives 0 when no document is active, rather than an error.
    std::int16_t GetLayerCount();

    // Attribute records: the setters make one on demand, the getters never do
    void SetPathAttrFlag(CPqArt* art, std::uint8_t flags);
    std::uint8_t GetPathAttrFlag(CPqArt* art);
    // Adds bits and clears none. A negative value also brings in the bits above the low sixteen:
    // -32768 adds 0xFFFF8000.
    void SetPathProp(CPqArt* art, std::int16_t property);
    std::uint16_t GetPathAttrWord(CPqArt* art);
    void SetPathStartSegment(CPqArt* art, std::int16_t index);
    std::int16_t GetPathStartSegment(CPqArt* art);
    void SetPathPatternID(CPqArt* art, std::int32_t patternId);
    // Gives PqPlotInfo::kNoPattern when the art has no record or no plot information.
    std::int32_t GetPathPatternID(CPqArt* art);
    void SetPathPlotInfo(CPqArt* art, std::int32_t value, std::string text);
    // Art without plot information is refused, so SetPathPlotInfo or SetPathPatternID must have
    // been called for it. The reference points into the art's record and must not outlive it.
    const PqPlotInfo& GetPathPlotInfo(CPqArt* art);

    // Covers the paths below `root` but not `root` itself, and calls back for a path whose flags
    // share at least one bit with `mask`. A path without a record counts as having flags 0, so it
    // is not reported.
    void TracePath(CPqArt* root, std::uint8_t mask, void* context, PqTraceCallback callback);

    // Dispatch: each takes the arguments of the command that it names, and gives its result.
    // clang-format off
    auto CreateLayer(auto&&... a)            { return Layers().CreateLayer(a...); }
    // The arguments reach the command as lvalues, even when the caller passed temporaries: output
    // references work, but a move-only object cannot be handed over by value. The plain `auto`
    // result drops references, so a command that returned one would yield a copy here.
    auto DeleteLayer(auto&&... a)            { return Layers().DeleteLayer(a...); }
    auto GetLayer(auto&&... a)               { return Layers().GetLayer(a...); }
    auto GetLayerFromName(auto&&... a)       { return Layers().GetLayerFromName(a...); }
    auto SetLayerName(auto&&... a)           { return Layers().SetLayerName(a...); }
    auto GetLayerName(auto&&... a)           { return Layers().GetLayerName(a...); }

    // A bare 0 cannot stand for a null handle in these calls, since it is deduced as an int; pass
    // nullptr.
    auto CreateArt(auto&&... a)              { return Arts().CreateArt(a...); }
    auto CopyArt(auto&&... a)                { return Arts().CopyArt(a...); }
    auto DeleteArt(auto&&... a)              { return Arts().DeleteArt(a...); }
    auto ConvertCompoundToGroup(auto&&... a) { return Arts().ConvertCompoundToGroup(a...); }
    auto GetArtType(auto&&... a)             { return Arts().GetArtType(a...); }
    auto GetArtParent(auto&&... a)           { return Arts().GetArtParent(a...); }
    auto GetArtFirstChild(auto&&... a)       { return Arts().GetArtFirstChild(a...); }
    auto GetArtSibling(auto&&... a)          { return Arts().GetArtSibling(a...); }
    auto GetArtPreSibling(auto&&... a)       { return Arts().GetArtPreSibling(a...); }
    auto SetBoundingBox(auto&&... a)         { return Arts().SetBoundingBox(a...); }
    auto GetArtBounds(auto&&... a)           { return Arts().GetArtBounds(a...); }
    auto SetArtMatrix(auto&&... a)           { return Arts().SetArtMatrix(a...); }
    auto GetArtMatrix(auto&&... a)           { return Arts().GetArtMatrix(a...); }
    auto SetArtTag(auto&&... a)              { return Arts().SetArtTag(a...); }
    auto GetArtTag(auto&&... a)              { return Arts().GetArtTag(a...); }
    auto SetPathColorName(auto&&... a)       { return Arts().SetPathColorName(a...); }
    auto GetPathColor(auto&&... a)           { return Arts().GetPathColor(a...); }
    auto GetPathColorName(auto&&... a)       { return Arts().GetPathColorName(a...); }
    auto GetArtsBoundsByFlag(auto&&... a)    { return Arts().GetArtsBoundsByFlag(a...); }
    auto GetArtsBoundsByKey(auto&&... a)     { return Arts().GetArtsBoundsByKey(a...); }
    auto CheckTombo(auto&&... a)             { return Arts().CheckTombo(a...); }

    auto CopyPath(auto&&... a)               { return Paths().CopyPath(a...); }
    auto GetPathSegmentCount(auto&&... a)    { return Paths().GetPathSegmentCount(a...); }
    auto CalcPathBounds(auto&&... a)         { return Paths().CalcPathBounds(a...); }
    auto SetPathClosed(auto&&... a)          { return Paths().SetPathClosed(a...); }
    auto GetPathClosed(auto&&... a)          { return Paths().GetPathClosed(a...); }
    auto SetPathClockWise(auto&&... a)       { return Paths().SetPathClockWise(a...); }
    auto GetPathClockWise(auto&&... a)       { return Paths().GetPathClockWise(a...); }
    auto SetSelect(auto&&... a)              { return Paths().SetSelect(a...); }
    auto GetSelect(auto&&... a)              { return Paths().GetSelect(a...); }
    // Reads one point of a spline segment; art of another kind is refused.
    auto GetPathSegment(auto&&... a)         { return Paths().GetSplinePoint(a...); }
    auto GetArcPoint(auto&&... a)            { return Paths().GetArcPoint(a...); }
    auto AddArcPoint(auto&&... a)            { return Paths().AddArcPoint(a...); }
    auto GetBezierPoint(auto&&... a)         { return Paths().GetBezierPoint(a...); }
    // Appends a point, while SetBezierPointAt inserts one and ReplaceBezierPoint overwrites one.
    auto SetBezierPoint(auto&&... a)         { return Paths().AddBezierPoint(a...); }
    auto SetBezierPointAt(auto&&... a)       { return Paths().InsertBezierPoint(a...); }
    auto ReplaceBezierPoint(auto&&... a)     { return Paths().ReplaceBezierPoint(a...); }
    auto GetPrevPointIndex(auto&&... a)      { return Paths().GetPrevPointIndex(a...); }
    auto GetNextPointIndex(auto&&... a)      { return Paths().GetNextPointIndex(a...); }
    auto SetBezierStartInPoint(auto&&... a)  { return Paths().SetBezierStartInPoint(a...); }
    auto ReverseBezierPoint(auto&&... a)     { return Paths().ReverseBezierPoint(a...); }
    auto SortBezierPoint(auto&&... a)        { return Paths().SortBezierPoint(a...); }
    auto RotateBezierPoints(auto&&... a)     { return Paths().RotateBezierPoints(a...); }
    // clang-format on

    void SetPathColor(std::int16_t slot, CPqArt* art, Color color) {
        // Unlike the dispatchers above, this swaps the slot and the art for the command and passes
        // the colour on as an rvalue.
        Arts().SetPathColor(art, slot, std::move(color));
    }

private:
    CPqDataAccess() = default;

    Workspace OpenWorkspace() {
        // m_active is either kNoDocument or the index of a living document. The methods that
        // create, select and delete documents keep it so, and this line relies on it when it
        // indexes without a check.
        return {m_active == kNoDocument ? nullptr : m_documents[m_active].get(), m_unlisted};
    }
    /// The one place where a second kind of document would be refused.
    Workspace GatedWorkspace() {
        Require(GetDocumentKind() == kMemoryDocument, kPqErrDocumentKind);
        return OpenWorkspace();
    }
    CPqLayerCmd Layers() { return CPqLayerCmd(GatedWorkspace()); }
    CPqArtCmd Arts() { return CPqArtCmd(GatedWorkspace()); }
    CPqPathCmd Paths() { return CPqPathCmd(GatedWorkspace()); }

    PqPathAttr& EnsureAttrRecord(CPqArt* art);
    PqPlotInfo& EnsurePlotInfo(CPqArt* art);
    // Null when either the record or its plot information is missing; nothing is created.
    const PqPlotInfo* FindPlotInfo(CPqArt* art);

    ProgressCallbacks m_progress{};
    /// A deleted document leaves a null behind, so that the others keep their indices.
    std::vector<std::unique_ptr<CPqVGFMemoryData>> m_documents;
    // Shared by all documents, and not touched when they are deleted.
    UnlistedArt m_unlisted;
    std::int16_t m_kind = kMemoryDocument;
    std::int16_t m_active = kNoDocument;
    LibVersion m_requested = GetLibVersion();
};

inline CPqDataAccess& Registry() { return CPqDataAccess::Instance(); }

}  // namespace pq
