#pragma once
// Runs actions. Any number can run on one node; each frame they advance in the
// order they were started. Actions advance only while their target is part of
// the running scene. An action belongs to its target: when the target is cleaned
// up or released, its remaining steps never run.

#include "engine/base/ticks.h"

#include <vector>

namespace engine {

class Action;
class Node;

class ActionManager {
public:
    void addAction(Action* action, Node* target);
    void removeAction(Action* action);
    void removeAllActionsFromTarget(Node* target);
    void removeActionByTag(int tag, Node* target);
    [[nodiscard]] Action* getActionByTag(int tag, const Node* target) const;
    [[nodiscard]] size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    [[nodiscard]] std::vector<Action*> actionsOf(const Node* target) const;
    void removeAllActions();
    [[nodiscard]] size_t totalActions() const;

    void update(Ticks dt);

private:
    struct Entry {
        Action* action; // retained
        Node* target;
        bool started = false;
        bool removed = false;
        uint64_t seq;
    };
    std::vector<Entry> m_entries;
    uint64_t m_seq = 0;
    int m_updating = 0;
    void purge();
};

} // namespace engine
