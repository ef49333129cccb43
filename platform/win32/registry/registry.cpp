// The registry calls, on the folders of keys.h and folders.h.
#include "win32api/registry.h"

#include "win32/registry/folders.h"
#include "win32/registry/keys.h"
#include "win32/registry/leftovers.h"
#include "win32/registry/root_lock.h"
#include "win32api/store_lock.h"

using namespace win32::registry;

namespace {

// A key with no folders below its root is the root itself, as KeyOf gives for the predefined
// handles.
bool is_root(const Key& key) { return key.folders.empty(); }

// A key whose folder vanished: deleted under an open handle; a root is simply empty.
LSTATUS missing_key(const Key& key) { return is_root(key) ? ERROR_FILE_NOT_FOUND : ERROR_KEY_DELETED; }

// These view flags are masked out of the access recorded on a handle, so they select nothing here.
constexpr DWORD kViewFlags = KEY_WOW64_32KEY | KEY_WOW64_64KEY;

// The folder of an open key, reached from the locked root.
LSTATUS open_key_folder(const RootLock& lock, const Key& key, Folder& out)
{
    // If the root could not be opened, a missing root folder reads as a missing key. Any other
    // failure is passed on.
    if (!lock.root().is_open()) return lock.status() == ERROR_FILE_NOT_FOUND ? missing_key(key) : lock.status();
    LSTATUS s = OpenFolders(lock.root(), key.folders, out);
    return s == ERROR_FILE_NOT_FOUND ? missing_key(key) : s;
}

// Nothing changes under a root whose lock could not be taken: another copy may be in
// the middle of a read-modify-write there.
LSTATUS change_allowed(const RootLock& lock) { return lock.held() ? ERROR_SUCCESS : lock.status(); }

} // namespace

LSTATUS WINAPI RegOpenKeyExA(HKEY hKey, LPCSTR lpSubKey, DWORD, REGSAM samDesired, PHKEY phkResult)
{
    if (!phkResult) return ERROR_INVALID_PARAMETER;
    *phkResult = nullptr;
    auto base = KeyOf(hKey);
    if (!base) return ERROR_INVALID_HANDLE;
    auto names = SplitKeyPath(lpSubKey ? lpSubKey : "");
    if (!names) return ERROR_BAD_PATHNAME;

    // A read-only open does not create the root. Opening a root with no subkey skips the folder
    // walk, so it succeeds even when the root folder does not exist yet.
    RootLock lock(base->root_folder, false);
    if (!names->empty() || !is_root(*base)) {
        Folder dir, last;
        if (LSTATUS s = open_key_folder(lock, *base, dir); s != ERROR_SUCCESS) return s;
        std::vector<std::string> folders;
        // This walk creates nothing. The folder names it finds are appended to the base key's path
        // for the new handle.
        if (LSTATUS s = WalkKeyPath(dir, *names, false, folders, last, nullptr); s != ERROR_SUCCESS) return s;
        base->folders.insert(base->folders.end(), folders.begin(), folders.end());
    }
    base->access = samDesired & ~kViewFlags;
    *phkResult = OpenHandle(std::move(*base));
    return ERROR_SUCCESS;
}

LSTATUS WINAPI RegCreateKeyExA(HKEY hKey, LPCSTR lpSubKey, DWORD, LPSTR, DWORD dwOptions, REGSAM samDesired,
                               LPSECURITY_ATTRIBUTES, PHKEY phkResult, LPDWORD lpdwDisposition)
{
    if (!phkResult || !lpSubKey) return ERROR_INVALID_PARAMETER;
    *phkResult = nullptr;
    // Volatile keys are kept like the others; links and backup semantics are not offered.
    if (dwOptions & ~DWORD(REG_OPTION_VOLATILE)) return ERROR_INVALID_PARAMETER;
    auto base = KeyOf(hKey);
    if (!base) return ERROR_INVALID_HANDLE;
    auto names = SplitKeyPath(lpSubKey);
    if (!names) return ERROR_BAD_PATHNAME;

    // Creating may make the root folder. Nothing is changed unless the lock was taken.
    RootLock lock(base->root_folder, true);
    if (LSTATUS s = change_allowed(lock); s != ERROR_SUCCESS) return s;
    Folder dir, last;
    if (LSTATUS s = open_key_folder(lock, *base, dir); s != ERROR_SUCCESS) return s;
    std::vector<std::string> folders;
    LSTATUS s = WalkKeyPath(dir, *names, false, folders, last, nullptr);
    bool created = false;
    // Only a missing key leads to a second walk, which creates. KEY_CREATE_SUB_KEY is checked only
    // then, so opening an existing key this way needs no such right.
    if (s == ERROR_FILE_NOT_FOUND) {
        if (!(base->access & KEY_CREATE_SUB_KEY)) return ERROR_ACCESS_DENIED;
        folders.clear();
        s = WalkKeyPath(dir, *names, true, folders, last, &created);
    }
    if (s != ERROR_SUCCESS) return s;
    base->folders.insert(base->folders.end(), folders.begin(), folders.end());
    base->access = samDesired & ~kViewFlags;
    *phkResult = OpenHandle(std::move(*base));
    // created is set only by the creating walk. A path found by the first walk reports
    // REG_OPENED_EXISTING_KEY.
    if (lpdwDisposition) *lpdwDisposition = created ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
    return ERROR_SUCCESS;
}

