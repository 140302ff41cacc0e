// The steps that the per-screen ad triggers share: show network A's rectangles where a screen leaves room for them
// (or load them the first time), and bring the top banner back when the screen goes. A unit that has not started
// skips its step with a warning, and the other steps go on.
#pragma once

namespace screen_banners {

// AdMobMRec: shows its view, or loads one when it has none.
void showOrLoadMRec();
// AdmobBigBannerLight: shows its view, or loads one when it has none.
void showOrLoadBigBanner();
// The top banner shows again, and both rectangles hide.
void bannerBack();
// The top banner hides while both rectangles show, or load the first time: the opening of a loading screen.
void rectanglesOverBanner();
void hideTopBanner();
void hideMRec();
void hideBigBanner();
// A new loading screen starts the big banner afresh.
void destroyBigBanner();
// Whether the top banner holds a view, loaded or failed.
bool topBannerHasView();

}  // namespace screen_banners
