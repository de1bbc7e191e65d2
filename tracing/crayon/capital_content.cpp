/*
 * Turns one plist dictionary into a CapitalEntry, or into a reason for refusing it. One
 * ContentCheck goes through all the reads and remembers a failure, so the work runs in stages:
 * fetch the top-level fields, stop if that failed, then check the counts, the pictures, the dots
 * and the part ends. The later loops stop at the first failure, and a partly filled entry is never
 * returned.
 */
#include "tracing/crayon/capital_content.h"

#include "tracing/crayon/kit/entry_check.h"

using engine::Value;
using engine::Vec2;

namespace {

std::string numbered(const char* prefix, int i) { return std::string(prefix) + std::to_string(i); }

// "name, x, y" of a picture placed at design (x, y).
std::optional<PlacedPicture> placed(crayon::ContentCheck& check, const Value* dict, const std::string& name,
                                    const std::string& where) {
    const Value* a = check.array(dict, name, 3, where);
    const std::string at = where + name;
    const auto picture = check.textAt(a, 0, at);
    const auto x = check.integerAt(a, 1, at);
    const auto y = check.integerAt(a, 2, at);
    if (!picture || !x || !y) return std::nullopt;
    return PlacedPicture{*picture, Vec2(static_cast<float>(*x), static_cast<float>(*y))};
}

} // namespace

std::optional<CapitalEntry> readCapitalEntry(const Value& root, const std::string& key, std::string& reason) {
    crayon::ContentCheck check;
    CapitalEntry e;
    const Value* entry = check.entry(root, key);
    const auto background = check.text(entry, "BG");
    const auto letter = check.text(entry, "Alphabet_Image");
    const Value* arrows = check.dictionary(entry, "Arrow");
    const Value* parts = check.dictionary(entry, "Parts");
    const Value* dots = check.dictionary(entry, "Hidden_Dummy");
    // All the End fields are read, also for an entry with fewer parts; only the first n are
    // compared further down.
    for (int k = 1; k <= CapitalEntry::kMaxParts; ++k)
        if (const auto end = check.integer(entry, numbered("End_", k))) e.ends[static_cast<size_t>(k - 1)] = *end;
    // The dereferences below of background, letter, arrows and dots rely on this test.
    if (check.failed()) {
        reason = check.reason();
        return std::nullopt;
    }
    e.background = *background;
    e.letter = *letter;

    // The counts come from the dictionary sizes, so names must run from 1 without a gap: three
    // arrows named Image_1, Image_2 and Image_4 fail at Image_3.
    const int n = static_cast<int>(arrows->size());
    const int m = static_cast<int>(dots->size());
    if (n < 1 || n > CapitalEntry::kMaxParts)
        check.fail(std::to_string(n) + " parts (1 to " + std::to_string(CapitalEntry::kMaxParts) + ")");
    else if (m < n || m > CapitalEntry::kMaxDots)
        check.fail(std::to_string(m) + " guide dots (" + std::to_string(n) + " to " +
                   std::to_string(CapitalEntry::kMaxDots) + ")");
    for (int i = 1; i <= n && !check.failed(); ++i) {
        if (auto a = placed(check, arrows, numbered("Image_", i), "Arrow/")) e.arrows.push_back(*a);
        if (auto f = placed(check, parts, numbered("Part_", i), "Parts/")) e.fills.push_back(*f);
    }
    for (int i = 1; i <= m && !check.failed(); ++i) {
        const std::string name = numbered("Dummy_", i);
        const Value* a = check.array(dots, name, 2, "Hidden_Dummy/");
        const auto x = check.integerAt(a, 0, "Hidden_Dummy/" + name);
        const auto y = check.integerAt(a, 1, "Hidden_Dummy/" + name);
        if (x && y) e.dots.emplace_back(static_cast<float>(*x), static_cast<float>(*y));
    }
    for (int k = 0; k < n && !check.failed(); ++k) {
        const int end = e.ends[static_cast<size_t>(k)];
        // The -1 lets the first part end at dot 0. Ends 4 and 9 pass, while 4 and 4 would leave
        // the second part without a dot.
        const int before = k == 0 ? -1 : e.ends[static_cast<size_t>(k - 1)];
        if (end <= before) check.fail("End_" + std::to_string(k + 1) + " " + std::to_string(end) + " does not rise");
    }
    // With rising ends, this makes each dot belong to exactly one part and keeps the end indexes
    // inside dots.
    if (!check.failed() && e.ends[static_cast<size_t>(n - 1)] != m - 1)
        check.fail("End_" + std::to_string(n) + " is not the last dot " + std::to_string(m - 1));
    if (check.failed()) {
        reason = check.reason();
        return std::nullopt;
    }
    return e;
}
