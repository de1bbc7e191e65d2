#pragma once
// Node: the scene-graph element. A parent owns (retains) its children; children
// draw in order of local z, ties by order of arrival (later on top); children
// with z < 0 draw before the parent's own content. Tags default to -1.

#include "engine/base/ref.h"
#include "engine/base/ticks.h"
#include "engine/base/types.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Action;
class DrawContext;
class DrawState;
class Scene;

// Notified when a node is cleaned up (removed with clean-up or released), so that
// services keyed by node (touch listeners, figures) can drop their entries.
class NodeObserver {
public:
    virtual ~NodeObserver() = default;
    virtual void onNodeCleanup(class Node* node) = 0;
};

class Node : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    static Node* create();
    virtual bool init() { return true; }

    // Kind name used by dumps and queries ("Node", "Sprite", "Label", ...).
    [[nodiscard]] virtual const char* kind() const { return "Node"; }

    // ---- tree
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);
    // Removes this node from its parent; with clean-up its actions, timers and
    // listeners (of the whole subtree) end too.
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    virtual void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    // Moves a live node under another parent without releasing it; its actions
    // and timers go on.
    void changeParent(Node* newParent, int localZOrder);

    [[nodiscard]] Node* getParent() const { return m_parent; }
    // Children in draw order (sorted by z, then arrival).
    [[nodiscard]] const std::vector<Node*>& getChildren() const;
    [[nodiscard]] size_t getChildrenCount() const { return m_children.size(); }
    // First child in order of adding with this tag / name.
    [[nodiscard]] Node* getChildByTag(int tag) const;
    [[nodiscard]] Node* getChildByName(const std::string& name) const;
    template <class T>
    [[nodiscard]] T* getChildByTag(int tag) const { return dynamic_cast<T*>(getChildByTag(tag)); }
    template <class T>
    [[nodiscard]] T* getChildByName(const std::string& name) const { return dynamic_cast<T*>(getChildByName(name)); }

    void setLocalZOrder(int z);
    [[nodiscard]] int getLocalZOrder() const { return m_localZ; }
    [[nodiscard]] uint64_t getOrderOfArrival() const { return m_arrival; }

    // The scene this node belongs to (walks up), or null.
    [[nodiscard]] Scene* getScene() const;

    // ---- identity and storage
    void setTag(int tag) { m_tag = tag; }
    [[nodiscard]] int getTag() const { return m_tag; }
    void setName(const std::string& name) { m_name = name; }
    [[nodiscard]] const std::string& getName() const { return m_name; }
    void setUserDataInt(int v) { m_userData = v; }
    [[nodiscard]] int getUserDataInt() const { return m_userData; }

    // ---- transform
    virtual void setPosition(Vec2 p);
    void setPosition(float x, float y) { setPosition(Vec2{x, y}); }
    [[nodiscard]] const Vec2& getPosition() const { return m_position; }
    void setPositionX(float x) { setPosition({x, m_position.y}); }
    void setPositionY(float y) { setPosition({m_position.x, y}); }
    [[nodiscard]] float getPositionX() const { return m_position.x; }
    [[nodiscard]] float getPositionY() const { return m_position.y; }

    virtual void setAnchorPoint(Vec2 a);
    [[nodiscard]] const Vec2& getAnchorPoint() const { return m_anchor; }
    [[nodiscard]] Vec2 getAnchorPointInPoints() const { return {m_anchor.x * m_contentSize.width, m_anchor.y * m_contentSize.height}; }
    virtual void setContentSize(Size s);
    [[nodiscard]] const Size& getContentSize() const { return m_contentSize; }
    // Layers: the position names the lower-left corner while scale and rotation
    // still pivot about the anchor.
    void setIgnoreAnchorPointForPosition(bool on);
    [[nodiscard]] bool isIgnoreAnchorPointForPosition() const { return m_ignoreAnchor; }

    virtual void setScale(float s);
    void setScale(float sx, float sy);
    virtual void setScaleX(float sx);
    virtual void setScaleY(float sy);
    // The uniform getter returns the x scale (logged in debug when they differ).
    [[nodiscard]] float getScale() const;
    [[nodiscard]] float getScaleX() const { return m_scaleX; }
    [[nodiscard]] float getScaleY() const { return m_scaleY; }
    // Degrees, clockwise positive.
    virtual void setRotation(float degrees);
    [[nodiscard]] float getRotation() const { return m_rotation; }
    void setSkewX(float degrees);
    void setSkewY(float degrees);
    [[nodiscard]] float getSkewX() const { return m_skewX; }
    [[nodiscard]] float getSkewY() const { return m_skewY; }
    // Turn about the vertical axis in degrees (the orbit flip); drawn as an x
    // scale of cos(angle).
    void setOrbitAngle(float degrees);
    [[nodiscard]] float getOrbitAngle() const { return m_orbitAngle; }

    // ---- appearance
    virtual void setVisible(bool v) { m_visible = v; }
    [[nodiscard]] bool isVisible() const { return m_visible; }
    // True when this node and every ancestor are visible.
    [[nodiscard]] bool isVisibleInTree() const;
    virtual void setOpacity(uint8_t o) { m_opacity = o; }
    [[nodiscard]] uint8_t getOpacity() const { return m_opacity; }
    virtual void setColor(const Color3B& c) { m_color = c; }
    [[nodiscard]] const Color3B& getColor() const { return m_color; }
    // Opt-in cascading of opacity and colour to children (off by default).
    void setCascadeOpacityEnabled(bool on) { m_cascadeOpacity = on; }
    void setCascadeColorEnabled(bool on) { m_cascadeColor = on; }
    [[nodiscard]] bool isCascadeOpacityEnabled() const { return m_cascadeOpacity; }
    [[nodiscard]] bool isCascadeColorEnabled() const { return m_cascadeColor; }
    // What is drawn: own value, multiplied by the parent's when the parent cascades.
    [[nodiscard]] uint8_t getDisplayedOpacity() const;
    [[nodiscard]] Color3B getDisplayedColor() const;

    // ---- geometry
    [[nodiscard]] Affine getNodeToParentTransform() const;
    [[nodiscard]] Affine getNodeToWorldTransform() const;
    [[nodiscard]] Affine getWorldToNodeTransform() const;
    // Box of the content rect in the parent's space (the parent's transform is
    // not included). A zero-scale node gives a zero-size box at its position.
    [[nodiscard]] virtual Rect getBoundingBox() const;
    // The same box in world space (through all ancestors).
    [[nodiscard]] Rect getWorldBoundingBox() const;
    // World -> this node's space; NaN when the chain is singular (scale 0).
    [[nodiscard]] Vec2 convertToNodeSpace(Vec2 world) const;
    [[nodiscard]] Vec2 convertToWorldSpace(Vec2 local) const;
    // Same as above, relative to the anchor point.
    [[nodiscard]] Vec2 convertToNodeSpaceAR(Vec2 world) const;
    [[nodiscard]] Vec2 convertToWorldSpaceAR(Vec2 local) const;

    // ---- actions (safe before the node runs; they start counting when it does)
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    [[nodiscard]] Action* getActionByTag(int tag) const;
    [[nodiscard]] size_t getNumberOfRunningActions() const;

    // ---- timers, keyed by (node, key); see Scheduler for the rules.
    using TimerCallback = std::function<void(float)>;
    static constexpr unsigned kRepeatForever = 0xffffffffu;
    // Runs `repeat + 1` times (kRepeatForever: without end), first after `delay`
    // when delay > 0, else after one interval.
    void schedule(TimerCallback cb, const std::string& key, float interval, unsigned repeat, float delay);
    void schedule(TimerCallback cb, const std::string& key, float interval = 0);
    void scheduleOnce(TimerCallback cb, const std::string& key, float delay);
    // Runs `runs` times in all; a count <= 0 schedules nothing (logged) and
    // returns false.
    bool scheduleRuns(TimerCallback cb, const std::string& key, float interval, int64_t runs, float delay);
    void unschedule(const std::string& key);
    [[nodiscard]] bool isScheduled(const std::string& key) const;
    // Calls update(dt) every frame.
    void scheduleUpdate();
    void unscheduleUpdate();
    void unscheduleAllCallbacks();
    virtual void update(float dt) {}

    // ---- life cycle
    // Running = part of the running scene: timers count and actions advance.
    [[nodiscard]] bool isRunning() const { return m_running; }
    virtual void onEnter();
    virtual void onExit();
    // Paused: this node's timers count no time and its actions do not advance
    // (its children are not touched) until resume(); leaving the scene keeps it.
    void pause() { m_paused = true; }
    void resume() { m_paused = false; }
    [[nodiscard]] bool isPaused() const { return m_paused; }
    // Stops actions and timers of this subtree and tells the node observers.
    virtual void cleanup();

    // ---- drawing (the render module supplies the context)
    virtual void visit(DrawContext& ctx, const Affine& parentToWorld);
    virtual void draw(DrawContext& ctx, const Affine& nodeToWorld) {}
    void sortAllChildren() const;
    // Adds to `state` all that decides what this node and its subtree draw
    // (see DrawState); invisible nodes add only that they are hidden.
    void addSubtreeDrawState(DrawState& state) const;
    // What this kind's own drawing reads beyond the node's transform, size,
    // opacity and colour. Kinds that draw something override it.
    virtual void addDrawState(DrawState& state) const {}

    // Bumped whenever any parent, child list or local z changes anywhere, so
    // walkers (touch priority) can keep an order until the tree changes.
    [[nodiscard]] static uint64_t treeGeneration();

    static void addObserver(NodeObserver* o);
    static void removeObserver(NodeObserver* o);

    // While `into` is set, every node asked for its box (getBoundingBox,
    // getWorldBoundingBox) is appended to it: what a touch handler asks for is
    // what it hit-tests. Null stops recording.
    static void recordBoxQueries(std::vector<const Node*>* into);

    // Public so factories can build any kind; use create() and reference counts.
    Node() = default;
    ~Node() override;

protected:
    // Tells the box query recorder (if any) that this node's box was asked for.
    void noteBoxQuery() const;
    void insertChild(Node* child, int z);
    void detachChild(Node* child, bool cleanup);
    void markTransformDirty() { m_transformDirty = true; }

private:
    Node* m_parent = nullptr;
    mutable std::vector<Node*> m_children;
    mutable bool m_reorderDirty = false;
    int m_localZ = 0;
    uint64_t m_arrival = 0;
    int m_tag = kInvalidTag;
    std::string m_name;
    int m_userData = 0;

    Vec2 m_position;
    Vec2 m_anchor{0, 0};
    Size m_contentSize;
    bool m_ignoreAnchor = false;
    float m_scaleX = 1, m_scaleY = 1;
    float m_rotation = 0;
    float m_skewX = 0, m_skewY = 0;
    float m_orbitAngle = 0;
    mutable Affine m_transform;
    mutable bool m_transformDirty = true;

    bool m_visible = true;
    uint8_t m_opacity = 255;
    Color3B m_color = Color3B::WHITE;
    bool m_cascadeOpacity = false;
    bool m_cascadeColor = false;
    bool m_running = false;
    bool m_paused = false;
};

} // namespace engine
