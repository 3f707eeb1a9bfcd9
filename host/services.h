// What the host does for each operation of its suites. Only suite_tables.cpp includes this.
#pragma once

#include "host/host.h"

namespace host::services {

using namespace platform;

// The document has one layer and one view, so each kind of handle has a single valid value, and
// the operations refuse others as misuse.
constexpr LayerHandle kLayer{1};
constexpr ViewHandle kView{1};

/// The module's texts are all of the Basic Multilingual Plane.
inline std::string ToUtf8(std::wstring_view text) {
    std::string utf8;
    for (const wchar_t wide : text) {
        // Going through 16 unsigned bits gives the same value whether wchar_t is signed or not,
        // and whether it has two bytes or four.
        const std::uint32_t character = static_cast<std::uint16_t>(wide);
        // The number of bytes after the first: none below 0x80, one below 0x800, otherwise two. It
        // also picks the marker bits of the lead byte.
        const int tail = character < 0x80 ? 0 : character < 0x800 ? 1 : 2;
        const std::uint32_t lead[] = {0, 0xC0, 0xE0};
        // For U+00E9 the tail is 1: the lead is 0xC0 | 0xE9 >> 6 = 0xC3, and the loop adds 0x80 |
        // 0x29 = 0xA9.
        utf8 += static_cast<char>(lead[tail] | character >> 6 * tail);
        for (int i = tail - 1; i >= 0; --i) {
            utf8 += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
        }
    }
    return utf8;
}

inline Document& OpenDocument(Host& host) {
    // A closed document is an honest failure with a status, not a misuse. The line below relies on
    // Check not returning in that case.
    Check(host.document ? kNoError : kNotFound);
    return *host.document;
}

inline Document& DocumentOf(Host& host, LayerHandle layer) {
    // The handle is tested first, so a wrong layer is a misuse even when no document is open.
    Demand(layer == kLayer, "no such layer");
    return OpenDocument(host);
}

// Builds the key of the preferences map, in the same form in which entries are put there from
// outside: section, slash, key.
inline std::string PreferenceName(const char* section, const char* key) {
    return std::string(section) + '/' + key;
}

template <class T>
const T& StoredPreference(Host& host, const char* section, const char* key) {
    // A missing preference is an ordinary kNotFound, but asking for it as another type is a
    // misuse: nothing is converted, so a stored double cannot be read as a bool.
    const auto stored = host.preferences.find(PreferenceName(section, key));
    Check(stored == host.preferences.end() ? kNotFound : kNoError);
    Demand(std::holds_alternative<T>(stored->second), "the preference is of another type");
    return std::get<T>(stored->second);
}

// Name and version must both match. The result is the position in kIds, which is also the index
// into the acquired counts of Books.
inline std::size_t IndexOfSuite(std::string_view name, std::int32_t version) {
    const auto suite = std::ranges::find_if(
        HostSuites::kIds, [&](SuiteId id) { return id.name == name && id.version == version; });
    Check(suite == HostSuites::kIds.end() ? kNotFound : kNoError);
    return suite - HostSuites::kIds.begin();
}

// Each function from here on is one operation, with the host in front of its parameters.

inline void GetFirstArtOfLayer(Host& host, LayerHandle layer, ArtHandle* group) {
    // Called for its checks alone: the group is the same constant for each valid call.
    DocumentOf(host, layer);
    *group = Document::kLayerGroup;
}
inline void NewArt(Host& host, ArtType type, PaintOrder order, ArtHandle in, ArtHandle* art) {
    *art = OpenDocument(host).NewArt(type, order, in);
}
// Art without a point gives a zero rectangle and no error, so a caller cannot tell it from a
// single point at the origin.
inline void GetArtBounds(Host& host, ArtHandle art, RealRect* bounds) {
    *bounds = OpenDocument(host).Bounds(art).value_or(RealRect{});
}
// Children are walked from the topmost down, by this call and then GetArtSibling. Art handles
// count from 1, so a handle of 0 ends the walk.
inline void GetArtFirstChild(Host& host, ArtHandle art, ArtHandle* child) {
    *child = OpenDocument(host).Get(art).firstChild;
}
inline void GetArtSibling(Host& host, ArtHandle art, ArtHandle* next) {
    *next = OpenDocument(host).Get(art).sibling;
}

inline void GetDocumentFile(Host& host, FilePathHandle* file) {
    // Only checks that a document is open. The path is a loan, to be given back through
    // DisposePath.
    OpenDocument(host);
    *file = host.books.filePaths.Lend("Untitled");
}
inline void GetMaxDrawingArea(Host& /*host*/, RealRect* area) { *area = Document::kMaxArea; }
inline void UndoChanges(Host& host) { OpenDocument(host).Undo(); }

inline void GetCurrentLayer(Host& host, LayerHandle* layer) {
    OpenDocument(host);
    *layer = kLayer;
}
inline void GetEditable(Host& host, LayerHandle layer, Boolean* editable) {
    *editable = DocumentOf(host, layer).editable;
}
inline void GetVisible(Host& host, LayerHandle layer, Boolean* visible) {
    *visible = DocumentOf(host, layer).visible;
}

inline void SetSegments(Host& host, ArtHandle path, std::int16_t index, std::int16_t count,
                        const PathSegment* segments) {
    // Must come before the span is made, where a negative count would turn into a huge size.
    Demand(count > 0, "no segments");
    OpenDocument(host).SetSegments(path, index, std::span(segments, count));
}
inline void SetClosed(Host& host, ArtHandle path, Boolean closed) {
    OpenDocument(host).EditPath(path).closed = closed != 0;
}
inline void SetStyle(Host& host, ArtHandle path, const PathStyle* style) {
    OpenDocument(host).EditPath(path).style = *style;
}
inline void TransformArt(Host& host, ArtHandle art, const RealMatrix* matrix, double lineScale,
                         std::int32_t flags) {
    // Document::Transform takes nothing but a matrix, so a call that asks for more is refused
    // instead of being half done.
    Demand(lineScale == 1 && flags == 1, "only the geometry can be transformed");
    OpenDocument(host).Transform(art, *matrix);
}
inline void SetTranslation(Host& /*host*/, RealMatrix* matrix, double h, double v) {
    *matrix = {1, 0, 0, 1, h, v};
}

inline void GetNthView(Host& /*host*/, std::int32_t index, ViewHandle* view) {
    // Views are asked for by an index from 0, although the handle that comes back is 1.
    Demand(index == 0, "no such view");
    *view = kView;
}
inline void GetViewCentre(Host& host, ViewHandle view, RealPoint* centre) {
    Demand(view == kView, "no such view");
    *centre = OpenDocument(host).viewCentre;
}

inline void CountItems(Host& host, std::int32_t* count) {
    *count = static_cast<std::int32_t>(host.menus.items.size());
}
inline void GetNthItem(Host& host, std::int32_t index, MenuItemHandle* item) {
    // The index counts from 0 and the handle from 1: index 0 gives handle 1, and the last index
    // gives the number of items.
    Demand(index >= 0 && index < std::ssize(host.menus.items), "no such menu item");
    *item = static_cast<MenuItemHandle>(index + 1);
}
// The pointer leads into the stored item and is no loan, so there is nothing to give back. It
// stays valid as items are added, because a deque does not move its elements when it grows at the
// end.
inline void GetItemName(Host& host, MenuItemHandle item, const char** name) {
    *name = host.menus.Item(item).key.c_str();
}
// The text is copied out of its loan, so the plug-in still has to dispose of the string and may do
// so at once. A group that does not exist gives kNotFound.
inline void AddItem(Host& host, PluginRef self, const char* key, const char* group,
                    StringHandle text, std::int32_t options, MenuItemHandle* item) {
    Demand(self == Host::kPlugin, "no such plug-in");
    *item = host.menus.AddItem({key, group, host.books.strings.Text(text), options});
}
inline void AddGroup(Host& host, const char* name, std::int32_t /*options*/, const char* nearGroup,
                     MenuGroupHandle* group) {
    // An unknown neighbour is a misuse, whereas a name that is already taken fails with a status
    // in Menus::AddGroup.
    Demand(host.menus.HasGroup(nearGroup), "no such menu group");
    *group = host.menus.AddGroup({name, nearGroup});
}
// The group's place is the key of the opening item, and an unknown opener is refused as a misuse.
inline void AddGroupAsSubmenu(Host& host, const char* name, std::int32_t /*options*/,
                              MenuItemHandle opener, MenuGroupHandle* group) {
    *group = host.menus.AddGroup({name, host.menus.Item(opener).key});
}

inline void GetBoolean(Host& host, const char* section, const char* key, Boolean* value) {
    *value = StoredPreference<bool>(host, section, key);
}
inline void GetReal(Host& host, const char* section, const char* key, double* value) {
    *value = StoredPreference<double>(host, section, key);
}
// The plug-in gets a copy as a block of its own, so writing to it leaves the preference alone.
// DisposeBlock takes it back.
inline void GetString(Host& host, const char* section, const char* key, char** value) {
    *value = host.books.blocks.Lend(StoredPreference<std::string>(host, section, key));
}
inline void PutReal(Host& host, const char* section, const char* key, double value) {
    // Replaces what was stored, even a value of another type, which then can be read only as a
    // double.
    host.preferences[PreferenceName(section, key)] = value;
}

inline void FromWide(Host& host, const wchar_t* text, StringHandle* string) {
    *string = host.books.strings.Lend(ToUtf8(text));
}
// The text stays UTF-8 as it is. The block is a second loan beside the string, and each must be
// given back by its own call.
inline void ToNarrow(Host& host, StringHandle string, char** text) {
    *text = host.books.blocks.Lend(host.books.strings.Text(string));
}
inline void GetFullPath(Host& host, FilePathHandle file, StringHandle* path) {
    *path = host.books.strings.Lend(host.books.filePaths.Text(file));
}
// Any selector other than Formats gets the locale of the interface.
inline void GetLocaleName(Host& host, LocaleSelector selector, char** name) {
    *name = host.books.blocks.Lend(selector == LocaleSelector::Formats ? host.formatLocale
                                                                       : host.interfaceLocale);
}
// This and the two calls below end a loan and free its text. A second return of the same handle is
// a misuse, unless that handle has been lent again since.
inline void DisposeBlock(Host& host, char* block) { host.books.blocks.TakeBack(block); }
inline void DisposeString(Host& host, StringHandle string) { host.books.strings.TakeBack(string); }
inline void DisposePath(Host& host, FilePathHandle file) { host.books.filePaths.TakeBack(file); }

inline void OpenFileDialog(Host& host, StringHandle title, const char* /*filter*/,
                           FilePathHandle* file) {
    // Noted before the check, so a dialog that the user cancels leaves its title too.
    host.fileDialogTitles.push_back(host.books.strings.Text(title));
    Check(host.fileToOpen ? kNoError : kCancelled);
    *file = host.books.filePaths.Lend(*host.fileToOpen);
}
inline void Alert(Host& host, StringHandle text) {
    host.alerts.push_back(host.books.strings.Text(text));
}
inline void GetMainWindow(Host& host, void** window) { *window = host.window.Handle(); }

inline void SetName(Host& host, PluginRef self, const char* name) {
    Demand(self == Host::kPlugin, "no such plug-in");
    host.pluginName = name;
}
inline void GetPluginFile(Host& host, PluginRef self, FileSpecification* file) {
    Demand(self == Host::kPlugin, "no such plug-in");
    // Strictly less, to leave room for the terminator: an array of N takes at most N - 1
    // characters.
    Check(host.pluginFile.size() < std::size(file->path) ? kNoError : kFailed);
    // copy writes no terminator but returns the number of characters written, which is the index
    // where the terminator belongs.
    file->path[host.pluginFile.copy(file->path, host.pluginFile.size())] = L'\0';
}
inline void AddNotifier(Host& host, PluginRef self, const char* name, const char* type,
                        NotifierHandle* notifier) {
    Demand(self == Host::kPlugin, "no such plug-in");
    // Adding the same name again replaces its type and makes no second entry.
    host.notifiers[name] = type;
    *notifier = NotifierHandle{host.notifiers.size()};
}

inline void ReleaseSuite(Host& host, const char* name, std::int32_t version) {
    // An unknown suite gives kNotFound, while a known one that is not held is a misuse.
    // Acquisitions are counted, so each needs its own release, and Complaints names a suite whose
    // count stays above 0.
    int& acquired = host.books.acquired[IndexOfSuite(name, version)];
    Demand(acquired > 0, "the suite was not acquired");
    --acquired;
}

}  // namespace host::services
