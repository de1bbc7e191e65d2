/*
 * Gives an input test a scene that is already running and a string log for callbacks to write to.
 * SetUp resets the director and the input state, then runs the scene for one frame; TearDown
 * repeats both resets so that no state leaks into the next test. A derived fixture that overrides
 * either method has to call the one here.
 */
#pragma once
// A running scene on a freshly reset director with input back to its start state.

#include "engine/input/event_dispatcher.h"
#include "engine/input/input_harness.h"
#include "engine/input/input_state.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class InputTest : public ::testing::Test {
public:
    void SetUp() override {
        director()->reset();
        engine::resetInputState();
        scene = engine::Scene::create();
        director()->runWithScene(scene);
        director()->step(1);
    }
    void TearDown() override {
        director()->reset();
        engine::resetInputState();
    }
    static engine::Director* director() { return engine::Director::getInstance(); }
    static engine::EventDispatcher* dispatcher() { return engine::EventDispatcher::getInstance(); }

    // A node of the running scene at `z` carrying a touch listener that claims
    // every touch and writes "<name>:<phase><id>" to `calls`.
    engine::EventListenerTouchOneByOne* addRecorder(engine::Node* parent, const std::string& name, int z = 0,
                                                   bool swallow = false, bool claim = true) {
        engine::Node* node = engine::Node::create();
        parent->addChild(node, z);
        auto* l = engine::EventListenerTouchOneByOne::create();
        l->setSwallowTouches(swallow);
        // `name` is captured by value because the listener outlives the reference parameter. The
        // entry is written before the claim is returned, so a refused touch still logs its "b".
        l->onTouchBegan = [this, name, claim](engine::Touch* t, engine::Event*) {
            calls.push_back(name + ":b" + std::to_string(t->getId()));
            return claim;
        };
        l->onTouchMoved = [this, name](engine::Touch* t, engine::Event*) { calls.push_back(name + ":m" + std::to_string(t->getId())); };
        l->onTouchEnded = [this, name](engine::Touch* t, engine::Event*) { calls.push_back(name + ":e" + std::to_string(t->getId())); };
        // Tied to the node: nodes in front are asked first, and removing the node takes the
        // listener out of play.
        dispatcher()->addEventListenerWithSceneGraphPriority(l, node);
        return l;
    }

    // Borrowed from the director. After replaceScene use it only to compare addresses.
    engine::Scene* scene = nullptr;
    std::vector<std::string> calls;
};
