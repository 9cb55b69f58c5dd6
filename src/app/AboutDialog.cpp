/*
 * Builds the About box as one centred column: the drawn icon, the name in bold, a localized
 * version line and an OK button that accepts. ApplicationIcon paints the icon at four sizes, and
 * the constructor shows its 64-pixel form before fixing the dialog's size.
 */
#include "app/AboutDialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>
#include <algorithm>

#include "shared/Localization.h"

QIcon AboutDialog::ApplicationIcon() {
  QIcon icon;
  // Each size is painted on its own rather than scaled from one pixmap, and QIcon picks among the
  // four.
  for (const int size : {16, 32, 64, 128}) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x33, 0x33, 0x33));
    // The corner radius is 18% of the side: about 11.5 pixels on the 64-pixel tile.
    painter.drawRoundedRect(QRectF(0, 0, size, size), size * 0.18, size * 0.18);
    QFont font = painter.font();
    // The glyph is three quarters of the tile: 48 pixels on the 64 tile, 12 on the 16 one.
    font.setPixelSize(size * 3 / 4);
    painter.setFont(font);
    painter.setPen(QColor(0xDF, 0xDF, 0xDF));
    // The first kanji of the JIS order.
    painter.drawText(QRect(0, 0, size, size), Qt::AlignCenter, QString::fromUtf8("亜"));
    icon.addPixmap(pixmap);
  }
  return icon;
}

AboutDialog::AboutDialog(const QString& name, const QString& version, QWidget* parent)
    : QDialog(parent) {
  setWindowTitle(name);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(32, 24, 32, 16);
  layout->setSpacing(8);

  auto* icon = new QLabel(this);
  icon->setPixmap(ApplicationIcon().pixmap(64, 64));
  icon->setAlignment(Qt::AlignCenter);
  layout->addWidget(icon);

  auto* title = new QLabel(name, this);
  QFont bold = title->font();
  bold.setBold(true);
  bold.setPixelSize(14);
  title->setFont(bold);
  title->setAlignment(Qt::AlignCenter);
  title->setObjectName(QStringLiteral("AboutName"));
  layout->addWidget(title);

  auto* versionLabel = new QLabel(
      Localization::Lookup("AboutDialog.kVersion", "Version %1").arg(version), this);
  versionLabel->setAlignment(Qt::AlignCenter);
  versionLabel->setObjectName(QStringLiteral("AboutVersion"));
  layout->addWidget(versionLabel);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  layout->addWidget(buttons);
  // Wide enough that the window manager shows the name in the title bar
  // whole beside its buttons.
  constexpr int kTitleBarButtons = 160;
  const int titleWidth = fontMetrics().horizontalAdvance(name) + kTitleBarButtons;
  // The width is the larger of the layout's preferred width and the name's advance plus 160; a
  // name 90 pixels wide asks for 250. The height stays the layout's, and the fixed size stops any
  // resizing.
  setFixedSize(std::max(sizeHint().width(), titleWidth), sizeHint().height());
}
