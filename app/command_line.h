#pragma once
#include <QString>
#include <QStringList>
#include <optional>

// The program's few options, answered before any window opens: the text to
// print for --help or --version, or nothing when the game should start.
// Options it does not know are left to Qt (-platform, -style...).
std::optional<QString> commandLineReply(const QStringList& arguments);
