/*
 * Opens SDL's audio output with a chosen driver and checks playback through what is logged.
 */
#include "desktop/sdl/sdl_audio_output.h"

#include <SDL_hints.h>

#include "support/test_application.h"

namespace lookwell {
namespace {

std::shared_ptr<SdlAudioOutput> OpenWith(const char* driver) {
  // The override priority makes this hint win over an SDL_AUDIODRIVER environment variable.
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
  return SdlAudioOutput::Open();
}

TEST(SdlAudioOutput, IsAbsentWithoutADevice) {
  TestApplication app;
  EXPECT_FALSE(OpenWith("none"));
}

TEST(SdlAudioOutput, PlaysTheGamesSoundsAndSkipsMissingOnes) {
  TestApplication app;
  const auto audio = OpenWith("dummy");
  ASSERT_TRUE(audio);
  const std::filesystem::path sounds = Host::Current().resourceFolder / "sounds";
  audio->PlayEffect(sounds / "missing.wav", 1);
  audio->PlayEffect(sounds / "missing.wav", 1);
  audio->PlayEffect(sounds / "button_click.wav", 1);
  // The two attempts at the same missing file give one line between them.
  EXPECT_EQ(app.LogCount("Cannot play"), 1);

  audio->PlayMusic(sounds / "music.wav", 1, true);
  audio->PlayMusic(sounds / "missing.ogg", 1, true);
  audio->SetMusicPaused(true);
  audio->StopMusic();
  // The count runs on from the 1 above, so missing.ogg added one line.
  EXPECT_EQ(app.LogCount("Cannot play"), 2);
}

}  // namespace
}  // namespace lookwell
