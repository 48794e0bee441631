#pragma once
// Assets described by small JSON files in the data folder, one folder per kind:
// <data>/resources/<folder>/<name>.json (a name may hold '/' for sub-folders).
// Each is read once per world and shared by everything that names it.
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/core/Fields.h"
#include "engine/core/Service.h"

namespace eng {

class World;

class AssetStore : public Service {
public:
    // Turns a file's JSON into the asset; throws FieldError or std::runtime_error on bad content.
    using Parse = std::function<std::shared_ptr<void>(const nlohmann::json& body, const std::string& name)>;

    explicit AssetStore(World& world) : world_(world) {}

    // The asset, or null after one log line naming the file and the fault.
    // A name that failed once stays null without further lines.
    std::shared_ptr<void> load(std::string_view folder, std::string_view name, const Parse& parse);
    // Puts an asset under a name without a file (tests, assets made in code).
    void add(std::string_view folder, std::string_view name, std::shared_ptr<void> asset);
    std::string pathOf(std::string_view folder, std::string_view name) const;

private:
    World& world_;
    std::unordered_map<std::string, std::shared_ptr<void>> cache_;
};

// Typed form of AssetStore::load; `parse(json, name)` returns std::shared_ptr<T>.
template <class T, class F>
std::shared_ptr<T> loadAsset(World& world, std::string_view folder, std::string_view name, F&& parse);

// Specialised per asset type: `static std::shared_ptr<T> load(World&, std::string_view name)`
// and `static constexpr const char* kind`. Scene fields of type std::shared_ptr<T>
// then name the asset.
template <class T>
struct AssetLoader;

template <class T>
struct FieldIO<std::shared_ptr<T>, std::void_t<decltype(&AssetLoader<std::remove_const_t<T>>::load)>> {
    using Loader = AssetLoader<std::remove_const_t<T>>;
    static void read(std::shared_ptr<T>& m, const nlohmann::json& v, FieldContext& ctx) {
        if (v.is_null()) {
            m.reset();
            return;
        }
        if (!v.is_string())
            throw FieldError(std::string("expected the name of a ") + Loader::kind + " or null, found " + jsonTypeName(v));
        auto asset = Loader::load(ctx.world(), v.get<std::string>());
        if (!asset) throw FieldError(std::string("no ") + Loader::kind + " named \"" + v.get<std::string>() + "\"");
        m = std::move(asset);
    }
};

template <class X, class Cmp>
struct FieldIO<std::map<std::string, X, Cmp>> {
    static void read(std::map<std::string, X, Cmp>& m, const nlohmann::json& v, FieldContext& ctx) {
        if (!v.is_object()) throw FieldError("expected an object, found " + jsonTypeName(v));
        std::map<std::string, X, Cmp> out;
        for (auto it = v.begin(); it != v.end(); ++it) {
            try {
                FieldIO<X>::read(out[it.key()], it.value(), ctx);
            } catch (const FieldError& e) {
                throw e.within("." + it.key());
            }
        }
        m = std::move(out);
    }
};

// Reading an asset file's body.
namespace asset {
// The body must be an object whose keys are all in `allowed`; throws FieldError otherwise.
void expectKeys(const nlohmann::json& body, std::initializer_list<std::string_view> allowed);
// The context for FieldIO inside an asset file: assets name other assets, never scene objects.
class Context : public FieldContext {
public:
    explicit Context(World& w) : world_(w) {}
    GameObject* resolve(const std::string& path) override;
    World& world() override { return world_; }

private:
    World& world_;
};
// Reads member `key`, when present, through FieldIO; a bad value throws FieldError at ".key".
template <class M>
void read(const nlohmann::json& body, const char* key, M& out, World& world) {
    auto it = body.find(key);
    if (it == body.end()) return;
    Context ctx(world);
    try {
        FieldIO<M>::read(out, *it, ctx);
    } catch (const FieldError& e) {
        throw e.within(std::string(".") + key);
    }
}
}  // namespace asset

}  // namespace eng

#include "engine/core/World.h"

namespace eng {
template <class T, class F>
std::shared_ptr<T> loadAsset(World& world, std::string_view folder, std::string_view name, F&& parse) {
    return std::static_pointer_cast<T>(world.service<AssetStore>().load(
        folder, name, [&](const nlohmann::json& j, const std::string& n) { return std::shared_ptr<void>(std::shared_ptr<T>(parse(j, n))); }));
}
}  // namespace eng
