#pragma once
// The worksheet catalogue as typed rows: which scene class a worksheet number opens
// and the createScene arguments it passes. The text form lives in
// router/catalogue.tsv (its header describes the format) and is compiled into the
// library, so the running app reads no file.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct CatalogueArg {
    enum Kind { Text, Int, Char, Bool, TextArray };

    Kind kind = Int;
    std::string text;               // Text: the exact bytes passed
    int value = 0;                  // Int; Char (its code); Bool (0 or 1)
    std::vector<std::string> texts; // TextArray: the keys, as many as the row's count

    static CatalogueArg makeText(std::string t);
    static CatalogueArg makeInt(int v);
    static CatalogueArg makeChar(int code);
    static CatalogueArg makeBool(bool b);
    static CatalogueArg makeTextArray(std::vector<std::string> keys);

    bool operator==(const CatalogueArg&) const = default;
};

// A row that draws r each time it runs and fills one argument from it.
struct RandomDraw {
    enum Source {
        EngineUniform, // r uniform in [a, b] from the engine's shared generator
        Arc4Random     // r = arc4random() % k, so 0..k-1
    };

    Source source = EngineUniform;
    int a = 0, b = 0; // EngineUniform: the inclusive range
    int k = 0;        // Arc4Random: the modulus

    int slot = 0; // index of the argument that the draw fills
    // Either a formula, the Int value r + offset ...
    std::optional<int> offset;
    // ... or one value per r, in r order (the first for the lowest r).
    std::vector<CatalogueArg> picks;

    int lowest() const { return source == Arc4Random ? 0 : a; }
    int highest() const { return source == Arc4Random ? k - 1 : b; }

    bool operator==(const RandomDraw&) const = default;
};

struct CatalogueRow {
    int worksheet = 0;
    std::string sceneClass;
    // In createScene parameter order. For a random row, args[random->slot] is a
    // placeholder of the drawn kind; resolveArgs gives the concrete values.
    std::vector<CatalogueArg> args;
    std::optional<RandomDraw> random;
    bool fade = false; // the scene comes in through a 0.1 s fade
    int line = 0;      // line in the catalogue text, for messages
};

struct CatalogueError {
    int line = 0;
    std::string message;
};

struct ParsedCatalogue {
    std::vector<CatalogueRow> rows; // ascending by worksheet
    std::vector<CatalogueError> errors;
};

// Parses catalogue text. Never throws: bad lines are reported with their line
// number and left out of the rows.
ParsedCatalogue parseCatalogue(std::string_view text);

// The catalogue text compiled into the library.
std::string_view embeddedCatalogueText();

// The embedded catalogue, parsed on first use.
const ParsedCatalogue& catalogue();

// The first worksheet of each scene class, in catalogue order.
std::vector<int> firstWorksheetOfEachClass();

// The row of a worksheet number, or null when the number opens nothing.
const CatalogueRow* findCatalogueRow(int worksheet);

// The concrete arguments of a row for a drawn r (r is ignored for a row that does
// not draw). Empty when r lies outside the row's draw.
std::optional<std::vector<CatalogueArg>> resolveArgs(const CatalogueRow& row, int r);

// Readable form of arguments for messages: "FC_EYE", 5, 61 ('='), ["a", "b"], true.
std::string describeArgs(const std::vector<CatalogueArg>& args);
