// Every screen laid out to fit: one worksheet of every scene class and content set,
// the account screens, menus, pickers and the result screen are opened, left to
// settle, and judged from their nodes: a visible picture or text cut by the screen
// edge, a text over another text or a button, a text leaving the picture it stands
// on or cut by its own box, a piece that takes touches (one the game hit-tests) under
// a text, a button or the corner mascot, and the instruction line over what the game
// shows. What is placed so on purpose is on the allow list (layout_allow.txt, a
// reason per line); anything else fails, and so does an allow line that no longer
// matches anything.

#include "app/scene_args.h"
#include "app/start_system.h"
#include "core/intro/core_scenes.h"
#include "core/overlay/StarCount.h"
#include "core/state/globals.h"
#include "core/state/persistent_keys.h"
#include "core/state/skeleton_caches.h"
#include "engine/base/log.h"
#include "engine/input/button.h"
#include "engine/input/input_harness.h"
#include "engine/input/menu_item.h"
#include "engine/input/scroll_view.h"
#include "engine/render/clipping_node.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_registry.h"
#include "engine/services/files/file_utils.h"
#include "engine/services/random/random_sources.h"
#include "engine/services/store/user_default.h"
#include "engine/skeleton/figure.h"
#include "engine/skeleton/figure_files.h"
#include "engine/testing/harness.h"
#include "engine/testing/scene_query.h"
#include "router/catalogue_data.h"

#include <gtest/gtest.h>

#include <fnmatch.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace engine;

