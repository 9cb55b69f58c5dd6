#include "panels/InfoPanel.h"

#include <QCheckBox>
#include <QCloseEvent>

#include "mainwindow/InfoPanelFeed.h"
#include "shared/Localized.h"
#include "shared/Preferences.h"
#include "shared/TextArea.h"

namespace {

constexpr int kCheckBoxRow = 20;  // height of the check boxes' strip

QFont SmallSystemFont(const QFont& base) {
  QFont f = base;
  f.setPixelSize(11);
  return f;
}

}  // namespace

InfoPanel::InfoPanel(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint) {
  // A tool window without a parent floats above the document windows only
  // with the stay-on-top hint.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(Localized::kInfo());
  resize(300, 400);
  setMinimumSize(200, 150);
  setMaximumSize(32000, 32000);

  textArea_ = new TextArea(this);
  textArea_->setReadOnly(true);
  textArea_->setFrameShape(QFrame::NoFrame);
  textArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  InfoTextOpened();

  skipAalt_ = new QCheckBox(Localized::Skip_aalt(), this);
  skipAalt_->setFont(SmallSystemFont(font()));
  skipAalt_->setChecked(true);
  connect(skipAalt_, &QCheckBox::toggled, this, &InfoPanel::CheckBoxChanged);

  lock_ = new QCheckBox(Localized::kLock(), this);
  lock_->setFont(SmallSystemFont(font()));
  lock_->setChecked(false);
  connect(lock_, &QCheckBox::toggled, this, &InfoPanel::CheckBoxChanged);
}

void InfoPanel::InfoTextOpened() {
  QPalette colours = textArea_->palette();
  colours.setColor(QPalette::Text, Qt::black);
  colours.setColor(QPalette::Base, Qt::white);
  textArea_->setPalette(colours);
  textArea_->SetFixedPitchFont(13);
  // Each line of the information text stays one line; the area scrolls
  // sideways instead.
  textArea_->SetLineWrap(false);
}

bool InfoPanel::IsLocked() const { return lock_->isChecked(); }

bool InfoPanel::IsSkipAALT() const { return skipAalt_->isChecked(); }

QString InfoPanel::Text() const { return textArea_->toPlainText(); }

void InfoPanel::SetText(const QString& text) { textArea_->setPlainText(text); }

void InfoPanel::SetFeed(QWidget* window) {
  w_ = window;
  everFed_ = everFed_ || window != nullptr;
}

QWidget* InfoPanel::w() const {
  if (w_.isNull() || !w_->isVisible()) return nullptr;
  return w_.data();
}

InfoPanelFeed* InfoPanel::Feed() const { return dynamic_cast<InfoPanelFeed*>(w()); }

// Both boxes re-run the feeding window's selection handling, which composes
// the text with the boxes' new states.
void InfoPanel::CheckBoxChanged() {
  if (!everFed_) {
    SetText(QString());
    return;
  }
  InfoPanelFeed* feed = Feed();
  if (!feed) return;  // the feeding window has closed since: nothing to ask
  const int row = feed->FeedSelectedRowIndex();
  if (row == -1) {
    SetText(QString());
    return;
  }
  feed->FeedReselectRow(row);
}

void InfoPanel::closeEvent(QCloseEvent* event) {
  const QRect frame = geometry();
  Preferences::pInfoPanelXYWH = {frame.x(), frame.y(), frame.width(), frame.height()};
  Preferences::pIsSkipAALT = IsSkipAALT();
  emit Closed();
  event->accept();
}

void InfoPanel::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const int stripTop = height() - kCheckBoxRow;
  textArea_->setGeometry(0, 0, width(), stripTop);
  lock_->setGeometry(7, stripTop, 55, kCheckBoxRow);
  skipAalt_->setGeometry(63, stripTop, 100, kCheckBoxRow);
}
