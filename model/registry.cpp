/*
 * Keeps the list of documents and the choice of the active one, and reads and writes the attribute
 * records attached to art. Setters go through EnsureAttrRecord or EnsurePlotInfo, which make what
 * is missing on first use; getters look without creating and fall back to a default, except
 * GetPathPlotInfo, which raises an error. TracePath walks a tree and uses the same flags to choose
 * the paths it reports.
 */
#include "model/registry.h"

#include "model/foreign_call.h"
#include "model/path_walk.h"

namespace pq {

CPqDataAccess& CPqDataAccess::Instance() {
    static CPqDataAccess registry;
    return registry;
}

// Documents are appended and deleted slots are not filled again: after creating 0 and 1 and
// deleting 0, the next index is 2.
std::int16_t CPqDataAccess::CreateDocument(std::int16_t kind) {
    Require(kind == kMemoryDocument, kPqErrDocumentKind);
    // The new index equals the present size, so a size of 32767 is the last that still fits the
    // return type.
    Require(m_documents.size() <= INT16_MAX, kPqErrNoDocument);
    m_documents.push_back(std::make_unique<CPqVGFMemoryData>());
    m_kind = kind;
    m_active = static_cast<std::int16_t>(m_documents.size() - 1);
    return m_active;
}

void CPqDataAccess::SetActiveDocument(std::int16_t index) {
    Require(index >= 0 && index < std::ssize(m_documents) && m_documents[index], kPqErrNoDocument);
    m_active = index;
}

// Falls back to the nearest living document with a lower index: with 0 and 2 alive and 2 active,
// deleting it steps past the null at 1 and activates 0. Documents at higher indices are not
// considered.
void CPqDataAccess::DeleteActiveDocument() {
    if (m_active != kNoDocument) m_documents[m_active].reset();
    while (m_active != kNoDocument && !m_documents[m_active]) --m_active;
}

void CPqDataAccess::DeleteAllDocuments() {
    m_documents.clear();
    m_active = kNoDocument;
}

void CPqDataAccess::SetDocBoundingBox(const PQRECT& bounds) {
    OpenWorkspace().Document().SetDocBoundingBox(bounds);
}

PQRECT CPqDataAccess::GetDocBoundBox() { return OpenWorkspace().Document().GetDocBoundBox(); }

std::int16_t CPqDataAccess::GetLayerCount() {
    const CPqVGFMemoryData* const document = GatedWorkspace().activeDocument;
    return document ? document->GetLayerCount() : std::int16_t{0};
}

void CPqDataAccess::SetPathAttrFlag(CPqArt* art, std::uint8_t flags) {
    // Replaces the whole word, so bits added earlier by SetPathProp go unless `flags` holds them.
    EnsureAttrRecord(art).word = flags;
}

std::uint8_t CPqDataAccess::GetPathAttrFlag(CPqArt* art) {
    // Keeps the low eight bits: a word of 0x0103 gives 0x03.
    return Arts().HasAttrRecord(art) ? static_cast<std::uint8_t>(GetPathAttrWord(art)) : 0;
}

void CPqDataAccess::SetPathProp(CPqArt* art, std::int16_t property) {
    // Widened with its sign, which callers may rely on.
    EnsureAttrRecord(art).word |= static_cast<std::uint32_t>(std::int32_t{property});
}

std::uint16_t CPqDataAccess::GetPathAttrWord(CPqArt* art) {
    const PqPathAttr* const record = Arts().GetAttrRecord(art);
    return record ? record->Flags() : 0;
}

void CPqDataAccess::SetPathStartSegment(CPqArt* art, std::int16_t index) {
    EnsureAttrRecord(art).SetStartIndex(index);
}

std::int16_t CPqDataAccess::GetPathStartSegment(CPqArt* art) {
    const PqPathAttr* const record = Arts().GetAttrRecord(art);
    return record ? record->StartIndex() : std::int16_t{0};
}

void CPqDataAccess::SetPathPatternID(CPqArt* art, std::int32_t patternId) {
    EnsurePlotInfo(art).patternId = patternId;
}

std::int32_t CPqDataAccess::GetPathPatternID(CPqArt* art) {
    const PqPlotInfo* const info = FindPlotInfo(art);
    return info ? info->patternId : PqPlotInfo::kNoPattern;
}

void CPqDataAccess::SetPathPlotInfo(CPqArt* art, std::int32_t value, std::string text) {
    PqPlotInfo& info = EnsurePlotInfo(art);
    info.value = value;
    info.text = std::move(text);
}

const PqPlotInfo& CPqDataAccess::GetPathPlotInfo(CPqArt* art) {
    return Required(FindPlotInfo(art));
}

void CPqDataAccess::TracePath(CPqArt* root, std::uint8_t mask, void* context,
                              PqTraceCallback callback) {
    Required(callback);
    ForEachPathBelow(Required(root), [&](CPqArt& path) {
        // One common bit is enough: flags 0x02 match a mask of 0x06, while a mask of 0 matches
        // nothing.
        if (GetPathAttrFlag(&path) & mask) CallForeign(callback, context, &path);
    });
}

PqPathAttr& CPqDataAccess::EnsureAttrRecord(CPqArt* art) {
    CPqArtCmd command = Arts();
    if (!command.GetAttrRecord(art)) {
        // Ownership passes to the command here, so the record is fetched again for the return
        // value.
        command.SetAttrRecord(art, std::make_unique<PqPathAttr>());
        command.MarkAttrRecord(art);
    }
    return *command.GetAttrRecord(art);
}

PqPlotInfo& CPqDataAccess::EnsurePlotInfo(CPqArt* art) {
    // A reference to the owning pointer, so that a new object is stored in the record itself.
    std::unique_ptr<PqPlotInfo>& info = EnsureAttrRecord(art).plotInfo;
    if (!info) info = std::make_unique<PqPlotInfo>();
    return *info;
}

const PqPlotInfo* CPqDataAccess::FindPlotInfo(CPqArt* art) {
    const PqPathAttr* const record = Arts().GetAttrRecord(art);
    return record ? record->plotInfo.get() : nullptr;
}

}  // namespace pq
