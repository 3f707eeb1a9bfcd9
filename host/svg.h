#pragma once

#include <ostream>

#include "host/document.h"

namespace host {

/// The document in points, the right way up and fitted to its art: one `<path>` for each path, in
/// paint order.
void WriteSvg(const Document& document, std::ostream& out);

}  // namespace host
