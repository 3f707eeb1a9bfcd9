/*
 * Acts as the user of dialogs that are plain data: texts and choices are read or set in the
 * control with the given id, and an unknown id throws. MainWindow wraps each dialog for the user
 * function.
 */
#include <algorithm>
#include <stdexcept>

#include "host/window.h"

namespace host {
namespace {

platform::Window& Control(HWND dialog, int id) {
    const auto control = std::ranges::find(dialog->controls, id, &platform::Window::id);
    if (control == dialog->controls.end()) throw std::out_of_range("no such control");
    return *control;
}

}  // namespace

std::wstring Dialog::Caption() const { return m_window->text; }

std::wstring Dialog::Text(int control) const { return Control(m_window, control).text; }

std::vector<std::wstring> Dialog::Choices(int list) const {
    return Control(m_window, list).choices;
}

void Dialog::Choose(int list, int index) const { Type(list, Choices(list).at(index)); }

void Dialog::Type(int control, const std::wstring& text) const {
    Control(m_window, control).text = text;
}

// Calls the dialog's procedure directly, so its handling is over on return.
void Dialog::Dismiss(Dismissal how) const {
    const bool accepts = how == Dismissal::OkButton || how == Dismissal::EnterKey;
    m_window->procedure(m_window, WM_COMMAND, accepts ? IDOK : IDCANCEL, 0);
}

MainWindow::MainWindow(const User& user) : m_handle(&m_window) {
    // Holds the function by reference: it must outlive the window, and may be replaced later.
    m_window.user = [&user](HWND dialog) { user(Dialog(dialog)); };
}

MainWindow::~MainWindow() = default;

}  // namespace host
