// The glyph pieces of a letter-tracing scene and the dot data that fills the
// glyph record: one part, or two for a number of 10 or more (tens digit, then
// units digit, joined into one chain of dots, strokes and badges).

#include "tracing/letters/Letter_Tracing.h"

#include "core/state/globals.h"
#include "engine/base/log.h"
#include "engine/render/sprite.h"
#include "tracing/letters/glyph_pictures.h"
#include "tracing/letters/glyph_table.h"

#include <algorithm>

using namespace engine;

namespace {

// These orders work around the glyph mask, which sits at 7 in the same layer. The white picture,
// the dots and the marker lie below it and show only through its hole; the badges, the dotted and
// border pictures and the hand lie above it and are never cut.
constexpr int kWhiteZ = 1;
constexpr int kDotZ = 2;
constexpr int kMarkerZ = 0;
constexpr int kBadgeZ = 10;
constexpr int kDottedZ = 10;
constexpr int kBorderZ = 15;
constexpr int kHandZ = 47;
constexpr float kDotScale = 1.2f;
constexpr float kHindiDotScale = 0.7f;
constexpr float kHandScale = 0.5f;
constexpr uint8_t kPoolOpacity = 200;
constexpr uint8_t kStartDotOpacity = 1; // there, but practically unseen until the first dot lights
constexpr float kParked = 5000;         // x of a parked badge, and of an empty badge place
const Vec2 kParkedDot{512000, 512000};
const Vec2 kParkedBadgePlace{kParked, kParked};
constexpr int kTensOffset = 125;
// The centres are 512 - 125 and 512 + 125, so they must follow any change of kTensOffset.
constexpr float kTensCentre = 387;
constexpr float kUnitsCentre = 637;

Vec2 toVec(GlyphPoint p) { return {static_cast<float>(p.x), static_cast<float>(p.y)}; }

} // namespace

// Runs once per part, with glyphPart and the glyph offset set by the caller beforehand. It leaves
// whichCharacter at the part's own character, so after a number such as 47 it holds 7. A kind
// without picture names returns before any sprite is made.
void Letter_Tracing::CreateCharacter(int character) {
    whichCharacter = character;
    const GlyphPictureNames* names = glyphPictureNames(glyphKind);
    if (!names) return;
    // Small letters are 27 to 52 in the glyph table, but their pictures count from 1: character 27
    // uses picture 1.
    const int picture = glyphKind == 2 ? whichCharacter - 26 : whichCharacter;
    const Vec2 centre{512.0f + static_cast<float>(glyphOffsetX), 384.0f + static_cast<float>(glyphOffsetY)};
    const size_t part = glyphPart == 1 ? 1 : 0;

    Sprite* white = Sprite::create(glyphPictureName(names->white, picture));
    white->setScale(1);
    white->setPosition(centre);
    addChild(white, kWhiteZ);
    whiteGlyphs[part] = white;

    // Part 1 makes no pool of its own and carries on with the sprites of part 0. This has to come
    // before the dot data below, which positions these sprites.
    if (glyphPart == 0) buildSharedPieces();

    dottedGlyph = Sprite::create(glyphPictureName(names->dotted, picture));
    dottedGlyph->setScale(1);
    dottedGlyph->setPosition(white->getPosition());
    addChild(dottedGlyph, kDottedZ);

    Sprite* border = Sprite::create(glyphPictureName(names->border, picture));
    border->setScale(1);
    border->setPosition(centre);
    addChild(border, kBorderZ);
    borderGlyphs[part] = border;

    currentStroke = 0;
    switch (glyphKind) {
    case 1:
    case 2: setDummyOfTracingObject(whichCharacter); break;
    case 3: setDummyOfNumberTracingObject(whichCharacter); break;
    default: setDummyOfHindiTracingObject(whichCharacter); break;
    }
    tracingDots[0]->setVisible(true);
    tracingDots[0]->setOpacity(kStartDotOpacity);
    // The clamp keeps the index inside the dot pool whatever the table holds.
    const int firstDot = std::clamp(strokeStarts[0], 0, kDotPool - 1);
    hintHand->setPosition(tracingDots[static_cast<size_t>(firstDot)]->getPosition());
    applyOffsets();
}

