#pragma once

#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/graphics/font.h"
#include "engine/objects/component.h"

namespace lookwell {

class Text;

// The calendar scene's own label tables, one for each language. The choice follows the device, not
// the language of the text table.
class LangController : public Component {
 public:
  using Table = std::vector<std::string>;

  // The other months follow it.
  static constexpr int kJanuaryEntry = 5;
  // "@0" stands for the number of days.
  static constexpr int kDaysLeftEntry = 29;

  static Handle<LangController> instance();
  static Font GetCurrentFontText() { return {"Fonts/ru"}; }

  // Fills the tables from the resource DailyChallenge/Labels.json. Throws JsonError.
  void LoadTables();
  // Chooses at the first call.
  const Table& LanguageStart();
  void SetDailyLabel(Text& text, int label);

  // The table in use.
  Table Gl;
  Table En, Ru, Es, Jp, Cn, De, Fr, In, Ko, Th, Pt, It, Tr;
  // No device language selects these two.
  Table Ms, Hi;

 private:
  void OnCreate() override;
  const Table& DeviceTable() const;
};

}  // namespace lookwell