namespace {

constexpr float kScreenW = 1024, kScreenH = 768;
constexpr float kSlack = 2;         // pixels a box may pass an edge by
constexpr uint8_t kSeenOpacity = 40; // fainter than this counts as not shown
constexpr int kMaxSheetsPerClass = 6;

// One screen to open: a registered class with its words, or a worksheet number.
struct Screen {
    std::string key;                // names the screen in findings and the allow list
    std::vector<std::string> words; // class and arguments
    bool signedIn = false;
    int subject = 0;                // subjectNo for the sub-topic chooser and pickers
    std::vector<int> worksheets;    // the picker's set
    std::vector<Vec2> taps;         // 2 s apart from 1 s on: what they open is judged, not the screen before
};

// A worksheet's content set, as far as its arguments tell: the class with its small
// enumerations (type numbers, flags) and the family of its text keys (the part before
// the first digit or separator once a position holds many keys).
std::vector<Screen> worksheetScreens() {
    const ParsedCatalogue& cat = catalogue();
    std::map<std::string, std::vector<const CatalogueRow*>> byClass;
    for (const CatalogueRow& row : cat.rows) byClass[row.sceneClass].push_back(&row);
    // Rows the layout problems were first seen on stay in whatever the choice below.
    const std::set<int> pinned = {4409, 3524, 3, 3975, 2411, 3304};
    std::vector<Screen> out;
    for (const auto& [cls, rows] : byClass) {
        std::map<size_t, std::set<std::string>> distinct;
        for (const CatalogueRow* r : rows)
            for (size_t i = 0; i < r->args.size(); ++i) {
                const CatalogueArg& a = r->args[i];
                distinct[i].insert(a.kind == CatalogueArg::Text ? a.text : std::to_string(a.value));
            }
        std::vector<std::pair<std::string, int>> firsts; // signature, worksheet
        std::set<std::string> seen;
        std::vector<int> pinnedHere;
        for (const CatalogueRow* r : rows) {
            if (pinned.count(r->worksheet)) pinnedHere.push_back(r->worksheet);
            std::string sig;
            for (size_t i = 0; i < r->args.size(); ++i) {
                const CatalogueArg& a = r->args[i];
                const bool many = distinct[i].size() > 12;
                switch (a.kind) {
                case CatalogueArg::Text:
                    sig += many ? a.text.substr(0, a.text.find_first_of("_ 0123456789")) : a.text;
                    break;
                case CatalogueArg::TextArray: sig += "[]"; break;
                default: sig += distinct[i].size() > 6 ? "#" : std::to_string(a.value); break;
                }
                sig += '|';
            }
            if (seen.insert(sig).second) firsts.emplace_back(sig, r->worksheet);
        }
        // Spread over the class when it has more sets than the cap.
        std::set<int> chosen(pinnedHere.begin(), pinnedHere.end());
        const size_t n = firsts.size(), take = std::min<size_t>(n, kMaxSheetsPerClass);
        for (size_t k = 0; k < take && chosen.size() < kMaxSheetsPerClass + pinnedHere.size(); ++k)
            chosen.insert(firsts[k * n / take].second);
        for (int w : chosen) out.push_back({"ws" + std::to_string(w) + " " + cls, {"ReplaceLevelScreen", std::to_string(w)}});
    }
    return out;
}

std::vector<Screen> allScreens() {
    std::vector<Screen> out = {
        {"Login_Page", {"Login_Page"}},
        {"ContactInfo_Page", {"ContactInfo_Page"}},
        {"OTP_Info", {"OTP_Info"}},
        {"Parent_Password", {"Parent_Password"}, true},
        {"TeacherLogin", {"TeacherLogin"}},
        {"Out_Of_Date", {"Out_Of_Date"}},
        {"MainLevelScreen", {"MainLevelScreen"}, true},
        {"TopicLevelScreen English", {"TopicLevelScreen"}, true, 1},
        {"TopicLevelScreen Maths", {"TopicLevelScreen"}, true, 2},
        {"AchivementSubjectScreen", {"AchivementSubjectScreen"}, true},
        {"LevelCompleted", {"LevelCompleted"}, true},
        // The crayon sheets, which no worksheet number opens.
        {"Tracing_Capital_Alphabet letter", {"Tracing_Capital_Alphabet", "TRACE_A", "1"}},
        {"Tracing_Capital_Alphabet digit", {"Tracing_Capital_Alphabet", "TRACE_5", "1"}},
        {"Small_Alphabet_Tracing", {"Small_Alphabet_Tracing", "a", "1"}},
        {"concept_tacing_line", {"concept_tacing_line"}},
        {"concept_sorting", {"concept_sorting"}}, // no worksheet number opens it either
    };
    const char themes[] = {'A', 'B', 'C', 'D', 'E'};
    for (int i = 0; i < 5; ++i) {
        const std::string cls = std::string("Level_Screen_") + themes[i];
        out.push_back({cls + " 6 sheets", {cls}, true, i + 1, {5101, 5102, 5103, 5104, 5105, 5106}});
        out.push_back({cls + " 10 sheets", {cls}, true, i + 1, {5101, 5102, 5103, 5104, 5105, 5106, 5107, 5108, 5109, 5110}});
    }
    for (Screen& s : worksheetScreens()) out.push_back(std::move(s));
    // The safe's puzzles open in a popup after two taps (the safe, then its panel).
    const auto popup = [](int worksheet, const char* cls, std::vector<Vec2> taps) {
        Screen s{"ws" + std::to_string(worksheet) + " popup " + cls, {"ReplaceLevelScreen", std::to_string(worksheet)}};
        s.taps = std::move(taps);
        return s;
    };
    const Vec2 safe{412, 194}, panel{512, 384};
    out.push_back(popup(159, "Tijori_Worksheet_MatchPair", {safe, panel}));
    out.push_back(popup(659, "Tijori_Worksheet_Jigshow", {safe, panel}));
    return out;
}

// ---- what is shown where

struct Shown {
    Node* node = nullptr;
    Rect box;   // world box (for a label, of its letters; for a figure, of the slots it draws)
    Rect still; // what must keep still for it to count as at rest (a posing figure's node box)
    std::string path;
    bool label = false, picture = false, button = false, moving = false, clipped = false;
    bool piece = false;   // takes touches: the game hit-tests it
    bool overlay = false; // part of the overlay every game carries
};

// A figure by what it draws now: the slots of its pose that show an attachment and
// are not see-through (its file's box also holds the slots a game hides).
Rect figureBox(const Figure* f) {
    const SkeletonData* data = f->getSkeletonData();
    if (!data) return {};
    const Affine toWorld = f->getNodeToWorldTransform();
    const auto& slots = data->getSlots();
    const auto& poses = f->getPose().getSlots();
    float minX = kScreenW * 100, minY = minX, maxX = -minX, maxY = -minX;
    for (size_t i = 0; i < slots.size() && i < poses.size(); ++i) {
        const SlotPose& pose = poses[i];
        if (pose.attachment < 0 || pose.color.a <= 0) continue;
        const RegionAttachment& a = slots[i].attachments[static_cast<size_t>(pose.attachment)];
        const Rect r = transformRect(Rect(-0.5f, -0.5f, 1, 1),
                                     toWorld * f->getPose().boneToFigure(slots[i].bone) * a.quadTransform());
        minX = std::min(minX, r.getMinX());
        minY = std::min(minY, r.getMinY());
        maxX = std::max(maxX, r.getMaxX());
        maxY = std::max(maxY, r.getMaxY());
    }
    return minX > maxX ? Rect() : Rect(minX, minY, maxX - minX, maxY - minY);
}

Rect worldBox(const Node* n) {
    if (const auto* f = dynamic_cast<const Figure*>(n)) return figureBox(f);
    if (const auto* l = dynamic_cast<const Label*>(n)) {
        const Rect ink = l->getInkBox();
        if (ink.size.width <= 0) return {};
        return transformRect(ink, l->getNodeToWorldTransform());
    }
    const Node* parent = n->getParent();
    if (!parent) return n->getWorldBoundingBox();
    return transformRect(n->getBoundingBox(), parent->getNodeToWorldTransform());
}

// Drawn and not faint (opacity reaches children only where it cascades, as drawn).
bool seen(const Node* n) {
    return n->isVisibleInTree() && n->getDisplayedOpacity() >= kSeenOpacity && n->getScaleX() != 0 &&
           n->getScaleY() != 0;
}

bool underClipper(const Node* n) {
    for (const Node* p = n->getParent(); p; p = p->getParent())
        if (dynamic_cast<const ClippingNode*>(p) || dynamic_cast<const ScrollView*>(p)) return true;
    return false;
}

bool isButton(const Node* n) { return dynamic_cast<const MenuItem*>(n) || dynamic_cast<const Button*>(n); }

bool inOverlay(const Node* n) {
    for (const Node* p = n; p; p = p->getParent())
        if (dynamic_cast<const StarCount*>(p)) return true;
    return false;
}

const StarCount* findOverlay() {
    Node* root = runningRoot();
    if (!root) return nullptr;
    for (Node* n : nodesInDrawOrder(root))
        if (const auto* o = dynamic_cast<const StarCount*>(n)) return o;
    return nullptr;
}

// The pieces that take touches: what the game's touch handlers ask the box of when a
// finger comes down and moves far off the screen (where it hits nothing, so nothing happens).
std::set<const Node*> touchPieces() {
    std::vector<const Node*> asked;
    constexpr int kProbeFinger = 7;
    const Vec2 farAway{-4000, -4000};
    Node::recordBoxQueries(&asked);
    InputHarness::pressNow(kProbeFinger, farAway);
    InputHarness::moveNow(kProbeFinger, farAway);
    InputHarness::cancelNow(kProbeFinger, farAway);
    Node::recordBoxQueries(nullptr);
    return {asked.begin(), asked.end()};
}

std::vector<Shown> shownNodes(const std::set<const Node*>& pieces = {}) {
    std::vector<Shown> out;
    Node* root = runningRoot();
    if (!root) return out;
    for (Node* n : nodesInDrawOrder(root)) {
        const bool label = dynamic_cast<Label*>(n) && !static_cast<Label*>(n)->getString().empty();
        const bool picture = dynamic_cast<Sprite*>(n) || dynamic_cast<Figure*>(n);
        const bool button = isButton(n);
        const bool piece = !button && pieces.count(n) && !inOverlay(n);
        if (!label && !picture && !button && !piece) continue;
        if (!seen(n)) continue;
        // A button's own picture is judged as the button.
        if (picture && !button && n->getParent() && isButton(n->getParent())) continue;
        Shown s;
        s.node = n;
        s.box = worldBox(n);
        if (s.box.size.width < 1 || s.box.size.height < 1) continue;
        s.still = dynamic_cast<Figure*>(n) ? n->getWorldBoundingBox() : s.box;
        s.path = nodePath(n);
        s.label = label;
        s.picture = picture;
        s.button = button;
        s.piece = piece && !label;
        s.overlay = inOverlay(n);
        s.clipped = underClipper(n);
        out.push_back(s);
    }
    return out;
}

bool inside(const Rect& inner, const Rect& outer, float slack) {
    return inner.getMinX() >= outer.getMinX() - slack && inner.getMaxX() <= outer.getMaxX() + slack &&
           inner.getMinY() >= outer.getMinY() - slack && inner.getMaxY() <= outer.getMaxY() + slack;
}

float overlapArea(const Rect& a, const Rect& b) {
    const float w = std::min(a.getMaxX(), b.getMaxX()) - std::max(a.getMinX(), b.getMinX());
    const float h = std::min(a.getMaxY(), b.getMaxY()) - std::max(a.getMinY(), b.getMinY());
    return w > kSlack && h > kSlack ? w * h : 0;
}

bool isAncestor(const Node* a, const Node* of) {
    for (const Node* p = of->getParent(); p; p = p->getParent())
        if (p == a) return true;
    return false;
}

// Scenery: a picture spanning the whole screen across or down (backdrops, skies,
// ground strips), meant to run past the edges.
bool isScenery(const Shown& s) {
    return s.picture && ((s.box.getMinX() <= kSlack && s.box.getMaxX() >= kScreenW - kSlack) ||
                         (s.box.getMinY() <= kSlack && s.box.getMaxY() >= kScreenH - kSlack));
}

// A character standing on the bottom edge where its game puts it: its feet may pass the
// edge by a little, nothing else.
bool standsOnTheBottomEdge(const Shown& s) {
    return dynamic_cast<const Figure*>(s.node) && s.box.getMinY() < 0 && s.box.getMinY() > -0.15f * s.box.size.height &&
           s.box.getMinX() >= -kSlack && s.box.getMaxX() <= kScreenW + kSlack && s.box.getMaxY() <= kScreenH + kSlack;
}

// Whether a picture shows anything past the screen edge: its pixels that are seen
// (as opaque as a seen node), taken through its transform. A transparent margin
// (a glow fading out, the room round a tilted card) may pass the edge, and a picture
// whose seen pixels all lie off the screen (the next aisle waiting beside it, its
// see-through margin reaching in) is not seen at all.
bool showsPastTheEdge(const Shown& s) {
    const auto* sprite = dynamic_cast<const Sprite*>(s.node);
    const Texture* t = sprite ? sprite->getTexture() : nullptr;
    const Rect r = sprite ? sprite->getTextureRect() : Rect();
    if (!t || r.size.width < 1 || r.size.height < 1) return true;
    const Size size = sprite->getContentSize();
    const Affine toWorld = sprite->getNodeToWorldTransform();
    const int opacity = sprite->getDisplayedOpacity();
    constexpr int kStep = 2;
    bool past = false, in = false;
    for (int y = 0; y < static_cast<int>(r.size.height) && !(past && in); y += kStep)
        for (int x = 0; x < static_cast<int>(r.size.width); x += kStep) {
            const int alpha = t->pixel(static_cast<int>(r.origin.x) + x, static_cast<int>(r.origin.y) + y).a;
            if (alpha * opacity < kSeenOpacity * 255) continue;
            float lx = (static_cast<float>(x) + 0.5f) * size.width / r.size.width;
            if (sprite->isFlippedX()) lx = size.width - lx;
            const float ly = size.height - (static_cast<float>(y) + 0.5f) * size.height / r.size.height;
            const Vec2 w = toWorld.apply({lx, ly});
            if (w.x < -kSlack || w.y < -kSlack || w.x > kScreenW + kSlack || w.y > kScreenH + kSlack) past = true;
            else if (w.x > 0 && w.y > 0 && w.x < kScreenW && w.y < kScreenH) in = true;
        }
    return past && in;
}

std::string textOf(const Node* n) {
    const auto* l = dynamic_cast<const Label*>(n);
    std::string t = l ? l->getString() : std::string();
    std::replace(t.begin(), t.end(), '\n', ' ');
    return t.size() > 40 ? t.substr(0, 40) : t;
}

std::string describe(const Shown& s) {
    std::string out = s.path;
    if (s.label) out += " \"" + textOf(s.node) + "\"";
    else if (const auto* sp = dynamic_cast<const Sprite*>(s.node)) out += " (" + sp->getFileName() + ")";
    return out;
}

std::string boxText(const Rect& r) {
    std::ostringstream o;
    o << "[" << std::lround(r.getMinX()) << "," << std::lround(r.getMinY()) << " " << std::lround(r.size.width) << "x"
      << std::lround(r.size.height) << "]";
    return o.str();
}

// A piece that takes touches drawn under what is not its own: a text or a button over
// any of it, or the corner mascot over a tenth of it (a piece passing by is judged
// only under a text; a text wholly inside a piece is its caption). The instruction
// line keeps off all the game shows that is not scenery nor a board it stands wholly
// on: what is not touched is there to be seen.
template <typename Add>
void judgePieces(const std::vector<Shown>& now, const Add& add, bool instructionOnly = false) {
    const Rect screen(0, 0, kScreenW, kScreenH);
    const StarCount* overlay = findOverlay();
    const Node* mascot = overlay ? overlay->mascotFigure : nullptr;
    const Node* instruction = overlay ? overlay->instructionLabel : nullptr;
    for (size_t i = 0; i < now.size(); ++i) {
        const Shown& p = now[i];
        if (p.clipped || p.overlay || p.button || isScenery(p) || overlapArea(p.box, screen) <= 0) continue;
        if (!p.piece) {
            for (size_t j = i + 1; j < now.size(); ++j)
                if (now[j].node == instruction && overlapArea(p.box, now[j].box) > 0 && !inside(now[j].box, p.box, 0))
                    add("instruction over a piece | " + describe(now[j]) + " | " + describe(p),
                        boxText(now[j].box) + " over " + boxText(p.box));
            continue;
        }
        for (size_t j = i + 1; j < now.size(); ++j) { // drawn over it
            const Shown& o = now[j];
            if (o.piece || isAncestor(o.node, p.node) || isAncestor(p.node, o.node)) continue;
            const float area = overlapArea(p.box, o.box);
            if (area <= 0) continue;
            if (instructionOnly && o.node != instruction) continue;
            if (o.node == instruction)
                add("instruction over a piece | " + describe(o) + " | " + describe(p), boxText(o.box) + " over " + boxText(p.box));
            else if (o.label && !inside(o.box, p.box, kSlack))
                add("text over a piece | " + describe(o) + " | " + describe(p), boxText(o.box) + " over " + boxText(p.box));
            else if (o.button && !p.moving && !o.moving)
                add("piece under a button | " + describe(p) + " | " + describe(o),
                    boxText(p.box) + " under " + boxText(o.box));
            else if (o.node == mascot && !p.moving && area >= 0.1f * p.box.size.width * p.box.size.height)
                add("piece under the mascot | " + describe(p), boxText(p.box) + " under " + boxText(o.box));
        }
    }
}

// Findings of one moment: "kind | what [| other]" and, apart, the boxes for the report.
void judge(std::map<std::string, std::string>& findings) {
    const std::vector<Shown> shown = shownNodes();
    // Nodes that moved in the last quarter second are in motion (sliding, scrolling, falling).
    std::map<Node*, Rect> before;
    for (const Shown& s : shown) before[s.node] = s.still;
    Harness::advance(0.25);
    std::vector<Shown> now = shownNodes(touchPieces());
    for (Shown& s : now) {
        auto it = before.find(s.node);
        s.moving = it == before.end() || std::fabs(it->second.getMinX() - s.still.getMinX()) > 0.5f ||
                   std::fabs(it->second.getMinY() - s.still.getMinY()) > 0.5f ||
                   std::fabs(it->second.size.width - s.still.size.width) > 0.5f ||
                   std::fabs(it->second.size.height - s.still.size.height) > 0.5f;
    }
    const Rect screen(0, 0, kScreenW, kScreenH);
    auto add = [&](const std::string& f, const std::string& detail) { findings.emplace(f, detail); };
    for (const Shown& s : now) {
        if (s.moving || s.clipped) continue;
        const bool onScreen = overlapArea(s.box, screen) > 0;
        if (onScreen && !inside(s.box, screen, kSlack) && !isScenery(s) && !standsOnTheBottomEdge(s) &&
            showsPastTheEdge(s))
            add("edge | " + describe(s), boxText(s.box));
    }
    for (const Shown& s : now) {
        if (!s.label) continue;
        const auto* l = static_cast<const Label*>(s.node);
        if (l->getShownLineCount() < l->getLineCount()) add("cut by its box | " + describe(s), boxText(s.box));
        // The picture it stands on: its parent, when that is a picture or a button.
        const Node* parent = l->getParent();
        if (parent && (dynamic_cast<const Sprite*>(parent) || isButton(parent)) && seen(parent)) {
            const Rect pbox = worldBox(parent);
            Shown ps;
            ps.box = pbox;
            ps.picture = true;
            if (pbox.size.width > 0 && !isScenery(ps) && !inside(s.box, pbox, kSlack))
                add("leaves its picture | " + describe(s) + " | " + nodePath(parent),
                    boxText(s.box) + " on " + boxText(pbox));
        }
        // Texts waiting wholly off the screen (cards to slide in) are not seen over anything.
        if (s.moving || overlapArea(s.box, screen) <= 0) continue;
        for (const Shown& o : now) {
            if (&o == &s || o.moving || (!o.label && !o.button) || overlapArea(o.box, screen) <= 0) continue;
            if (isAncestor(o.node, s.node) || isAncestor(s.node, o.node)) continue;
            if (overlapArea(s.box, o.box) <= 0) continue;
            if (o.label) {
                if (&o < &s) continue; // each pair once
                // A copy drawn a few pixels off is a shadow.
                if (textOf(o.node) == textOf(s.node) && std::fabs(o.box.getMinX() - s.box.getMinX()) < 6 &&
                    std::fabs(o.box.getMinY() - s.box.getMinY()) < 6)
                    continue;
                add("text over text | " + describe(s) + " | " + describe(o), boxText(s.box) + " and " + boxText(o.box));
            } else if (!inside(s.box, o.box, kSlack)) {
                // A caption wholly on its button is the button's own.
                add("text over a button | " + describe(s) + " | " + describe(o), boxText(s.box) + " and " + boxText(o.box));
            }
        }
    }
    judgePieces(now, add);
}

// ---- the allow list

struct Allowed {
    std::string pattern; // "screen glob | kind | what glob [| other glob]"
    std::string reason;
    int line = 0;
};

std::vector<Allowed> readAllowList() {
    std::vector<Allowed> out;
    std::ifstream in(LAYOUT_ALLOW_LIST);
    std::string text;
    for (int n = 1; std::getline(in, text); ++n) {
        if (text.empty() || text[0] == '#') continue;
        const size_t because = text.find("  # ");
        Allowed a;
        a.line = n;
        a.pattern = text.substr(0, because);
        while (!a.pattern.empty() && a.pattern.back() == ' ') a.pattern.pop_back();
        a.reason = because == std::string::npos ? "" : text.substr(because + 4);
        out.push_back(a);
    }
    return out;
}

bool globMatch(const std::string& pattern, const std::string& text) { return fnmatch(pattern.c_str(), text.c_str(), 0) == 0; }

std::string screenPart(const std::string& pattern) { return pattern.substr(0, pattern.find(" | ")); }

// ---- setting up

std::string dataDir() { return std::string(LUMAKIN_TEST_DATA) + "/layout-" + std::to_string(::getpid()) + "/"; }

void signIn() {
    KeyValueStore& store = UserDefault::getInstance();
    store.setString(keys::userType, "student");
    store.setString(keys::UserId, "1001");
    store.setString(keys::studentNameKey, "Asha");
    store.setString(keys::FileName, "syllabus.plist");
    std::filesystem::copy_file(LAYOUT_SYLLABUS, dataDir() + "syllabus.plist",
                               std::filesystem::copy_options::overwrite_existing);
}

class LayoutTest : public ::testing::TestWithParam<Screen> {
protected:
    void SetUp() override {
        Harness::resetAll();
        UserDefault::useMemoryStore();
        std::filesystem::create_directories(dataDir());
        FileUtils::getInstance().setWritablePath(dataDir());
        FigureFiles::setSearchFolders({std::string(LUMAKIN_TEST_BUILD_ASSETS) + "/figures"});
        preloadSkeletonCaches();
        lumakin::registerScenes();
        registerCoreScenes(); // the result screen, registered at start-up
        RandomSources::shared().reset(7);
        // Games that shuffle by the time in seconds lay out alike on every run.
        RandomSources::shared().setTimeSource([] { return int64_t{1700000000}; });
    }
    void TearDown() override {
        Harness::resetAll();
        std::error_code ignored;
        std::filesystem::remove_all(dataDir(), ignored);
    }
};

TEST_P(LayoutTest, NothingCutOrOverlapping) {
    const Screen& screen = GetParam();
    if (screen.signedIn) signIn();
    if (screen.subject) subjectNo = screen.subject;
    if (!screen.worksheets.empty()) setSelectedWorksheets(screen.worksheets);
    const SceneClass* cls = SceneRegistry::find(screen.words[0]);
    ASSERT_NE(cls, nullptr) << screen.key;
    SceneArgs args;
    std::string error;
    ASSERT_TRUE(lumakin::coerceSceneArgs(*cls, {screen.words.begin() + 1, screen.words.end()}, args, error)) << error;
    Scene* scene = SceneRegistry::create(screen.words[0], args);
    ASSERT_NE(scene, nullptr) << screen.key;
    Director::getInstance()->replaceScene(scene);
    Harness::step(1);

    // Judged while the instruction shows (2 s) and once all has come to rest (5 s); after taps, once what
    // they open has grown in (4.5 s after the last) and once a hint it plays has ended (3.25 s later).
    std::map<std::string, std::string> findings;
    double first = 2;
    if (!screen.taps.empty()) {
        Harness::advance(1);
        for (const Vec2& at : screen.taps) {
            InputHarness::tap(at);
            Harness::advance(2);
        }
        first = 2.5;
    }
    Harness::advance(first);
    judge(findings);
    // The instruction line is judged again in its last full second, over what has come in since.
    if (screen.taps.empty()) {
        Harness::advanceTo(Harness::now() + 0.75);
        judgePieces(shownNodes(touchPieces()), [&](const std::string& f, const std::string& d) { findings.emplace(f, d); },
                    true);
    }
    Harness::advanceTo(Harness::now() + (screen.taps.empty() ? 2 : 3.25));
    judge(findings);

    const std::vector<Allowed> allowed = readAllowList();
    std::vector<bool> used(allowed.size(), false);
    std::ostringstream report;
    int fresh = 0;
    for (const auto& [finding, detail] : findings) {
        const std::string full = screen.key + " | " + finding;
        bool ok = false;
        for (size_t i = 0; i < allowed.size(); ++i)
            if (globMatch(allowed[i].pattern, full)) {
                used[i] = true;
                ok = true;
            }
        if (ok) continue;
        ++fresh;
        report << "  " << full << "  " << detail << "\n";
    }
    EXPECT_EQ(fresh, 0) << "laid out badly (add a line to layout_allow.txt only for what is meant so, with its reason):\n"
                        << report.str();
    for (size_t i = 0; i < allowed.size(); ++i) {
        EXPECT_FALSE(allowed[i].reason.empty()) << "layout_allow.txt:" << allowed[i].line << " has no reason";
        // A line naming this screen alone that matched nothing here is mended: it goes.
        const std::string where = screenPart(allowed[i].pattern);
        if (!used[i] && where.find_first_of("*?[") == std::string::npos && where == screen.key)
            ADD_FAILURE() << "layout_allow.txt:" << allowed[i].line << " matches nothing any more, remove it: "
                          << allowed[i].pattern;
    }
}

std::string testName(const ::testing::TestParamInfo<Screen>& info) {
    std::string name = info.param.key;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Catalogue, LayoutTest, ::testing::ValuesIn(allScreens()), testName);

} // namespace
