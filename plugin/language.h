#pragma once

#include "platform/suite_set.h"
#include "resources/texts.h"

namespace plugin {

using resources::UILanguage;

/// The language of the menu item and of the dialogs; a dialog procedure can be given no argument.
extern UILanguage g_UILanguage;

/// The language of the host's interface. A locale that has no texts gets the English ones.
UILanguage GetUILanguageIndex(const platform::HostSuites& host);

/// The runtime's name for the language in which the host formats numbers.
const char* GetUILanguageName(const platform::HostSuites& host);

}  // namespace plugin
