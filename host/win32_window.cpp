// A real dialog runs its own message loop, so the user gets at it from a timer.
#include "host/window.h"

namespace host {
namespace {

constexpr UINT kLookEveryMs = 10;
constexpr const wchar_t* kServed = L"served";

// The buffer has one character more for the terminating zero, and the resize then cuts the text to
// what was really copied.
std::wstring TextOf(HWND window) {
    std::wstring text(GetWindowTextLengthW(window) + 1, L'\0');
    text.resize(GetWindowTextW(window, text.data(), static_cast<int>(text.size())));
    return text;
}

BOOL CALLBACK ServeIfDialog(HWND window, LPARAM user) {
    // WC_DIALOG is a class atom dressed as a string pointer, hence the cast back to a number.
    if (GetClassWord(window, GCW_ATOM) != reinterpret_cast<ULONG_PTR>(WC_DIALOG) ||
        GetPropW(window, kServed)) {
        return TRUE;
    }
    // Marked before the user is called, as the dialog may still be open at later ticks and must
    // not be served twice.
    SetPropW(window, kServed, window);
    (*reinterpret_cast<const MainWindow::User*>(user))(Dialog(window));
    // Ends the enumeration, so one tick serves at most one dialog.
    return FALSE;
}

void CALLBACK LookForDialog(HWND /*owner*/, UINT /*message*/, UINT_PTR user, DWORD /*time*/) {
    EnumThreadWindows(GetCurrentThreadId(), ServeIfDialog, static_cast<LPARAM>(user));
}

}  // namespace

std::wstring Dialog::Caption() const { return TextOf(m_window); }

std::wstring Dialog::Text(int control) const { return TextOf(GetDlgItem(m_window, control)); }

std::vector<std::wstring> Dialog::Choices(int list) const {
    std::vector<std::wstring> choices(SendDlgItemMessageW(m_window, list, CB_GETCOUNT, 0, 0));
    for (WPARAM index = 0; index < choices.size(); ++index) {
        // The length leaves out the terminating zero, which the next message writes onto the
        // string's own.
        choices[index].resize(SendDlgItemMessageW(m_window, list, CB_GETLBTEXTLEN, index, 0));
        SendDlgItemMessageW(m_window, list, CB_GETLBTEXT, index,
                            reinterpret_cast<LPARAM>(choices[index].data()));
    }
    return choices;
}

void Dialog::Choose(int list, int index) const {
    // This message sends the dialog no notice of a changed selection.
    SendDlgItemMessageW(m_window, list, CB_SETCURSEL, index, 0);
}

void Dialog::Type(int control, const std::wstring& text) const {
    // The text goes to the control's first child, such as the edit field within a combo box, one
    // character at a time as if typed.
    HWND field = GetWindow(GetDlgItem(m_window, control), GW_CHILD);
    SetWindowTextW(field, L"");
    for (const wchar_t character : text) SendMessageW(field, WM_CHAR, character, 0);
}

// Messages are posted, not sent, so the user's function returns before the dialog's loop acts on
// them.
void Dialog::Dismiss(Dismissal how) const {
    HWND button = GetDlgItem(m_window, IDOK);
    switch (how) {
    case Dismissal::OkButton: PostMessageW(button, BM_CLICK, 0, 0); break;
    case Dismissal::EnterKey: PostMessageW(button, WM_KEYDOWN, VK_RETURN, 0); break;
    case Dismissal::EscKey: PostMessageW(button, WM_KEYDOWN, VK_ESCAPE, 0); break;
    case Dismissal::CloseBox: PostMessageW(m_window, WM_SYSCOMMAND, SC_CLOSE, 0); break;
    }
}

MainWindow::MainWindow(const User& user)
    : m_handle(CreateWindowExW(0, L"STATIC", L"plot-host", WS_OVERLAPPED, 0, 0, 0, 0, nullptr,
                               nullptr, nullptr, nullptr)) {
    // The timer's id carries the address of `user`, which LookForDialog passes on. Nothing is
    // copied, so `user` must outlive this window.
    SetTimer(m_handle, reinterpret_cast<UINT_PTR>(&user), kLookEveryMs, LookForDialog);
}

// Destroying the window also ends its timer.
MainWindow::~MainWindow() { DestroyWindow(m_handle); }

}  // namespace host
