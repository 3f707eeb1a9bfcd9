// On Windows these drive the real dialog.
#include <clocale>
#include <cmath>

#include "resources/resource_ids.h"
#include "tests/support/hosted.h"

namespace {

using host::Dialog;
using host::Dismissal;
using testing::ElementsAre;

constexpr int kList = IDC_STEP_SIZE_LIST;

// The step is preset to -99, which no test expects, so a run that stores nothing is noticed. `act`
// runs while the dialog is open, and only then is it dismissed in the given way.
class StepSizeDialog : public Started {
protected:
    double StepAfter(const host::MainWindow::User& act, Dismissal how = Dismissal::OkButton) {
        Preference("StepSize") = -99.0;
        host.dialogUser = [&](const Dialog& dialog) {
            act(dialog);
            dialog.Dismiss(how);
        };
        ImportInteractively("PD1,1;");
        return std::get<double>(Preference("StepSize"));
    }
};

TEST_F(StepSizeDialog, OpensWithItsTextsAndTheUsualStep) {
    const auto inEnglish = [](const Dialog& dialog) {
        EXPECT_EQ(dialog.Caption(), L"Step size ");
        EXPECT_EQ(dialog.Text(IDC_STEP_SIZE_PROMPT), L"Select the step size.");
        EXPECT_THAT(dialog.Choices(kList), ElementsAre(L"0.01", L"0.025", L"0.05", L"0.1"));
    };
    // The preset -99 does not reach the dialog; it opens at 0.025 regardless.
    EXPECT_EQ(StepAfter(inEnglish), 0.025);

    host.interfaceLocale = "es_ES";
    const auto inSpanish = [](const Dialog& dialog) {
        EXPECT_EQ(dialog.Caption(), L"Tamaño de paso.");
        EXPECT_EQ(dialog.Text(IDOK), L"Aceptar");
        EXPECT_THAT(dialog.Choices(kList), ElementsAre(L"0,01", L"0,025", L"0,05", L"0,1"));
    };
    EXPECT_EQ(StepAfter(inSpanish), 0.025);
}

// Esc and the close box do not cancel: they take the chosen entry just as OK does. The index
// counts the list 0.01, 0.025, 0.05, 0.1, so 2 stands for 0.05.
TEST_F(StepSizeDialog, EveryWayOutTakesTheValueShown) {
    const std::tuple<const char*, Dismissal, int, double> cases[] = {
        {"en_US", Dismissal::OkButton, 0, 0.01},
        {"ja_JP", Dismissal::EnterKey, 2, 0.05},
        {"zh_CN", Dismissal::EscKey, 3, 0.1},
        {"zh_TW", Dismissal::CloseBox, 0, 0.01}};
    for (const auto& [locale, how, index, step] : cases) {
        host.interfaceLocale = locale;
        // Before C++20 a lambda cannot capture a structured binding; a plain copy can always be
        // captured.
        const int choice = index;
        EXPECT_EQ(StepAfter([=](const Dialog& dialog) { dialog.Choose(kList, choice); }, how),
                  step);
    }
    EXPECT_EQ(Paths().size(), 4U);
}

// Reading stops at the first character that does not fit: 2e gives 2, and 1.5 in German gives 1
// because the separator there is a comma. Text without a leading number gives 0. Long input is
// cut, not rounded: 0.012345678901 becomes 0.012345678. Overflow gives HUGE_VAL and underflow 0.
TEST_F(StepSizeDialog, ReadsTheLeadingNumberWithTheListsSeparator) {
    const std::tuple<const char*, std::wstring, double> cases[] = {
        {"en_US", L"0.0125", 0.0125},
        {"en_US", L"  +.5mm", 0.5},
        {"en_US", L"-25e-3", -0.025},
        {"en_US", L"0.012345678901", 0.012345678},
        {"en_US", L"2e", 2},
        {"en_US", L"1,5", 1},
        {"en_US", L"", 0},
        {"en_US", L"inf", 0},
        {"en_US", L"+-1", 0},
        {"en_US", L"0x10", 0},
        {"en_US", L"1e999", HUGE_VAL},
        {"en_US", L"1e-999", 0},
        {"en_US", L"\u0131.5", 1.5},
        {"de_DE", L"0,0125", 0.0125},
        {"de_DE", L"1.5", 1},
        {"zh_CN", L"1.5", 1.5},
    };
    for (const auto& [locale, text, step] : cases) {
        host.interfaceLocale = locale;
        const std::wstring typed = text;
        EXPECT_EQ(StepAfter([&](const Dialog& dialog) { dialog.Type(kList, typed); }), step)
            << typed;
    }
}

TEST_F(StepSizeDialog, RunsInTheHostsNumericLocaleAndGivesItBack) {
    const std::string before = std::setlocale(LC_ALL, nullptr);
    // Finds out whether the system has this locale at all, then restores the old one. Without it
    // the decimal point is expected to stay a dot.
    const bool installed = std::setlocale(LC_NUMERIC, "French") != nullptr;
    std::setlocale(LC_ALL, before.c_str());

    host.formatLocale = "fr_FR";
    const auto look = [&](const Dialog&) {
        EXPECT_STREQ(std::localeconv()->decimal_point, installed ? "," : ".");
    };
    EXPECT_EQ(StepAfter(look), 0.025);
    // The whole locale is compared, not only its numeric part, so a change left in any category
    // would show.
    EXPECT_EQ(std::setlocale(LC_ALL, nullptr), before);
}

TEST_F(StepSizeDialog, ThatCannotBeMadeLeavesTheLastStep) {
    StepAfter([](const Dialog& dialog) { dialog.Choose(kList, 2); });
    // Without the plugin file the dialog cannot be built. The step then comes from the previous
    // run, 0.05, and not from the preset -99, and the import still adds its path.
    host.pluginFile.clear();
    EXPECT_EQ(StepAfter([](const Dialog&) { ADD_FAILURE(); }), 0.05);
    EXPECT_EQ(Paths().size(), 2U);
}

}  // namespace
