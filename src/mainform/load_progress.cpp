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

void TLoadProgress::Step(std::size_t made, std::size_t total) {
  // Asked once per node: the clocks are read only every so many nodes.
  if (made % 256 != 0 && made != total) return;
  if (!shown_) {
    if (show_after_ms_ > 0 && !since_start_.hasExpired(show_after_ms_)) return;
    shown_ = true;
    bar_->setMaximum(static_cast<int>(total));
    bar_->setVisible(true);
  } else if (since_repaint_.isValid() && !since_repaint_.hasExpired(kPaceMs)) {
    return;
  }
  since_repaint_.start();
  bar_->setValue(static_cast<int>(made));
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
