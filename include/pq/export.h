#pragma once

/// Marks what ImportPlotFile exports. Nothing else leaves the module.
#if !defined(_WIN32)
#define PQ_API __attribute__((visibility("default")))
#elif defined(PQ_BUILDING_MODULE)
#define PQ_API __declspec(dllexport)
#else
#define PQ_API __declspec(dllimport)
#endif
