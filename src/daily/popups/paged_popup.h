#pragma once

#include <string>

#include "ui/popups/base_popup.h"

namespace lookwell {

class PageHorizontalScroll;
class PushButton;
class Text;

// An introduction whose one button turns its pages, and ends it on the last.
class PagedPopup : public BasePopup {
 public:
  void Show() override;
  void Hide() override;
  virtual void Open();
  virtual void Close() = 0;
  void ButtonContinueOnClick();

  Handle<PushButton> _buttonContinue;
  Handle<Text> _textButtonContinue;
  Handle<PageHorizontalScroll> _pagesScrollView;

 protected:
  void OnCreate() override;
  virtual std::string LastLabel() const = 0;
  virtual void Finish() = 0;
};

}  // namespace lookwell
