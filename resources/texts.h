// Every text that the user sees, in nine languages. They are released as they stand, spelling and
// trailing blanks included.
#pragma once

#include <array>

namespace resources {

/// The row of every table.
enum UILanguage {
    // The tables are indexed by these values, so the order here and the order of the rows have to
    // change together. A new language goes before kLanguageCount and needs a row in each table, at
    // the same position.
    kEnglish,
    kFrench,
    kGerman,
    kItalian,
    kSpanish,
    kRussian,
    // UsesComma in the step size dialog names this language and kEnglish as the two that write
    // numbers with a point; a language added to the list gets the comma unless it is named there
    // too.
    kSimplifiedChinese,
    kTraditionalChinese,
    kJapanese,
    // Has to stay last: counting from kEnglish as 0 to kJapanese as 8, it comes to 9, the length
    // of each table. A table with more rows does not compile, but one with fewer does, and its
    // last entries are null pointers.
    kLanguageCount,
};

using Texts = std::array<const wchar_t*, kLanguageCount>;

// clang-format off
inline constexpr Texts ImportMenuItemTexts = {
    L"Import Plot File...",
    L"Importer fichier d'impression...",
    L"Plot-Datei importieren...",
    L"Importare il file del tracciato...",
    L"Importar archivo de ploteo...",
    L"Импортировать файл построения...",
    L"切割档案读取中…",
    L"切割檔案讀取中…",
    L"プロットファイルを読み込み...",
};

// The rows carry no mark of their language, so two that are swapped still compile. Index 5,
// kRussian, takes the sixth row.
inline constexpr Texts OpenPlotFileTitles = {
    L"Select Import Plot File",
    L"Sélectionner le fichier d'impression d'importation",
    L"Import-Plot-Datei auswählen",
    L"Selezionare Importa file del tracciato",
    L"Seleccionar Importar archivo de ploteo",
    L"Выбрать файл построения импорта",
    L"请选择需要载入的切割档案",
    L"請選擇需要載入的切割檔案",
    L"読み込むプロットファイルの選択",
};

// Fill makes this the title of the step size dialog.
inline constexpr Texts StepSizeCaptions = {
    L"Step size ",
    L"Taille de pas",
    L"Schrittgröße",
    L"Spessore taglio",
    L"Tamaño de paso.",
    L"Размер шага",
    L"步径",
    L"步徑",
    L"ステップサイズの選択",
};

// Fill puts this into the prompt control in place of the text from the dialog's template. It uses
// the wide SetWindowTextW, so that Russian or Japanese letters don't depend on the system's code
// page.
inline constexpr Texts StepSizePrompts = {
    L"Select the step size.",
    L"Sélectionner la taille de pas.",
    L"Wählen Sie die Schrittgröße aus.",
    L"Seleziona lo spessore taglio.",
    L"Seleccionar el tamaño de paso.",
    L"Выберите размер шага.",
    L"请选择步径大小",
    L"請選擇步徑大小",
    L"ステップサイズを選択してください。",
};

// The dialog procedure knows the button by IDOK and not by its text, so a row can be reworded
// freely. The equal rows are written out because the table is indexed by language: a row left out
// would shift the ones after it, and the last language would get a null pointer.
inline constexpr Texts OKButtonTexts = {
    L"OK",
    L"OK",
    L"OK",
    L"OK",
    L"Aceptar",
    L"OK",
    L"OK",
    L"OK",
    L"OK",
};

/// For the import errors 1 to 6, in that order.
inline constexpr Texts ImportErrorTexts[] = {
    {
        L"Document does not exist. Create the document before run.",
        L"Le document n'existe pas. Créez le document d'abord.",
        L"Dokument nicht vorhanden. Legen Sie vor der Ausführung ein Dokument an.",
        L"Il documento non esiste. Crearne uno prima di procedere.",
        L"El documento no existe. Crea el documento antes de ejecutar la función.",
        L"Документ не существует. Перед выполнением создайте документ.",
        L"资料夹并不存在。请在新增资料夹後执行",
        L"資料夾並不存在。請在新增資料夾後執行",
        L"ドキュメントがありません。ドキュメント作成後実行してください。",
    },
    {
        L"Unable to edit the selected layer.",
        L"Impossible d'éditer la couche sélectionnée.",
        L"Die ausgewählte Ebene kann nicht bearbeitet werden.",
        L"Impossibile modificare il livello selezionato.",
        L"Imposible editar la capa seleccionada.",
        L"Не удается изменить выбранный слой.",
        L"所选图层无法编辑",
        L"所選圖層無法編輯",
        L"選択しているレイヤーは編集できません。",
    },
    {
        L"Unable to read the plot file correctly.",
        L"Impossible de lire le fichier d'impression correctement.",
        L"Die Plot-Datei kann nicht ordnungsgeäß gelesen werden.",
        L"Impossibile leggere correttamente il file del tracciato.",
        L"Imposible leer correctamente el archivo de ploteo.",
        L"Не удается правильно прочитать файл построения.",
        L"切割档案无法正常读取",
        L"切割檔案無法正常讀取",
        L"プロットファイルを正常に読み込めませんでした。",
    },
    {
        L"No valid path",
        L"Pas de chemin valide.",
        L"Ungültiger Pfad",
        L"Percorso non valido",
        L"Trazo no válido",
        L"Нет действительного контура",
        L"无效路径",
        L"無效路徑",
        L"有効なパスがありません。",
    },
    {
        L"The error occurred.",
        L"Une erreur s'est produite.",
        L"Ein Fehler ist aufgetreten.",
        L"Si è verificato un errore.",
        L"Ha ocurrido un error.",
        L"Произошла ошибка. ",
        L"错误",
        L"錯誤",
        L"エラーが発生しました。",
    },
    {
        L"Unable to read data, because they are beyond the maximum image dimensions permitted by Adobe Illustrator.",
        L"Les données ne sont pas lues parce qu'elles excèdent les limites maximales de Adobe Illustrator.",
        L"Daten aufgrund von Überschreitung des Maximalbereichs des Adobe Illustrator nicht gelesen.",
        L"I dati non sono letti perché hanno superato la capacità massima di Adobe Illustrator.",
        L"Imposible leer datos; estos se encuentran fuera de las dimensiones de imagen máximas permitidas por Adobe Illustrator.",
        L"Данные невозможно считать из-за превышения максимального диапазона программы Adobe Illustrator.",
        L"无法读取。档案超过Adobe Illustrator最大范围。",
        L"無法讀取。檔案超過Adobe Illustrator最大範圍。",
        L"データがAdobe Illustratorの最大範囲を超えているため読み込みができません。",
    },
};
// clang-format on

}  // namespace resources
