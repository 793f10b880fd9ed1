#pragma once

#include <functional>
#include <future>
#include <string>

#include "engine/io/IResourceLoader.h"
#include "kvb/Bytes.h"

namespace KVB {

/// Sources of blob bytes for the database.
class LocalDbUtil {
public:
    /// Gives the bytes at an asset path as an asynchronous result.
    using BinaryResolver = std::function<std::future<Bytes>(const std::string& input)>;

    /// The bytes of the resource at `path` (empty when there is none or it has no bytes), as an
    /// already completed result; the resource is unloaded after reading.
    static std::future<Bytes> ResolveFromResources(engine::IResourceLoader& loader, const std::string& path);
    /// A resolver reading through `loader`, which must outlive it.
    static BinaryResolver FromResources(engine::IResourceLoader& loader);
    /// The resolver of a program without resources: every blob reads as missing (empty).
    static BinaryResolver NoResources();
};

}  // namespace KVB
