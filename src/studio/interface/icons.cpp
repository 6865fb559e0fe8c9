/*
 * Holds the table of interface icons and paints any one of them on request. A caller walks the
 * span from Icons() and hands an entry to PaintIcon, which either runs the entry's draw function
 * or fits the picture of its emoji into the square. Both ways work in the same square of 100
 * units, whatever the size in pixels.
 */
#include "studio/interface/icons.h"

#include "studio/interface/glyphs.h"
#include "studio/interface/illustrations.h"

namespace lookwell::studio {
namespace {

// The default of 256 repeats the one in Icon, which the emoji lines of the table rely on, so the
// two have to change together.
constexpr Icon Drawn(std::string_view name, void (*draw)(Pen&), int pixels = 256) {
  return {name, 0, draw, pixels};
}

// Icon::draw is a plain function pointer and cannot carry a count. As a template argument the
// count becomes part of the function, so Ribbon<2> has an address of its own.
template <int goldStars>
void Ribbon(Pen& pen) {
  illustrations::StarRibbon(pen, goldStars);
}

// Each line becomes the resource icons/<name>.png.
constexpr Icon kIcons[] = {
    Drawn("window", illustrations::WindowIcon),
    Drawn("logo", illustrations::Magnifier, 512),
    Drawn("star", illustrations::GoldStar, 384),
    Drawn("star_empty", illustrations::EmptyStar, 384),
    Drawn("ribbon_1", Ribbon<1>, 640),
    Drawn("ribbon_2", Ribbon<2>, 640),
    Drawn("ribbon_3", Ribbon<3>, 640),
    Drawn("hand", illustrations::Hand, 384),
    Drawn("calendar", illustrations::Calendar),
    {"stopwatch", U'⏱'},
    {"bulb", U'💡'},
    {"gear", U'⚙'},
    {"gift", U'🎁'},
    {"trophy", U'🏆'},
    {"medal", U'🏅'},
    {"crown", U'👑'},
    {"lock", U'🔒'},
    {"video", U'🎬'},
    {"party", U'🎉'},
    {"hourglass", U'⏳'},
    {"warning", U'⚠'},
    {"no_signal", U'📡'},
    {"mail", U'✉'},
    {"cloud", U'☁'},
    {"gamepad", U'🎮'},
    {"picture", U'🖼'},
    {"shield", U'🛡'},
    {"heart", U'❤'},
    {"sparkle", U'✨'},
    {"wave", U'👋'},
    {"door", U'🚪'},
    {"thinking", U'🤔'},
    {"sad", U'😢'},
    {"happy", U'😄'},
    {"flag", U'🏁'},
    {"hamster", U'🐹'},
    {"snail", U'🐌'},
    {"turtle", U'🐢'},
    {"duck", U'🦆'},
    {"hedgehog", U'🦔'},
    {"sheep", U'🐑'},
    {"rooster", U'🐓'},
    {"pig", U'🐖'},
    {"puzzle", U'🧩'},
    {"rocket", U'🚀'},
    {"dice", U'🎲'},
    {"palette", U'🎨'},
    Drawn("glyph_play", glyphs::Play),
    Drawn("glyph_pause", glyphs::Pause),
    Drawn("glyph_home", glyphs::Home),
    Drawn("glyph_close", glyphs::Close),
    Drawn("glyph_check", glyphs::Check),
    Drawn("glyph_left", glyphs::Left),
    Drawn("glyph_right", glyphs::Right),
    Drawn("glyph_replay", glyphs::Replay),
    Drawn("glyph_plus", glyphs::Plus),
    Drawn("glyph_info", glyphs::Info),
    Drawn("glyph_sound", glyphs::Sound),
    Drawn("glyph_sound_off", glyphs::SoundOff),
    Drawn("glyph_music", glyphs::Music),
    Drawn("glyph_music_off", glyphs::MusicOff),
    Drawn("glyph_vibration", glyphs::Vibration),
    Drawn("glyph_vibration_off", glyphs::VibrationOff),
    Drawn("glyph_share", glyphs::Share),
    Drawn("glyph_video", glyphs::Video),
    Drawn("glyph_lock", glyphs::Lock),
    Drawn("glyph_gear", glyphs::Gear),
    Drawn("glyph_star", glyphs::FullStar),
    Drawn("glyph_cross", glyphs::Cross),
    Drawn("glyph_ring", glyphs::Ring),
    Drawn("glyph_glow", glyphs::SoftGlow),
    Drawn("glyph_rays", glyphs::Rays, 512),
};

}  // namespace

// The span views a table with static storage, so it stays valid for as long as the program runs.
std::span<const Icon> Icons() { return kIcons; }

Image PaintIcon(const Icon& icon, EmojiFont& font) {
  Image image(icon.pixels, icon.pixels);
  // At 256 pixels a unit is 2.56 pixels. Dividing by the integer 100 would give 2, and the drawing
  // would end at pixel 200.
  Pen pen(image, icon.pixels / 100.0);
  // A draw function takes precedence over the emoji, and the font is not used for it.
  if (icon.draw) {
    icon.draw(pen);
  } else {
    // Leaves a margin of 3 units on each side, about 8 pixels at 256.
    pen.Fit(font.Picture(icon.emoji), {3, 3, 94, 94});
  }
  return image;
}

}  // namespace lookwell::studio
