// The host's main window, and the user who sits before the dialogs that it owns.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/dialog.h"

namespace host {

enum class Dismissal { OkButton, EnterKey, EscKey, CloseBox };

/// What a user can see and do in a modal dialog. Controls go by their ids.
class Dialog {
public:
    explicit Dialog(HWND window) : m_window(window) {}

    std::wstring Caption() const;
    std::wstring Text(int control) const;
    std::vector<std::wstring> Choices(int list) const;
    void Choose(int list, int index) const;
    void Type(int control, const std::wstring& text) const;
    void Dismiss(Dismissal how) const;

private:
    HWND m_window;
};

class MainWindow {
public:
    using User = std::function<void(const Dialog&)>;

    /// `user` is called for each dialog that opens, and must dismiss it.
    explicit MainWindow(const User& user);
    MainWindow(const MainWindow&) = delete;
    ~MainWindow();

    HWND Handle() { return m_handle; }

private:
#ifndef _WIN32
    platform::Window m_window;
#endif
    HWND m_handle;
};

}  // namespace host
