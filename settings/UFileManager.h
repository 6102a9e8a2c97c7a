// UFileManager: reads and writes the contribution settings in init.ini, leaving the rest of the file as it was.
#pragma once

#include <stdexcept>
#include <string>

#include "settings/UGoldsSetupInfo.h"

// A write that could not be done; init.ini is left as it was.
class EWriteError : public std::runtime_error
{
public:
    explicit EWriteError(const std::string& path) : std::runtime_error("Unable to write to " + path) {}
};

class TFileManager
{
public:
    // All zeros when the file or its section is missing or the file cannot be read; a missing key,
    // an empty value or one that is not a number reads 0 for that key alone.
    TGoldsSetupInfo ReadGoldsSetup() const;
    // The same reading for a calculation, which must not take zeros for settings it cannot read:
    // problem names the file and what is wrong with it (it cannot be read, a value is not a number
    // or is below 0), and is empty when the settings can be used. A missing file, section or key,
    // or an empty value, is no problem: it reads 0 as above.
    TGoldsSetupInfo CheckGoldsSetup(std::string& problem) const;
    // The new content goes to a temporary file of its own in the same folder, which is then renamed
    // over init.ini, so a failed, interrupted or simultaneous write leaves one whole version. When
    // init.ini is a link, the file it points to is replaced and the link kept. Throws EWriteError.
    void WriteGoldsSetup(const TGoldsSetupInfo& info) const;

    // The folder that holds init.ini; empty (the default) lets the program choose, per user (below).
    static void SetFolder(std::string folder);
    // The file written to. With no folder set, the user's configuration folder is created when it is the one chosen.
    static std::string SettingsPath();
    // The file read from.
    static std::string ReadPath();

    // With no folder set: an installed program's own folder is not the user's to write, so each user
    // keeps a copy in userFolder ($XDG_CONFIG_HOME/qingsuan). It is read when it exists, else the
    // defaults beside the program; it is written when it exists or the program's folder is not writable.
    static std::string ReadFolder(const std::string& programFolder, const std::string& userFolder);
    static std::string WriteFolder(const std::string& programFolder, bool programWritable,
                                   const std::string& userFolder);
    // $XDG_CONFIG_HOME/qingsuan, or ~/.config/qingsuan; empty when neither is known.
    static std::string UserFolder();
};