LSTATUS WINAPI RegCloseKey(HKEY hKey)
{
    // The predefined roots are not in the handle table, and they stay usable after closing.
    if (hKey == HKEY_CURRENT_USER || hKey == HKEY_LOCAL_MACHINE) return ERROR_SUCCESS;
    return CloseKeyHandle(hKey) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

LSTATUS WINAPI RegQueryValueExA(HKEY hKey, LPCSTR lpValueName, LPDWORD, LPDWORD lpType, LPBYTE lpData, LPDWORD lpcbData)
{
    auto key = KeyOf(hKey);
    if (!key) return ERROR_INVALID_HANDLE;
    if (!(key->access & KEY_QUERY_VALUE)) return ERROR_ACCESS_DENIED;
    if (lpData && !lpcbData) return ERROR_INVALID_PARAMETER;

    RootLock lock(key->root_folder, false);
    Folder dir;
    if (LSTATUS s = open_key_folder(lock, *key, dir); s != ERROR_SUCCESS) return s;
    // Leftovers are removed only when the lock is held, since only then is their writer known to
    // be dead.
    if (lock.held()) RemoveLeftovers(dir);
    auto files = FindValueFiles(dir, lpValueName ? lpValueName : "");
    if (files.empty()) return ERROR_FILE_NOT_FOUND;
    std::size_t capacity = lpcbData ? *lpcbData : 0;
    std::size_t size = 0;
    if (LSTATUS s = ReadValueFile(dir, files[0].file_name, lpData, capacity, size); s != ERROR_SUCCESS) return s;
    if (lpType) *lpType = files[0].parsed.type;
    if (!lpcbData) return ERROR_SUCCESS;
    *lpcbData = DWORD(size);
    // ERROR_MORE_DATA is returned only when a buffer was given and the value is larger; lpcbData
    // then holds the needed size. With lpData null, the size alone is reported, with success.
    return lpData && size > capacity ? ERROR_MORE_DATA : ERROR_SUCCESS;
}

LSTATUS WINAPI RegSetValueExA(HKEY hKey, LPCSTR lpValueName, DWORD, DWORD dwType, const BYTE* lpData, DWORD cbData)
{
    auto key = KeyOf(hKey);
    if (!key) return ERROR_INVALID_HANDLE;
    if (!(key->access & KEY_SET_VALUE)) return ERROR_ACCESS_DENIED;
    if (!lpData && cbData > 0) return ERROR_INVALID_PARAMETER;

    RootLock lock(key->root_folder, true);
    if (LSTATUS s = change_allowed(lock); s != ERROR_SUCCESS) return s;
    Folder dir;
    if (LSTATUS s = open_key_folder(lock, *key, dir); s != ERROR_SUCCESS) return s;
    RemoveLeftovers(dir);
    std::string name = lpValueName ? lpValueName : "";
    auto old = FindValueFiles(dir, name);
    // An existing value keeps the spelling it was first stored with.
    std::string stem = old.empty() ? EncodeValueName(name) : old[0].parsed.stem;
    // Changing the type changes the file name; "Speed.REG_DWORD" becomes "Speed.REG_SZ". The new
    // file is written before the old one is removed, so a failure between the two leaves both
    // rather than neither.
    std::string file = stem + TypeSuffix(dwType);
    if (LSTATUS s = ReplaceFile(dir, file, lpData, cbData); s != ERROR_SUCCESS) return s;
    bool removed = false;
    // Every other type stored under this name is removed, so one file remains. A failed removal is
    // ignored, and the call still succeeds.
    for (const auto& f : old)
        if (f.file_name != file) removed = RemoveFile(dir, f.file_name) == ERROR_SUCCESS || removed;
    if (removed) SyncFolder(dir);
    return ERROR_SUCCESS;
}

LSTATUS WINAPI RegDeleteValueA(HKEY hKey, LPCSTR lpValueName)
{
    auto key = KeyOf(hKey);
    if (!key) return ERROR_INVALID_HANDLE;
    if (!(key->access & KEY_SET_VALUE)) return ERROR_ACCESS_DENIED;

    RootLock lock(key->root_folder, false);
    Folder dir;
    if (LSTATUS s = open_key_folder(lock, *key, dir); s != ERROR_SUCCESS) return s;
    // This check follows the open, so a missing key reports its absence even when the lock could
    // not be taken.
    if (LSTATUS s = change_allowed(lock); s != ERROR_SUCCESS) return s;
    RemoveLeftovers(dir);
    auto files = FindValueFiles(dir, lpValueName ? lpValueName : "");
    if (files.empty()) return ERROR_FILE_NOT_FOUND;
    // Every file matching the name is removed. The first failure stops the loop and is returned,
    // and the files after it stay.
    for (const auto& f : files)
        if (LSTATUS s = RemoveFile(dir, f.file_name); s != ERROR_SUCCESS) return s;
    SyncFolder(dir);
    return ERROR_SUCCESS;
}

namespace {

// The folder above the last name of path below key, and that last key's folder name.
LSTATUS find_child(const RootLock& lock, const Key& key, const std::vector<std::string>& names, Folder& parent,
                   std::string& child)
{
    Folder dir;
    if (LSTATUS s = open_key_folder(lock, key, dir); s != ERROR_SUCCESS) return s;
    std::vector<std::string> folders;
    // Callers pass at least one name. All but the last are walked without creating, and the last
    // is looked up as a key folder under the folder reached.
    std::vector<std::string> above(names.begin(), names.end() - 1);
    if (LSTATUS s = WalkKeyPath(dir, above, false, folders, parent, nullptr); s != ERROR_SUCCESS) return s;
    if (LSTATUS s = FindKeyFolder(parent, names.back(), child); s != ERROR_SUCCESS) return s;
    if (LSTATUS s = change_allowed(lock); s != ERROR_SUCCESS) return s;
    // Leftovers are cleared from the parent only after the lock check, before the caller changes
    // that folder.
    RemoveLeftovers(parent);
    return ERROR_SUCCESS;
}

} // namespace

LSTATUS WINAPI RegDeleteKeyA(HKEY hKey, LPCSTR lpSubKey)
{
    if (!lpSubKey) return ERROR_INVALID_PARAMETER;
    auto key = KeyOf(hKey);
    if (!key) return ERROR_INVALID_HANDLE;
    auto names = SplitKeyPath(lpSubKey);
    if (!names) return ERROR_BAD_PATHNAME;
    if (names->empty()) return ERROR_INVALID_PARAMETER;

    RootLock lock(key->root_folder, false);
    Folder parent, child_dir;
    std::string child;
    if (LSTATUS s = find_child(lock, *key, *names, parent, child); s != ERROR_SUCCESS) return s;
    if (LSTATUS s = OpenChild(parent, child, child_dir); s != ERROR_SUCCESS) return s;
    // A key with subkeys is refused, so this call deletes one key alone; RegDeleteTreeA removes a
    // whole tree.
    if (HasSubkeys(child_dir)) return ERROR_ACCESS_DENIED;
    return RemoveFolder(parent, child);
}

LSTATUS WINAPI RegDeleteTreeA(HKEY hKey, LPCSTR lpSubKey)
{
    auto key = KeyOf(hKey);
    if (!key) return ERROR_INVALID_HANDLE;
    auto names = SplitKeyPath(lpSubKey ? lpSubKey : "");
    if (!names) return ERROR_BAD_PATHNAME;

    RootLock lock(key->root_folder, false);
    if (names->empty()) {
        Folder dir;
        LSTATUS s = open_key_folder(lock, *key, dir);
        // Emptying a root whose folder does not exist counts as success: there is nothing to
        // delete.
        if (s != ERROR_SUCCESS) return s == ERROR_FILE_NOT_FOUND && is_root(*key) ? ERROR_SUCCESS : s;
        if (s = change_allowed(lock); s != ERROR_SUCCESS) return s;
        RemoveLeftovers(dir);
        // With no subkey, the key itself stays and only its contents go.
        return EmptyFolder(dir);
    }
    Folder parent;
    std::string child;
    if (LSTATUS s = find_child(lock, *key, *names, parent, child); s != ERROR_SUCCESS) return s;
    return RemoveFolder(parent, child);
}

namespace win32 {

StoreLock::StoreLock(HKEY key)
{
    if (auto k = KeyOf(key)) {
        // The root folder is made if absent. The RootLock lives until the StoreLock is destroyed,
        // so this thread's registry calls meanwhile nest inside it, and other threads wait.
        auto* lock = new RootLock(k->root_folder, true);
        root_ = lock;
        held_ = lock->held();
        status_ = held_ ? ERROR_SUCCESS : lock->status();
    }
}

StoreLock::~StoreLock() { delete static_cast<RootLock*>(root_); }

} // namespace win32
