#pragma once
// Reference counting. Objects start with one reference; create() factories hand
// that reference to the autorelease pool, which drops it at the end of the frame
// unless someone (a parent node, a list, a RefPtr) retained the object meanwhile.

#include <memory>
#include <new>
#include <utility>

namespace engine {

class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    void retain() { ++m_refs; }
    void release();
    // Hands the caller's reference to the pool; returns this.
    Ref* autorelease();
    [[nodiscard]] unsigned getReferenceCount() const { return m_refs; }

    // Shared flag that turns false when this object is destroyed (for weak handles).
    [[nodiscard]] std::shared_ptr<const bool> aliveFlag();

    Ref() = default;
    virtual ~Ref();

private:
    unsigned m_refs = 1;
    std::shared_ptr<bool> m_alive;
};

// Drops the pooled references; the director drains it after every frame.
class AutoreleasePool {
public:
    static void add(Ref* obj);
    static void drain();
    [[nodiscard]] static size_t size();
};

// Owning handle: retains on copy, releases on destruction.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    RefPtr(T* p) : m_p(p) { if (m_p) m_p->retain(); }
    RefPtr(const RefPtr& o) : RefPtr(o.m_p) {}
    RefPtr(RefPtr&& o) noexcept : m_p(std::exchange(o.m_p, nullptr)) {}
    template <class U>
    RefPtr(const RefPtr<U>& o) : RefPtr(o.get()) {}
    ~RefPtr() { if (m_p) m_p->release(); }
    RefPtr& operator=(RefPtr o) noexcept { std::swap(m_p, o.m_p); return *this; }

    [[nodiscard]] T* get() const { return m_p; }
    T* operator->() const { return m_p; }
    T& operator*() const { return *m_p; }
    explicit operator bool() const { return m_p != nullptr; }
    operator T*() const { return m_p; }
    void reset() { RefPtr().swap(*this); }
    void swap(RefPtr& o) noexcept { std::swap(m_p, o.m_p); }

private:
    T* m_p = nullptr;
};

// Non-owning handle that knows whether its object still lives. Callbacks that can
// outlive their target (network replies, downloads) hold one of these.
template <class T>
class WeakPtr {
public:
    WeakPtr() = default;
    WeakPtr(T* p) : m_p(p), m_alive(p ? p->aliveFlag() : nullptr) {}
    [[nodiscard]] T* get() const { return (m_alive && *m_alive) ? m_p : nullptr; }
    [[nodiscard]] bool expired() const { return get() == nullptr; }

private:
    T* m_p = nullptr;
    std::shared_ptr<const bool> m_alive;
};

// The factory rule of every class: allocate without throwing, value-initialise,
// run the build step; on success hand to the pool, else delete and return null.
template <class T, class... Args>
T* createObject(Args&&... args) {
    T* obj = new (std::nothrow) T();
    if (obj && obj->init(std::forward<Args>(args)...)) {
        obj->autorelease();
        return obj;
    }
    delete obj;
    return nullptr;
}

} // namespace engine

// Declares `static T* create()` running `bool init()`.
#define ENGINE_CREATE_FUNC(T)                               \
    static T* create() { return ::engine::createObject<T>(); }
