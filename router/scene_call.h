#pragma once
// Puts a game's own createScene into the scene registry with one line:
//   registerBuiltScene<&ballon_worksheet::createScene>("ballon_worksheet");
// The parameter kinds come from the function's type. Arguments that do not fit
// (wrong kinds, an int out of range, a key array the scene has no room for) open
// nothing and are logged. How each parameter is handed over:
// - const char*: a pointer into a text pool that lives as long as the process,
//   because some games keep the pointer rather than a copy;
// - std::string: a copy;
// - std::string* (followed by the start index and the key count): a container
//   sized by the count, holding the first count keys; the count must fit the
//   keys given and the room the scene has for keys (router/scene_shapes.h).

#include "engine/scene/scene_registry.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

// A copy of `text` that is never moved or freed; the same text gives the same pointer.
[[nodiscard]] const char* internSceneText(const std::string& text);

// Empty when `args` can be handed to the createScene of class `name`, whose
// parameter kinds are `shape`; otherwise what does not fit.
[[nodiscard]] std::string sceneCallProblem(const std::string& name, const engine::SceneArgs& args,
                                           const std::vector<engine::SceneArg::Kind>& shape);

// The key container for a call: sized by the count that follows the key array,
// holding the first count keys. Empty when `args` hold no key array.
[[nodiscard]] std::vector<std::string> sceneCallKeys(const engine::SceneArgs& args);

namespace scene_call {

using Kind = engine::SceneArg::Kind;
using Keys = std::vector<std::string>;

template <class T>
struct Param;

template <>
struct Param<const char*> {
    static constexpr Kind kind = Kind::Text;
    static const char* get(const engine::SceneArg& a, Keys&) { return internSceneText(a.text); }
};
template <>
struct Param<std::string> {
    static constexpr Kind kind = Kind::Text;
    static std::string get(const engine::SceneArg& a, Keys&) { return a.text; }
};
template <>
struct Param<int> {
    static constexpr Kind kind = Kind::Int;
    static int get(const engine::SceneArg& a, Keys&) { return static_cast<int>(a.number); }
};
template <>
struct Param<char> {
    static constexpr Kind kind = Kind::Char;
    static char get(const engine::SceneArg& a, Keys&) { return static_cast<char>(a.number); }
};
template <>
struct Param<bool> {
    static constexpr Kind kind = Kind::Bool;
    static bool get(const engine::SceneArg& a, Keys&) { return a.number != 0; }
};
template <>
struct Param<std::string*> {
    static constexpr Kind kind = Kind::TextArray;
    static std::string* get(const engine::SceneArg&, Keys& keys) { return keys.data(); }
};

template <class F>
struct Signature;

template <class... P>
struct Signature<engine::Scene* (*)(P...)> {
    static std::vector<Kind> shape() { return {Param<P>::kind...}; }

    template <size_t... I>
    static engine::Scene* call(engine::Scene* (*fn)(P...), const engine::SceneArgs& args, Keys& keys,
                               std::index_sequence<I...>) {
        return fn(Param<P>::get(args[I], keys)...);
    }
    static engine::Scene* call(engine::Scene* (*fn)(P...), const engine::SceneArgs& args, Keys& keys) {
        return call(fn, args, keys, std::index_sequence_for<P...>{});
    }
};

} // namespace scene_call

// The parameter kinds of a createScene, from its type.
template <auto Fn>
[[nodiscard]] std::vector<engine::SceneArg::Kind> sceneShapeOf() {
    return scene_call::Signature<decltype(Fn)>::shape();
}

// A registry factory that calls `Fn` with the arguments converted as above.
template <auto Fn>
[[nodiscard]] engine::SceneFactory sceneFactoryFor(const std::string& name) {
    return [name](const engine::SceneArgs& args) -> engine::Scene* {
        if (!sceneCallProblem(name, args, sceneShapeOf<Fn>()).empty())
            return nullptr;
        scene_call::Keys keys = sceneCallKeys(args);
        return scene_call::Signature<decltype(Fn)>::call(Fn, args, keys);
    };
}

// Registers (or replaces) class `name` with its real scene, and the content files
// its builds read (the router has them parsed while its loading picture shows).
template <auto Fn>
void registerBuiltScene(const std::string& name, std::vector<std::string> contentFiles = {}) {
    engine::SceneRegistry::add(name, sceneShapeOf<Fn>(), sceneFactoryFor<Fn>(name), std::move(contentFiles));
}
