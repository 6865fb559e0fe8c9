/*
 * Plays tweens, alone or nested in sequences. A handle shares its TweenNode with a process-wide
 * list; AdvanceAll adds the frame's length to the elapsed time of each top-level node and calls
 * PlayTo, which works out the cycle and the position in it and passes that to the step and the
 * children. A sequence is a node with children, which get their time from it instead of from the
 * list.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/process_state.h"

namespace lookwell {
namespace {

// Sums of frame lengths fall a hair short of the round durations that tweens have.
constexpr double kRoundingSeconds = 1e-5;

}  // namespace

struct TweenNode {
  struct Child {
    // Seconds from the start of the parent's cycle.
    double start;
    std::shared_ptr<TweenNode> node;
  };

  // A dead owner stops the tween without its completion callbacks.
  bool IsPlaying() const { return !killed && !completed && owner.IsAlive(); }

  double Length() const {
    // The delay counts once, not per loop: 0.5 s of delay and 3 loops of 2 s make 6.5 s. An
    // endless tween never reaches its length.
    return loops < 0 ? std::numeric_limits<double>::infinity() : delay + duration * loops;
  }

  // Time counts from the start of the delay and only ever goes forward.
  void PlayTo(double time) {
    // Nothing is shown during the delay, so the target keeps its value. Children that are not due
    // yet get a negative time and stop here too.
    if (!IsPlaying() || time < delay - kRoundingSeconds) return;
    const bool ends = time >= Length() - kRoundingSeconds;
    time = std::max(0.0, time - delay);
    // With 3 loops of 2 s, time 4.5 is cycle 2 at 0.5 s. At the very end the division would give
    // 3, so the last cycle is named outright.
    const int nowCycle = ends ? loops - 1 : duration > 0 ? static_cast<int>(time / duration) : 0;
    if (nowCycle != cycle) {
      // Finishes the old cycle first, so that children reach their ends and run their callbacks
      // before they are rewound. The cycle number changes afterwards because Show takes the yoyo
      // direction from it.
      Show(duration);
      for (const Child& child : children) child.node->Rewind();
      cycle = nowCycle;
    }
    Show(ends ? duration : time - cycle * duration);
    // The step or a child's callback may have killed this tween or its owner.
    if (!IsPlaying()) return;
    // Before the callbacks, which may ask for it to be completed.
    completed = ends;
    Run(onUpdate);
    if (ends && !killed) Run(onComplete);
  }

  void Show(double time) {
    if (step) {
      const float t = duration > 0 ? static_cast<float>(time / duration) : 1;
      // Odd yoyo cycles run backwards: a quarter of the way through, the ease gets 0.75.
      step(Eased(ease, loop == Tween::Loop::Yoyo && cycle % 2 == 1 ? 1 - t : t));
    }
    for (std::size_t i = 0; i < children.size() && IsPlaying(); ++i) {
      // A copy, since a callback may insert a child and move the vector's elements.
      const Child child = children[i];
      child.node->PlayTo(time - child.start);
    }
  }

  // Leaves `killed` alone, so a killed child stays out of later loops.
  void Rewind() {
    completed = false;
    cycle = 0;
    for (const Child& child : children) child.node->Rewind();
  }

  // A copy, because a callback may add another.
  void Run(std::vector<Action> callbacks) const {
    for (const Action& callback : callbacks) {
      if (owner.IsAlive()) callback();
    }
  }

  LifetimeToken owner;
  std::function<void(float)> step;
  std::vector<Child> children;
  std::vector<Action> onUpdate;
  std::vector<Action> onComplete;
  Ease ease = Ease::OutQuad;
  Tween::Loop loop = Tween::Loop::Restart;
  int loops = 1;
  double duration = 0;
  double delay = 0;
  double lastAppendStart = 0;
  double elapsed = 0;
  int cycle = 0;
  // Makes AdvanceAll skip the node and drop it from the list; the parent's child entry then keeps
  // it alive.
  bool isInSequence = false;
  bool killed = false;
  bool completed = false;
};

namespace {

struct TweenList {
  std::vector<std::shared_ptr<TweenNode>> nodes;
};

}  // namespace

// Listing the node is all it takes to start it: the next AdvanceAll plays it.
Tween::Tween(const Lifetime& owner) : node(std::make_shared<TweenNode>()) {
  node->owner = owner.Token();
  ProcessState<TweenList>().nodes.push_back(node);
}

Tween Tween::Progress(const Lifetime& owner, float seconds, std::function<void(float)> step) {
  Tween tween(owner);
  tween.node->duration = std::max(0.f, seconds);
  tween.node->step = std::move(step);
  return tween;
}

Tween Tween::SetEase(Ease ease) const {
  if (node) node->ease = ease;
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  if (node) node->delay = seconds;
  return *this;
}

Tween Tween::SetLoops(int count, Loop loop) const {
  if (node) {
    // Zero counts as one loop, and a negative count is endless.
    node->loops = count == 0 ? 1 : count;
    node->loop = loop;
  }
  return *this;
}

Tween Tween::OnUpdate(Action callback) const {
  if (node && callback) node->onUpdate.push_back(std::move(callback));
  return *this;
}

Tween Tween::OnComplete(Action callback) const {
  if (node && callback) node->onComplete.push_back(std::move(callback));
  return *this;
}

bool Tween::IsPlaying() const { return node && node->IsPlaying(); }

void Tween::Kill() const {
  if (node) node->killed = true;
}

void Tween::Complete() const {
  if (!IsPlaying()) return;
  // A callback may assign to this handle.
  const auto kept = node;
  // Jumps to the end value and runs the callbacks. An endless tween has no end, so it is only
  // killed.
  if (std::isfinite(kept->Length())) kept->PlayTo(kept->Length());
  kept->killed = true;
}

void Tween::AdvanceAll(float seconds) {
  auto& nodes = ProcessState<TweenList>().nodes;
  // Those that callbacks make are appended, and wait for the next frame.
  for (std::size_t i = 0, count = nodes.size(); i < count; ++i) {
    // Refers to the node itself, not to its slot in the list, which moves when a callback's new
    // tween makes the list grow.
    TweenNode& node = *nodes[i];
    if (node.isInSequence) continue;
    try {
      node.PlayTo(node.elapsed += seconds);
    } catch (...) {
      Log::Exception(std::current_exception());
      // Only the tween that threw is dropped; the others still advance.
      node.killed = true;
    }
  }
  std::erase_if(nodes, [](const auto& node) { return node->isInSequence || !node->IsPlaying(); });
}

// The list is already empty when the old nodes are freed, in case what their callbacks captured
// uses it on destruction.
void Tween::DropAll() { std::exchange(ProcessState<TweenList>().nodes, {}); }

Sequence Sequence::Append(const Tween& tween) const {
  // After appending 1 s, joining 2 s and appending again, the starts are 0, 0 and 2.
  node->lastAppendStart = node->duration;
  return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const {
  return Insert(static_cast<float>(node->lastAppendStart), tween);
}

Sequence Sequence::Insert(float atSeconds, const Tween& tween) const {
  if (!tween.node) return *this;
  if (tween.node->loops < 0) throw std::logic_error("An endless tween cannot be in a sequence");
  tween.node->isInSequence = true;
  // In order of start, so that of two tweens of one value the later has the last word.
  const auto place =
      std::ranges::upper_bound(node->children, atSeconds, {}, &TweenNode::Child::start);
  node->children.insert(place, {atSeconds, tween.node});
  // The length is taken now, so a delay or loop count set on the tween later does not extend the
  // sequence.
  node->duration = std::max(node->duration, atSeconds + tween.node->Length());
  return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
  node->lastAppendStart = node->duration;
  node->duration += seconds;
  return *this;
}

Sequence Sequence::AppendCallback(Action callback) const {
  // A tween of no length completes as soon as the sequence reaches it, and again in each loop,
  // since rewinding clears its completion.
  return Append(Progress(Lifetime::Process(), 0, {}).OnComplete(std::move(callback)));
}

}  // namespace lookwell
