#pragma once

#include <functional>
#include <string>

#include "engine/time/date_time.h"
#include "foundation/singletons/persistent_singleton.h"

namespace lookwell {

// Finds out whether the device reaches the internet, by fetching one of two web sites.
class InternetConnectionController : public PersistentSingleton<InternetConnectionController> {
 public:
  // In seconds.
  static constexpr int timeInterval = 5;

  // The two sites of the settings, in the order in which they are asked.
  static std::string yandexURL();
  static std::string googleURL();

  // The standard dialog for a missing connection.
  static void ShowNoInternetMessage();
  // Raised after that dialog has been shown.
  static Event<>& NoInternetShown();

  // Reaching this through Instance() is what creates the probe.
  void Init() {}

  // Answers in a later frame. A call less than timeInterval after the one before, answered or not,
  // gets no answer at all.
  void CheckConnection(std::function<void(bool connected)> action);

  // The latest answer.
  bool internetConnected = false;

 private:
  Routine Probe(std::function<void(bool)> action);

  DateTime lastRequestTime;
};

}  // namespace lookwell
