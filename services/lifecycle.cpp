/*
 * Keeps two function-local singletons: a creation-ordered list of guarded window pointers with an
 * ending flag, and the exit screen's show and hide callbacks with a hold count. EndProgram sets
 * the flag first, so Show and a second EndProgram return at once, then closes each window once and
 * schedules its deletion. While a HoldMapping lives, Show still calls the hook but records the
 * call; the last hold's destructor calls Show again unless Hide cleared that record.
 */
#include "services/lifecycle.h"

#include <QCoreApplication>

namespace modHelp {

namespace {

struct State {
    QList<QPointer<QWidget>> windows;
    bool ending = false;
};

State &TheState()
{
    static State state;
    return state;
}

} // namespace

void RegisterLoadedWindow(QWidget *window)
{
    if (!window)
        return;
    State &state = TheState();
    // Drops entries whose window was destroyed, so the list stays short and keeps the live windows
    // in creation order.
    state.windows.removeAll(nullptr);
    if (!state.windows.contains(window))
        state.windows.append(window);
}

QList<QPointer<QWidget>> LoadedWindows()
{
    QList<QPointer<QWidget>> alive;
    for (const QPointer<QWidget> &window : TheState().windows) {
        if (window)
            alive.append(window);
    }
    return alive;
}

void EndProgram()
{
    State &state = TheState();
    if (state.ending)
        return;
    state.ending = true;

    // A window loaded by another's unload handling joins the walk too, so
    // nothing stays on screen once the end has begun.
    QList<QPointer<QWidget>> done;
    // Rescans from the start on each pass, since close may destroy windows or register new ones;
    // done makes sure each window is closed once.
    for (;;) {
        QPointer<QWidget> next;
        for (const QPointer<QWidget> &window : LoadedWindows()) {
            if (!done.contains(window)) {
                next = window;
                break;
            }
        }
        if (!next)
            break;
        done.append(next);
        try {
            next->close();
        } catch (...) {
            // One window's failure must not keep the others open.
        }
        // close may have destroyed the window, which nulls the guarded pointer.
        if (next) {
            next->hide();
            next->deleteLater();
        }
    }
    QCoreApplication::exit(0);
}

bool ProgramEnding()
{
    return TheState().ending;
}

void ResetProgramEnding()
{
    TheState().ending = false;
}

} // namespace modHelp

namespace ExitScreenHook {

namespace {
struct Hooks {
    std::function<void()> show;
    std::function<void()> hide;
    int holds = 0;
    bool shownWhileHeld = false;
};
Hooks &TheHooks()
{
    static Hooks hooks;
    return hooks;
}
} // namespace

void Install(std::function<void()> show, std::function<void()> hide)
{
    Hooks &hooks = TheHooks();
    hooks.show = std::move(show);
    hooks.hide = std::move(hide);
}

void Show()
{
    Hooks &hooks = TheHooks();
    if (modHelp::ProgramEnding() || !hooks.show)
        return;
    if (hooks.holds > 0)
        hooks.shownWhileHeld = true;
    hooks.show();
}

void Hide()
{
    Hooks &hooks = TheHooks();
    hooks.shownWhileHeld = false;
    if (hooks.hide)
        hooks.hide();
}

HoldMapping::HoldMapping()
{
    ++TheHooks().holds;
}

HoldMapping::~HoldMapping()
{
    Hooks &hooks = TheHooks();
    if (--hooks.holds > 0 || !hooks.shownWhileHeld)
        return;
    hooks.shownWhileHeld = false;
    Show();
}

bool MappingHeld()
{
    return TheHooks().holds > 0;
}

} // namespace ExitScreenHook
