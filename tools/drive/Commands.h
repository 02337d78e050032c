#pragma once

namespace orbitra::drive {

class Script;

/// The groups of commands, each defined in the file of its name. README.md describes every command.
void AddAppCommands(Script& script);
void AddBackendCommands(Script& script);
void AddInputCommands(Script& script);
void AddPlayCommands(Script& script);
void AddMenuCommands(Script& script);
void AddMonkeyCommands(Script& script);
void AddScreenCommands(Script& script);
void AddOutsideCommands(Script& script);
void AddStatusCommands(Script& script);

}  // namespace orbitra::drive
