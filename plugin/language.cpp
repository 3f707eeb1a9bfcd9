#include "plugin/language.h"

#include <string_view>

#include "platform/owned.h"

namespace plugin {
namespace {

using namespace platform;

struct Locale {
    std::string_view hostName;
    const char* runtimeName;
};

constexpr Locale kLocales[resources::kLanguageCount] = {
    {"en_US", "English"},
    {"fr_FR", "French"},
    {"de_DE", "German"},
    {"it_IT", "Italian"},
    {"es_ES", "Spanish"},
    {"ru_RU", "Russian"},
    {"zh_CN", "SimplifiedChinese"},
    {"zh_TW", "TraditionalChinese"},
    {"ja_JP", "Japanese"},
};

UILanguage LanguageOf(const HostSuites& host, LocaleSelector selector) {
    HostText name(host);
    host.Get<StringFormatUtilsSuite>().GetLocaleName(selector, name.Out());
    for (int language = 0; language < resources::kLanguageCount; ++language) {
        if (kLocales[language].hostName == name.Text()) return static_cast<UILanguage>(language);
    }
    return resources::kEnglish;
}

}  // namespace

UILanguage g_UILanguage = resources::kEnglish;

UILanguage GetUILanguageIndex(const HostSuites& host) {
    return LanguageOf(host, LocaleSelector::Interface);
}

const char* GetUILanguageName(const HostSuites& host) {
    return kLocales[LanguageOf(host, LocaleSelector::Formats)].runtimeName;
}

}  // namespace plugin
