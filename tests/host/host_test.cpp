// The stand-in is only worth something while it is strict.
#include "tests/support/hosted.h"

namespace {

using namespace platform;

template <class Suite>
const Suite& Acquire(const Message& message) {
    const void* suite = nullptr;
    EXPECT_EQ(message.basic->AcquireSuite(Suite::kId.name, Suite::kId.version, &suite), kNoError);
    return *static_cast<const Suite*>(suite);
}

Status Misbehave(const char* /*caller*/, const char* selector, void* data) {
    // Acts on one selector, so other messages add no complaints.
    if (std::string_view(selector) != kAbout.selector) return kNoError;
    const auto& message = *static_cast<const Message*>(data);
    const void* suite = nullptr;
    // An unknown version is reported as not found.
    EXPECT_EQ(message.basic->AcquireSuite(ArtSuite::kId.name, 16, &suite), kNotFound);

    const auto& paths = Acquire<PathSuite>(message);
    const PathSegment segment{};
    ArtHandle path{};
    Acquire<ArtSuite>(message).NewArt(ArtType::Path, PaintOrder::InsideOnTop,
                                      host::Document::kLayerGroup, &path);
    // The new path has no segments yet, so writing at index 1 would leave a gap.
    EXPECT_EQ(paths.SetSegments(path, 1, 1, &segment), kBadParameter);
    EXPECT_EQ(paths.SetClosed(ArtHandle{99}, 1), kBadParameter);
    message.basic->ReleaseSuite(PathSuite::kId.name, PathSuite::kId.version);
    // The function table can still be called after the release, and the path is valid, so the
    // refusal comes from the host's record of acquired suites.
    EXPECT_EQ(paths.SetClosed(path, 1), kBadParameter);

    const auto& formats = Acquire<StringFormatUtilsSuite>(message);
    char* block = nullptr;
    // The block is deliberately kept, as are two suites.
    formats.GetLocaleName(LocaleSelector::Formats, &block);
    return kNoError;
}

TEST(StandInHost, RefusesMisuseAndKeepsBooks) {
    host::Host host(Misbehave, L"");
    host.Send(kAbout);
    // Complaints made during the calls come first, then what was left over. The path suite is
    // missing from those because it was released.
    EXPECT_EQ(
        host.Complaints(),
        (Texts{"SetSegments: segment index out of range", "SetClosed: no such art",
               "SetClosed: the suite is not acquired", "a block was not released",
               "AI Art Suite was not released", "AI String Format Utils Suite was not released"}));
}

TEST(StandInHost, BoundsFollowTheCurve) {
    host::Document document;
    const ArtHandle path =
        document.NewArt(ArtType::Path, PaintOrder::InsideOnTop, host::Document::kLayerGroup);
    const PathSegment arch[] = {{{0, 0}, {-4, 0}, {0, 8}, 1}, {{10, 0}, {10, 8}, {10, -8}, 1}};
    document.SetSegments(path, 0, arch);
    // The curve rises to 3/4 of its handles' height, 6 and not 8. The handle at x = -4 belongs to
    // no piece while the path is open.
    EXPECT_THAT(*document.Bounds(), testing::FieldsAre(0, 6, 10, 0));
    document.EditPath(path).closed = true;
    // Closing adds a piece back to the start with one handle at y = -8. Its lowest point is at t =
    // 1/3, where the weight is 4/9.
    EXPECT_NEAR(document.Bounds()->bottom, -32.0 / 9, 1e-12);
}

}  // namespace
