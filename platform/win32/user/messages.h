#pragma once
// The message queue and where its messages come from: posted messages and input
// (one queue, in arrival order), the quit flag, paint requests and timers, which are
// made only when nothing else waits.
#include "win32/user/state.h"

namespace win32::user {

void Post(Queued q);
// Puts a message in front of everything waiting (characters made by TranslateMessage).
void PostFront(Queued q);
MSG MakeMsg(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);

// Turns one host event into messages (input.cpp).
void ConvertHostEvent(const host::Event& e);
// Takes every event the host has ready.
void DrainHostEvents();
// The system's focus left our active window and came to none of ours among the events
// read: the window is deactivated now (input.cpp).
void SettleFocusLoss();
// Blocks until the host has an event (converted) or `deadline` passes; the next
// timer's deadline is taken into account.
void WaitForInput(host::Millis deadline);

// Retrieves the next message as GetMessage would, without waiting.
bool FetchMessage(MSG* out, HWND filter, UINT min, UINT max, bool remove);

// Timers (timers.cpp).
host::Millis NextTimerDeadline();
bool TakeTimerMessage(MSG* out, HWND filter, UINT min, UINT max, bool remove);
void KillWindowTimers(HWND hwnd);
bool TimerProcAlive(HWND hwnd, UINT_PTR id, TIMERPROC proc);

// Key state as of the last message retrieved (input.cpp).
void NoteRetrieved(const Queued& q);
// Decides where the queued mouse input at `index` goes, now that what came before it
// has been handled: its new index, or nothing when no window takes it (it is dropped).
std::optional<std::size_t> RouteMouseAt(std::size_t index);

// Drops every queued message for the window.
void PurgeMessages(HWND hwnd);

} // namespace win32::user