void Letter_Tracing::buildSharedPieces() {
    const Color3B tint = traceColors[static_cast<size_t>(traceColorIndex)];
    // Added last to first, so an earlier stroke's badge lies over a later one placed near it (the 5's first
    // and third strokes start 19 apart): the stroke to trace first keeps its number whole.
    for (int b = kBadges - 1; b >= 0; --b) {
        Sprite* badge = Sprite::create(glyphPictureName(kBadgePicture, b + 1));
        badge->setScale(1);
        badge->setPosition({kParked, 384});
        addChild(badge, kBadgeZ);
        strokeBadges[static_cast<size_t>(b)] = badge;
    }
    fingerMarker = Sprite::create(kTracingDotPicture);
    fingerMarker->setScale(1);
    fingerMarker->setPosition({512.0f + static_cast<float>(glyphOffsetX), 384.0f + static_cast<float>(glyphOffsetY)});
    addChild(fingerMarker, kMarkerZ);
    fingerMarker->setColor(tint);
    fingerMarker->setVisible(false);

    hintHand = Sprite::create(kHintHandPicture);
    hintHand->setScale(kHandScale);
    hintHand->setPosition({-500, 384.0f + static_cast<float>(glyphOffsetY)});
    addChild(hintHand, kHandZ);
    // The hand is held near its top left corner, so that spot of the picture lands on a dot when
    // the hand is given the dot's position.
    hintHand->setAnchorPoint({0.1f, 0.9f});
    hintHand->setVisible(false);

    // The whole pool is made up front, hidden and parked, because neither the length of the chain
    // nor a second digit is known to this step.
    for (int d = 0; d < kDotPool; ++d) {
        Sprite* dot = Sprite::create(kTracingDotPicture);
        dot->setScale(kDotScale);
        dot->setPosition(kParkedDot);
        addChild(dot, kDotZ);
        dot->setVisible(false);
        dot->setOpacity(kPoolOpacity);
        dot->setColor(tint);
        // This replaces the scale of 1.2 set above, so dots of Hindi letters are drawn at 0.7.
        if (glyphKind == 4) dot->setScale(kHindiDotScale);
        tracingDots[static_cast<size_t>(d)] = dot;
    }
}

// Moves the part just built by the glyph offset. The units digit of a number
// takes its places from the digit tables, so only its own dots and the badges
// that exist are touched.
void Letter_Tracing::applyOffsets() {
    const float dx = static_cast<float>(glyphOffsetX);
    const float dy = static_cast<float>(glyphOffsetY);
    const int lastDot = std::min(lastDotIndex, kDotPool - 1);
    if (!isTwoDigit) {
        for (int i = 0; i <= lastDot; ++i) {
            Sprite* dot = tracingDots[static_cast<size_t>(i)];
            dot->setPosition(dot->getPosition() + Vec2{dx, dy});
        }
        // Unused badges move too, which does no harm: their parked x of 5000 stays far outside the
        // sheet.
        for (Sprite* badge : strokeBadges) badge->setPosition(badge->getPosition() + Vec2{dx, dy});
        return;
    }
    if (glyphPart == 0) {
        for (int i = 0; i <= lastDot; ++i) {
            Sprite* dot = tracingDots[static_cast<size_t>(i)];
            dot->setPositionX(dot->getPositionX() - kTensOffset);
        }
        for (Sprite* badge : strokeBadges) badge->setPositionX(badge->getPositionX() - kTensOffset);
        return;
    }
    // Undoes the joining of the chains: with a tens digit ending at dot 30 and a chain ending at
    // 51, the units digit's own last dot is 51 - 30 - 1 = 20. Its dots then start at chain dot 31,
    // so the tens digit's dots, already moved left, are left alone.
    const int unitsLastDot = lastDotIndex - firstDigitLastDot - 1;
    for (int i = 0; i <= unitsLastDot; ++i) {
        const int chainDot = firstDigitLastDot + 1 + i;
        if (chainDot >= kDotPool) break;
        tracingDots[static_cast<size_t>(chainDot)]->setPositionX(digitDotPlaces[static_cast<size_t>(i)].x + kTensOffset);
    }
    // Covers every badge after those of the tens digit, used or not; an empty place gives x 5125,
    // which is still off the sheet.
    for (int i = 0; firstDigitBadgeCount + i < kBadges; ++i)
        strokeBadges[static_cast<size_t>(firstDigitBadgeCount + i)]->setPositionX(
            digitBadgePlaces[static_cast<size_t>(i)].x + kTensOffset);
}

void Letter_Tracing::pokeHoleAtPoint(Vec2) {
    if (!glyphBuilt || !maskHoleContent || !maskHoleStencil) return;
    const GlyphPictureNames* names = glyphPictureNames(glyphKind);
    if (!names) return;
    for (int p = 0; p <= glyphPart && p < 2; ++p) {
        // The number comes from partCharacter because whichCharacter holds only the units digit
        // once both parts are built. For 47 the loop cuts a 4 at x 387 and a 7 at x 637.
        int picture = partCharacter[static_cast<size_t>(p)];
        if (glyphKind == 1) picture = whichCharacter;
        if (glyphKind == 2) picture = whichCharacter - 26;
        Vec2 at{512.0f + static_cast<float>(glyphOffsetX), 384.0f + static_cast<float>(glyphOffsetY)};
        // glyphOffsetX holds only the units digit's offset by now, so both digits take fixed
        // centres instead.
        if (isTwoDigit) at = {p == 0 ? kTensCentre : kUnitsCentre, 384};
        // Two sprites are made per part because a node can have only one parent.
        for (Node* into : {maskHoleContent, maskHoleStencil}) {
            Sprite* hole = Sprite::create(glyphPictureName(names->white, picture));
            hole->setPosition(at);
            into->addChild(hole);
        }
    }
}

