/*
 * Walks the catalogue's rows for one scene class and gathers the texts found in one argument slot
 * into a set, then runs a caller's check over such a set and joins the complaints into text.
 */
#include "tests/games/quiz/catalogue_keys.h"

#include "router/catalogue_data.h"

namespace quiz_testing {

namespace {
void addTexts(const CatalogueArg& arg, std::set<std::string>& keys) {
    if (arg.kind == CatalogueArg::Text) keys.insert(arg.text);
    if (arg.kind == CatalogueArg::TextArray) keys.insert(arg.texts.begin(), arg.texts.end());
}
} // namespace

std::set<std::string> catalogueKeysOf(const std::string& sceneClass, int slot) {
    std::set<std::string> keys;
    for (const CatalogueRow& row : catalogue().rows) {
        if (row.sceneClass != sceneClass) continue;
        if (row.random) {
            // Both ends are values a row can draw, so the upper bound is inclusive. A draw that
            // resolves to no arguments, or to too few to reach the slot, adds nothing.
            for (int r = row.random->lowest(); r <= row.random->highest(); ++r)
                if (const auto args = resolveArgs(row, r); args && slot < static_cast<int>(args->size()))
                    addTexts((*args)[static_cast<size_t>(slot)], keys);
        } else if (slot < static_cast<int>(row.args.size())) {
            addTexts(row.args[static_cast<size_t>(slot)], keys);
        }
    }
    return keys;
}

std::string contentProblems(const std::set<std::string>& keys,
                            const std::function<std::string(const std::string&)>& check) {
    std::string out;
    for (const std::string& k : keys)
        if (const std::string problem = check(k); !problem.empty()) out += k + ": " + problem + "\n";
    return out;
}

} // namespace quiz_testing
