/*
 * Collects the state of the running session into one JSON object and writes it to disk. Fields
 * that depend on a node's type come from callbacks registered with the tree dump, so
 * registerDumpFields has to run before a dump that should carry them. sessionDump reads the
 * director, the node tree, the recorders, the log and the store, and writeDump turns its result
 * into text.
 */
#include "app/dump.h"

#include "engine/base/log.h"
#include "engine/input/message_box.h"
#include "engine/render/draw_node.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/services/audio/audio_engine.h"
#include "engine/services/files/file_utils.h"
#include "engine/services/host/host_activity.h"
#include "engine/services/host/recording_host.h"
#include "engine/services/store/user_default.h"
#include "engine/testing/scene_dump.h"
#include "engine/testing/scene_query.h"
#include "engine/visuals/particle_system.h"
#include "engine/visuals/progress_timer.h"
#include "engine/visuals/video_player.h"

namespace lumakin {

using namespace engine;
using nlohmann::json;

void registerDumpFields() {
    // Each callback tries a dynamic_cast and leaves the JSON alone when it fails. A class derived
    // from Sprite passes the test too and gets the same fields.
    addDumpExtension("sprite", [](const Node* n, json& j) {
        if (auto* s = dynamic_cast<const Sprite*>(n)) {
            j["picture"] = s->getFileName();
            j["flippedX"] = s->isFlippedX();
        }
    });
    addDumpExtension("label", [](const Node* n, json& j) {
        if (auto* l = dynamic_cast<const Label*>(n)) j["text"] = l->getString();
    });
    addDumpExtension("visuals", [](const Node* n, json& j) {
        if (auto* p = dynamic_cast<const ProgressTimer*>(n)) j["percentage"] = p->getPercentage();
        if (auto* p = dynamic_cast<const ParticleSystem*>(n)) {
            j["particleFile"] = p->getFileName();
            j["active"] = p->isActive();
        }
        if (auto* v = dynamic_cast<const VideoPlayer*>(n)) j["videoFile"] = v->getFileName();
    });
    addDumpExtension("draw", [](const Node* n, json& j) {
        // Counts stand in for the list of primitives, and a primitive of another type adds to
        // neither. Each comparison adds 0 or 1, so two dots and one segment give dots 2 and
        // segments 1.
        auto* d = dynamic_cast<const DrawNode*>(n);
        if (!d) return;
        int dots = 0, segments = 0;
        for (const DrawPrimitive& p : d->primitives()) {
            dots += p.type == DrawPrimitive::Type::Dot;
            segments += p.type == DrawPrimitive::Type::Segment;
        }
        j["dots"] = dots;
        j["segments"] = segments;
    });
}

namespace {
const char* audioOp(AudioCall::Op op) {
    switch (op) {
    case AudioCall::Op::PlayMusic: return "playMusic";
    case AudioCall::Op::StopMusic: return "stopMusic";
    case AudioCall::Op::MusicVolume: return "musicVolume";
    case AudioCall::Op::PlayEffect: return "playEffect";
    case AudioCall::Op::StopEffect: return "stopEffect";
    case AudioCall::Op::StopAllEffects: return "stopAllEffects";
    }
    // Reached only by a value outside the listed cases. Leaving out a default label lets compilers
    // warn when an enumerator is added and not named here.
    return "?";
}

const char* streamName(LogStream s) {
    switch (s) {
    case LogStream::Log: return "log";
    case LogStream::Debug: return "debug";
    case LogStream::Out: return "out";
    }
    return "?";
}
} // namespace

json sessionDump() {
    Director* d = Director::getInstance();
    json out;
    Scene* scene = d->getRunningScene();
    out["time"] = d->seconds();
    // Both branches are wrapped in json because the conditional needs one common type. Without a
    // running scene the keys are still written: scene is null and nodes an empty array.
    out["scene"] = scene ? json(scene->getName()) : json(nullptr);
    out["nodes"] = scene ? dumpTree(scene) : json::array();

    // Starting from an explicit array matters when nothing was recorded: a default json value
    // would be written as null instead of []. The other lists below do the same.
    json sounds = json::array();
    for (const AudioCall& c : AudioEngine::getInstance().calls())
        sounds.push_back({{"op", audioOp(c.op)}, {"file", c.file}, {"loop", c.loop}, {"id", c.id},
                          {"volume", c.volume}, {"silent", c.silent}});
    out["audio"] = sounds;

    json boxes = json::array();
    for (const MessageBoxRecord& m : MessageBoxes::record()) boxes.push_back({{"message", m.message}, {"title", m.title}});
    out["messageBoxes"] = boxes;

    json hostCalls = json::array();
    // With any host other than a RecordingHost the cast gives null and the list stays empty. A
    // call without an argument is written with an empty one, so the two look the same in the dump.
    if (auto* rec = dynamic_cast<RecordingHost*>(&HostActivity::current()))
        for (const HostCall& c : rec->calls())
            hostCalls.push_back({{"method", c.method}, {"signature", c.signature}, {"argument", c.argument.value_or("")}});
    out["hostCalls"] = hostCalls;

    json lines = json::array();
    for (const LogLine& l : loggedLines()) lines.push_back({{"stream", streamName(l.stream)}, {"text", l.text}});
    out["log"] = lines;

    // The plain store only: secrets live in the credential store, which is never dumped.
    json store = json::object();
    for (const auto& [key, value] : UserDefault::getInstance().entries()) store[key] = value;
    out["store"] = store;

    json history = json::array();
    for (const ReplaceRecord& r : d->replaceHistory())
        history.push_back({{"scene", r.sceneName}, {"fade", r.fade}, {"ran", r.ran}});
    out["sceneHistory"] = history;
    return out;
}

// Indents by two spaces; the false turns ASCII escaping off, so letters outside ASCII stay
// readable as UTF-8. The result is that of the file write.
bool writeDump(const std::string& path) {
    // Log lines and stored values may hold bytes that are no UTF-8 (a game logging one byte of
    // a Hindi letter): they are written as U+FFFD rather than stopping the run.
    const std::string text = sessionDump().dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    // The dump holds the child's name, school, class and id: the owner's alone, as screenshots are.
    return FileUtils::getInstance().writeFileAtomic(path, text.data(), text.size(), 0600);
}

} // namespace lumakin
