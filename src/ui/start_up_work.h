#pragma once

#include <cstddef>

// The steps of Qt's own start that pitboard takes ahead of its main thread
// (AheadWork) while the main thread does other work; Qt keeps what each
// made for the process and then finds it done, or waits for the rest of it.
// Part of the program pitboard alone, whose build says which of them the
// system has a use for; where it has none, the step is an empty work.

namespace pitboard::ui {

#ifdef PITBOARD_FONTCONFIG
// Reads the system's font configuration and font cache, started before the
// application connects to the window system: that connection mostly waits
// on the display server, and the window's first font would otherwise read
// them afterwards on the main thread. The same call that starts Qt's font
// database; a failure here is Qt's to meet and report in that call. Wait
// for it before the first font is used, so that Qt's own set-up does not
// read them a second time beside it.
void ReadFontConfiguration();
#else
// Qt takes its fonts from elsewhere.
inline constexpr std::nullptr_t ReadFontConfiguration = nullptr;
#endif

#ifdef PITBOARD_SESSION_BUS
// Where assistive tools are reached over the desktop's session bus, Qt's
// link to them connects to that bus when the window's first control is
// named, and the main thread waits for the connection. This connects while
// the main thread goes on building the window. A bus that cannot be
// reached is Qt's to meet when it needs it. The first connection starts
// Qt's own D-Bus thread, which serves every connection for the rest of the
// process: this runs on a thread like the caller's
// (AheadThread::kLikeCaller), so that Qt's thread is made like the main
// thread rather than below it and barred from the main thread's processor.
void ConnectSessionBus();
#else
inline constexpr std::nullptr_t ConnectSessionBus = nullptr;
#endif

// Qt lists the system's font families once for the process, the first time
// a font is looked up, and the layout's fonts look them up first. This
// lists them once the application exists, while the window is being built;
// Qt's list is shared by every thread and guarded, so the window's first
// look-up finds it made or waits for it.
void ListFontFamilies();

// The menu bar's overflow button takes its icon from an image file, and the
// first image file read makes Qt load each of its image format plugins to
// ask whether it reads the file. This asks the same question once the
// application exists, while the window is being built; the button then
// finds the plugins loaded.
void LoadImageFormats();

}  // namespace pitboard::ui
