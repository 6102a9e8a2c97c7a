// UCliCommands: one subcommand per calculator. Each drives the real page through the headless
// driver, so its figures and messages are exactly the page's.
#pragma once

#include <QStringList>

// The subcommands with one line each, for the program's own help.
QString CommandList();
bool IsCommand(const QString& name);
// Runs subcommand args[0] with the options after it. Exit status: 0 done, 1 an input the page
// refuses (its message on standard error), 2 a usage error.
int RunCommand(const QStringList& args);
