// Numbers and lists as text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/services/log.h"

namespace thicket::Function {

std::string IntToDigitString(int value, int count);      // Padded with zeros to `count` digits.
std::string FloatToDigitString(float value, int count);  // With `count` decimals.
float FloatToDigitFloat(float value, int count);         // Rounded to `count` decimals.

// From a thousand on with K, M or G and at most one decimal, never rounded up: 1590 is "1.5K".
std::string GetCharNumber(int value);

std::vector<std::string> GetStringList(std::string_view text);  // The items between "|".

// Logs a line for each item, with the divider after it.
template <class List>
void ShowList(const List& list, std::string_view divider = {}) {
    for (const auto& item : list) thicket::Log::Info("{}{}", item, divider);
}

// Debugging traces, switched off: the message is dropped.
void Log(const auto&... /*message*/) {}
void LogWarning(const auto&... /*message*/) {}
void LogError(const auto&... /*message*/) {}

}  // namespace thicket::Function
