/*
 * Reads jigsaw entries from content data and supplies the geometry that jigsaw scenes share. The
 * load functions go through readEntry, which gathers errors in one ContentLookup and returns
 * either complete data or the error. The other helpers keep no state: they cut the picture, make
 * the sprites, choose the panel order and judge a drop. A scene passes the loaded piece count to
 * jigsawCut and uses the rects, targets and panel places by the same index.
 */
#include "games/puzzles/designs/jigsaw_design.h"

#include "engine/base/log.h"
#include "engine/render/sprite.h"
#include "engine/services/random/random_sources.h"

namespace puzzles {

using engine::Rect;
using engine::Value;
using engine::Vec2;

namespace {

constexpr float kCentreBox = 45;
constexpr float kPositionBox = 50;

// "posx1".."posxN" of one place dictionary, read as integers.
std::vector<float> readAxis(ContentLookup& look, const Value* entry, const char* dictName, const char* prefix, int n) {
    const Value* dict = look.dictionary(look.field(entry, dictName), dictName);
    std::vector<float> values;
    // Stops at the first failure, so a result shorter than n occurs only together with a failed
    // lookup, which readEntry checks before using the values.
    for (int k = 1; k <= n && !look.failed(); ++k) {
        const std::string name = prefix + std::to_string(k);
        const std::string where = std::string(dictName) + "/" + name;
        if (std::optional<int> v = look.integer(look.field(dict, name, std::string(dictName) + "/"), where))
            values.push_back(static_cast<float>(*v));
    }
    return values;
}

std::vector<Vec2> zipPlaces(const std::vector<float>& xs, const std::vector<float>& ys) {
    std::vector<Vec2> places;
    // Stops at the shorter list; readEntry calls this only after both axes were read in full, so
    // no place is dropped there.
    for (size_t i = 0; i < xs.size() && i < ys.size(); ++i) places.emplace_back(xs[i], ys[i]);
    return places;
}

Checked<JigsoData> readEntry(ContentLookup& look, const Value* root) {
    const Value* entry = look.dictionary(look.entry(root), "the entry");
    JigsoData data;
    if (std::optional<std::string> name = look.text(look.field(entry, "image_name"), "image_name"))
        data.imageName = *name;
    if (std::optional<int> n = look.integer(look.field(entry, "max_part"), "max_part")) {
        data.pieces = *n;
        // The failure must be recorded before the axes are read: it keeps readAxis from looping
        // over a count such as 3 or 5000.
        if (!isPieceCount(*n)) look.fail("max_part " + std::to_string(*n) + " is not 2, 4 or 6");
    }
    const std::vector<float> tx = readAxis(look, entry, "Positionx", "posx", data.pieces);
    const std::vector<float> ty = readAxis(look, entry, "Positiony", "posy", data.pieces);
    const std::vector<float> px = readAxis(look, entry, "panel_Positionx", "posx", data.pieces);
    const std::vector<float> py = readAxis(look, entry, "panel_Positiony", "posy", data.pieces);
    // One check covers all the reads above, so the places are built only from complete lists.
    if (look.failed()) return look.error();
    data.targets = zipPlaces(tx, ty);
    data.panel = zipPlaces(px, py);
    return data;
}

} // namespace

Checked<JigsoData> readJigsoData(const Value& root, const std::string& file, const std::string& key) {
    ContentLookup look(file, key);
    return readEntry(look, &root);
}

Checked<JigsoData> loadJigsoData(const std::string& file, const std::string& key) {
    ContentLookup look(file, key);
    const Value* root = look.openFile();
    return readEntry(look, root);
}

// For scenes that go on without a puzzle: an error is logged and a default JigsoData returned, so
// the caller gets no error to test.
JigsoData loadSceneJigsaw(const std::string& file, const std::string& key, bool logPanel) {
    const Checked<JigsoData> read = loadJigsoData(file, key);
    if (!read) {
        logContentError(read.error());
        return {};
    }
    if (logPanel)
        for (const Vec2& p : read->panel) {
            engine::log("%f", p.x);
            engine::log("%f", p.y);
        }
    engine::log("%s", read->imageName.c_str());
    return *read;
}

std::vector<Rect> jigsawCut(engine::Size picture, int pieces, TwoPieceCut two) {
    const float w = picture.width;
    const float h = picture.height;
    // Four and six pieces are numbered row by row, and the places in the content must follow the
    // same numbering. An unsupported count gives an empty list.
    switch (pieces) {
    case 2:
        // For a 300 x 200 picture MiddleThird gives two 100 x 100 parts at (100, 0) and (100,
        // 100), leaving the outer thirds uncut; Halves gives two 150 x 200 parts that cover it
        // all.
        if (two == TwoPieceCut::MiddleThird) return {{w / 3, 0, w / 3, h / 2}, {w / 3, h / 2, w / 3, h / 2}};
        return {{0, 0, w / 2, h}, {w / 2, 0, w / 2, h}};
    case 4: return {{0, 0, w / 2, h / 2}, {w / 2, 0, w / 2, h / 2}, {0, h / 2, w / 2, h / 2}, {w / 2, h / 2, w / 2, h / 2}};
    case 6:
        return {{0, 0, w / 3, h / 2},         {w / 3, 0, w / 3, h / 2},     {2 * w / 3, 0, w / 3, h / 2},
                {0, h / 2, w / 3, h / 2},     {w / 3, h / 2, w / 3, h / 2}, {2 * w / 3, h / 2, w / 3, h / 2}};
    default: return {};
    }
}

engine::Sprite* addFaintPicture(engine::Node* parent, const std::string& picture, Vec2 at, LayoutScale s,
                                uint8_t opacity, int z) {
    engine::Sprite* faint = engine::Sprite::create(picture);
    faint->setPosition(at);
    faint->setScale(s.sx, s.sy);
    faint->setOpacity(opacity);
    parent->addChild(faint, z);
    const engine::Size size = faint->getContentSize();
    engine::log("%f", size.width);
    engine::log("%f ", size.height);
    return faint;
}

// The piece shares the whole picture's texture and starts at scale 1; the caller sets the layout
// scale, or 0 for a pop-in.
engine::Sprite* addPiece(engine::Node* parent, const engine::Sprite* whole, const Rect& rect, Vec2 at, int z) {
    engine::Sprite* piece = engine::Sprite::createWithTexture(whole->getTexture(), rect);
    piece->setPosition(at);
    parent->addChild(piece, z);
    return piece;
}

std::array<int, 6> panelOrder(int bit) {
    const int r = bit ? 1 : 0;
    // Bit 0 gives {1, 2, 4, 3, 5, 6} and bit 1 gives {2, 1, 4, 3, 6, 5}. The first 2, 4 or 6
    // entries are in both cases a permutation of 1 to that count, so a smaller puzzle can use just
    // the start of the array.
    return {1 + r, 2 - r, 4, 3, 5 + r, 6 - r};
}

int drawPanelBit() { return static_cast<int>(engine::RandomSources::shared().arc4random() % 2); }

// Both boxes have the same size and start at the centres, so they meet when the centres differ by
// no more than about 45 scaled units on each axis. The sizes of the piece and target do not
// matter.
bool centresSnap(const Rect& pieceBox, const Rect& targetBox, LayoutScale s) {
    const engine::Size box{kCentreBox * s.sx, kCentreBox * s.sy};
    const Rect a({pieceBox.getMidX(), pieceBox.getMidY()}, box);
    const Rect b({targetBox.getMidX(), targetBox.getMidY()}, box);
    return a.intersectsRect(b);
}

// The position is the box's corner, not its centre. This does no harm to the comparison as long as
// both boxes are made here, since the shift is the same for both.
Rect dragBoxAt(Vec2 position, LayoutScale s) { return {position, {kPositionBox * s.sx, kPositionBox * s.sy}}; }

// At layout scale 1, a drag box made at (130, 100) meets the target (100, 100), being 30 units
// off; one made at (160, 100) does not.
bool positionsSnap(const Rect& dragBox, Vec2 target, LayoutScale s) { return dragBox.intersectsRect(dragBoxAt(target, s)); }

} // namespace puzzles
