// Progress of a long load: once a load has run for about half a second, the
// progress bar shows how many of its nodes are made, and the window repaints
// at a steady pace without taking user input, as during a save. Short loads
// show nothing. The bar is hidden again however the load ends.
#pragma once

#include <QElapsedTimer>
#include <cstddef>

class QProgressBar;

class TLoadProgress {
 public:
  static constexpr qint64 kShowAfterMs = 500;
  static constexpr qint64 kPaceMs = 50;

  // The load starts now; the bar shows once it has run for show_after_ms.
  explicit TLoadProgress(QProgressBar* bar, qint64 show_after_ms = kShowAfterMs);
  ~TLoadProgress();
  TLoadProgress(const TLoadProgress&) = delete;
  TLoadProgress& operator=(const TLoadProgress&) = delete;

  // Paints what waits to be painted (the place of the dialog that chose the
  // file) before the first long stretch, without showing the bar.
  void Begin();
  void Step(std::size_t made, std::size_t total);
  // A stage of the load is over whose length is not known beforehand: once
  // the load has run long enough, the bar shows that it is busy.
  void Pause();
  bool Shown() const { return shown_; }

 private:
  QProgressBar* bar_;
  qint64 show_after_ms_;
  QElapsedTimer since_start_;
  QElapsedTimer since_repaint_;
  bool shown_ = false;

  bool Due() const;
  void Show(std::size_t total);
  void Repaint(std::size_t made);
};
