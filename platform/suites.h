// The host's services: tables of functions, acquired by name and version. Each holds only what this
// module calls. Narrow texts are in the system code page. A `char**` receives a block that goes
// back through BlocksSuite; a string or file path that is handed out goes back through its Dispose.
#pragma once

#include "platform/host_types.h"

namespace platform {

struct SuiteId {
    const char* name;
    std::int32_t version;
};

/// Comes with every message.
struct BasicSuite {
    Status (*AcquireSuite)(const char* name, std::int32_t version, const void** suite);
    Status (*ReleaseSuite)(const char* name, std::int32_t version);
};

struct ArtSuite {
    static constexpr SuiteId kId{"AI Art Suite", 17};
    Status (*GetFirstArtOfLayer)(LayerHandle layer, ArtHandle* group);
    Status (*NewArt)(ArtType type, PaintOrder order, ArtHandle container, ArtHandle* art);
    Status (*GetArtBounds)(ArtHandle art, RealRect* bounds);
    Status (*GetArtFirstChild)(ArtHandle art, ArtHandle* child);
    Status (*GetArtSibling)(ArtHandle art, ArtHandle* next);
};

struct DocumentSuite {
    static constexpr SuiteId kId{"AI Document Suite", 14};
    /// Fails when no document is open.
    Status (*GetFileSpecification)(FilePathHandle* file);
    Status (*GetMaxDrawingArea)(RealRect* area);
};

struct MenuSuite {
    static constexpr SuiteId kId{"AI Menu Suite", 11};
    Status (*CountItems)(std::int32_t* count);
    Status (*GetNthItem)(std::int32_t index, MenuItemHandle* item);
    /// The host keeps the name.
    Status (*GetItemName)(MenuItemHandle item, const char** name);
    Status (*AddItem)(PluginRef self, const char* key, const char* group, StringHandle text,
                      std::int32_t options, MenuItemHandle* item);
    Status (*AddGroup)(const char* name, std::int32_t options, const char* nearGroup,
                       MenuGroupHandle* group);
    Status (*AddGroupAsSubmenu)(const char* name, std::int32_t options, MenuItemHandle opener,
                                MenuGroupHandle* group);
};

struct LayerSuite {
    static constexpr SuiteId kId{"AI Layer Suite", 13};
    Status (*GetCurrentLayer)(LayerHandle* layer);
    Status (*GetEditable)(LayerHandle layer, Boolean* editable);
    Status (*GetVisible)(LayerHandle layer, Boolean* visible);
};

/// Reading a missing key leaves the caller's value alone.
struct PreferenceSuite {
    static constexpr SuiteId kId{"AI Preference Suite", 6};
    Status (*GetBoolean)(const char* section, const char* key, Boolean* value);
    Status (*GetReal)(const char* section, const char* key, double* value);
    Status (*GetString)(const char* section, const char* key, char** value);
    Status (*PutReal)(const char* section, const char* key, double value);
};

struct BlocksSuite {
    static constexpr SuiteId kId{"SP Blocks Suite", 2};
    Status (*Dispose)(char* block);
};

struct UnicodeStringSuite {
    static constexpr SuiteId kId{"AI Unicode String Suite", 8};
    Status (*FromWide)(const wchar_t* text, StringHandle* string);
    Status (*ToNarrow)(StringHandle string, char** text);
    Status (*Dispose)(StringHandle string);
};

struct StringFormatUtilsSuite {
    static constexpr SuiteId kId{"AI String Format Utils Suite", 3};
    Status (*GetLocaleName)(LocaleSelector selector, char** name);
};

struct FilePathSuite {
    static constexpr SuiteId kId{"AI File Path Suite", 5};
    Status (*GetFullPath)(FilePathHandle file, StringHandle* path);
    Status (*Dispose)(FilePathHandle file);
};

struct PathSuite {
    static constexpr SuiteId kId{"AI Path Suite", 11};
    /// An index equal to the path's segment count appends.
    Status (*SetSegments)(ArtHandle path, std::int16_t index, std::int16_t count,
                          const PathSegment* segments);
    Status (*SetClosed)(ArtHandle path, Boolean closed);
};

struct PathStyleSuite {
    static constexpr SuiteId kId{"AI Path Style Suite", 13};
    Status (*SetStyle)(ArtHandle path, const PathStyle* style);
};

struct DocumentViewSuite {
    static constexpr SuiteId kId{"AI Document View Suite", 12};
    Status (*GetNthView)(std::int32_t index, ViewHandle* view);
    Status (*GetViewCentre)(ViewHandle view, RealPoint* centre);
};

struct RealMathSuite {
    static constexpr SuiteId kId{"AI Real Math Suite", 3};
    void (*SetTranslation)(RealMatrix* matrix, double h, double v);
};

struct TransformArtSuite {
    static constexpr SuiteId kId{"AI Transform Art Suite", 3};
    Status (*TransformArt)(ArtHandle art, const RealMatrix* matrix, double lineScale,
                           std::int32_t flags);
};

struct UserSuite {
    static constexpr SuiteId kId{"AI User Suite", 12};
    /// Starts at `*file`, if that names one, and fails when the user cancels.
    Status (*OpenFileDialog)(StringHandle title, const char* filter, FilePathHandle* file);
    Status (*Alert)(StringHandle text);
};

struct UndoSuite {
    static constexpr SuiteId kId{"AI Undo Suite", 7};
    /// Takes back all that the running menu command has done to the document.
    Status (*UndoChanges)();
};

struct PluginsSuite {
    static constexpr SuiteId kId{"SP Plug-ins Suite", 6};
    Status (*SetName)(PluginRef self, const char* name);
    Status (*GetFileSpecification)(PluginRef self, FileSpecification* file);
};

struct ContextSuite {
    static constexpr SuiteId kId{"AI Context Suite", 7};
    /// An HWND.
    Status (*GetMainWindow)(void** window);
};

struct NotifierSuite {
    static constexpr SuiteId kId{"AI Notifier Suite", 4};
    Status (*AddNotifier)(PluginRef self, const char* name, const char* type,
                          NotifierHandle* notifier);
};

// Acquired, and never called.
// clang-format off
struct AccessSuite { static constexpr SuiteId kId{"SP Access Suite", 3}; };
struct MatchingArtSuite { static constexpr SuiteId kId{"AI Matching Art Suite", 7}; };
struct MdMemorySuite { static constexpr SuiteId kId{"AI MdMemory Suite", 3}; };
struct DictionarySuite { static constexpr SuiteId kId{"AI Dictionary Suite", 8}; };
struct DictionaryIteratorSuite { static constexpr SuiteId kId{"AI Dictionary Iterator Suite", 3}; };
struct InterfaceSuite { static constexpr SuiteId kId{"SP Interface Suite", 2}; };
// clang-format on

}  // namespace platform
