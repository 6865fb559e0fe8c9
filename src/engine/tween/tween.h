#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/event.h"
#include "engine/core/geometry.h"
#include "engine/tween/ease.h"

namespace lookwell {

struct TweenNode;

// An animation over game time, and a handle to it. It plays from the next tween step on, with an
// out-quad ease unless told otherwise, and ends without completing when its owner does.
// Every operation on a default or finished one does nothing.
class Tween {
 public:
  enum class Loop { Restart, Yoyo };
  static constexpr int kForever = -1;

  Tween() = default;

  // The step gets the eased progress, from 0 to 1.
  static Tween Progress(const Lifetime& owner, float seconds, std::function<void(float)> step);

  // From what the getter answers when the tween begins, after any delay or place in a sequence.
  template <class T, class Getter, class Setter>
  static Tween To(const Lifetime& owner, Getter get, Setter set, T end, float seconds) {
    return Progress(owner, seconds, [=, start = std::optional<T>()](float t) mutable {
      if (!start) start = get();
      set(t == 1 ? end : Lerp(*start, end, t));
    });
  }

  template <class T, class Setter>
  static Tween Between(const Lifetime& owner, T start, T end, float seconds, Setter set) {
    return To(
        owner, [start] { return start; }, set, end, seconds);
  }

  // Set these three before adding the tween to a sequence.
  Tween SetEase(Ease ease) const;
  Tween SetDelay(float seconds) const;
  Tween SetLoops(int count, Loop loop = Loop::Restart) const;

  // Callbacks add up and run in the order given.
  Tween OnUpdate(Action callback) const;
  Tween OnComplete(Action callback) const;

  bool IsPlaying() const;
  // Stops where it is; no callback runs.
  void Kill() const;
  // Jumps to its end and runs its callbacks; an endless one is killed.
  void Complete() const;

 protected:
  friend class Application;
  friend class Sequence;

  explicit Tween(const Lifetime& owner);
  static void AdvanceAll(float seconds);
  static void DropAll();

  std::shared_ptr<TweenNode> node;
};

// Tweens and callbacks on one time line. A tween that is added plays only as part of it.
// It has no ease, and its loops restart.
class Sequence : public Tween {
 public:
  explicit Sequence(const Lifetime& owner) : Tween(owner) {}

  // After everything so far.
  Sequence Append(const Tween& tween) const;
  // Together with what was last appended.
  Sequence Join(const Tween& tween) const;
  Sequence Insert(float atSeconds, const Tween& tween) const;
  Sequence AppendInterval(float seconds) const;
  Sequence AppendCallback(Action callback) const;
};

}  // namespace lookwell
