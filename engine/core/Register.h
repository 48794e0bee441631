/*
 * Builds a ClassInfo for a component class and adds it to ClassRegistry during static
 * initialization. The macro defines a static bool whose initializer calls registerClass, which
 * records the type, factory and clone, then runs the description block to add fields and
 * operations. Those are stored as callables that cast a Component& down to T unchecked, so they
 * may be invoked only on objects of that class. An argument passes through convertArg before the
 * method runs, and finishCall starts a returned Routine.
 */
#pragma once
// Registration of component classes:
//
//   ENG_COMPONENT(Door, eng::Behaviour) {
//       c.field("speed", &Door::speed);
//       c.op("Open", &Door::Open);
//   }
#include <limits>
#include <string>
#include <type_traits>
#include <typeindex>

#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace eng {

namespace detail {

// The plain value type, so that a const std::string& parameter can be held in a local std::string.
template <class P>
using Param = std::remove_cvref_t<P>;

// Types not listed fall through to Object; convertArg then rejects at compile time those that are
// not object parameters.
template <class P>
constexpr ArgKind kindOf() {
    using T = Param<P>;
    if constexpr (std::is_same_v<T, bool> || std::is_integral_v<T> || std::is_enum_v<T>) return ArgKind::Int;
    else if constexpr (std::is_floating_point_v<T>) return ArgKind::Float;
    else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view>) return ArgKind::String;
    else return ArgKind::Object;
}

// Converts an argument to a parameter; numbers convert between int and float,
// a missing argument gives the parameter's zero value.
template <class P>
bool convertArg(const Arg& a, Param<P>& out) {
    using T = Param<P>;
    if (std::holds_alternative<std::monostate>(a)) {
        out = T{};
        return true;
    }
    if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
        if (auto* i = std::get_if<int>(&a)) return out = static_cast<T>(*i), true;
        if (auto* f = std::get_if<float>(&a)) {
            // bool skips the range check, since a float converts to it as zero or nonzero.
            if constexpr (!std::is_floating_point_v<T> && !std::is_same_v<T, bool>) {
                // A float beyond the parameter's range (or NaN) has no whole-number value to pass.
                using N = typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>, std::type_identity<T>>::type;
                // The test runs in double, where max + 1 is exact for int. For an 8-bit unsigned
                // parameter 255.5 passes and is cut to 255, while 256 is refused; NaN fails both
                // comparisons.
                const double d = *f;
                if (!(d >= static_cast<double>(std::numeric_limits<N>::min()) &&
                      d < static_cast<double>(std::numeric_limits<N>::max()) + 1.0))
                    return false;
            }
            return out = static_cast<T>(*f), true;
        }
        return false;
    } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view>) {
        // For a string_view, out points into the argument's own string and is valid only while
        // that argument lives.
        if (auto* s = std::get_if<std::string>(&a)) return out = *s, true;
        return false;
    } else if constexpr (std::is_same_v<T, GameObject*>) {
        // A handle whose object is gone still converts, to null, so the method must expect a null
        // pointer.
        if (auto* r = std::get_if<Ref<GameObject>>(&a)) return out = r->get(), true;
        return false;
    } else {
        static_assert(std::is_same_v<T, Ref<GameObject>>, "operation parameters are int, float, bool, string or object");
        if (auto* r = std::get_if<Ref<GameObject>>(&a)) return out = *r, true;
        return false;
    }
}

void logArgMismatch(Component& c, ArgKind want, const Arg& got);

// Hands a returned Routine to the behaviour, because a Routine that is merely dropped destroys its
// coroutine before the first step. Other results are discarded.
template <class T, class R>
void finishCall(T& self, R&& result) {
    if constexpr (std::is_same_v<std::remove_cvref_t<R>, Routine>) {
        static_assert(std::is_base_of_v<Behaviour, T>, "only behaviours own routines");
        self.startRoutine(std::move(result));
    }
}

