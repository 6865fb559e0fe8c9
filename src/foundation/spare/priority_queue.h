/*
 * Keeps items in an array-backed binary heap, where the children of position p sit at 2p + 1 and
 * 2p + 2. Adding sifts the new last node up, while removal and priority changes repair the heap
 * around the touched position. The constructor's flag picks whether the lowest priority or, by
 * default, the highest comes out first. Searches by item scan the array, since heap order says
 * nothing about items.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <span>
#include <stdexcept>
#include <vector>

namespace lookwell {

// A binary heap whose items can be found, removed and given another priority. Positions are in heap
// order; among equal priorities the order is not stable.
template <class T>
class PriorityQueue {
 public:
  struct Node {
    float Priority;
    T Item;
  };

  explicit PriorityQueue(bool isMinPriorityQueue = false)
      : _isMinPriorityQueue(isMinPriorityQueue) {}

  int Count() const { return static_cast<int>(queue.size()); }
  const T& operator[](int position) const { return queue.at(position).Item; }
  const T& Peek() const {
    ThrowIfEmpty();
    return queue.front().Item;
  }

  void Enqueue(T item, float priority) {
    queue.push_back({priority, std::move(item)});
    SiftUp(Count() - 1);
  }

  T Dequeue(float* priority = nullptr) { return RemoveAt(0, priority); }

  T RemoveAt(int position, float* priority = nullptr) {
    ThrowIfEmpty();
    // The last node fills the gap, so nothing else shifts. A position out of range throws from
    // at().
    std::swap(queue.at(position), queue.back());
    Node removed = std::move(queue.back());
    queue.pop_back();
    // Removing the last position leaves nothing to restore.
    if (position < Count()) Restore(position);
    if (priority) *priority = removed.Priority;
    return std::move(removed.Item);
  }

  bool Remove(const T& item) {
    const auto found = std::ranges::find(queue, item, &Node::Item);
    if (found == queue.end()) return false;
    RemoveAt(static_cast<int>(found - queue.begin()));
    return true;
  }

  bool Contains(const T& item) const { return std::ranges::count(queue, item, &Node::Item) > 0; }

  // Both answer a default T when nothing matches.
  T Find(const T& item) const {
    return Find([&item](const T& stored) { return stored == item; });
  }
  template <std::predicate<const T&> Predicate>
  T Find(Predicate predicate) const {
    const auto found = std::ranges::find_if(queue, predicate, &Node::Item);
    return found == queue.end() ? T() : found->Item;
  }

  void UpdatePriority(const T& item, float priority) {
    // Restoring the order may move another copy of the item to a position already passed.
    const auto isStale = [&](const Node& node) {
      // Comparing with < and > instead of != leaves a NaN priority out; it would differ from
      // itself forever and the loop would never end.
      return node.Item == item && (node.Priority < priority || node.Priority > priority);
    };
    for (auto stale = std::ranges::find_if(queue, isStale); stale != queue.end();
         stale = std::ranges::find_if(queue, isStale)) {
      stale->Priority = priority;
      Restore(static_cast<int>(stale - queue.begin()));
    }
  }

  [[noreturn]] void CopyTo(std::span<T> /*array*/, int /*index*/) const {
    throw std::logic_error("PriorityQueue::CopyTo is not implemented");
  }

 private:
  void ThrowIfEmpty() const {
    if (queue.empty()) throw std::logic_error("Queue is empty");
  }

  bool BelongsAbove(int a, int b) const {
    return _isMinPriorityQueue ? queue[a].Priority < queue[b].Priority
                               : queue[a].Priority > queue[b].Priority;
  }

  void Restore(int position) {
    // At most one of the two moves a node: if it rises, the parent that comes down already belongs
    // above the children here.
    SiftUp(position);
    SiftDown(position);
  }

  void SiftUp(int position) {
    // The root counts as its own parent, as -1 / 2 is 0, and the strict comparison then ends the
    // loop.
    for (; BelongsAbove(position, (position - 1) / 2); position = (position - 1) / 2) {
      std::swap(queue[position], queue[(position - 1) / 2]);
    }
  }

  void SiftDown(int position) {
    int best = position;
    for (int child : {2 * position + 1, 2 * position + 2}) {
      // With 2 above 5 and 9 in a highest-first heap, 9 is chosen, so it also belongs above 5.
      if (child < Count() && BelongsAbove(child, best)) best = child;
    }
    if (best == position) return;
    std::swap(queue[position], queue[best]);
    SiftDown(best);
  }

  bool _isMinPriorityQueue;
  std::vector<Node> queue;
};

}  // namespace lookwell
