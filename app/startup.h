#pragma once

// Runs the program from the single-copy test to the end of the event loop and
// returns the process's exit status.
int Startup();
