#pragma once
// Playing sorting games to their end in a scripted session (the sorting sessions
// and the catalogue's one-end table).

#include "games/sorting/Cloud_Train.h"
#include "games/sorting/FillTheTrain.h"
#include "games/sorting/Pylka_Boat.h"
#include "games/sorting/Snail_TrainFill.h"
#include "games/sorting/Sorting_SuperMarket.h"
#include "games/sorting/common/vehicle_games.h"
#include "games/sorting/sorting_pattern_2.h"
#include "tests/support/script_play.h"

#include <string>
#include <vector>

namespace testing_support {

inline engine::Vec2 worldOf(const engine::Node* n) { return n->getParent()->convertToWorldSpace(n->getPosition()); }

// Drags every object of the running train game into its compartment (3 s after
// every third, else 0.5 s; after the last too when `waitAfterLast`), after one drop
// into the sky first when `oneWrong`. Returns the points it dragged from and to.
template <class Game>
std::vector<engine::Vec2> sortEveryObject(ScriptBackend& backend, Game* game, bool oneWrong, bool waitAfterLast = true) {
    auto zone = [&](int j) {
        const int target = game->content.objects[static_cast<size_t>(j)].target;
        return worldOf(game->train.dropZones[static_cast<size_t>(target - 1)]);
    };
    std::vector<engine::Vec2> touched;
    if (oneWrong) playScript(backend, "drag " + scriptPoint(worldOf(game->holders[0])) + " 512 700 0.3\nwait 0.5\n");
    const int n = game->content.objectCount();
    for (int j = 0; j < n; ++j) {
        const engine::Vec2 from = worldOf(game->holders[static_cast<size_t>(j)]), to = zone(j);
        touched.push_back(from);
        touched.push_back(to);
        std::string drag = "drag " + scriptPoint(from) + " " + scriptPoint(to) + " 0.3\n";
        if (waitAfterLast || j + 1 < n) drag += std::string("wait ") + ((j + 1) % 3 == 0 ? "3" : "0.5") + "\n";
        playScript(backend, drag);
    }
    return touched;
}

// Drags every item of the running aisle that belongs in a half into it. Returns the
// points it dragged from and to.
inline std::vector<engine::Vec2> fillTheBasket(ScriptBackend& backend, Sorting_SuperMarket* market) {
    const int first = market->firstItemOfAisle();
    const int needed = supermarket::neededPerAisle(superMarketKeyName);
    std::string drags;
    std::vector<engine::Vec2> touched;
    int dragged = 0;
    for (int k = first; k < first + supermarket::kItemsPerAisle && dragged < needed; ++k) {
        const engine::Sprite* item = market->items[static_cast<size_t>(k)];
        const int tag = item->getTag();
        if (tag == supermarket::kNoHalfTag) continue;
        const engine::Sprite* zone = market->dropZones[tag == supermarket::kLeftTag ? 0 : 1];
        // Near the item's top: the shelves' rows overlap only at the items' feet.
        const engine::Rect box = item->getBoundingBox();
        const engine::Vec2 grip = item->getParent()->convertToWorldSpace({box.getMidX(), box.getMaxY() - 10});
        drags += "drag " + scriptPoint(grip) + " " + scriptPoint(worldOf(zone)) + " 0.2\nwait 0.2\n";
        touched.push_back(grip);
        touched.push_back(worldOf(zone));
        ++dragged;
    }
    playScript(backend, drags);
    return touched;
}

// Loads the yard's cars from the belt; once a car is full, one item is dropped on
// it when `oneOnAFullCar`. Returns the points it dragged from and to.
inline std::vector<engine::Vec2> loadTheCars(ScriptBackend& backend, sorting_pattern_2* yard, bool oneOnAFullCar) {
    std::vector<engine::Vec2> touched;
    bool wrongDone = !oneOnAFullCar;
    for (int t = 0; t < 400 && yard->loadedTotal < yard->game->itemTotal(); ++t) {
        playScript(backend, "wait 0.25\n");
        for (int n = yard->panelItemCount; n >= 1; --n) {
            const engine::Sprite* item = yard->beltItem(n);
            if (!item || !item->isVisible() || item->getNumberOfRunningActions() == 0 || item->getPositionX() < 150 ||
                item->getPositionX() > 880)
                continue;
            int k = sorting::categoryOfMark(item->getOpacity());
            int fullCar = 0;
            for (int c = 1; c <= yard->game->cars; ++c)
                if (yard->loadCounts[static_cast<size_t>(c - 1)] == sorting_pattern_2::kFull) fullCar = c;
            if (!wrongDone && fullCar) {
                k = fullCar;
                wrongDone = true;
            } else if (yard->loadCounts[static_cast<size_t>(k - 1)] == sorting_pattern_2::kFull) {
                continue;
            }
            const engine::Rect box = sorting_pattern_2::dropBox(k);
            const engine::Vec2 from = item->getPosition(), to{box.getMidX(), box.getMidY()};
            touched.push_back(from);
            touched.push_back(to);
            playScript(backend, "drag " + scriptPoint(from) + " " + scriptPoint(to) + " 0.1\nwait 0.9\n");
            break;
        }
    }
    return touched;
}

// Drags the snail train's options 1 to 4 into its wagons, after one wrong release of
// option 12 when `oneWrong`. Returns where every option can be gripped and the wagons.
inline std::vector<engine::Vec2> fillTheSnailTrain(ScriptBackend& backend, Snail_TrainFill* snail, bool oneWrong) {
    auto grip = [&](size_t k) {
        const engine::Sprite* o = snail->options[k].sprite;
        return engine::Vec2{o->getPositionX(), o->getPositionY() + 10};
    };
    auto wagon = [&](size_t k) {
        const engine::Node* slot = snail->train.slots[k];
        return slot->getParent()->convertToWorldSpace(slot->getPosition());
    };
    std::vector<engine::Vec2> touched;
    for (size_t k = 0; k < snail->options.size(); ++k)
        if (snail->options[k].sprite) touched.push_back(grip(k));
    std::string drags;
    if (oneWrong) drags += "drag " + scriptPoint(grip(11)) + " " + scriptPoint(wagon(0)) + " 0.3\nwait 0.5\n";
    for (size_t k = 0; k < 4; ++k) {
        drags += "drag " + scriptPoint(grip(k)) + " " + scriptPoint(wagon(k)) + " 0.3\nwait 0.5\n";
        touched.push_back(wagon(k));
    }
    playScript(backend, drags);
    return touched;
}

// Catches the boat's right items (options 1 to 4) as they come down, dragging each
// into the boat. Returns where it picked them up and the boat.
inline std::vector<engine::Vec2> catchTheRightItems(ScriptBackend& backend, Pylka_Boat* boat) {
    const engine::Vec2 aboard{500, 300};
    std::vector<engine::Vec2> touched;
    for (int t = 0; t < 240 && boat->rightCount < 4; ++t) {
        playScript(backend, "wait 0.5\n");
        for (const sorting::Card& item : boat->optionSprites) {
            if (!item.sprite || item.sprite->getTag() > 3) continue;
            const engine::Vec2 p = item.sprite->getParent()->convertToWorldSpace(item.sprite->getPosition());
            if (p.y <= 100 || p.y >= 420) continue;
            touched.push_back(p);
            playScript(backend, "drag " + scriptPoint(p) + " " + scriptPoint(aboard) + " 0.1\nwait 0.3\n");
            break;
        }
    }
    touched.push_back(aboard);
    return touched;
}

} // namespace testing_support
