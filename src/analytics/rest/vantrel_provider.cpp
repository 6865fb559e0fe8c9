/*
 * Passes events to the buffer until Dispose, and flushes the buffer on SendBufferedEvents or when
 * the application loses focus.
 */
#include "analytics/rest/vantrel_provider.h"

#include "foundation/main_thread.h"

namespace lookwell {

void VantrelProvider::SendCustomEvent(const std::string& eventName, const EventParameters& param) {
  // After Dispose an event is dropped without a word.
  if (!isDisposed) buffer.AddToBuffer(eventName, param);
}

void VantrelProvider::SendBufferedEvents() {
  if (!isDisposed) buffer.ImmediateSending();
}

void VantrelProvider::Initialization() {
  MainThread::ApplicationFocusChanged().Subscribe(listening, [this](bool focused) {
    if (!focused) SendBufferedEvents();
  });
}

void VantrelProvider::Dispose() {
  listening.Renew();
  isDisposed = true;
}

}  // namespace lookwell
