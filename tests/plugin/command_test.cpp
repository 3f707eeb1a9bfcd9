#include <filesystem>

#include "tests/support/hosted.h"

namespace {

using namespace platform;
using testing::FieldsAre;

using Command = Started;

TEST_F(Command, SilentRoadShowsAndWritesNothing) {
    // Fails the test if a dialog opens, but still dismisses it so that the run can go on.
    host.dialogUser = [](const host::Dialog& dialog) {
        ADD_FAILURE();
        dialog.Dismiss(host::Dismissal::EscKey);
    };
    ImportSilently("PU100,200;PD300,500;");
    // The bounds are left, top, right, bottom with y pointing up, so one plotter unit is one point
    // here and nothing is centred.
    EXPECT_THAT(*host.document->Bounds(), FieldsAre(100, 500, 300, 200));
    EXPECT_EQ(host.preferences.size(), 3U);
    EXPECT_EQ(host.fileDialogTitles, Texts{});
    EXPECT_EQ(host.alerts, Texts{});

    // With the preferences gone only HideDialog is set, so the command stays silent but has no
    // file to read.
    host.preferences.clear();
    Preference("HideDialog") = true;
    Pick();
    EXPECT_EQ(host.alerts, Texts{kUnreadable});
}

TEST_F(Command, InteractiveRoadCentresAndStoresTheStep) {
    Preference("HideDialog") = false;
    Preference("StepSize") = 0.1;
    host.document->viewCentre = {300.1, -400};
    ImportInteractively("PU4000,4000;PD8000,4000;PU4000,6000;PD4000,5000;");
    // The stored 0.1 is replaced by the step the dialog returned.
    EXPECT_EQ(Preference("StepSize"), host::Preference(0.025));

    // The expected left edge repeats the rounding to float step by step, because it is compared
    // exactly. 4000 and 8000 units at 0.025 are 100 and 200 mm, divided by `kOnePoint`.
    const auto single = [](double value) -> double { return static_cast<float>(value); };
    const double left = single(100 / kOnePoint), right = single(200 / kOnePoint);
    const RealRect bounds = *host.document->Bounds();
    EXPECT_EQ(bounds.left, left + single(300.1 - single(left + right) / 2));
    // The drawing is 2000 units high, 50 mm at this step, so its edges lie 25 mm above and below
    // the centre.
    EXPECT_NEAR(bounds.top, -400 + 25 / kOnePoint, 1e-4);
    EXPECT_NEAR(bounds.bottom, -400 - 25 / kOnePoint, 1e-4);
}

TEST_F(Command, CancellingTheFileDialogChangesNothing) {
    Pick();
    EXPECT_EQ(host.fileDialogTitles, Texts{"Select Import Plot File"});
    EXPECT_TRUE(host.preferences.empty() && host.alerts.empty());
    EXPECT_EQ(TopArt(), ArtHandle{});
}

TEST_F(Command, TakesLongAndNonAsciiPaths) {
#ifdef _WIN32
    const PlotFile file("PD1,1;",
                        "gr\xF6\xDF"
                        "e");  // in the code page of the tests' prefix
    // The name's first 5 bytes are the five letters in the single-byte code page; they are
    // replaced by the wide spelling.
    const std::wstring wide = L"größe" + std::filesystem::path(file.Path() + 5).wstring();
    ASSERT_TRUE(std::filesystem::exists(wide));
#else
    const PlotFile file("PD1,1;", "größe");
#endif
    // Each ./ adds two characters without changing the file meant, which takes the path well past
    // the 260 characters of the classic Windows limit.
    std::string path = file.Path();
    while (path.size() < 1000) path = "./" + path;
    host.fileToOpen = path;
    Pick();
    Deliver(path.c_str());
    Pick();
    EXPECT_EQ(Paths().size(), 2U);
}

TEST_F(Command, ChecksTheDocumentFirst) {
    host.document->editable = false;
    ImportSilently("PD1,1;");
    // The new document is editable again, so this alert comes from `visible` alone.
    host.document.emplace().visible = false;
    ImportSilently("PD1,1;");
    EXPECT_EQ(TopArt(), ArtHandle{});
    host.document.reset();
    ImportSilently("PD1,1;");
    EXPECT_EQ(host.alerts, (Texts{kNotEditable, kNotEditable, kNoDocument}));
}

TEST_F(Command, SpeaksTheLanguageOfTheInterface) {
    const std::array<std::string, 3> cases[] = {
        {"fr_FR", "Sélectionner le fichier d'impression d'importation",
         "Impossible de lire le fichier d'impression correctement."},
        {"de_DE", "Import-Plot-Datei auswählen",
         "Die Plot-Datei kann nicht ordnungsgeäß gelesen werden."},
        {"it_IT", "Selezionare Importa file del tracciato",
         "Impossibile leggere correttamente il file del tracciato."},
        {"es_ES", "Seleccionar Importar archivo de ploteo",
         "Imposible leer correctamente el archivo de ploteo."},
        {"ru_RU", "Выбрать файл построения импорта",
         "Не удается правильно прочитать файл построения."},
        {"zh_CN", "请选择需要载入的切割档案", "切割档案无法正常读取"},
        {"zh_TW", "請選擇需要載入的切割檔案", "切割檔案無法正常讀取"},
        {"ja_JP", "読み込むプロットファイルの選択",
         "プロットファイルを正常に読み込めませんでした。"},
        {"de_DE.UTF-8", "Select Import Plot File", kUnreadable},
        {"", "Select Import Plot File", kUnreadable},
    };
    // The format locale differs from nearly every row, so texts chosen by it would be wrong.
    host.formatLocale = "it_IT";
    for (const auto& [locale, title, alert] : cases) {
        host.interfaceLocale = locale;
        ImportInteractively("");
        EXPECT_EQ(host.fileDialogTitles.back(), title);
        EXPECT_EQ(host.alerts.back(), alert);
    }
}

}  // namespace
