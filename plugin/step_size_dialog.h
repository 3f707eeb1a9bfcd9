#pragma once

#include "platform/dialog.h"

namespace plugin {

/// Millimetres per plotter unit, as the last dialog showed them; 0 before the first.
extern double g_StepSize;

/// The dialog has no cancel: however it is closed, it stores the value shown, unchecked.
INT_PTR CALLBACK StepSizeDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace plugin
