/*
 * Builds shared skeleton data from JSON text and an atlas. load() resolves both names, loads the
 * atlas and hands the text to parseNamed(), where a SkeletonJsonReader fills a new object.
 * Sections are read in the order bones, slots, animations, bounds, because later ones look up
 * names that earlier ones have indexed. A malformed value throws, and parseNamed() turns that into
 * null plus an error text, so a half-filled object never reaches the caller. The page picture is
 * not loaded until getPageTexture() is first called.
 */
#include "engine/skeleton/skeleton_data.h"

#include "engine/base/log.h"
#include "engine/render/texture.h"
#include "engine/skeleton/figure_files.h"
#include "engine/skeleton/figure_pose.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace engine {

using nlohmann::json;

namespace {

// Thrown by the reading helpers and caught in parseNamed(), so no reading function has to pass an
// error code back up.
struct Fault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

[[noreturn]] void fault(const std::string& where, const std::string& why) { throw Fault(where + ": " + why); }

// Null means the key is absent. A key present with a JSON null gives a pointer to that null, so
// callers can treat the two differently.
const json* member(const json& obj, const char* key) {
    auto it = obj.find(key);
    return it == obj.end() ? nullptr : &*it;
}

float number(const json& v, const std::string& where) {
    if (!v.is_number()) fault(where, "not a number");
    const double d = v.get<double>();
    // Checked on the double, before narrowing, so the returned float is finite and its size is at
    // most 1e7.
    if (!std::isfinite(d) || std::fabs(d) > 1e7) fault(where, "number out of range");
    return static_cast<float>(d);
}

// The fallback covers an absent key only; a present value of the wrong type, JSON null included,
// still faults.
float numberOr(const json& obj, const char* key, float fallback, const std::string& where) {
    const json* v = member(obj, key);
    return v ? number(*v, where + "." + key) : fallback;
}

std::string text(const json& v, const std::string& where) {
    // Required names are fetched with a JSON null as default, so a missing one fails this type
    // test as well.
    if (!v.is_string() || v.get_ref<const std::string&>().empty()) fault(where, "not a non-empty string");
    return v.get<std::string>();
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "rrggbb" or "rrggbbaa".
Color4F colour(const json& v, const std::string& where) {
    const std::string s = text(v, where);
    if (s.size() != 6 && s.size() != 8) fault(where, "colour is not rrggbb[aa]");
    // Six digits fill three channels and leave alpha at 1. For example "ff8000" gives 1, 128/255
    // (about 0.502), 0 and 1.
    float c[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < s.size() / 2; ++i) {
        const int hi = hexDigit(s[2 * i]), lo = hexDigit(s[2 * i + 1]);
        if (hi < 0 || lo < 0) fault(where, "colour is not hexadecimal");
        c[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return {c[0], c[1], c[2], c[3]};
}

const json& array(const json& v, const std::string& where) {
    if (!v.is_array()) fault(where, "not an array");
    return v;
}

const json& object(const json& v, const std::string& where) {
    if (!v.is_object()) fault(where, "not an object");
    return v;
}

// A key [time, values...]: checks the shape and that times never go back.
const json& key(const json& k, size_t arity, float& lastTime, const std::string& where) {
    // The arity leaves out the time, so a rotate key [0.5, 90] has arity 1 and size 2. The values
    // themselves are checked by the caller, which may index them once this test has passed.
    if (!k.is_array() || k.size() != arity + 1) fault(where, "key needs a time and " + std::to_string(arity) + " value(s)");
    const float t = number(k[0], where + " time");
    // Equal times pass, so two keys may share a moment. Callers start lastTime at 0 for each
    // channel, which keeps the channels independent.
    if (t < 0 || t < lastTime) fault(where, "key times must start at 0 or later and never go back");
    lastTime = t;
    return k;
}

} // namespace

// Fills one SkeletonData from a parsed document. It holds references to the data and the atlas, so
// both must outlive it. After a fault, whatever was already written stays in the data, which the
// caller then has to discard.
class SkeletonJsonReader {
public:
    SkeletonJsonReader(SkeletonData& d, const Atlas& atlas, float scale) : m_d(d), m_atlas(atlas), m_scale(scale) {}

    void read(const json& root) {
        object(root, "skeleton");
        const json* bones = member(root, "bones");
        if (!bones) fault("skeleton", "no bones");
        readBones(array(*bones, "bones"));
        if (const json* slots = member(root, "slots")) readSlots(array(*slots, "slots"));
        if (const json* anims = member(root, "animations")) readAnimations(object(*anims, "animations"));
        if (const json* box = member(root, "bounds")) {
            if (!box->is_array() || box->size() != 4) fault("bounds", "needs [x, y, width, height]");
            m_d.m_setupBounds = Rect(number((*box)[0], "bounds") * m_scale, number((*box)[1], "bounds") * m_scale,
                                     number((*box)[2], "bounds") * m_scale, number((*box)[3], "bounds") * m_scale);
        } else {
            // Runs last because it poses the bones and slots read above.
            m_d.m_setupBounds = setupBounds();
        }
    }

private:
    // A parent must appear earlier in the list, so its index is smaller than its child's;
    // FigurePose::updateWorld() depends on that to finish in one pass. The first bone finds the
    // index empty and cannot name a parent, which makes it the single root.
    void readBones(const json& list) {
        if (list.empty()) fault("bones", "empty");
        for (const json& b : list) {
            const std::string where = "bone " + std::to_string(m_d.m_bones.size());
            object(b, where);
            BoneData bone;
            bone.name = text(b.value("name", json()), where + ".name");
            if (m_d.m_boneIndex.count(bone.name)) fault(where, "duplicate bone " + bone.name);
            if (const json* p = member(b, "parent")) {
                auto it = m_d.m_boneIndex.find(text(*p, where + ".parent"));
                if (it == m_d.m_boneIndex.end()) fault(where, "parent must be an earlier bone");
                bone.parent = it->second;
            } else if (!m_d.m_bones.empty()) {
                fault(where, "only the first bone may lack a parent");
            }
            // Only lengths take the load scale; angles and scale factors are independent of the
            // unit. At scale 0.5, an x of 40 becomes 20 while a rotation of 30 stays 30.
            bone.setup.x = numberOr(b, "x", 0, where) * m_scale;
            bone.setup.y = numberOr(b, "y", 0, where) * m_scale;
            bone.setup.rotation = numberOr(b, "rotation", 0, where);
            bone.setup.scaleX = numberOr(b, "scaleX", 1, where);
            bone.setup.scaleY = numberOr(b, "scaleY", 1, where);
            // Must come before push_back: the current size is the position the bone is about to
            // take, and the move empties the local bone.
            m_d.m_boneIndex[bone.name] = static_cast<int>(m_d.m_bones.size());
            m_d.m_bones.push_back(std::move(bone));
        }
    }

    void readSlots(const json& list) {
        for (const json& s : list) {
            const std::string where = "slot " + std::to_string(m_d.m_slots.size());
            object(s, where);
            SlotData slot;
            slot.name = text(s.value("name", json()), where + ".name");
            if (m_d.m_slotIndex.count(slot.name)) fault(where, "duplicate slot " + slot.name);
            slot.bone = boneIndex(s.value("bone", json()), where + ".bone");
            if (const json* c = member(s, "color")) slot.color = colour(*c, where + ".color");
            if (const json* atts = member(s, "attachments")) {
                // The library's default object type iterates in key order, so attachment indexes
                // follow the sorted names and not the order in the file.
                for (const auto& [name, a] : object(*atts, where + ".attachments").items())
                    slot.attachments.push_back(readAttachment(name, a, where + "." + name));
            }
            // Needs the attachments filled in first, since the name is searched among them. An
            // absent or null value leaves the slot's default in place.
            if (const json* setup = member(s, "attachment"); setup && !setup->is_null()) {
                slot.setupAttachment = slot.findAttachment(text(*setup, where + ".attachment"));
                if (slot.setupAttachment < 0) fault(where, "setup attachment is not one of the slot's");
            }
            m_d.m_slotIndex[slot.name] = static_cast<int>(m_d.m_slots.size());
            m_d.m_slots.push_back(std::move(slot));
        }
    }

    RegionAttachment readAttachment(const std::string& name, const json& a, const std::string& where) {
        object(a, where);
        RegionAttachment att;
        att.name = name;
        // The region defaults to the attachment's own name. Naming one explicitly lets several
        // attachments show the same region.
        att.region = a.contains("region") ? text(a["region"], where + ".region") : name;
        const AtlasRegion* region = m_atlas.findRegion(att.region);
        if (!region) fault(where, "atlas has no region " + att.region);
        att.regionRect = region->rect;
        att.x = numberOr(a, "x", 0, where) * m_scale;
        att.y = numberOr(a, "y", 0, where) * m_scale;
        // A size left out is taken from the atlas region and scaled like a given one: a region 64
        // wide at scale 0.5 gives 32. The region rectangle itself is stored unscaled.
        att.width = numberOr(a, "width", region->rect.size.width, where) * m_scale;
        att.height = numberOr(a, "height", region->rect.size.height, where) * m_scale;
        att.rotation = numberOr(a, "rotation", 0, where);
        return att;
    }

    void readAnimations(const json& anims) {
        for (const auto& [name, a] : anims.items()) {
            const std::string where = "animation " + name;
            object(a, where);
            Animation anim;
            anim.name = name;
            if (const json* d = member(a, "duration")) {
                anim.duration = number(*d, where + ".duration");
                // Zero is accepted, so code that divides by or wraps at the duration has to allow
                // for it.
                if (anim.duration < 0) fault(where, "negative duration");
            } else {
                anim.duration = 1.0f;
                log("skeleton %s: animation \"%s\" has no duration; 1 s assumed", m_d.m_source.c_str(), name.c_str());
            }
            if (const json* bones = member(a, "bones"))
                for (const auto& [bone, tl] : object(*bones, where + ".bones").items())
                    anim.bones.push_back(readBoneTimeline(bone, tl, where + "." + bone));
            if (const json* slots = member(a, "slots"))
                for (const auto& [slot, tl] : object(*slots, where + ".slots").items())
                    anim.slots.push_back(readSlotTimeline(slot, tl, where + "." + slot));
            // Animations are keyed by name in a JSON object, whose keys are unique once parsed, so
            // the duplicate check made for bones and slots is not needed here.
            m_d.m_animationIndex[name] = static_cast<int>(m_d.m_animations.size());
            m_d.m_animations.push_back(std::move(anim));
        }
    }

    BoneTimeline readBoneTimeline(const std::string& bone, const json& tl, const std::string& where) {
        object(tl, where);
        BoneTimeline out;
        // The name is wrapped as a JSON string so that boneIndex() serves both this key and the
        // "bone" field of a slot.
        out.bone = boneIndex(json(bone), where);
        if (const json* keys = member(tl, "rotate")) {
            float last = 0;
            for (const json& k : array(*keys, where + ".rotate")) {
                key(k, 1, last, where + ".rotate");
                out.rotate.push_back({number(k[0], where), number(k[1], where)});
            }
        }
        // Reads a channel of two-value keys; an absent channel leaves its list empty. The unit is
        // the load scale for translations and 1 for scale factors. At load scale 2, the translate
        // key [0.5, 10, -4] is stored as 0.5, 20, -8, with the time untouched.
        auto pairs = [&](const char* channel, std::vector<PairKey>& dst, float unit) {
            const json* keys = member(tl, channel);
            if (!keys) return;
            float last = 0;
            for (const json& k : array(*keys, where + "." + channel)) {
                key(k, 2, last, where + "." + channel);
                dst.push_back({number(k[0], where), number(k[1], where) * unit, number(k[2], where) * unit});
            }
        };
        pairs("translate", out.translate, m_scale);
        pairs("scale", out.scale, 1.0f);
        return out;
    }

    // Resolves attachment names to indexes while loading, so playback needs no string lookups for
    // them. The indexes count within this slot's own list and mean nothing for another slot.
    SlotTimeline readSlotTimeline(const std::string& slot, const json& tl, const std::string& where) {
        object(tl, where);
        auto it = m_d.m_slotIndex.find(slot);
        if (it == m_d.m_slotIndex.end()) fault(where, "no such slot");
        SlotTimeline out;
        out.slot = it->second;
        // The reference stays valid because readSlots() has finished and m_slots no longer grows.
        const SlotData& data = m_d.m_slots[static_cast<size_t>(out.slot)];
        if (const json* keys = member(tl, "color")) {
            float last = 0;
            for (const json& k : array(*keys, where + ".color")) {
                key(k, 1, last, where + ".color");
                out.color.push_back({number(k[0], where), colour(k[1], where + ".color")});
            }
        }
        if (const json* keys = member(tl, "attachment")) {
            float last = 0;
            for (const json& k : array(*keys, where + ".attachment")) {
                key(k, 1, last, where + ".attachment");
                // A null value keeps -1, the index for showing no attachment, while an unknown
                // name is a fault.
                int index = -1;
                if (!k[1].is_null()) {
                    index = data.findAttachment(text(k[1], where + ".attachment"));
                    if (index < 0) fault(where, "attachment is not one of the slot's");
                }
                out.attachment.push_back({number(k[0], where), index});
            }
        }
        return out;
    }

    int boneIndex(const json& name, const std::string& where) {
        auto it = m_d.m_boneIndex.find(text(name, where));
        if (it == m_d.m_boneIndex.end()) fault(where, "no such bone");
        return it->second;
    }

    // Finds the box around what the setup pose shows, in figure space. The temporary pose reads
    // the data object still being built, so its bones and slots must be complete by now.
    Rect setupBounds() const {
        FigurePose pose(&m_d);
        // The range starts inverted, so the first box replaces all four limits, and a range still
        // inverted after the loop means that no slot contributed.
        float minX = std::numeric_limits<float>::max(), minY = minX;
        float maxX = std::numeric_limits<float>::lowest(), maxY = maxX;
        for (size_t i = 0; i < m_d.m_slots.size(); ++i) {
            const SlotData& s = m_d.m_slots[i];
            // Slots that show nothing in the setup pose, having no attachment or no alpha, must
            // not widen the box.
            if (s.setupAttachment < 0 || s.color.a <= 0) continue;
            const RegionAttachment& a = s.attachments[static_cast<size_t>(s.setupAttachment)];
            // The attachment's transform applies first and the bone's second, with the outer space
            // on the left as in updateWorld().
            const Affine t = pose.boneToFigure(s.bone) * a.quadTransform();
            const Rect r = transformRect(Rect(-0.5f, -0.5f, 1, 1), t);
            minX = std::min(minX, r.getMinX());
            minY = std::min(minY, r.getMinY());
            maxX = std::max(maxX, r.getMaxX());
            maxY = std::max(maxY, r.getMaxY());
        }
        if (minX > maxX) return {};
        // Boxes spanning x -10 to 30 and 20 to 50 give a minX of -10 and a width of 60.
        return Rect(minX, minY, maxX - minX, maxY - minY);
    }

    SkeletonData& m_d;
    const Atlas& m_atlas;
    float m_scale;
};

// For text with no file behind it: m_pagePath stays empty, so getPageTexture() has no picture to
// load.
RefPtr<SkeletonData> SkeletonData::parse(const std::string& text, const Atlas& atlas, float scale, std::string* error) {
    return parseNamed(text, atlas, scale, "(text)", error);
}

RefPtr<SkeletonData> SkeletonData::parseNamed(const std::string& text, const Atlas& atlas, float scale,
                                              const std::string& source, std::string* error) {
    RefPtr<SkeletonData> data(new SkeletonData());
    data->release(); // the handle holds the only reference
    data->m_atlas = atlas;
    data->m_source = source;
    // Written as a negated test so that NaN is caught too; zero, negative and infinite scales
    // likewise fall back to 1.
    if (!(scale > 0) || !std::isfinite(scale)) scale = 1.0f;
    // With exceptions turned off, a syntax error gives a discarded value, which is tested next.
    const json root = json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        if (error) *error = "not JSON";
        return nullptr;
    }
    try {
        SkeletonJsonReader(*data, atlas, scale).read(root);
    } catch (const Fault& f) {
        if (error) *error = f.what();
        return nullptr;
    } catch (const json::exception& e) {
        // Covers errors raised by the JSON library itself, which are not Faults.
        if (error) *error = e.what();
        return nullptr;
    }
    return data;
}

RefPtr<SkeletonData> SkeletonData::load(const std::string& skeletonFile, const std::string& atlasFile, float scale) {
    const std::string atlasPath = FigureFiles::resolve(atlasFile);
    const std::string jsonPath = FigureFiles::resolve(skeletonFile);
    // Both names are resolved before anything is read, so one log line covers either or both
    // missing.
    if (atlasPath.empty() || jsonPath.empty()) {
        log("figure: cannot find \"%s\" / \"%s\"", skeletonFile.c_str(), atlasFile.c_str());
        return nullptr;
    }
    auto atlas = Atlas::load(atlasPath);
    if (!atlas) return nullptr;
    std::string text;
    if (!FigureFiles::readText(jsonPath, text)) {
        log("figure: cannot read \"%s\"", jsonPath.c_str());
        return nullptr;
    }
    std::string why;
    RefPtr<SkeletonData> data = parseNamed(text, *atlas, scale, skeletonFile, &why);
    if (!data) {
        log("figure: \"%s\" is malformed (%s)", skeletonFile.c_str(), why.c_str());
        return nullptr;
    }
    // The page picture is expected beside the atlas: "a/b/hero.atlas" with page "hero.png" gives
    // "a/b/hero.png". Keeping the slash in the substring lets the two parts be joined directly.
    const size_t slash = atlasPath.find_last_of('/');
    const std::string dir = slash == std::string::npos ? std::string() : atlasPath.substr(0, slash + 1);
    data->m_pagePath = dir + data->m_atlas.getPageFile();
    return data;
}

SkeletonData::SkeletonData() = default;
SkeletonData::~SkeletonData() = default;

Texture* SkeletonData::getPageTexture() const {
    if (!m_pageTried) {
        // Set before the attempt, so a missing picture is logged once and not tried again on later
        // calls.
        m_pageTried = true;
        if (!m_pagePath.empty()) m_pageTexture = Texture::createFromFile(m_pagePath, m_atlas.getPageFile());
        if (!m_pageTexture) log("figure %s: no page picture \"%s\"", m_source.c_str(), m_pagePath.c_str());
    }
    return m_pageTexture.get();
}

// Returns -1 for an unknown name, which callers must test before using the result as an index.
int SkeletonData::findBone(const std::string& name) const {
    auto it = m_boneIndex.find(name);
    return it == m_boneIndex.end() ? -1 : it->second;
}

int SkeletonData::findSlot(const std::string& name) const {
    auto it = m_slotIndex.find(name);
    return it == m_slotIndex.end() ? -1 : it->second;
}

const Animation* SkeletonData::findAnimation(const std::string& name) const {
    auto it = m_animationIndex.find(name);
    // The pointer leads into m_animations, so whoever keeps it must also keep this data object
    // alive.
    return it == m_animationIndex.end() ? nullptr : &m_animations[static_cast<size_t>(it->second)];
}

} // namespace engine
