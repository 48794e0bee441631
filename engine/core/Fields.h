#pragma once
// Reading scene field values from JSON into component members.
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/ClassInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {

// A field value that does not fit; `where` is the JSON path below the field.
class FieldError : public std::runtime_error {
public:
    explicit FieldError(const std::string& what, std::string where = {})
        : std::runtime_error(what), where_(std::move(where)) {}
    const std::string& where() const { return where_; }
    FieldError within(const std::string& prefix) const { return FieldError(what(), prefix + where_); }

private:
    std::string where_;
};

// What a field reader may ask of the loader.
class FieldContext {
public:
    virtual ~FieldContext() = default;
    // The object at `path` in the file being loaded; throws FieldError when nothing is there.
    virtual GameObject* resolve(const std::string& path) = 0;
    virtual World& world() = 0;
};

std::string jsonTypeName(const nlohmann::json& v);

template <class M, class Enable = void>
struct FieldIO;

template <>
struct FieldIO<bool> {
    static void read(bool& m, const nlohmann::json& v, FieldContext&) {
        if (!v.is_boolean()) throw FieldError("expected true or false, found " + jsonTypeName(v));
        m = v.get<bool>();
    }
};

namespace detail {
// A JSON number as a whole number in [lo, hi]; throws FieldError for a fraction or a value out of range.
// Scene numbers may be written as 3.0, so a whole double counts; the range test comes before any cast.
std::int64_t wholeNumber(const nlohmann::json& v, std::int64_t lo, std::int64_t hi);
std::uint64_t wholeUnsigned(const nlohmann::json& v, std::uint64_t hi);
// A JSON number as a float; throws FieldError beyond float's range.
float finiteFloat(const nlohmann::json& v);

// A JSON number as an M; throws FieldError for a fraction or a value M cannot hold.
template <class M>
M whole(const nlohmann::json& v) {
    using L = std::numeric_limits<M>;
    if constexpr (std::is_signed_v<M>)
        return static_cast<M>(wholeNumber(v, static_cast<std::int64_t>(L::min()), static_cast<std::int64_t>(L::max())));
    else
        return static_cast<M>(wholeUnsigned(v, static_cast<std::uint64_t>(L::max())));
}
}  // namespace detail

template <class M>
struct FieldIO<M, std::enable_if_t<std::is_integral_v<M> && !std::is_same_v<M, bool>>> {
    static void read(M& m, const nlohmann::json& v, FieldContext&) { m = detail::whole<M>(v); }
};

template <class M>
struct FieldIO<M, std::enable_if_t<std::is_floating_point_v<M>>> {
    static void read(M& m, const nlohmann::json& v, FieldContext&) {
        if (!v.is_number()) throw FieldError("expected a number, found " + jsonTypeName(v));
        if constexpr (std::is_same_v<M, float>) m = detail::finiteFloat(v);
        else m = v.get<M>();  // a parsed JSON number always fits a double
    }
};

template <class M>
struct FieldIO<M, std::enable_if_t<std::is_enum_v<M>>> {
    static void read(M& m, const nlohmann::json& v, FieldContext& ctx) {
        std::underlying_type_t<M> raw{};
        FieldIO<std::underlying_type_t<M>>::read(raw, v, ctx);
        m = static_cast<M>(raw);
    }
};

template <>
struct FieldIO<std::string> {
    static void read(std::string& m, const nlohmann::json& v, FieldContext&) {
        if (!v.is_string()) throw FieldError("expected a string, found " + jsonTypeName(v));
        m = v.get<std::string>();
    }
};

namespace detail {
void readFloats(float* out, std::size_t minN, std::size_t maxN, const nlohmann::json& v);
}

template <glm::length_t N>
struct FieldIO<glm::vec<N, float, glm::defaultp>> {
    static void read(glm::vec<N, float, glm::defaultp>& m, const nlohmann::json& v, FieldContext&) {
        float f[4] = {0, 0, 0, 0};
        detail::readFloats(f, N, N, v);
        for (glm::length_t i = 0; i < N; ++i) m[i] = f[i];
    }
};

template <>
struct FieldIO<Color> {
    static void read(Color& m, const nlohmann::json& v, FieldContext&) {
        float f[4] = {0, 0, 0, 1};
        detail::readFloats(f, 3, 4, v);
        m = {f[0], f[1], f[2], f[3]};
    }
};

template <>
struct FieldIO<Ref<GameObject>> {
    static void read(Ref<GameObject>& m, const nlohmann::json& v, FieldContext& ctx) {
        if (v.is_null()) {
            m.reset();
            return;
        }
        if (!v.is_string()) throw FieldError("expected an object path or null, found " + jsonTypeName(v));
        m = ctx.resolve(v.get<std::string>());
    }
    static void remap(Ref<GameObject>& m, const RemapTable& t) {
        if (auto* o = t.find(m.get())) m = static_cast<GameObject*>(o);
    }
};

template <class T>
struct FieldIO<Ref<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
    static void read(Ref<T>& m, const nlohmann::json& v, FieldContext& ctx) {
        if (v.is_null()) {
            m.reset();
            return;
        }
        if (!v.is_string()) throw FieldError("expected an object path or null, found " + jsonTypeName(v));
        GameObject* g = ctx.resolve(v.get<std::string>());
        T* c = g->getComponent<T>();
        if (!c) throw FieldError("object \"" + v.get<std::string>() + "\" has no component of the field's type");
        m = c;
    }
    static void remap(Ref<T>& m, const RemapTable& t) {
        if (auto* o = t.find(m.get())) m = dynamic_cast<T*>(o);
    }
};

template <class T>
struct FieldIO<RefList<T>> {
    static void read(RefList<T>& m, const nlohmann::json& v, FieldContext& ctx) {
        if (!v.is_array()) throw FieldError("expected an array, found " + jsonTypeName(v));
        m.clear();
        for (std::size_t i = 0; i < v.size(); ++i) {
            Ref<T> r;
            try {
                FieldIO<Ref<T>>::read(r, v[i], ctx);
            } catch (const FieldError& e) {
                throw e.within("[" + std::to_string(i) + "]");
            }
            m.push_back(r);
        }
    }
    static void remap(RefList<T>& m, const RemapTable& t) {
        for (auto& r : m.items()) FieldIO<Ref<T>>::remap(r, t);
    }
};

template <class X>
struct FieldIO<std::vector<X>> {
    static void read(std::vector<X>& m, const nlohmann::json& v, FieldContext& ctx) {
        if (!v.is_array()) throw FieldError("expected an array, found " + jsonTypeName(v));
        std::vector<X> out(v.size());
        for (std::size_t i = 0; i < v.size(); ++i) {
            try {
                if constexpr (std::is_same_v<X, bool>) {
                    bool b = false;
                    FieldIO<bool>::read(b, v[i], ctx);
                    out[i] = b;
                } else {
                    FieldIO<X>::read(out[i], v[i], ctx);
                }
            } catch (const FieldError& e) {
                throw e.within("[" + std::to_string(i) + "]");
            }
        }
        m = std::move(out);
    }
    static void remap(std::vector<X>& m, const RemapTable& t) {
        if constexpr (requires(X& x) { FieldIO<X>::remap(x, t); })
            for (auto& x : m) FieldIO<X>::remap(x, t);
    }
};

}  // namespace eng
