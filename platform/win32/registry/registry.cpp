// The registry calls, on the folders of keys.h and folders.h.
#include "win32api/registry.h"
#include "win32/registry/folders.h"
#include "win32/registry/keys.h"
#include "win32/registry/root_lock.h"
#include "win32api/store_lock.h"

#include <sys/stat.h>

using namespace win32::registry;

namespace {

bool FolderExists(const std::filesystem::path& p)
{
    struct stat st{};
    return ::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool IsRoot(const Key& key) { return key.folders.empty(); }

// A key whose folder vanished: deleted under an open handle; a root is simply empty.
LSTATUS MissingKey(const Key& key) { return IsRoot(key) ? ERROR_FILE_NOT_FOUND : ERROR_KEY_DELETED; }

constexpr DWORD kViewFlags = KEY_WOW64_32KEY | KEY_WOW64_64KEY;

} // namespace

LSTATUS WINAPI RegOpenKeyExA(HKEY hKey, LPCSTR lpSubKey, DWORD, REGSAM samDesired, PHKEY phkResult)
{
    if (!phkResult) return ERROR_INVALID_PARAMETER;
    *phkResult = nullptr;
    auto base = KeyOf(hKey);
    if (!base) return ERROR_INVALID_HANDLE;
    auto names = SplitKeyPath(lpSubKey ? lpSubKey : "");
    if (!names) return ERROR_BAD_PATHNAME;

    RootLock lock(base->root_folder, false);
    if (!names->empty() || !IsRoot(*base)) {
        if (!FolderExists(base->folder())) return MissingKey(*base);
        std::vector<std::string> folders;
        if (LSTATUS s = WalkKeyPath(base->folder(), *names, false, folders, nullptr); s != ERROR_SUCCESS) return s;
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

    RootLock lock(base->root_folder, true);
    if (!IsRoot(*base) && !FolderExists(base->folder())) return ERROR_KEY_DELETED;
    std::vector<std::string> folders;
    LSTATUS s = FolderExists(base->folder()) ? WalkKeyPath(base->folder(), *names, false, folders, nullptr)
                                             : ERROR_FILE_NOT_FOUND;
    bool created = false;
    if (s == ERROR_FILE_NOT_FOUND) {
        if (!(base->access & KEY_CREATE_SUB_KEY)) return ERROR_ACCESS_DENIED;
        folders.clear();
        s = WalkKeyPath(base->folder(), *names, true, folders, &created);
    }
    if (s != ERROR_SUCCESS) return s;
    base->folders.insert(base->folders.end(), folders.begin(), folders.end());
    base->access = samDesired & ~kViewFlags;
    *phkResult = OpenHandle(std::move(*base));
    if (lpdwDisposition) *lpdwDisposition = created ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
    return ERROR_SUCCESS;
}

LSTATUS WINAPI RegCloseKey(HKEY hKey)
{
    if (hKey == HKEY_CURRENT_USER || hKey == HKEY_LOCAL_MACHINE) return ERROR_SUCCESS;
    return CloseKeyHandle(hKey) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

LSTATUS WINAPI RegQueryValueExA(HKEY hKey, LPCSTR lpValueName, LPDWORD, LPDWORD lpType, LPBYTE lpData,
                                LPDWORD lpcbData)
{
    auto key = KeyOf(hKey);
    if (!key) return ERROR_INVALID_HANDLE;
    if (!(key->access & KEY_QUERY_VALUE)) return ERROR_ACCESS_DENIED;
    if (lpData && !lpcbData) return ERROR_INVALID_PARAMETER;

    RootLock lock(key->root_folder, false);
    auto folder = key->folder();
    if (!FolderExists(folder)) return MissingKey(*key);
    auto files = FindValueFiles(folder, lpValueName ? lpValueName : "");
    if (files.empty()) return ERROR_FILE_NOT_FOUND;
    std::size_t capacity = lpcbData ? *lpcbData : 0;
    std::size_t size = 0;
    if (LSTATUS s = ReadValueFile(folder / files[0].file_name, lpData, capacity, size); s != ERROR_SUCCESS) return s;
    if (lpType) *lpType = files[0].parsed.type;
    if (!lpcbData) return ERROR_SUCCESS;
    *lpcbData = DWORD(size);
    return lpData && size > capacity ? ERROR_MORE_DATA : ERROR_SUCCESS;
}

LSTATUS WINAPI RegSetValueExA(HKEY hKey, LPCSTR lpValueName, DWORD, DWORD dwType, const BYTE* lpData, DWORD cbData)
{
    auto key = KeyOf(hKey);
    if (!key) return ERROR_INVALID_HANDLE;
    if (!(key->access & KEY_SET_VALUE)) return ERROR_ACCESS_DENIED;
    if (!lpData && cbData > 0) return ERROR_INVALID_PARAMETER;

    RootLock lock(key->root_folder, true);
    auto folder = key->folder();
    if (!FolderExists(folder)) return IsRoot(*key) ? ERROR_ACCESS_DENIED : ERROR_KEY_DELETED;
    std::string name = lpValueName ? lpValueName : "";
    auto old = FindValueFiles(folder, name);
    // An existing value keeps the spelling it was first stored with.
    std::string stem = old.empty() ? EncodeValueName(name) : old[0].parsed.stem;
    std::string file = stem + TypeSuffix(dwType);
    if (LSTATUS s = ReplaceFile(folder, file, lpData, cbData); s != ERROR_SUCCESS) return s;
    bool removed = false;
    for (const auto& f : old)
        if (f.file_name != file) removed = RemoveFile(folder, f.file_name) == ERROR_SUCCESS || removed;
    if (removed) SyncFolder(folder);
    return ERROR_SUCCESS;
}

LSTATUS WINAPI RegDeleteValueA(HKEY hKey, LPCSTR lpValueName)
{
    auto key = KeyOf(hKey);
    if (!key) return ERROR_INVALID_HANDLE;
    if (!(key->access & KEY_SET_VALUE)) return ERROR_ACCESS_DENIED;

    RootLock lock(key->root_folder, false);
    auto folder = key->folder();
    if (!FolderExists(folder)) return MissingKey(*key);
    auto files = FindValueFiles(folder, lpValueName ? lpValueName : "");
    if (files.empty()) return ERROR_FILE_NOT_FOUND;
    for (const auto& f : files)
        if (LSTATUS s = RemoveFile(folder, f.file_name); s != ERROR_SUCCESS) return s;
    SyncFolder(folder);
    return ERROR_SUCCESS;
}

namespace {

// The parent folder of the last name of path below key, and that last key's folder name.
LSTATUS FindChild(const Key& key, const std::vector<std::string>& names, std::filesystem::path& parent,
                  std::string& child)
{
    if (!FolderExists(key.folder())) return MissingKey(key);
    std::vector<std::string> folders;
    std::vector<std::string> above(names.begin(), names.end() - 1);
    if (LSTATUS s = WalkKeyPath(key.folder(), above, false, folders, nullptr); s != ERROR_SUCCESS) return s;
    parent = key.folder();
    for (const auto& f : folders) parent /= f;
    auto found = FindKeyFolder(parent, names.back());
    if (!found) return ERROR_FILE_NOT_FOUND;
    child = *found;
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
    std::filesystem::path parent;
    std::string child;
    if (LSTATUS s = FindChild(*key, *names, parent, child); s != ERROR_SUCCESS) return s;
    if (HasSubkeys(parent / child)) return ERROR_ACCESS_DENIED;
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
        if (!FolderExists(key->folder())) return IsRoot(*key) ? ERROR_SUCCESS : ERROR_KEY_DELETED;
        return EmptyFolder(key->folder());
    }
    std::filesystem::path parent;
    std::string child;
    if (LSTATUS s = FindChild(*key, *names, parent, child); s != ERROR_SUCCESS) return s;
    return RemoveFolder(parent, child);
}

namespace win32 {

StoreLock::StoreLock(HKEY key)
{
    if (auto k = KeyOf(key)) {
        auto* lock = new RootLock(k->root_folder, true);
        root_ = lock;
        held_ = lock->held();
    }
}

StoreLock::~StoreLock() { delete static_cast<RootLock*>(root_); }

} // namespace win32
