/*
 * Supplies blob bytes through futures that are already completed: the load runs on the calling
 * thread, and an exception from the loader leaves the call itself, not the future.
 */
#include "kvb/LocalDbUtil.h"

namespace KVB {
namespace {
std::future<Bytes> Ready(Bytes bytes) {
    std::promise<Bytes> promise;
    promise.set_value(std::move(bytes));
    return promise.get_future();
}
}  // namespace

std::future<Bytes> LocalDbUtil::ResolveFromResources(engine::IResourceLoader& loader, const std::string& path) {
    std::optional<std::vector<std::uint8_t>> loaded = loader.LoadBytes(path);
    if (!loaded) {
        return Ready({});
    }
    // The optional owns its vector, so the bytes are moved out and stay valid after the unload.
    Bytes bytes = std::move(*loaded);
    loader.Unload(path);
    return Ready(std::move(bytes));
}

LocalDbUtil::BinaryResolver LocalDbUtil::FromResources(engine::IResourceLoader& loader) {
    return [&loader](const std::string& path) { return ResolveFromResources(loader, path); };
}

LocalDbUtil::BinaryResolver LocalDbUtil::NoResources() {
    return [](const std::string&) { return Ready({}); };
}

}  // namespace KVB
