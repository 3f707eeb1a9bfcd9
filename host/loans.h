#pragma once

#include <bit>
#include <map>
#include <memory>
#include <string>

#include "host/refusal.h"

namespace host {

/// The texts behind one kind of handle that the plug-in must give back. A handle is the address of
/// its text, so that a block can be read where it lies.
template <class Handle>
class Loans {
public:
    Handle Lend(std::string text) {
        auto loan = std::make_unique<std::string>(std::move(text));
        const auto handle = std::bit_cast<Handle>(loan->data());
        m_loans.emplace(handle, std::move(loan));
        return handle;
    }

    const std::string& Text(Handle handle) const {
        Demand(m_loans.contains(handle), "not a handle that is on loan");
        return *m_loans.at(handle);
    }

    void TakeBack(Handle handle) { Demand(m_loans.erase(handle) == 1, "not on loan"); }
    std::size_t Count() const { return m_loans.size(); }

private:
    std::map<Handle, std::unique_ptr<std::string>> m_loans;
};

}  // namespace host
