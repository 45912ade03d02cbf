#pragma once
// Rewrites Flasko's settings file "uiset.ini" for an unattended flash of an EC
// image: fixed port and read settings, the unattended switches, the image's
// name and the restart after the flash. Flasko reads the lines by position and
// needs each one ended by CR LF, so the lines keep their order and every line
// is written with "\r\n". The file is built as "temp.ini" in the working
// folder and only then replaces the original; on any failure the original
// stays as it was and the result is false.

#include <QString>

namespace vorn::flashsettings {

struct EcIniRewrite {
    enum class KeyMatch {
        // The service's rule: a line that begins with a key; any other line of
        // more than 7 characters that holds "Shutdown" is the restart line.
        LineStart,
        // The control centre's rule: the text before the line's first "=" is the key.
        WholeKey,
    };
    KeyMatch keyMatch = KeyMatch::LineStart;
    // Whose name up to its last "." stands in when the image's gives nothing
    // (the control centre's EC version name); empty: no stand-in.
    QString fallbackName;
};

// False when the image name is not a plain file name, when neither it nor the
// stand-in gives a firmware name, or when a file step fails.
bool modifyEcIniFile(const QString& iniPath, const QString& ecFileName,
                     const EcIniRewrite& rewrite = {});

} // namespace vorn::flashsettings
