#pragma once

#include "engine/core/handle.h"
#include "engine/widgets/text.h"
#include "shell/version.h"

namespace lookwell {

// The version label of the launch cover.
class SplashScreen : public Component {
 public:
  Handle<Text> buildVersionAndNumber;

 private:
  void OnStart() override { buildVersionAndNumber->SetText(Version::Label()); }
};

}  // namespace lookwell
