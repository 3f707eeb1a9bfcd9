// The DLL's resources, byte for byte.
#include "tests/support/hosted.h"

namespace {

using namespace std::string_view_literals;

constexpr WORD kEnglish = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);
constexpr WORD kJapanese = MAKELANGID(LANG_JAPANESE, SUBLANG_DEFAULT);

// Gives an empty view if there is no such resource in exactly this language. The view points into
// the loaded DLL, so the module must outlive it; the tests therefore keep theirs in a named local.
std::string_view Resource(const host::Module& module, const wchar_t* type, WORD id, WORD language) {
    const HMODULE dll = GetModuleHandleW(module.WideFileName().c_str());
    const HRSRC found = FindResourceExW(dll, type, MAKEINTRESOURCEW(id), language);
    if (!found) return {};
    return {static_cast<const char*>(LoadResource(dll, found)), SizeofResource(dll, found)};
}

/// Writes an extended dialog template.
struct Template {
    // Two bytes each, low byte first: 400 (0x0190) becomes 90 01, and -1 becomes FF FF.
    void Words(std::initializer_list<int> words) {
        for (const int word : words) bytes += {char(word), char(word >> 8)};
    }
    // Low word first, so 0x80C800C8 becomes C8 00 C8 80.
    void Longs(std::initializer_list<std::uint32_t> longs) {
        for (const std::uint32_t value : longs) Words({int(value & 0xFFFF), int(value >> 16)});
    }
    // One 16-bit unit for each character, then a zero; an empty text is the zero alone. Right for
    // ASCII only.
    void Text(std::string_view text) {
        for (const char character : text) Words({character});
        Words({0});
    }
    void Control(std::uint32_t style, std::initializer_list<int> box, int id, int atom,
                 std::string_view text) {
        // Each control starts on a multiple of four bytes, with zeros as filling: 62 bytes grow to
        // 64, and 64 stay.
        bytes.resize((bytes.size() + 3) / 4 * 4);
        Longs({0, 0, style});
        Words(box);
        Longs({std::uint32_t(id)});
        // 0xFFFF says that a class number follows in place of a class name.
        Words({0xFFFF, atom});
        Text(text);
        Words({0});
    }

    std::string bytes;
};

TEST(Resources, StepSizeDialog) {
    Template expected;
    expected.Words({1, 0xFFFF});
    expected.Longs({0, 0, 0x80C800C8});
    // The leading 3 is the number of controls and must match the Control calls below.
    expected.Words({3, 0, 0, 157, 83, 0, 0});
    expected.Text("Dialog");
    expected.Words({8, 400, 0x0100});
    expected.Text("MS Shell Dlg");
    expected.Control(0x50010001, {52, 56, 50, 14}, 1, 0x80, "OK");
    expected.Control(0x50210102, {42, 28, 71, 52}, 1006, 0x85, "");
    expected.Control(0x50020000, {7, 7, 143, 16}, -1, 0x82, "static");

    const host::Module module(host::Module::BesideProgram());
    EXPECT_EQ(Resource(module, MAKEINTRESOURCEW(5), 118, kEnglish), expected.bytes);
}

TEST(Resources, PropertyListsNameTheEntryPoint) {
    const host::Module module(host::Module::BesideProgram());
    const std::string_view list = Resource(module, L"PiPL", 16000, kEnglish);
    // The sv suffix keeps the embedded zeros; as a plain C string the expected value would end
    // after its first byte.
    EXPECT_EQ(list,
              "\1\0\0\0\0\0\3\0\0\0"
              "EBDAdnik\0\0\0\0\4\0\0\0AEPS"
              "EBDAsrvi\0\0\0\0\4\0\0\0\2\0\0\0"
              "EBDA68xw\0\0\0\0\14\0\0\0PluginMain\0\0"sv);
    EXPECT_EQ(Resource(module, L"PiPL", 115, kJapanese), list);
}

}  // namespace
