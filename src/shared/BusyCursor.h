#pragma once

// The busy cursor over every window of the application while it lives. Long
// work on the main thread (a list tool over a million lines takes seconds)
// leaves the windows unable to draw or answer until it ends; the cursor
// tells the user that the application is at work, not hung.
class BusyCursor {
 public:
  BusyCursor();
  ~BusyCursor();
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;

  // Brings the ordinary cursor back before the end of the scope, so that an
  // alert about the work is answered with it. Does nothing a second time.
  void End();

 private:
  bool shown_ = false;
};
