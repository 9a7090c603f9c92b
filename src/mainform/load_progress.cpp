/*
 * Shows the progress bar of a load only once the load has run long enough, then repaints it at
 * most once every kPaceMs while handling pending events other than user input; the destructor
 * hides the bar only if it was shown.
 */
#include "mainform/load_progress.h"

#include <QCoreApplication>
#include <QProgressBar>

TLoadProgress::TLoadProgress(QProgressBar* bar, qint64 show_after_ms)
    : bar_(bar), show_after_ms_(show_after_ms) {
  since_start_.start();
}

TLoadProgress::~TLoadProgress() {
  if (shown_) bar_->setVisible(false);
}

void TLoadProgress::Begin() {
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TLoadProgress::Step(std::size_t made, std::size_t total) {
  // Asked once per node: the clocks are read only every so many nodes.
  if (made % 256 != 0 && made != total) return;
  if (!shown_) {
    if (!Due()) return;
    Show(total);
  } else if (since_repaint_.isValid() && !since_repaint_.hasExpired(kPaceMs)) {
    return;
  }
  // A bar first shown by Pause has a range of 0 and shows that it is busy; setting the maximum
  // here turns it into a count of made nodes.
  if (bar_->maximum() != static_cast<int>(total)) bar_->setMaximum(static_cast<int>(total));
  Repaint(made);
}

void TLoadProgress::Pause() {
  if (!shown_) {
    if (!Due()) return;
    Show(0);  // a range of nothing: the bar shows that it is busy
  }
  Repaint(0);
}

bool TLoadProgress::Due() const {
  return show_after_ms_ <= 0 || since_start_.hasExpired(show_after_ms_);
}

void TLoadProgress::Show(std::size_t total) {
  shown_ = true;
  bar_->setRange(0, static_cast<int>(total));
  bar_->setVisible(true);
}

void TLoadProgress::Repaint(std::size_t made) {
  since_repaint_.start();
  bar_->setValue(static_cast<int>(made));
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
