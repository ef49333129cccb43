/*
 * Maps a registry result onto the status words the stores share; any result not listed becomes
 * Failed.
 */
#include "stores/store_status.h"

StoreStatus StatusOf(LSTATUS status)
{
    switch (status) {
    case ERROR_SUCCESS: return StoreStatus::Ok;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_KEY_DELETED:
    case ERROR_INVALID_HANDLE: return StoreStatus::NoStore; // a root without a folder has no handle
    case ERROR_DISK_FULL: return StoreStatus::DiskFull;
    case ERROR_ACCESS_DENIED: return StoreStatus::ReadOnly;
    default: return StoreStatus::Failed;
    }
}
