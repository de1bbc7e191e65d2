#pragma once
// The createScene parameter list of every scene class the catalogue opens, and the
// check that a catalogue row passes what its class takes.

#include "router/catalogue_data.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

enum class SceneParam {
    CString,     // const char*
    String,      // std::string, by value
    Int,         // int
    Char,        // char
    Bool,        // bool
    StringArray  // std::string*, followed by the start index and the key count (two ints)
};

struct SceneShape {
    std::string_view sceneClass;
    std::span<const SceneParam> params;
    int maxKeys = 0; // StringArray classes: room for keys in the scene
};

// Every class, sorted by name.
std::span<const SceneShape> sceneShapes();

// Null for a class the table does not know.
const SceneShape* findSceneShape(std::string_view sceneClass);

// The argument kind a parameter takes.
CatalogueArg::Kind argKindOf(SceneParam p);

// Empty when `args` fit the class; otherwise what is wrong.
std::string checkSceneArgs(std::string_view sceneClass, const std::vector<CatalogueArg>& args);

// Checks a row's arguments against its class; for a random row, every value of
// its draw. Empty when all is well.
std::string checkCatalogueRow(const CatalogueRow& row);

// All rows, one error per row that does not fit.
std::vector<CatalogueError> checkCatalogueRows(const std::vector<CatalogueRow>& rows);
