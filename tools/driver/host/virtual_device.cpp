/*
 * Notes what the game asks of its device. Log writes each line to the file and keeps the latest in
 * memory, and lists faults separately as well; TellPlayer goes through it too.
 */
#include "driver/host/virtual_device.h"

#include <ctime>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/system/links.h"

namespace zest {
namespace {

constexpr std::size_t kMostLoggedLines = 5000;

}  // namespace

void VirtualDevice::Log(LogLevel level, std::string_view text) {
  file.Write(level, text);
  if (level == LogLevel::kFault) faults.emplace_back(text);
  logged.emplace_back(text);
  if (logged.size() > kMostLoggedLines) logged.pop_front();
}

void VirtualDevice::TellPlayer(std::string_view title, std::string_view text) {
  told.push_back({std::string(title), std::string(text)});
  Log(LogLevel::kWarning, fmt::format("The player is told \"{}\": {}", title, text));
}

void VirtualDevice::OpenLink(const std::string& url) {
  if (IsWebLink(url)) openedLinks.push_back(url);
}

std::chrono::system_clock::time_point LocalTime(const std::string& text) {
  std::tm parts{};
  // Gives the place where reading stopped, so text left over after a full date is refused too.
  const char* rest = strptime(text.c_str(), "%Y-%m-%d %H:%M:%S", &parts);
  if (!rest || *rest) throw std::runtime_error('"' + text + "\" is not a date like 2025-06-02 12:00:00");
  // Leaves it to mktime to find out whether summer time holds on that date; the 0 from above would
  // say that it does not.
  parts.tm_isdst = -1;
  return std::chrono::system_clock::from_time_t(std::mktime(&parts));
}

}  // namespace zest
