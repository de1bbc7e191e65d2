/*
 * Builds question content in memory with the keys the reader expects, and can write it to a plist
 * file for scenes that load theirs from disk. queEntry() assembles a whole entry out of queItem()
 * and queOption(), and a test then changes the part it is about.
 */
#include "tests/games/quiz/que_fixture.h"

#include "engine/services/plist/plist_file.h"

using engine::Value;
using engine::ValueMap;

namespace quiz_testing {

ValueMap queItem(const std::string& picture, float x, float y, float scale) {
    ValueMap m;
    m.set("imageName", picture);
    m.set("ScaleX", static_cast<double>(scale));
    m.set("ScaleY", static_cast<double>(scale));
    m.set("PosX", static_cast<double>(x));
    m.set("PosY", static_cast<double>(y));
    return m;
}

ValueMap queOption(int n, float x, float y, const std::string& label) {
    ValueMap o = queItem("car_quiz_card.png", x, y);
    o.set("SoundName", "");
    ValueMap l;
    // An empty label falls back to the number, so option 2 reads "option 2".
    l.set("LabelName", label.empty() ? "option " + std::to_string(n) : label);
    l.set("ScaleX", 1.0);
    l.set("ScaleY", 1.0);
    l.set("PosX", 0.0);
    l.set("PosY", 0.0);
    l.set("Red", 0);
    // The reader takes green from "Blue", so this label comes out as (0, 255, 0).
    l.set("Blue", 255);
    l.set("Green", 0);
    l.set("LabelSize", 30);
    o.set("Label", Value(std::move(l)));
    return o;
}

ValueMap queEntry(int panels, int options, int rightAns) {
    ValueMap e;
    e.set("RightAns", rightAns);
    ValueMap q;
    q.set("Que", "Which one?");
    q.set("QueSize", 30);
    q.set("PosX", 512.0);
    q.set("PosY", 540.0);
    q.set("Red", 1);
    q.set("Blue", 2);
    q.set("Green", 3);
    e.set("Question", Value(std::move(q)));
    ValueMap fixed;
    fixed.set("Image1", Value(queItem("quiz_apple.png", 512, 400)));
    e.set("NormalObject", Value(std::move(fixed)));
    ValueMap p, a;
    // Panels and options share the same x formula, so option 3 lies on panel 3 at 550.
    for (int i = 1; i <= panels; ++i)
        p.set("Image" + std::to_string(i), Value(queItem("car_quiz_panel.png", 150.0f + 200.0f * (i - 1), 150)));
    for (int i = 1; i <= options; ++i)
        a.set("Option" + std::to_string(i), Value(queOption(i, 150.0f + 200.0f * (i - 1), 150)));
    e.set("AnsPanal", Value(std::move(p)));
    e.set("Answer", Value(std::move(a)));
    return e;
}

bool writeQueFile(const std::string& path, const std::string& name, const ValueMap& entry) {
    ValueMap root;
    root.set(name, Value(entry));
    return engine::writePlist(Value(std::move(root)), path);
}

} // namespace quiz_testing
