// How values cross the exported interface.
#pragma once

#include <string_view>
#include <type_traits>

#include "model/color.h"
#include "model/failure.h"
#include "pq/records.h"

namespace pq {

/// The guard of an export that makes something. The out pointer is checked before anything is made,
/// and after a failure a handle is null.
template <class T, class Make>
PqResult GuardedCreate(T* created, const Make& make) noexcept {
    return Guarded([&] {
        T& out = Required(created);
        if constexpr (std::is_same_v<T, PqHandle>) out = nullptr;
        out = make();
    });
}

/// The caller vouches for the buffer's length.
inline void CopyText(std::string_view text, char* buffer) {
    text.copy(&Required(buffer), text.size());
    buffer[text.size()] = '\0';
}

inline Color ColorFrom(const PQCOLOR* record, const char* name) {
    return {Required(record).kind, record->value, std::string(RequiredText(name))};
}

/// Without a colour the record is left alone.
inline void CopyColor(const Color* color, PQCOLOR& record, std::int32_t& hasColor) {
    hasColor = color != nullptr;
    if (!color) return;
    record.kind = color->kind;
    record.value = color->value;
}

}  // namespace pq
