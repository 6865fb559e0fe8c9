#pragma once

#include <optional>
#include <string>

#include "engine/objects/game_object.h"
#include "localization/language_id.h"

namespace lookwell {

// Keeps a text element showing its key's text in the current language, for as long as it is active.
class TextLocalizerBase : public Component {
 public:
  explicit TextLocalizerBase(std::string key = "") : key(std::move(key)) {}

  const std::string& Key() const { return key; }
  // Ignores a key that the table lacks.
  void SetKey(const std::string& value);
  // The key's text; none when the table lacks the key.
  std::optional<std::string> PushKey() const;

  virtual void SetText(const std::string& text) = 0;
  virtual std::string GetText() = 0;

  virtual void UpdateKey_DontCall() {}
  virtual void Preview_DontCall(LanguageId /*language*/) {}

  // An empty key leaves the text alone.
  std::string key;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  virtual void Settings_ChangeLanguage(LanguageId language);
};

// A localizer for the element of type T on its own object.
template <class T>
class TextLocalizer : public TextLocalizerBase {
 public:
  using TextLocalizerBase::TextLocalizerBase;

 protected:
  // Adds the element when the object has none.
  T& TextMesh() {
    if (!textMesh) textMesh = Object().template Get<T>();
    if (!textMesh) textMesh = Object().template Add<T>();
    return *textMesh;
  }

  Handle<T> textMesh;
};

}  // namespace lookwell
