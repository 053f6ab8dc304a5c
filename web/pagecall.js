// The calls that change the page run through here. An error their
// JavaScript raises is kept, and the call answers true; the game then
// throws it as its own, so that the player sees it as any handler's error
// and the game goes on.
Module['kribloPageCall'] = function (call) {
  try {
    call();
    return false;
  } catch (error) {
    Module['kribloPageError'] = String(error);
    return true;
  }
};
