// plot-host: takes one plot file through the whole module, and saves the result.
#include <charconv>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <stdexcept>

#include "host/host.h"
#include "host/module.h"
#include "host/saving.h"
#include "host/svg.h"

namespace {

// Printed before the help text and also after each usage error, so it stands apart from kHelp.
constexpr const char* kUsage =
    "usage: plot-host FILE -o OUT.svg [--step TEXT] [--locale NAME] [--silent]\n";

constexpr const char* kHelp = R"(
Imports a plot file through the plug-in, in a stand-in for the drawing application,
and saves the document as SVG.

  -o OUT.svg     the file to write
  --step TEXT    what to type into the step-size dialog: millimetres per plotter unit,
                 with the decimal separator of the locale (default: 0.025)
  --locale NAME  the host's locale: en_US (default), fr_FR, de_DE, it_IT, es_ES, ru_RU,
                 zh_CN, zh_TW or ja_JP. All but en_US and zh_CN write a decimal comma.
  --silent       deliver the file through the preferences, without dialogs or centring;
                 --step is then a number with a decimal point

Exit status: 0 when saved, 1 after an alert of the plug-in, 2 for any other trouble.
)";

constexpr int kAlerted = 1;
constexpr int kTrouble = 2;
constexpr int kStepSizeList = 1006;
// A point is 1/72 inch and an inch is 25.4 mm, so a width of 72 points is reported as 25.40 mm.
constexpr double kMillimetresPerPoint = 25.4 / 72;

// Kept apart from other errors so that main can print the usage line after the message.
struct UsageError : std::runtime_error {
    using runtime_error::runtime_error;
};

struct Options {
    std::optional<std::string> file, output, step, locale;
    bool silent = false;
    bool help = false;
};

// Goes through the arguments once. A valued option takes the next argument whatever it looks like,
// so "-o --silent" names a file "--silent", and a repeated option keeps its last value. Missing
// files are accepted only together with help, but an unknown option throws even then.
Options ParseOptions(std::span<char*> arguments) {
    Options options;
    // The pointers lead into the local options, so the map is of use only inside this function.
    const std::map<std::string, std::optional<std::string>*> valued{
        {"-o", &options.output}, {"--step", &options.step}, {"--locale", &options.locale}};
    // The loop head has no step of its own: the body moves on by one argument, or by two for an
    // option with a value.
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string argument = *next++;
        if (argument == "--help" || argument == "-h") {
            options.help = true;
        } else if (argument == "--silent") {
            options.silent = true;
        } else if (valued.contains(argument)) {
            if (next == arguments.end()) throw UsageError(argument + " needs a value");
            *valued.at(argument) = *next++;
        } else if (argument.starts_with('-')) {
            throw UsageError("unknown option " + argument);
        } else if (options.file) {
            throw UsageError("more than one plot file");
        } else {
            options.file = argument;
        }
    }
    if (!options.help && !options.file) throw UsageError("no plot file");
    if (!options.help && !options.output) throw UsageError("no output file");
    return options;
}

// Reads the number without regard to any locale, so the decimal separator is a point. The whole
// text must be used up: "0,025" stops at the comma and is refused. Reading *end is valid because a
// std::string ends in a null character. The finite check is needed as from_chars also accepts
// "inf" and "nan".
double DeliveredStep(const std::string& text) {
    double step = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), step);
    if (error != std::errc() || *end != '\0' || !std::isfinite(step)) {
        throw UsageError("with --silent, --step takes a number such as 0.025");
    }
    return step;
}

// Sets the host up for one of two routes: preferences that deliver the file silently, or a user
// who answers the dialogs. The dialog function keeps references to options and stepGiven, so both
// must still exist whenever a dialog opens.
void Prepare(host::Host& host, const Options& options, bool& stepGiven) {
    if (options.locale) host.formatLocale = host.interfaceLocale = *options.locale;
    if (options.silent) {
        const std::string section = "VeltorImportPlotFile/";
        host.preferences[section + "HideDialog"] = true;
        host.preferences[section + "DeliveryFilePath"] = *options.file;
        host.preferences[section + "DeliveryStepSize"] = DeliveredStep(options.step.value_or("0"));
        // No dialog is expected on this route, and Run would otherwise take the missing one for a
        // failure.
        stepGiven = true;
        return;
    }
    host.fileToOpen = options.file;
    // The host's window was built earlier but holds a reference to dialogUser, so this assignment
    // still reaches it.
    host.dialogUser = [&step = options.step, &stepGiven](const host::Dialog& dialog) {
        // Each byte is widened by itself, which is exact for ASCII digits and separators. Without
        // --step the dialog keeps the text it opened with.
        if (step) dialog.Type(kStepSizeList, {step->begin(), step->end()});
        dialog.Dismiss(host::Dismissal::OkButton);
        stepGiven = true;
    };
}

void Report(const host::Document& document, const std::string& output) {
    const std::vector<const host::Art*> paths = document.Paths();
    std::size_t anchors = 0;
    for (const host::Art* path : paths) anchors += path->segments.size();
    // A document without a point has no bounds, and the zero rectangle then prints as 0.00 x 0.00
    // mm.
    const platform::RealRect bounds = document.Bounds().value_or(platform::RealRect{});
    std::printf("%zu path%s, %zu anchors, %.2f x %.2f mm, written to %s\n", paths.size(),
                paths.size() == 1 ? "" : "s", anchors,
                (bounds.right - bounds.left) * kMillimetresPerPoint,
                (bounds.top - bounds.bottom) * kMillimetresPerPoint, output.c_str());
}

// The module is declared before the host and so outlives it: the host's destructor still calls the
// entry point to unload the plug-in.
int Run(const Options& options) {
    const host::Module module(host::Module::BesideProgram());
    host::Host host(module.Entry(), module.WideFileName());
    bool stepGiven = false;
    Prepare(host, options, stepGiven);
    // The first failure ends the chain, and the host's destructor then sends the shutdown, if one
    // is still due, and the unload. On success the shutdown has to come before Complaints, which
    // leaves suites out while the plug-in runs.
    if (host.Send(platform::kStartup) != platform::kNoError ||
        host.PickMenuItem("Sabrel Import Plot File") != platform::kNoError ||
        host.Send(platform::kShutdown) != platform::kNoError) {
        throw std::runtime_error("the plug-in failed");
    }

    for (const std::string& alert : host.alerts) std::fprintf(stderr, "%s\n", alert.c_str());
    // An alert ends the run before anything is saved, and takes precedence over complaints.
    if (!host.alerts.empty()) return kAlerted;
    const std::vector<std::string> complaints = host.Complaints();
    if (!complaints.empty()) throw std::runtime_error(complaints.front());
    if (!stepGiven) throw std::runtime_error("the step-size dialog did not open");

    host::Save(*options.output, [&](std::ostream& out) { host::WriteSvg(*host.document, out); });
    Report(*host.document, *options.output);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
#ifndef _WIN32
    std::signal(SIGXFSZ, SIG_IGN);  // a file too large is then a failed write like any other
#endif
    try {
        const Options options = ParseOptions(std::span(argv, argc).subspan(1));
        if (!options.help) return Run(options);
        std::printf("%s%s", kUsage, kHelp);
        // Help counts as success and needs neither file.
        return 0;
    } catch (const UsageError& error) {
        std::fprintf(stderr, "plot-host: %s\n%s", error.what(), kUsage);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "plot-host: %s\n", error.what());
    }
    // Reached only from the handlers above. UsageError has to be caught first, since it is a
    // std::exception too.
    return kTrouble;
}
