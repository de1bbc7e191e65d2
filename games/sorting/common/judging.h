#pragma once
// How the match-the-hint games judge a released item, apart from the scene:
// which wagon a right item fills, and whether a wrong one plays the wrong voice.

namespace sorting {

struct Verdict {
    bool right = false;
    int wagon = -1;      // the wagon a right item fills
    bool voice = false;  // the wrong voice plays (wrong answers only)
};

// The snail train: a matching, active option is right only over a free wagon
// (`freeWagonUnder`); a matching one elsewhere is wrong with the voice; any other
// is wrong, with the voice only over a wagon (`wagonUnder`, filled or free).
[[nodiscard]] Verdict judgeSnailDrop(bool active, bool tagsMatch, int freeWagonUnder, int wagonUnder);

// The boat: a right item fills the free wagon under it, else the first free one
// wherever it was let go; a wrong one plays the voice over a wagon only.
[[nodiscard]] Verdict judgeBoatDrop(bool right, int freeWagonUnder, int firstFreeWagon, int wagonUnder);

// The boat's right rule: with "Even_Number" options 1 to 4 are right while the
// hint's tag is 0; otherwise the tags must agree.
[[nodiscard]] bool boatItemRight(bool evenNumberKey, int hintTag, int itemTag);

// The held item of a one-finger drag. `cancel` lets go without judging: the game
// puts the item back, and no wrong answer is counted.
struct HeldItem {
    bool dragging = false;
    int index = 0;
    int tag = 0;
    void take(int i, int itemTag = 0) { dragging = true; index = i; tag = itemTag; }
    // The held index, and the drag is over; -1 when nothing was held.
    int letGo() {
        if (!dragging) return -1;
        dragging = false;
        return index;
    }
};

} // namespace sorting
