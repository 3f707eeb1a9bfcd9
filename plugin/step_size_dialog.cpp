/*
 * Runs the dialog that asks for the step size. Fill writes the texts and choices in the language
 * of g_UILanguage, and ShownValue turns the text of the list back into a number when a button
 * closes the dialog. The result travels through g_StepSize, not through the result of the dialog.
 * Both directions ask UsesComma, so g_UILanguage must be set before the dialog opens and stay
 * unchanged while it is up.
 */
#include "plugin/step_size_dialog.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

#include "plugin/language.h"
#include "resources/resource_ids.h"

namespace plugin {
namespace {

constexpr int kLongestText = 11;
// Index into a row of StepSizeChoices: 0.025.
constexpr WPARAM kPreselectedChoice = 1;

// Row 0 has points, row 1 commas; a column holds the same value in both.
constexpr const char* StepSizeChoices[2][4] = {{"0.01", "0.025", "0.05", "0.1"},
                                               {"0,01", "0,025", "0,05", "0,1"}};

bool UsesComma() {
    return g_UILanguage != resources::kEnglish && g_UILanguage != resources::kSimplifiedChinese;
}

/// The leading decimal number, as `strtod` would read it in the C locale; 0 without one.
double LeadingNumber(std::string_view text) {
    // find_first_not_of gives npos for blank text, and remove_prefix must not go past the end,
    // hence the minimum.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size()));
    const bool negative = text.starts_with('-');
    // from_chars takes no plus sign, so the sign is cut off here and a minus put back at the end.
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    if (text.find_first_of(".0123456789") != 0) return 0;  // from_chars would take "inf" too

    double size = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
    // from_chars leaves size alone when the number is out of range: "1e999" becomes HUGE_VAL and
    // "1e-999" becomes 0.
    if (error == std::errc::result_out_of_range) {
        size = std::find(text.data(), end, '-') == end ? HUGE_VAL : 0;  // by the exponent's sign
    }
    return negative ? -size : size;
}

double ShownValue(HWND dialog) {
    wchar_t wide[kLongestText + 1]{};
    // The count includes the terminator, so at most 11 characters arrive, which is what the narrow
    // buffer holds. That one has no terminator; the length bounds the view.
    const UINT length = GetDlgItemTextW(dialog, IDC_STEP_SIZE_LIST, wide, kLongestText + 1);
    char text[kLongestText]{};
    std::transform(wide, wide + length, text, [](wchar_t character) {
        // With commas the two separators trade places, so that a point ends the number.
        const auto narrow = static_cast<char>(character);
        // With commas "0,05" turns into "0.05", while a typed "0.05" turns into "0,05" and reads
        // as 0.
        if (!UsesComma() || (narrow != ',' && narrow != '.')) return narrow;
        return narrow == ',' ? '.' : ',';
    });
    return LeadingNumber({text, length});
}

void Fill(HWND dialog) {
    SetWindowTextW(dialog, resources::StepSizeCaptions[g_UILanguage]);
    SetWindowTextW(GetDlgItem(dialog, IDC_STEP_SIZE_PROMPT),
                   resources::StepSizePrompts[g_UILanguage]);
    SetWindowTextW(GetDlgItem(dialog, IDOK), resources::OKButtonTexts[g_UILanguage]);
    HWND list = GetDlgItem(dialog, IDC_STEP_SIZE_LIST);
    for (const char* choice : StepSizeChoices[UsesComma() ? 1 : 0]) {
        SendMessageA(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(choice));
    }
    SendMessageA(list, CB_SETCURSEL, kPreselectedChoice, 0);
}

}  // namespace

double g_StepSize = 0;

INT_PTR CALLBACK StepSizeDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM /*lParam*/) {
    if (message == WM_INITDIALOG) Fill(dialog);
    // Escape and the close box arrive as IDCANCEL, and take the same path as the button.
    if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
        g_StepSize = ShownValue(dialog);
        EndDialog(dialog, 0);
    }
    // A nonzero answer to WM_INITDIALOG lets the system set the first focus.
    return message == WM_INITDIALOG || message == WM_COMMAND ? 1 : 0;
}

}  // namespace plugin
