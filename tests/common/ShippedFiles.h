#pragma once

#include <QString>

// The files a program folder ships with (saved queries, letter templates,
// help pages), copied from the source tree into a test's program folder.
void CopyShippedFiles(const QString &programFolder);
