/*
 * Counts references and pools those to be dropped later; an object deletes itself when its last
 * one goes.
 */
#include "engine/base/ref.h"

#include <cassert>
#include <vector>

namespace engine {

namespace {
std::vector<Ref*>& pool() {
    static std::vector<Ref*> objects;
    return objects;
}
} // namespace

Ref::~Ref() {
    // The flag is shared, so weak handles can still read it after this object is gone.
    if (m_alive) *m_alive = false;
}

void Ref::release() {
    assert(m_refs > 0);
    if (--m_refs == 0) delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::add(this);
    return this;
}

std::shared_ptr<const bool> Ref::aliveFlag() {
    if (!m_alive) m_alive = std::make_shared<bool>(true);
    return m_alive;
}

void AutoreleasePool::add(Ref* obj) { pool().push_back(obj); }

void AutoreleasePool::drain() {
    // Releasing may destroy objects whose destructors autorelease others: loop.
    while (!pool().empty()) {
        std::vector<Ref*> batch;
        // Swapped out first, since a release may add to the pool while the batch is walked.
        batch.swap(pool());
        for (Ref* obj : batch) obj->release();
    }
}

size_t AutoreleasePool::size() { return pool().size(); }

} // namespace engine
