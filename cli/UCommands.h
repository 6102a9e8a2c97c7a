// UCommands: one subcommand per calculator, run directly on its description, without the toolkit.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The subcommands with one line each, grouped by the law they apply, for the program's own help.
std::string CommandList();
// Runs subcommand args[0] (a calculator's name) with the options after it. Exit status: 0 done,
// 1 an input the calculator refuses (its message on standard error), 2 a usage error.
int RunCommand(const std::vector<std::string_view>& args);
