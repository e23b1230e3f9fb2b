// The logging client: knows the server's address and how this device is described to it, and hands each message as
// JSON to the sender, which posts it to the server, and to the analytics service.
#pragma once

#include <string>

namespace dusk::VTNetWork {

class CSMessage;

class NetManager {
 public:
  static NetManager& Instance();
  // The next use finds a fresh one.
  static void Destroy() { Instance() = {}; }

  std::string uri;
  std::string platform = "PC";
  std::string version = "1.0";
  std::string country = "EN";

  void Start(std::string address);
  void Send(const CSMessage& message) const;
};

}  // namespace dusk::VTNetWork
