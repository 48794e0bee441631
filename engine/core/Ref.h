#pragma once
// Checked handles to engine objects. A handle never dangles: once its object is
// destroyed (or its scene unloaded) it reads as empty.
#include <cstddef>
#include <memory>
#include <vector>

namespace eng {

class Object;

namespace detail {
// One per object, shared with every handle to it; cleared when the object dies.
struct Anchor {
    Object* target = nullptr;
    std::uint64_t generation = 0;
};
}  // namespace detail

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) { reset(p); }
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : anchor_(other.anchor_), ptr_(other.ptr_), generation_(other.generation_) {}

    T* get() const { return anchor_ && anchor_->target && anchor_->generation == generation_ ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset(T* p = nullptr);

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

private:
    template <class U>
    friend class Ref;
    std::shared_ptr<detail::Anchor> anchor_;
    T* ptr_ = nullptr;
    std::uint64_t generation_ = 0;
};

// A list of handles that the scene fills; reading past its end gives an empty handle.
template <class T>
class RefList {
public:
    RefList() = default;
    RefList(std::initializer_list<Ref<T>> init) : items_(init) {}
    Ref<T> operator[](std::ptrdiff_t i) const {
        return i >= 0 && static_cast<std::size_t>(i) < items_.size() ? items_[static_cast<std::size_t>(i)] : Ref<T>{};
    }
    T* at(std::ptrdiff_t i) const { return (*this)[i].get(); }
    void set(std::size_t i, Ref<T> r) {
        if (i >= items_.size()) items_.resize(i + 1);
        items_[i] = std::move(r);
    }
    void push_back(Ref<T> r) { items_.push_back(std::move(r)); }
    void clear() { items_.clear(); }
    void resize(std::size_t n) { items_.resize(n); }
    int size() const { return static_cast<int>(items_.size()); }
    bool empty() const { return items_.empty(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }
    std::vector<Ref<T>>& items() { return items_; }
    const std::vector<Ref<T>>& items() const { return items_; }

private:
    std::vector<Ref<T>> items_;
};

}  // namespace eng

#include "engine/core/Object.h"

namespace eng {
template <class T>
void Ref<T>::reset(T* p) {
    if (!p || !p->anchor()->target) {
        anchor_.reset();
        ptr_ = nullptr;
        generation_ = 0;
        return;
    }
    anchor_ = p->anchor();
    ptr_ = p;
    generation_ = anchor_->generation;
}
}  // namespace eng
