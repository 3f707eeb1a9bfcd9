#include <cstring>

#include "platform/dialog.h"

HMODULE GetModuleHandleW(const wchar_t* path) {
    static constexpr char kThisModule = 0;
    return *path ? &kThisModule : nullptr;
}

// As on Windows, a null module is no failure: it stands for the program.
INT_PTR DialogBoxParamW(HMODULE /*module*/, int /*resource*/, HWND owner, DLGPROC procedure,
                        LPARAM data) {
    if (!owner) return -1;
    platform::Window dialog;
    dialog.procedure = procedure;
    procedure(&dialog, WM_INITDIALOG, 0, data);
    owner->user(&dialog);
    return dialog.ended ? dialog.result : -1;
}

void EndDialog(HWND dialog, INT_PTR result) {
    dialog->ended = true;
    dialog->result = result;
}

HWND GetDlgItem(HWND dialog, int id) {
    for (platform::Window& control : dialog->controls) {
        if (control.id == id) return &control;
    }
    platform::Window& control = dialog->controls.emplace_back();
    control.id = id;
    return &control;
}

UINT GetDlgItemTextW(HWND dialog, int id, wchar_t* buffer, int size) {
    const std::size_t length = GetDlgItem(dialog, id)->text.copy(buffer, size - 1);
    buffer[length] = L'\0';
    return static_cast<UINT>(length);
}

void SetWindowTextW(HWND window, const wchar_t* text) { window->text = text; }

void SendMessageA(HWND list, UINT message, WPARAM index, LPARAM text) {
    if (message == CB_SETCURSEL) list->text = list->choices.at(index);
    if (message == CB_ADDSTRING) {
        const auto* const narrow = reinterpret_cast<const char*>(text);
        list->choices.emplace_back(narrow, narrow + std::strlen(narrow));
    }
}
