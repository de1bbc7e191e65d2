#pragma once
// Which scene runs, for services that sit below the scene graph (sound) and must
// end work together with the scene that started it. The director reports; a
// scene is only an identity here, never dereferenced.

#include <functional>
#include <string>

namespace engine::scene_watch {

// The scene now running (null between scenes).
[[nodiscard]] const void* running();
void setRunning(const void* scene);

// The director has let `scene` go; every listener hears it once.
void released(const void* scene);
// Idempotent by name.
void onReleased(const std::string& name, std::function<void(const void* scene)> listener);

} // namespace engine::scene_watch
