#pragma once
// Scene factories by class name, with the shape of their arguments. Screens and
// games register here; the worksheet router and scripted sessions open scenes
// through it. A class can be registered as "not built", which opens nothing
// through create() and the empty scene of its name through open().

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Scene;

struct SceneArg {
    enum class Kind { Text, Int, Char, Bool, TextArray };
    Kind kind = Kind::Int;
    std::string text;              // Text
    int64_t number = 0;            // Int, Char (its code), Bool (0/1)
    std::vector<std::string> list; // TextArray

    static SceneArg ofText(std::string t) { return {Kind::Text, std::move(t), 0, {}}; }
    static SceneArg ofInt(int64_t v) { return {Kind::Int, {}, v, {}}; }
    static SceneArg ofChar(int code) { return {Kind::Char, {}, code, {}}; }
    static SceneArg ofBool(bool b) { return {Kind::Bool, {}, b ? 1 : 0, {}}; }
    static SceneArg ofList(std::vector<std::string> l) { return {Kind::TextArray, {}, 0, std::move(l)}; }
    bool operator==(const SceneArg&) const = default;
};

using SceneArgs = std::vector<SceneArg>;
using SceneFactory = std::function<Scene*(const SceneArgs&)>;

struct SceneClass {
    std::string name;
    std::vector<SceneArg::Kind> shape; // parameter kinds in order
    SceneFactory factory;              // empty when not built
    // The content files its builds read, parsed ahead while the router's loading
    // picture shows.
    std::vector<std::string> contentFiles;
    [[nodiscard]] bool built() const { return static_cast<bool>(factory); }
};

class SceneRegistry {
public:
    // Registers or replaces a class.
    static void add(const std::string& name, std::vector<SceneArg::Kind> shape, SceneFactory factory,
                    std::vector<std::string> contentFiles = {});
    // Known class without a scene yet: opening it makes nothing.
    static void addNotBuilt(const std::string& name, std::vector<SceneArg::Kind> shape);
    [[nodiscard]] static const SceneClass* find(const std::string& name);
    [[nodiscard]] static std::vector<std::string> names();
    // True when `args` fit the class's shape.
    [[nodiscard]] static bool matches(const SceneClass& cls, const SceneArgs& args);
    // Builds the scene, or returns null (and logs why): unknown class, not built,
    // arguments of the wrong shape, or a failing build.
    static Scene* create(const std::string& name, const SceneArgs& args);
    // How screens reach each other: the class's scene, or, when nothing is
    // registered or built under the name (or the build fails), an empty scene
    // of that name after one log line "not built yet: NAME". Never null.
    static Scene* open(const std::string& name, const SceneArgs& args = {});
};

} // namespace engine
