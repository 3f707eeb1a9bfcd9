#include "tests/support/drawing.h"

namespace {

std::int16_t NewDocument() {
    std::int16_t index = -2;
    EXPECT_OK(PqGiCreateDocument(0, &index));
    return index;
}

std::int16_t Active() {
    std::int16_t index = -2;
    EXPECT_OK(PqGiGetActiveDocumentIndex(&index));
    return index;
}

PqHandle NewLayer(PqLayerPlacement placement, PqHandle reference = nullptr) {
    PqHandle layer = nullptr;
    EXPECT_OK(PqGiCreateLayer(placement, reference, &layer));
    return layer;
}

std::string LayerNames() {
    std::int16_t count = -1;
    EXPECT_OK(PqGiGetLayerCount(&count));
    std::string names;
    for (std::int16_t i = 0; i < count; ++i) names += ReadText(PqGiGetLayerName, Layer(i)) + ' ';
    return names;
}

using Documents = CleanModule;
using Layers = Drawing;

TEST_F(Documents, NoneAtFirst) {
    PqHandle art = nullptr;
    PQRECT bounds{};
    EXPECT_EQ(Active(), -1);
    EXPECT_EQ(LayerNames(), "");
    EXPECT_OK(PqGiDeleteActiveDocument());
    EXPECT_EQ(PqGiGetDocBoundBox(&bounds), kPqErrNoDocument);
    EXPECT_EQ(PqGiGetLayer(&art, 0), kPqErrNoDocument);
    EXPECT_EQ(PqGiCreateLayer(kPqLayerFront, nullptr, &art), kPqErrNoDocument);
    EXPECT_EQ(PqGiCreateArt(kPqPathArt, kPqPlaceLayerFront, nullptr, &art), kPqErrNoDocument);

    std::int16_t index = 9;
    EXPECT_EQ(PqGiCreateDocument(1, &index), kPqErrDocumentKind);
    EXPECT_EQ(PqGiCreateDocument(0, nullptr), kPqErrMissing);
    EXPECT_EQ(index, 9);
    EXPECT_EQ(Active(), -1);

    std::int16_t version[3]{};
    PqGiSetUseLibVersion(2, 0);
    PqGiGetLibVersion(version, version + 1, version + 2);
    EXPECT_THAT(version, testing::ElementsAre(1, 3, 0));
    EXPECT_OK(PqGiSetProgressFunction(nullptr, nullptr, nullptr, nullptr, nullptr));
}

TEST_F(Documents, KeepTheirIndicesAndFallBackDownwards) {
    for (int expected : {0, 1, 2, 3}) EXPECT_EQ(NewDocument(), expected);
    const PQRECT stored{4, 1, 3, 2};
    EXPECT_OK(PqGiSetDocBoundingBox(&stored));
    for (const auto& [doomed, next] : {std::pair{1, 0}, {2, 0}, {0, -1}}) {
        EXPECT_OK(PqGiSetActiveDocument(doomed));
        EXPECT_OK(PqGiDeleteActiveDocument());
        EXPECT_EQ(Active(), next);
    }
    for (int index : {-1, 2, 4}) EXPECT_EQ(PqGiSetActiveDocument(index), kPqErrNoDocument);

    PQRECT bounds{};
    EXPECT_OK(PqGiSetActiveDocument(3));
    EXPECT_OK(PqGiGetDocBoundBox(&bounds));
    EXPECT_EQ(bounds, stored);
    EXPECT_EQ(NewDocument(), 4);
    EXPECT_OK(PqGiDeleteAllDocuments());
    EXPECT_EQ(NewDocument(), 0);
}

TEST_F(Documents, NumbersDoNotWrap) {
    while (NewDocument() < INT16_MAX) ASSERT_FALSE(HasFailure());
    std::int16_t index = 0;
    EXPECT_EQ(PqGiCreateDocument(0, &index), kPqErrNoDocument);
    EXPECT_EQ(Active(), INT16_MAX);

    for (int i = 0; i < INT16_MAX; ++i) NewLayer(kPqLayerBack);
    PqHandle layer = &index;
    EXPECT_EQ(PqGiCreateLayer(kPqLayerFront, nullptr, &layer), kPqErrLayerIndex);
    EXPECT_EQ(layer, nullptr);
    EXPECT_EQ(ReadText(PqGiGetLayerName, Layer(INT16_MAX - 1)), "Layer32767");
}

TEST_F(Layers, ArePlacedNamedAndMadeCurrent) {
    NewLayer(kPqLayerFront);
    NewLayer(kPqLayerBack);
    NewLayer(kPqLayerAfter, layer);
    PqHandle current = NewLayer(kPqLayerBefore, layer);
    PqHandle nowhere = NewLayer(7);
    EXPECT_EQ(ReadText(PqGiGetLayerName, nowhere), "Layer5");
    EXPECT_EQ(Read(PqGiGetArtParent, Make(kPqPathArt, nullptr, kPqPlaceLayerFront)), current);
    NewLayer(kPqLayerBefore, nowhere);
    EXPECT_EQ(LayerNames(), "Layer2 Layer5 Layer1 Layer4 Layer3 Layer6 ");

    PqHandle found = nullptr;
    EXPECT_OK(PqGiSetLayerName(current, "Layer1"));
    EXPECT_OK(PqGiGetLayerFromName(&found, "Layer1"));
    EXPECT_EQ(found, current);
    EXPECT_OK(PqGiGetLayerFromName(&found, "layer1"));
    EXPECT_EQ(found, nullptr);
}

TEST_F(Layers, DeletingLeavesTheCurrentIndex) {
    EXPECT_OK(PqGiDeleteLayer(NewLayer(kPqLayerBack)));
    PqHandle art = nullptr;
    EXPECT_EQ(PqGiCreateArt(kPqPathArt, kPqPlaceLayerBack, nullptr, &art), kPqErrLayerIndex);

    NewDocument();
    EXPECT_EQ(PqGiDeleteLayer(layer), kPqErrLayerIndex);
    EXPECT_EQ(ReadText(PqGiGetLayerName, layer), "Layer1");
}

TEST_F(Layers, HaveOneColour) {
    PQCOLOR color{"untouched", 9, 9, {}};
    std::int32_t present = 0;
    EXPECT_OK(PqGiGetLayerColor(layer, &color, &present));
    EXPECT_TRUE(present == 1 && color.kind == kPqColorRgb && color.value == 0);
    EXPECT_STREQ(color.name, "untouched");
    EXPECT_EQ(ReadText(PqGiGetLayerColorName, layer), "R=0,G=0,B=0");

    const PQCOLOR red{"", 3, 0xFF0000, {}};
    EXPECT_OK(PqGiSetLayerColor(layer, &red, "Red"));
    EXPECT_EQ(ReadText(PqGiGetLayerColorName, layer), "Red");
    EXPECT_OK(PqGiSetPathColorName(99, layer, "Rouge"));
    EXPECT_OK(PqGiGetPathColor(99, layer, &color, &present));
    EXPECT_TRUE(color.kind == 3 && color.value == 0xFF0000);
    EXPECT_EQ(ReadText(PqGiGetLayerColorName, layer), "Rouge");
}

TEST_F(Layers, RefusalsChangeNothing) {
    PqHandle group = Make(kPqGroupArt, layer);
    PqHandle out = nullptr;
    PQCOLOR color{};
    std::int32_t present = 0;
    char text[] = "untouched";
    EXPECT_EQ(PqGiCreateLayer(kPqLayerFront, group, &out), kPqErrPlacement);
    EXPECT_EQ(PqGiCreateLayer(kPqLayerBefore, nullptr, &out), kPqErrPlacement);
    EXPECT_EQ(PqGiGetLayer(&out, 1), kPqErrLayerIndex);
    EXPECT_EQ(PqGiGetLayer(&out, -1), kPqErrLayerIndex);
    EXPECT_EQ(PqGiSetLayerName(nullptr, "x"), kPqErrMissing);
    EXPECT_EQ(PqGiSetLayerName(layer, nullptr), kPqErrMissing);
    EXPECT_EQ(PqGiSetLayerName(group, "x"), kPqErrNotLayer);
    EXPECT_EQ(PqGiGetLayerName(nullptr, text), kPqErrNoContainer);
    EXPECT_EQ(PqGiGetLayerName(group, text), kPqErrNotLayer);
    EXPECT_EQ(PqGiDeleteLayer(group), kPqErrNotLayer);
    EXPECT_EQ(PqGiGetLayerColor(group, &color, &present), kPqErrLayerColorArt);
    EXPECT_EQ(PqGiSetLayerColor(group, &color, "x"), kPqErrLayerColorArt);
    EXPECT_EQ(PqGiGetLayerColorName(nullptr, text), kPqErrMissing);
    EXPECT_STREQ(text, "untouched");
    EXPECT_EQ(LayerNames(), "Layer1 ");
}

}  // namespace