// C may be a base of T, which lets a class register methods it inherits.
template <class T, class C, class R, class... A>
Operation makeOperation(R (C::*fn)(A...)) {
    static_assert(sizeof...(A) <= 1, "operations take at most one argument");
    static_assert(std::is_base_of_v<C, T>);
    Operation op;
    if constexpr (sizeof...(A) == 0) {
        op.kind = ArgKind::None;
        op.invoke = [fn](Component& c, const Arg&) {
            T& self = static_cast<T&>(c);
            if constexpr (std::is_void_v<R>) (self.*fn)();
            else finishCall(self, (self.*fn)());
        };
    } else {
        using P = std::tuple_element_t<0, std::tuple<A...>>;
        op.kind = kindOf<P>();
        op.invoke = [fn](Component& c, const Arg& a) {
            T& self = static_cast<T&>(c);
            Param<P> v{};
            // On a mismatch the method is not called at all; the call is only logged.
            if (!convertArg<P>(a, v)) {
                logArgMismatch(c, kindOf<P>(), a);
                return;
            }
            if constexpr (std::is_void_v<R>) (self.*fn)(v);
            else finishCall(self, (self.*fn)(v));
        };
    }
    return op;
}

}  // namespace detail

template <class T>
class ClassBuilder {
public:
    explicit ClassBuilder(ClassInfo& info) : info_(info) {}

    template <class M, class C>
    ClassBuilder& field(const char* name, M C::*member) {
        static_assert(std::is_base_of_v<C, T>);
        FieldBinding b;
        b.read = [member](Component& c, const nlohmann::json& v, FieldContext& ctx) {
            FieldIO<M>::read(static_cast<T&>(c).*member, v, ctx);
        };
        // remap is set only when the field type's FieldIO provides one, so whoever uses the
        // binding must allow for its absence.
        if constexpr (requires(M& m, const RemapTable& t) { FieldIO<M>::remap(m, t); })
            b.remap = [member](Component& c, const RemapTable& t) { FieldIO<M>::remap(static_cast<T&>(c).*member, t); };
        info_.fields[name] = std::move(b);
        return *this;
    }

    template <class C, class R, class... A>
    ClassBuilder& op(const char* name, R (C::*fn)(A...)) {
        info_.operations[name] = detail::makeOperation<T>(fn);
        return *this;
    }

private:
    ClassInfo& info_;
};

template <class T, class Base>
bool registerClass(const char* name, void (*describe)(ClassBuilder<T>&)) {
    static_assert(std::is_base_of_v<Base, T>);
    ClassInfo info;
    info.name = name;
    info.type = typeid(T);
    // void marks a class that derives directly from Component, with no registered base to name.
    info.baseType = std::is_same_v<Base, Component> ? std::type_index(typeid(void)) : std::type_index(typeid(Base));
    // An abstract class, or one without a default constructor, is registered without a factory;
    // clone likewise needs a copy constructor.
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
        info.factory = [] {
            auto c = std::make_unique<T>();
            detectCallbacks(*c);
            return std::unique_ptr<Component>(std::move(c));
        };
    }
    if constexpr (!std::is_abstract_v<T> && std::is_copy_constructible_v<T>) {
        info.clone = [](const Component& src) {
            auto c = std::make_unique<T>(static_cast<const T&>(src));
            detectCallbacks(*c);
            return std::unique_ptr<Component>(std::move(c));
        };
    }
    ClassBuilder<T> b(info);
    describe(b);
    // Moved only now, because b writes into info through a reference while describe runs.
    ClassRegistry::add(std::move(info));
    // The value only gives the macro's static bool something to be initialized with.
    return true;
}

}  // namespace eng

// The second macro level lets __LINE__ expand before pasting; used directly, ## would paste the
// word __LINE__ itself.
#define ENG_CAT_(a, b) a##b
#define ENG_CAT(a, b) ENG_CAT_(a, b)
// Registers component class `Type` (deriving from `Base`) under its own name;
// the braces that follow describe its fields and operations through `c`.
#define ENG_COMPONENT(Type, Base) ENG_COMPONENT_NAMED(Type, Base, #Type)
// Ends with an open function header, which the caller's braces complete. The line number keeps
// names apart within a file, as in engDescribe_12, so two registrations cannot share a line.
#define ENG_COMPONENT_NAMED(Type, Base, Name)                                                          \
    static void ENG_CAT(engDescribe_, __LINE__)(::eng::ClassBuilder<Type> & c);                       \
    [[maybe_unused]] static const bool ENG_CAT(engRegistered_, __LINE__) =                            \
        ::eng::registerClass<Type, Base>(Name, &ENG_CAT(engDescribe_, __LINE__));                      \
    static void ENG_CAT(engDescribe_, __LINE__)([[maybe_unused]] ::eng::ClassBuilder<Type> & c)
