#pragma once

#include <QStringList>
#include <QTemporaryDir>
#include <functional>

// Stands in for xdg-open while it lives: a script that records the argument
// it was started with and exits with the given code, as xdg-open exits with 3
// when it finds no application.
class FakeOpener {
 public:
  explicit FakeOpener(int exitCode);
  ~FakeOpener();
  FakeOpener(const FakeOpener&) = delete;
  FakeOpener& operator=(const FakeOpener&) = delete;

  // The arguments of every run so far, in order.
  QStringList Opened() const;

 private:
  QTemporaryDir dir_;
};

// Runs the event loop until done() or timeoutMs has passed; answers done().
bool WaitUntil(const std::function<bool()>& done, int timeoutMs = 10000);
