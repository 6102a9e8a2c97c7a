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
    // The new content goes to a temporary file of its own in the same folder, which is then renamed
    // over init.ini, so a failed, interrupted or simultaneous write leaves one whole version. When
    // init.ini is a link, the file it points to is replaced and the link kept. Throws EWriteError.
    void WriteGoldsSetup(const TGoldsSetupInfo& info) const;

    // The folder that holds init.ini; empty (the default) means the running executable's folder.
    static void SetFolder(std::string folder);
    static std::string SettingsPath();
};
