#pragma once

#include <QString>

// Patients' data is for the user alone: what the program makes is 0600 (files) and 0700
// (folders) whatever the umask, and a start narrows what an older version or another tool left
// wider.
namespace PrivateFiles {
// From now on this process makes its files and folders for its user only.
void Restrict();
// A file to 0600, a folder to 0700, when it grants anything to anyone else; true when it had to
// (the log says so). Nothing happens to a path that does not exist or is not the user's.
bool Narrow(const QString& path);
} // namespace PrivateFiles
