#pragma once

#include "ui/native/native_ui_manager.h"

namespace lookwell {

// Shows alerts and the review prompt through the device's services, and nothing where it has none.
class AndroidNativeUI : public NativeUIManager {
 public:
  class Plugin {
   public:
    // The class behind NativeDialogs on a phone.
    static constexpr char CLASS_NAME[] = "com.example.androidplugin.NativeAndroidUI";

    static void ShowDialog(const std::string& title, const std::string& message);
    static void ShowToast(const std::string& text);
  };

 private:
  void AndroidRate() override { StartRoutine(Review()); }
  void AndroidAlert(const std::string& title, const std::string& message) override {
    Plugin::ShowDialog(title, message);
  }
  static Routine Review();
};

}  // namespace lookwell
