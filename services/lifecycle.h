// The loaded windows, the one way the program ends, and the hooks through
// which the windows reach the exit screen that the start-up layer owns.
#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>
#include <functional>

namespace modHelp {

// Every top-level window registers itself when it is created; it leaves the
// list when it is destroyed. The list keeps creation order.
void RegisterLoadedWindow(QWidget *window);
QList<QPointer<QWidget>> LoadedWindows();

// Closes every loaded window in creation order (each runs its own unload
// handling; an exception in one is ignored), destroys them, and ends the
// event loop with status 0. Once called, nothing is shown again: a second
// call, for instance from a window's unload handling, does nothing.
void EndProgram();
bool ProgramEnding();

// Starts a fresh run, for a test that ends the program more than once.
void ResetProgramEnding();

} // namespace modHelp

namespace ExitScreenHook {

// Installed once by the start-up layer.
void Install(std::function<void()> show, std::function<void()> hide);

// Loads the exit screen if needed and shows it without taking the focus.
// Does nothing once the program is ending or when no hook is installed.
void Show();
// Hides the exit screen if it is loaded.
void Hide();

// While one is alive the exit screen is loaded but not put on screen: a
// routine that shows it and hides it again (Back) would otherwise make the
// window manager map it for an instant. Show and Hide still run in the
// routine's order; when the last hold ends, the screen is shown if a Show
// was not followed by a Hide.
class HoldMapping
{
public:
    HoldMapping();
    ~HoldMapping();
    HoldMapping(const HoldMapping &) = delete;
    HoldMapping &operator=(const HoldMapping &) = delete;
};

// True while a HoldMapping is alive; the exit screen's show function asks.
bool MappingHeld();

} // namespace ExitScreenHook
