#include <stdexcept>

#include "tests/support/drawing.h"

TEST(ErrorCodes, PackAndSplit) {
    EXPECT_EQ(gMakeErrCode(2, 28), 0x02001C01U);
    std::uint8_t category = 0;
    std::uint16_t number = 0;
    std::uint8_t low = 0;
    gGetErrContens(0xFE123456, &category, &number, &low);
    EXPECT_EQ(std::tuple(category, number, low), std::tuple(0xFE, 0x1234, 0x56));
}

// Other modules compare with the numbers, not with our names for them.
TEST(ErrorCodes, KeepTheirNumbers) {
    const std::pair<PqResult, PqResult> codes[] = {
        {kPqErrFileOpen, 0x01000201},       {kPqErrFileRead, 0x01000301},
        {kPqErrFileTooComplex, 0x01000501}, {kPqErrDocumentKind, 0x02001C01},
        {kPqErrLayerIndex, 0x03000601},     {kPqErrLayerColorArt, 0x03000701},
        {kPqErrPlacement, 0x03000D01},      {kPqErrNotLayer, 0x03000E01},
        {kPqErrNoContainer, 0x03001001},    {kPqErrPathIndex, 0x05000601},
        {kPqErrPathSlot, 0x05000901},       {kPqErrColorKind, 0x05000A01},
        {kPqErrPathArgument, 0x05000D01},   {kPqErrPathType, 0x05000E01},
        {kPqErrKeyMasked, 0x05001001},      {kPqErrTableIndex, 0x06000601},
        {kPqErrColorRead, 0x06000901},      {kPqErrColorWrite, 0x06000A01},
        {kPqErrArtArgument, 0x06000D01},    {kPqErrArtType, 0x06000E01},
        {kPqErrMissing, 0x06001001},        {kPqErrNoSuchTag, 0x06001A01},
        {kPqErrSingularMatrix, 0x08001901}, {kPqErrNoDocument, 0x09001D01}};
    for (const auto& [code, number] : codes) EXPECT_EQ(code, number);
}

using ErrorFrames = Drawing;

TEST_F(ErrorFrames, RaiseNeedsACodeAndAFrame) {
    g_ExceptionContext.lastError = 3;
    Exception(7);
    EXPECT_EQ(RaisedBy([] { Exception(0); }), 0U);
    EXPECT_EQ(g_ExceptionContext.lastError, 3U);
}

TEST_F(ErrorFrames, RaiseReachesTheInnermostFrameWithoutUnwinding) {
    static int steps;
    struct Witness {
        ~Witness() { steps += 100; }
    };
    steps = 0;
    const PqResult outer = RaisedBy([] {
        const PqResult inner = RaisedBy([] {
            const Witness witness;
            Exception(7);
            steps += 10;
        });
        ++steps;
        Exception(inner + 1);
    });
    EXPECT_EQ(outer, 8U);
    EXPECT_EQ(steps, 1);
}

TEST_F(ErrorFrames, GuardedExportReturnsItsCodeAndRaisesNothing) {
    PqResult result = 0;
    EXPECT_EQ(RaisedBy([&] { result = PqGiSetActiveDocument(99); }), 0U);
    EXPECT_EQ(result, kPqErrNoDocument);
    EXPECT_OK(PqGiSetActiveDocument(0));
    EXPECT_EQ(g_ExceptionContext.lastError, kPqErrNoDocument);
}

TEST_F(ErrorFrames, EveryWayOutOfACallbackEndsTheTrace) {
    static int calls;
    const std::pair<void (*)(), PqResult> ways[] = {
        {[] { Exception(77); }, 77},
        {[] { Exception(PqGiDeleteLayer(nullptr)); }, kPqErrNoContainer},
        {[] { throw std::runtime_error("from another module"); }, kPqErrCallbackThrew},
        {[] { throw std::bad_alloc(); }, kPqErrOutOfMemory},
        {[] { RaisedBy([] { throw 1; }); }, kPqErrCallbackThrew},
        {[] { PqGiDeleteLayer(nullptr); }, 5},
    };
    const PqTraceCallback callback = [](void* way, PqHandle) -> PqResult {
        ++calls;
        (*static_cast<void (**)()>(way))();
        return 5;
    };
    std::int16_t table = 0;
    EXPECT_OK(PqGiCreateRefMapTable(&table));
    for (PqHandle path : {Make(kPqPathArt, layer), Make(kPqPathArt, layer)}) {
        EXPECT_OK(PqGiSetPathAttrFlag(path, 1));
        EXPECT_OK(PqGiAddRefMapData(table, "key", 1, path));
    }

    for (auto row : ways) {
        calls = 0;
        const auto traceBoth = [&] {
            const ExceptionInfo* const ours = g_ExceptionContext.innermost;
            EXPECT_EQ(PqGiTracePath(layer, 1, &row.first, callback), row.second);
            EXPECT_EQ(PqGiRefMapTableTrace(table, 0, &row.first, callback, 1), row.second);
            EXPECT_EQ(g_ExceptionContext.innermost, ours);
        };
        EXPECT_EQ(RaisedBy(traceBoth), 0U);
        EXPECT_EQ(g_ExceptionContext.lastError, row.second);
        EXPECT_EQ(calls, 2);
    }
}
