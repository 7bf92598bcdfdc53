// The commands that print to the console instead of opening the window:
// "sun LAT LON TZ YYYY-MM-DDTHH:MM[:SS]" and "typelib".
#pragma once

namespace demo {

// Whether argument names a console command.
bool isConsoleCommand(const char *argument);
// Runs the console command of argv[1]; 2 after printing the usage line when
// its arguments are wrong.
int runConsoleCommand(int argc, char **argv);
// Prints the one-line usage message; returns the exit status 2.
int printUsage();

} // namespace demo
