/*
 * Turns one dictionary of the content file into a SmallEntry, or gives the reason it cannot. The
 * plain fields are all read first through one ContentCheck, and failure is tested once before any
 * optional is opened. The parts and then the arrows follow, each loop stopping at its first
 * failure. `points` ties the content to the letter's guide points, so the End and Hide values of a
 * returned entry are valid indices into them.
 */
#include "tracing/crayon/small_content.h"

#include "tracing/crayon/kit/entry_check.h"

using engine::Value;
using engine::Vec2;

std::optional<SmallEntry> readSmallEntry(const Value& root, const std::string& key, int points, std::string& reason) {
    crayon::ContentCheck check;
    SmallEntry e;
    // Failing before the first read makes this the reason reported, as the check keeps the
    // earliest one.
    if (points <= 0) check.fail("no guide points for the key");
    const Value* entry = check.entry(root, key);
    const auto isLabel = check.flag(entry, "isLabel");
    const auto name = check.text(entry, "Letter_Name");
    const auto x = check.integer(entry, "POS_X");
    const auto y = check.integer(entry, "POS_Y");
    const auto sx = check.number(entry, "SCALE_X");
    const auto sy = check.number(entry, "SCALE_Y");
    const auto parts = check.integer(entry, "Total_Parts");
    const auto sound = check.text(entry, "Sound");
    const auto fontSize = check.integer(entry, "Font_Size");
    const Value* arrows = check.dictionary(entry, "Arrow");
    if (parts && (*parts < 1 || *parts > SmallEntry::kMaxParts))
        check.fail("Total_Parts " + std::to_string(*parts) + " (1 to " + std::to_string(SmallEntry::kMaxParts) + ")");
    if (arrows && static_cast<int>(arrows->size()) > SmallEntry::kMaxArrows)
        check.fail(std::to_string(arrows->size()) + " arrows (at most " + std::to_string(SmallEntry::kMaxArrows) + ")");
    // Must stay ahead of the dereferences below: past this point the optionals hold values and
    // `arrows` is not null.
    if (check.failed()) {
        reason = check.reason();
        return std::nullopt;
    }
    e.isLabel = *isLabel;
    e.letterName = *name;
    e.position = Vec2(static_cast<float>(*x), static_cast<float>(*y));
    e.scaleX = *sx;
    e.scaleY = *sy;
    e.sound = *sound;
    e.fontSize = *fontSize;
    for (int k = 1; k <= *parts && !check.failed(); ++k) {
        const auto end = check.integer(entry, "End_" + std::to_string(k));
        if (!end) break;
        // The first end may be 0 or more; each later one must exceed the one before. For 20 points
        // in two parts, 8 then 19 passes, while 8 then 8 fails at End_2.
        if (!e.ends.empty() ? *end <= e.ends.back() : *end < 0)
            check.fail("End_" + std::to_string(k) + " " + std::to_string(*end) + " does not rise");
        e.ends.push_back(*end);
    }
    // back() has an element here, because there is at least one part and each pass above either
    // stored an end or failed.
    if (!check.failed() && e.ends.back() != points - 1)
        check.fail("End_" + std::to_string(*parts) + " is not the last point " + std::to_string(points - 1));
    // Arrows are looked up by number from 1 to the count, so keys "1" and "3" alone fail with
    // "Arrow/2 missing".
    for (int j = 1; j <= static_cast<int>(arrows->size()) && !check.failed(); ++j) {
        const std::string where = "Arrow/" + std::to_string(j) + "/";
        const Value* a = check.dictionary(arrows, std::to_string(j), "Arrow/");
        const auto picture = check.text(a, "Image", where);
        const auto ax = check.integer(a, "Pos_X", where);
        const auto ay = check.integer(a, "Pos_Y", where);
        const auto asx = check.number(a, "Scale_X", where);
        const auto asy = check.number(a, "Scale_Y", where);
        const auto rotation = check.integer(a, "Rotation", where);
        const auto hide = check.integer(a, "Hide", where);
        if (hide && (*hide < 0 || *hide >= points))
            check.fail(where + "Hide " + std::to_string(*hide) + " is not a point");
        if (check.failed()) break;
        e.arrows.push_back({*picture, Vec2(static_cast<float>(*ax), static_cast<float>(*ay)), *asx, *asy, *rotation, *hide});
    }
    if (check.failed()) {
        reason = check.reason();
        return std::nullopt;
    }
    return e;
}
