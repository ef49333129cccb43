#pragma once
// What became of a request to the score or settings store, in words both the game and
// the score keeper use: what the store met, or why the keeper refused the request.
#include <windows.h>

enum class StoreStatus {
    Ok,
    // What the store met.
    NoStore,    // no folder for the store at all (or it vanished)
    DiskFull,   // no space left, or the file size limit reached
    ReadOnly,   // the folder cannot be written (permissions, a read-only file system)
    Unreadable, // a stored table is there but cannot be read: it is not replaced
    Failed,     // any other failure of the file system
    // Why the keeper refused a request: nothing was read or changed.
    BadRequest, // not a request at all, or more after it
    BadMode,    // a game mode no game can have
    BadName,    // too long, not UTF-8, or control characters
    BadScore,   // not a plain decimal number from 0 to 2147483647
    Truncated,  // the request ended before its end of line (a closed pipe gives nothing)
    Oversized,  // longer than any request can be
    // The game's side only: the keeper could not be run or gave no well-formed answer.
    NoAnswer,
};

// The status for a registry result.
StoreStatus StatusOf(LSTATUS status);
