#pragma once
#include <QString>
#include <cstdint>
#include <optional>
#include <string>

class QWidget;

// The window title: the game's name and, when the deal has one, its number.
QString tableCaption(const std::string& gameName, std::optional<std::uint32_t> dealNumber);

// Asks for a deal number until the player gives a valid one or cancels;
// a number out of range is refused with a message captioned `gameName`.
std::optional<std::uint32_t> askDealNumber(QWidget* parent, const std::string& gameName);
