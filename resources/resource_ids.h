// Macros, because the resource compiler reads them too.
#pragma once

#define IDD_STEP_SIZE 118
#define IDC_STEP_SIZE_LIST 1006
#define IDC_STEP_SIZE_PROMPT (-1)
