/*
 * Maps HKEY values to Key records. The two predefined roots are resolved on every lookup. Any
 * other handle is the address of a heap Key owned by a mutex-guarded table.
 */
#include "win32/registry/keys.h"

#include "win32api/registry.h"

#include <map>
#include <memory>
#include <mutex>

namespace win32::registry {

namespace {

struct Table {
    std::mutex mutex;
    std::map<HKEY, std::unique_ptr<Key>> keys;
};

Table& handles()
{
    static Table table;
    return table;
}

} // namespace

std::optional<Key> KeyOf(HKEY handle)
{
    std::optional<Root> root;
    if (handle == HKEY_CURRENT_USER) root = Root::CurrentUser;
    if (handle == HKEY_LOCAL_MACHINE) root = Root::LocalMachine;
    if (root) {
        auto folder = RootFolder(*root);
        if (folder.empty()) return std::nullopt;
        return Key{*root, folder, {}, KEY_ALL_ACCESS};
    }
    auto& table = handles();
    std::lock_guard guard(table.mutex);
    auto it = table.keys.find(handle);
    if (it == table.keys.end()) return std::nullopt;
    // A copy is returned, so callers may extend its folders without touching the open handle.
    return *it->second;
}

HKEY OpenHandle(Key key)
{
    auto owned = std::make_unique<Key>(std::move(key));
    // The Key's address is the handle, so two live handles never collide. Once a handle is closed,
    // its address may come back for a later key.
    HKEY handle = reinterpret_cast<HKEY>(owned.get());
    auto& table = handles();
    std::lock_guard guard(table.mutex);
    table.keys.emplace(handle, std::move(owned));
    return handle;
}

bool CloseKeyHandle(HKEY handle)
{
    auto& table = handles();
    std::lock_guard guard(table.mutex);
    return table.keys.erase(handle) > 0;
}

} // namespace win32::registry
