#pragma once

#include <memory>
#include <string>

namespace lookwell {

// One of the device's browser views. It lies over the game, whatever the scene, until destroyed.
class NativeWebView {
 public:
  virtual ~NativeWebView() = default;

  virtual void LoadUrl(const std::string& url) = 0;
  virtual bool CanGoBack() const = 0;
  virtual void GoBack() = 0;
  // From 0 to 100.
  virtual int Progress() const = 0;
};

// Makes the device's browser views. Main thread only.
class WebViewService {
 public:
  struct Options {
    int width = 0;
    int height = 0;
    int gravity = 0;
    int topMarginPixels = 0;
    bool runsScripts = false;
    bool allowsGeolocation = false;
  };

  virtual ~WebViewService() = default;

  // A negative width or height is all that there is. Throws std::runtime_error when the device has
  // no view to give.
  virtual std::unique_ptr<NativeWebView> Create(const Options& options) = 0;
};

}  // namespace lookwell
