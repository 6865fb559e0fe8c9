/*
 * Lets one button turn the pages of an introduction and finish it, with Open going back to the
 * starting page without animation each time.
 */
#include "daily/popups/paged_popup.h"

#include "engine/widgets/push_button.h"
#include "engine/widgets/text.h"
#include "localization/texts.h"
#include "ui/widgets/page_horizontal_scroll.h"

namespace lookwell {

void PagedPopup::Show() {
  BasePopup::Show();
  Open();
}

void PagedPopup::Hide() {
  BasePopup::Hide();
  Close();
}

void PagedPopup::Open() {
  Object().SetActive(true);
  _pagesScrollView->MoveToPage(_pagesScrollView->StartingPage, /*withoutAnimation=*/true);
  _buttonContinue->Object().SetActive(true);
}

// With three pages, the click on page 0 only moves on, the click on page 1 also sets the last
// label before moving, and the click on page 2 finishes.
void PagedPopup::ButtonContinueOnClick() {
  const int pagesLeft = _pagesScrollView->Count() - 1 - _pagesScrollView->CurrentPage();
  if (pagesLeft == 0) return Finish();
  if (pagesLeft == 1) _textButtonContinue->SetText(LastLabel());
  _pagesScrollView->MoveToRight();
}

void PagedPopup::OnCreate() {
  _textButtonContinue->SetText(Texts::Button_next());
  _buttonContinue->Clicked.Subscribe(*this, [this] { ButtonContinueOnClick(); });
}

}  // namespace lookwell