// Loads one digit into the digit arrays, then appends it to the scene's chain. The counters
// nextDotSprite, strokeStartCount and nextBadgeSprite run on from the tens digit to the units
// digit, so they must be 0 before part 0 and must not be reset between the parts.
void Letter_Tracing::setDummyOfNumberTracingObject(int digit) {
    const GlyphEntry* entry = digitGlyph(digit);
    if (!entry) {
        log("no digit glyph %d", digit);
        return;
    }
    const int last = std::min(entry->lastDot(), kDotPool - 1);
    for (int i = 0; i <= last; ++i) digitDotPlaces[static_cast<size_t>(i)] = toVec(entry->dots[static_cast<size_t>(i)]);
    lastDotIndex = last;
    // Cleared first so that a digit with fewer strokes keeps no starts from the digit before it; 0
    // marks an empty slot.
    digitStrokeStarts.fill(0);
    std::copy_n(entry->strokeStarts.begin(), std::min<size_t>(entry->strokeStarts.size(), kStrokeSlots),
                digitStrokeStarts.begin());
    for (size_t b = 0; b < kBadges; ++b)
        digitBadgePlaces[b] = b < entry->badges.size() ? toVec(entry->badges[b]) : kParkedBadgePlace;

    // One loop over the dots also walks the stroke starts and badges, so an entry of either at an
    // index above the digit's last dot is not taken over.
    for (int i = 0; i <= last; ++i) {
        const size_t si = static_cast<size_t>(i);
        if (nextDotSprite < kDotPool) tracingDots[static_cast<size_t>(nextDotSprite++)]->setPosition(digitDotPlaces[si]);
        if (i < kStrokeSlots && digitStrokeStarts[si] != 0) {
            if (strokeStartCount < kStrokeSlots)
                strokeStarts[static_cast<size_t>(strokeStartCount++)] = digitStrokeStarts[si] + firstDigitLastDot;
            digitStrokeStarts[si] = 0;
        }
        // The exact float comparison works because empty places are filled from the same constant.
        if (i < kBadges && digitBadgePlaces[si].x != kParked) {
            if (nextBadgeSprite < kBadges) strokeBadges[static_cast<size_t>(nextBadgeSprite++)]->setPosition(digitBadgePlaces[si]);
            // The units digit must find only its own places; its own stay for the offset pass.
            if (glyphPart == 0) digitBadgePlaces[si] = kParkedBadgePlace;
        }
    }
    if (glyphPart == 0) {
        // Recorded for part 1, which needs to know where the tens digit's dots and badges end.
        firstDigitLastDot = last;
        firstDigitBadgeCount = nextBadgeSprite;
    } else {
        // The added 1 accounts for both indices counting from 0: last dots 30 and 20 mean 31 + 21
        // = 52 dots, so the joined chain ends at 51. The cap keeps it inside the pool.
        lastDotIndex = std::min(last + firstDigitLastDot + 1, kDotPool - 1);
    }
}

void Letter_Tracing::setDummyOfTracingObject(int index) {
    // Only 1 .. 52 reach here; anything else reads no table and changes nothing.
    const GlyphEntry* entry = index >= 1 && index <= 52 ? latinGlyph(index) : nullptr;
    if (!entry) {
        log("no Latin glyph %d", index);
        return;
    }
    applyGlyphEntry(*entry);
}

void Letter_Tracing::setDummyOfHindiTracingObject(int index) {
    // Letters 1 .. kHindiGlyphs only; anything else reads no table and changes nothing.
    const GlyphEntry* entry = index >= 1 && index <= kHindiGlyphs ? hindiGlyph(index) : nullptr;
    if (!entry) {
        log("no Hindi glyph %d", index);
        return;
    }
    applyGlyphEntry(*entry);
}

// Letters have a single part, so the entry is written from slot 0 and not appended as digits are.
// It needs the dots and badges of buildSharedPieces to exist, and the offset is added afterwards
// by applyOffsets.
void Letter_Tracing::applyGlyphEntry(const GlyphEntry& entry) {
    const int last = std::min(entry.lastDot(), kDotPool - 1);
    for (int i = 0; i <= last; ++i)
        tracingDots[static_cast<size_t>(i)]->setPosition(toVec(entry.dots[static_cast<size_t>(i)]));
    // Slots past the copied starts keep the zeros that init filled in.
    const size_t starts = std::min<size_t>(entry.strokeStarts.size(), kStrokeSlots);
    std::copy_n(entry.strokeStarts.begin(), starts, strokeStarts.begin());
    lastDotIndex = last;
    // Badges beyond the entry's list are not touched and stay parked off the sheet.
    for (size_t b = 0; b < entry.badges.size() && b < kBadges; ++b) strokeBadges[b]->setPosition(toVec(entry.badges[b]));
}
