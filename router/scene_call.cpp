/*
 * Decides whether registry arguments fit a createScene and prepares the data whose pointers the
 * scene receives. The factory in scene_call.h calls sceneCallProblem first and stops on a
 * non-empty answer. Only then does it take sceneCallKeys and convert the parameters, so the casts
 * there rely on the ranges checked here. The text pool is the one state kept between calls.
 */
#include "router/scene_call.h"

#include "engine/base/log.h"
#include "router/scene_shapes.h"

#include <climits>
#include <set>

using engine::SceneArg;

const char* internSceneText(const std::string& text) {
    // Node-based: an element never moves once inserted.
    static std::set<std::string> pool;
    // For a repeated text insert returns the element already present, so the pool grows only with
    // distinct strings.
    return pool.insert(text).first->c_str();
}

namespace {

std::string misfit(const std::string& name, const std::string& what) {
    engine::log("arguments do not fit %s: %s", name.c_str(), what.c_str());
    return what;
}

} // namespace

std::string sceneCallProblem(const std::string& name, const engine::SceneArgs& args,
                             const std::vector<SceneArg::Kind>& shape) {
    if (args.size() != shape.size())
        return misfit(name, std::to_string(args.size()) + " arguments for " + std::to_string(shape.size()));
    for (size_t i = 0; i < args.size(); ++i) {
        const SceneArg& a = args[i];
        const std::string at = "argument " + std::to_string(i + 1);
        if (a.kind != shape[i])
            return misfit(name, at + " is of another kind");
        switch (a.kind) {
        case SceneArg::Kind::Int:
            if (a.number < INT_MIN || a.number > INT_MAX)
                return misfit(name, at + " is out of the int range");
            break;
        case SceneArg::Kind::Char:
            // The range takes a byte in signed or unsigned form: 233 passes and, where char is
            // signed with 8 bits, becomes -23 in the later cast.
            if (a.number < CHAR_MIN || a.number > UCHAR_MAX)
                return misfit(name, at + " is not a char");
            break;
        case SceneArg::Kind::Bool:
            if (a.number != 0 && a.number != 1)
                return misfit(name, at + " is not a bool");
            break;
        case SceneArg::Kind::TextArray: {
            // The start index and the key count follow the keys.
            if (i + 2 >= args.size() || args[i + 1].kind != SceneArg::Kind::Int ||
                args[i + 2].kind != SceneArg::Kind::Int)
                return misfit(name, at + " has no start index and key count after it");
            const int64_t index = args[i + 1].number;
            const int64_t count = args[i + 2].number;
            // The list may be longer than the count: 3 of 5 keys passes, and sceneCallKeys then
            // copies the first 3.
            if (count < 1 || count > static_cast<int64_t>(a.list.size()))
                return misfit(name, "key count " + std::to_string(count) + " for " + std::to_string(a.list.size()) +
                                     " keys");
            // A class that the shape table does not know gets no room limit here.
            const SceneShape* known = findSceneShape(name);
            if (known && count > known->maxKeys)
                return misfit(name, "key count " + std::to_string(count) + " above the scene's room for " +
                                     std::to_string(known->maxKeys));
            if (index < 0 || index >= count)
                return misfit(name, "start index " + std::to_string(index) + " outside the keys");
            break;
        }
        case SceneArg::Kind::Text: break;
        }
    }
    return {};
}

// The scene gets a pointer into this vector, which the factory holds in a local, so it is valid
// only during the createScene call.
std::vector<std::string> sceneCallKeys(const engine::SceneArgs& args) {
    for (size_t i = 0; i + 2 < args.size(); ++i) {
        if (args[i].kind != SceneArg::Kind::TextArray)
            continue;
        const int64_t count = args[i + 2].number;
        // Keeps begin() + count inside the list even for a caller that did not run
        // sceneCallProblem.
        if (count < 1 || count > static_cast<int64_t>(args[i].list.size()))
            return {};
        return std::vector<std::string>(args[i].list.begin(), args[i].list.begin() + count);
    }
    return {};
}
