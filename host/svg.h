#pragma once

#include <string>

#include "host/document.h"

namespace host {

/// The document in points, the right way up and fitted to its art: one `<path>` for each path, in
/// paint order.
std::string ToSvg(const Document& document);

}  // namespace host
