// The Windows dialog calls: the real ones on Windows, and elsewhere just enough of them for one
// dialog procedure to run unchanged.
#pragma once

#ifdef _WIN32

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#else

#include <cstdint>
#include <functional>
#include <list>
#include <string>
#include <vector>

namespace platform {
struct Window;
}

#define CALLBACK

using HWND = platform::Window*;
using HMODULE = const void*;
using UINT = unsigned;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using INT_PTR = std::intptr_t;
using DLGPROC = INT_PTR (*)(HWND, UINT, WPARAM, LPARAM);

enum : UINT { WM_INITDIALOG = 1, WM_COMMAND, CB_ADDSTRING, CB_SETCURSEL };
enum : int { IDOK = 1, IDCANCEL = 2 };

constexpr std::uint16_t LOWORD(WPARAM value) { return static_cast<std::uint16_t>(value); }
constexpr int MAKEINTRESOURCEW(int id) { return id; }

/// There are no resources here: a dialog has the controls that its procedure asks for.
struct platform::Window {
    int id = 0;
    std::wstring text;
    std::vector<std::wstring> choices;  ///< of a list
    std::list<Window> controls;         ///< of a dialog, as are the next three
    DLGPROC procedure = nullptr;
    bool ended = false;
    INT_PTR result = 0;
    std::function<void(HWND dialog)> user;  ///< of an owner: stands in for the modal loop
};

HMODULE GetModuleHandleW(const wchar_t* path);
INT_PTR DialogBoxParamW(HMODULE module, int resource, HWND owner, DLGPROC procedure, LPARAM data);
void EndDialog(HWND dialog, INT_PTR result);
HWND GetDlgItem(HWND dialog, int id);
UINT GetDlgItemTextW(HWND dialog, int id, wchar_t* buffer, int size);
void SetWindowTextW(HWND window, const wchar_t* text);
void SendMessageA(HWND list, UINT message, WPARAM index, LPARAM text);

#endif
