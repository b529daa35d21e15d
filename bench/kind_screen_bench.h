// What the cases of the data-kind screen's benchmark share. The program runs
// inside a wx application on the display that DISPLAY names (an Xvfb of the
// runner's), so that windows are shown and painted as the user sees them.
// Each part of the screen registers its cases in main, before the run, and
// releases its windows after it.
#pragma once

#include <wx/window.h>

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>

#include "domain/kind_obj.h"

namespace bench::screen {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start);

// Handles what is pending now: queued events, then idle work.
void Pump();
// Handles events as they come, waiting for them, until `done` holds.
void PumpUntil(const std::function<bool()>& done);
// Invalidates `window` and returns once it has painted itself.
void PaintNow(wxWindow& window);

// The chat view: layout and paint of a long conversation.
void RegisterChatCases();
void ReleaseChatCases();
// A conversation of `count` messages made of the large backup's phrases, one
// in ten of 200 to 600 characters (some of those with line ends or a long
// link), sent and received at random; the same for the same count.
std::unique_ptr<app::Sms> MakeConversation(size_t count);

// The whole screen in the program on the large backup: the scan, showing and
// switching kinds, the camera roll's thumbnails and their memory.
void RegisterKindCases();
void ReleaseKindCases();

// Messages in the program: a conversation of 200,000 messages and one of a
// 16 MiB message, handed to the screen on a backup of their own.
void RegisterMessagesCases();

// Notes in the program: a note of 100,000 lines and one of a 4 MB line, shown
// and clicked, handed to the screen on a backup of their own.
void RegisterRecordCases();
void ReleaseRecordCases();

}  // namespace bench::screen
