/*
 * Loads JSON assets once per world and remembers the outcome, failures included. load() looks in
 * the cache, checks the name and the file, then runs the caller's parser and turns exceptions into
 * a log line and a null result. The parsers use the helpers in asset to check keys and read
 * members.
 */
#include "engine/core/Assets.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/SceneLoader.h"

namespace eng {

namespace {
std::string key(std::string_view folder, std::string_view name) {
    // The newline keeps folder and name apart: with a slash, "a" + "b/c" and "a/b" + "c" would
    // share a key.
    std::string k(folder);
    k += '\n';
    k += name;
    return k;
}
}  // namespace

std::string AssetStore::pathOf(std::string_view folder, std::string_view name) const {
    return world_.dataDir() + "/resources/" + std::string(folder) + "/" + std::string(name) + ".json";
}

void AssetStore::add(std::string_view folder, std::string_view name, std::shared_ptr<void> asset) {
    // Replaces an earlier entry, even a remembered failure; holders of the old asset keep it.
    cache_[key(folder, name)] = std::move(asset);
}

std::shared_ptr<void> AssetStore::load(std::string_view folder, std::string_view name, const Parse& parse) {
    std::string k = key(folder, name);
    if (auto it = cache_.find(k); it != cache_.end()) return it->second;
    // Made before anything can fail, so a null stays behind and later calls return it silently.
    // The reference survives nested loads made by the parser, because a rehash of an unordered_map
    // doesn't move its elements.
    std::shared_ptr<void>& slot = cache_[k];
    std::string path = pathOf(folder, name);
    // Names come from scene files: keep them inside the data folder.
    if (name.empty() || name.starts_with('/') || name.find("..") != std::string_view::npos) {
        world_.log().errorf("{} \"{}\": not a valid asset name", folder, name);
        return nullptr;
    }
    if (!std::filesystem::exists(path)) {
        world_.log().errorf("{} \"{}\" not found (looked for {})", folder, name, path);
        return nullptr;
    }
    // The JSON handler must precede the std::exception one, its base class, or it would never run.
    try {
        slot = parse(readJsonFile(path), std::string(name));
    } catch (const SceneError& e) {
        world_.log().error(e.what());
    } catch (const FieldError& e) {
        world_.log().errorf("{}: ${}: {}", path, e.where(), e.what());
    } catch (const nlohmann::json::exception& e) {
        // A parser that asked for the wrong type of value.
        world_.log().errorf("{}: $: {}", path, plainJsonMessage(e.what()));
    } catch (const std::exception& e) {
        world_.log().errorf("{}: {}", path, e.what());
    }
    return slot;
}

void asset::expectKeys(const nlohmann::json& body, std::initializer_list<std::string_view> allowed) {
    if (!body.is_object()) throw FieldError("expected an object, found " + jsonTypeName(body));
    for (auto it = body.begin(); it != body.end(); ++it)
        if (std::find(allowed.begin(), allowed.end(), it.key()) == allowed.end())
            throw FieldError("unknown key \"" + it.key() + "\"", "." + it.key());
}

GameObject* asset::Context::resolve(const std::string& path) {
    // Reached when a field inside an asset file names a scene object.
    throw FieldError("an asset cannot refer to the scene object \"" + path + "\"");
}

}  // namespace eng
