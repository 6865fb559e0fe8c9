#pragma once

#include "studio/drawing/pen.h"

// White symbols for the game to tint. Each fills a square of 100 units.
namespace lookwell::studio::glyphs {

void Play(Pen& pen);
void Pause(Pen& pen);
void Home(Pen& pen);
void Close(Pen& pen);
void Check(Pen& pen);
void Left(Pen& pen);
void Right(Pen& pen);
void Replay(Pen& pen);
void Plus(Pen& pen);
void Info(Pen& pen);
void Sound(Pen& pen);
void SoundOff(Pen& pen);
void Music(Pen& pen);
void MusicOff(Pen& pen);
void Vibration(Pen& pen);
void VibrationOff(Pen& pen);
void Share(Pen& pen);
void Video(Pen& pen);
void Lock(Pen& pen);
void Gear(Pen& pen);
void FullStar(Pen& pen);
void Cross(Pen& pen);
void Ring(Pen& pen);
void SoftGlow(Pen& pen);
void Rays(Pen& pen);

}  // namespace lookwell::studio::glyphs
