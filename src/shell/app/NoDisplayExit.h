#pragma once

// Lives while the application object is made. Qt ends the program with an abort and advice to
// reinstall it when its window system cannot start; when that happens with no display named
// (neither DISPLAY nor WAYLAND_DISPLAY), the program ends instead with one sentence on the
// standard error and exit code 1. Whether the window system starts is left to Qt to find out:
// -platform offscreen, a Wayland socket found without WAYLAND_DISPLAY and the like work as
// ever. Qt's messages of that time are held back, and given on once it has started.
class NoDisplayExit {
public:
    static constexpr int ExitCode = 1;
    static constexpr char Message[] = "No display: start it from a desktop session, or with xvfb-run.";

    NoDisplayExit();
    ~NoDisplayExit();
    NoDisplayExit(const NoDisplayExit&) = delete;
    NoDisplayExit& operator=(const NoDisplayExit&) = delete;
};
