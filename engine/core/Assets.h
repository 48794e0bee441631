#pragma once
// Assets described by small JSON files in the data folder, one folder per kind:
// <data>/resources/<folder>/<name>.json (a name may hold '/' for sub-folders).
// Each is read once per world and shared by everything that names it.
#include <functional>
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

template <class T>
std::shared_ptr<T> loadAsset(World& world, std::string_view folder, std::string_view name,
                             std::shared_ptr<T> (*parse)(const nlohmann::json&, const std::string&));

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

}  // namespace eng

#include "engine/core/World.h"

namespace eng {
template <class T>
std::shared_ptr<T> loadAsset(World& world, std::string_view folder, std::string_view name,
                             std::shared_ptr<T> (*parse)(const nlohmann::json&, const std::string&)) {
    return std::static_pointer_cast<T>(world.service<AssetStore>().load(
        folder, name, [parse](const nlohmann::json& j, const std::string& n) { return std::shared_ptr<void>(parse(j, n)); }));
}
}  // namespace eng
